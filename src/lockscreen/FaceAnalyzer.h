#pragma once

#include "lockscreen/FaceDescriptorNetwork.h"
#include "lockscreen/FaceFrame.h"
#include "platform/FrameSource.h"

#include <QString>

#include <future>
#include <memory>
#include <mutex>

namespace lumrik {

class FaceAnalysisEngine;

// Turns one camera image into a FaceFrame: faces by dlib's detector, 68 landmarks by its shape predictor,
// yaw and pitch by OpenCV's solvePnP, and the identity `print` by the face print network
// (FaceDescriptorNetwork) over the face aligned on its landmarks. All of that runs in the face analysis
// module (FaceAnalysisModule), opened with the first look. The landmark model (libdlib-data, about 70 MB)
// and the network (about 25 MB in memory) are loaded off the GUI thread by prepare() when a look starts and
// dropped by release() when it ends, unless they are kept loaded (keepLoaded: the program's analyser while
// face unlock is on), which spares each look the second and a half of one core that reading them takes.
class FaceAnalyzer {
public:
    // modelFolder holds shape_predictor_68_face_landmarks.dat, networkFolder the face print network.
    explicit FaceAnalyzer(QString modelFolder = defaultModelFolder(),
                          QString networkFolder = FaceDescriptorNetwork::defaultFolder());
    virtual ~FaceAnalyzer();

    // Starts loading the models on a worker unless they are loaded or loading. Any thread.
    virtual void prepare();
    // Drops the models, unless they are kept loaded and did load; an analysis in flight keeps them until it
    // ends. Any thread.
    virtual void release();
    // Whether release() leaves loaded models loaded. Turned off, the models go at once (an analysis in flight
    // keeps them until it ends). Any thread.
    void keepLoaded(bool keep);
    bool keepsLoaded() const;
    bool isLoaded() const;

    // The program's analyser, shared by its looks (the lock's, the enrolment's), its models kept loaded while
    // face unlock is on and dropped when it is switched off. GUI thread.
    static std::shared_ptr<FaceAnalyzer> shared();

    // Any thread; frames are analysed one at a time. Waits for a load in progress, loads when none was
    // started; without models (a missing, unreadable or damaged file) every frame is empty.
    virtual FaceFrame analyze(const LumaImage& image, bool includeIdentity);
    // Why the last load gave no models (the module or a model missing or damaged), in the user's words; empty
    // when they loaded or none was tried.
    QString loadProblem() const;

    // The version of `print`: templates made with another cannot be matched. 1 was a hand-made texture
    // descriptor that told too few people apart; 2 is the network's 128 values.
    static constexpr int printRevision = 2;
    // No face-print descriptor on this system.
    static std::optional<int> faceprintRevision() { return std::nullopt; }

    // The detector's threshold (dlib's default is 0: it finds weak second faces in portraits).
    static constexpr double kDetectionThreshold = 0.3;
    static QString defaultModelFolder();
    static constexpr const char* kLandmarkModelFile = "shape_predictor_68_face_landmarks.dat";

private:
    std::shared_ptr<FaceAnalysisEngine> models();

    QString m_modelFolder;
    QString m_networkFolder;
    mutable std::mutex m_mutex;
    std::mutex m_analysing;
    struct Loaded {
        std::shared_ptr<FaceAnalysisEngine> models;
        QString problem; // why there are none
    };
    std::shared_future<Loaded> m_loading;
    bool m_kept = false;
};

} // namespace lumrik
