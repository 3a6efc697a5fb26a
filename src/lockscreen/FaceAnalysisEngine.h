#pragma once

#include "lockscreen/FaceFrame.h"
#include "platform/FrameSource.h"

#include <QString>

#include <memory>
#include <vector>

namespace lumrik {

// What the face analysis module (liblumrik-face.so: dlib, OpenCV and the libraries under them) does for the
// program. The program opens the module only when a look needs it (FaceAnalysisModule), so that a start with
// face unlock off loads none of those libraries. Both sides are built from this header in one build; the
// module's entry names the interface version and the build it belongs to, and a module of another build is
// refused.

// The landmark model and the face print network, loaded.
class FaceAnalysisEngine {
public:
    virtual ~FaceAnalysisEngine() = default;
    // One frame at a time (FaceAnalyzer::analyze).
    virtual FaceFrame analyze(const LumaImage& image, bool includeIdentity) = 0;
};

// The face print network alone (FaceDescriptorNetwork).
class FacePrintEngine {
public:
    virtual ~FacePrintEngine() = default;
    // 128 values for a grey chip of FaceDescriptorNetwork::kChipSide squared bytes; empty otherwise. Any
    // thread; calls are serialised.
    virtual std::vector<float> describe(const std::vector<unsigned char>& chip) const = 0;
};

// Why something could not be loaded: the text the Lock Screen page shows, and the details for the log.
struct FaceAnalysisProblem {
    QString shown;
    QString logged;
};

struct FaceAnalysisModuleEntry {
    int interfaceVersion = 0;
    const char* buildKey = "";
    // Reads and checks the landmark model (modelFolder) and the network (networkFolder) and sets them up;
    // nothing and the problem when either is missing or damaged. Blocking (a second or two).
    std::unique_ptr<FaceAnalysisEngine> (*loadAnalysis)(const QString& modelFolder,
                                                        const QString& networkFolder,
                                                        FaceAnalysisProblem* problem) = nullptr;
    std::unique_ptr<FacePrintEngine> (*loadPrint)(const QString& networkFolder,
                                                  FaceAnalysisProblem* problem) = nullptr;
};

// Raised whenever the entry's layout or the two classes above change.
inline constexpr int kFaceAnalysisInterfaceVersion = 1;
// The module's one exported function: its entry, or nothing when it was built for another interface version.
inline constexpr const char* kFaceAnalysisEntrySymbol = "lumrik_face_analysis_entry";
using FaceAnalysisEntryFunction = const FaceAnalysisModuleEntry* (*)(int interfaceVersion);

} // namespace lumrik
