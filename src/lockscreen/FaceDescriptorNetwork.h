#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace lumrik {

// The face print: a trained 29-layer residual network that maps an aligned 150 × 150 face chip to 128 values
// whose Euclidean distance tells people apart (about 0.6 and more between different people). The weights
// are the tfjs port of that network shipped in face-api's "face_recognition_model.bin" with its manifest
// (MIT); scripts/deps.sh installs them into the model folder. Both files are checked against the size and
// SHA-256 below before anything of them is used. The network itself runs in the face analysis module.
class FacePrintEngine;

class FaceDescriptorNetwork {
public:
    static constexpr const char* kWeightsFile = "face_recognition_model.bin";
    static constexpr const char* kManifestFile = "face_recognition_model-weights_manifest.json";
    static constexpr qint64 kWeightsBytes = 6444032;
    static constexpr const char* kWeightsSha256 =
        "b413e420d6840b2775fba32008db6f3cddb07d485967fb42cfcf379c16a8c589";
    static constexpr qint64 kManifestBytes = 19615;
    static constexpr const char* kManifestSha256 =
        "cbaffa501b0b9275a12b63357a6843e7e30c054e1c9151e1a5f879b26e32986b";
    static constexpr int kChipSide = 150;
    static constexpr int kDescriptorSize = 128;

    ~FaceDescriptorNetwork();

    // Opens the face analysis module, reads, checks and sets up the network from folder. Without the module
    // or the files, or with a file of another size or content, nothing is returned and problem (when given)
    // tells why in the user's words.
    static std::unique_ptr<FaceDescriptorNetwork> load(const QString& folder, QString* problem = nullptr);
    // The same checks without building the network (a few milliseconds): empty when the files are intact.
    static QString check(const QString& folder);
    // The folder set at build time (CMake's LUMRIK_FACE_MODEL_DIR).
    static QString defaultFolder();

    // The 128 values for a grey chip of kChipSide × kChipSide bytes, row by row; empty for a chip of
    // another size. Any thread; calls are serialised.
    std::vector<float> describe(const std::vector<unsigned char>& chip) const;

private:
    explicit FaceDescriptorNetwork(std::unique_ptr<FacePrintEngine> engine);

    std::unique_ptr<FacePrintEngine> m_engine;
};

} // namespace lumrik
