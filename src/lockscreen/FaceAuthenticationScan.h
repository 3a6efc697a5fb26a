#pragma once

#include "lockscreen/FaceAuthenticationProgress.h"
#include "lockscreen/FaceCamera.h"
#include "lockscreen/FaceScanResult.h"
#include "platform/Scheduler.h"

#include <QObject>
#include <QPointer>

namespace lumrik {

// One face scan: runs the camera in match mode, feeds each analysed frame to the progress, passes its hints
// on and ends exactly once, with the lesson after a match. The owner silences it with silence() (no report
// after that). The time-out runs on the injected scheduler.
class FaceAuthenticationScan : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(FaceScanResult, std::optional<FaceLesson>)>;
    using HintHandler = std::function<void(FaceScanHint)>;

    FaceAuthenticationScan(FaceCamera& camera, QString device, FaceAuthenticationProgress progress,
                           double timeout, Scheduler& scheduler);

    // reuseRunning: the camera runs already (the presence probe's): it turns to match mode without a start.
    void start(bool reuseRunning, HintHandler onHint, Completion completion);
    void finish(FaceScanResult result);
    // The owner ends the scan without a report: no completion, the time-out cancelled, the camera stopped.
    void silence();

    const FaceAuthenticationProgress& progress() const { return m_progress; }
    bool isFinished() const { return !m_completion; }
    // The print limit the log shows: the face print's fixed one or the template's.
    float printLimit() const;

    // Frames come here from the camera (public for tests that feed frames themselves).
    void handleFrame(const FaceFrame& frame);

private:
    FaceCamera& m_camera;
    QString m_device;
    FaceAuthenticationProgress m_progress;
    double m_timeout;
    Scheduler& m_scheduler;
    ScheduledTask m_timeoutTask;
    Completion m_completion;
    HintHandler m_onHint;
};

} // namespace lumrik
