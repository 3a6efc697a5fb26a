#pragma once

#include "lockscreen/FaceFrame.h"
#include "platform/FrameSource.h"

#include <QString>

#include <future>
#include <memory>
#include <mutex>

namespace lumrik {

struct FaceModels;

// Turns one camera image into a FaceFrame: faces by dlib's detector, 68 landmarks by its shape predictor,
// yaw and pitch by OpenCV's solvePnP, and the identity descriptor `print` of our own (a levelled grey crop,
// CLAHE, a grid of uniform-LBP histograms). The landmark model (libdlib-data, about 70 MB) is loaded off
// the GUI thread by prepare() when a look starts and dropped by release() when it ends.
class FaceAnalyzer {
public:
    // modelFolder holds shape_predictor_68_face_landmarks.dat.
    explicit FaceAnalyzer(QString modelFolder = defaultModelFolder());
    virtual ~FaceAnalyzer();

    // Starts loading the models on a worker unless they are loaded or loading. Any thread.
    virtual void prepare();
    // Drops the models; an analysis in flight keeps them until it ends. Any thread.
    virtual void release();
    bool isLoaded() const;

    // Any thread, one frame at a time per analyser. Waits for a load in progress, loads when none was
    // started; without models (missing or unreadable file) every frame is empty.
    virtual FaceFrame analyze(const LumaImage& image, bool includeIdentity);

    // The version of `print`: templates made with another cannot be matched.
    static constexpr int printRevision = 1;
    // No face-print descriptor on this system.
    static std::optional<int> faceprintRevision() { return std::nullopt; }

    // The detector's threshold (dlib's default is 0: it finds weak second faces in portraits).
    static constexpr double kDetectionThreshold = 0.3;
    static QString defaultModelFolder();
    static constexpr const char* kLandmarkModelFile = "shape_predictor_68_face_landmarks.dat";

private:
    std::shared_ptr<const FaceModels> models();

    QString m_modelFolder;
    mutable std::mutex m_mutex;
    std::shared_future<std::shared_ptr<const FaceModels>> m_loading;
};

// The identity descriptor of a levelled face crop, apart for tests and benchmarks: grey crop of the square
// of side 1.15 × the box's larger side about its centre (pixels, top-left origin), turned by rollDegrees
// to level the eyes, at 96 × 96, equalised (CLAHE), 8 × 8 cells of 59-bin uniform-LBP histograms, each
// square-rooted after L1 normalisation (Hellinger), then the whole scaled to kPrintScale × unit length.
std::vector<float> facePrintDescriptor(const LumaImage& image, float centreX, float centreY, float boxSide,
                                       float rollDegrees);
// Ties the descriptor's distances to the matcher's band (thresholds 0.22 … 0.5); part of printRevision.
inline constexpr float kPrintScale = 0.6f;

} // namespace lumrik
