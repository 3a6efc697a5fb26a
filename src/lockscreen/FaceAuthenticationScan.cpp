/*
 * Runs one scan from the camera's start to a single report. Frames go from the camera through
 * handleFrame() into the progress, whose hints are passed on and whose verdicts lead to finish().
 * The time-out and a failed camera start end there too. m_completion doubles as the state: while
 * it is set the scan is live, and finish() and silence() both clear it, so whatever comes later is
 * ignored.
 */
#include "lockscreen/FaceAuthenticationScan.h"

#include "platform/Log.h"

namespace lumrik {

QString faceScanResultName(FaceScanResult result)
{
    switch (result) {
    case FaceScanResult::matched:
        return QStringLiteral("matched");
    case FaceScanResult::notRecognized:
        return QStringLiteral("notRecognized");
    case FaceScanResult::noFace:
        return QStringLiteral("noFace");
    case FaceScanResult::cameraUnavailable:
        return QStringLiteral("cameraUnavailable");
    }
    return {};
}

FaceAuthenticationScan::FaceAuthenticationScan(FaceCamera& camera, QString device,
                                               FaceAuthenticationProgress progress, double timeout,
                                               Scheduler& scheduler)
    : m_camera(camera), m_device(std::move(device)), m_progress(std::move(progress)), m_timeout(timeout),
      m_scheduler(scheduler)
{}

void FaceAuthenticationScan::start(bool reuseRunning, HintHandler onHint, Completion completion)
{
    m_onHint = std::move(onHint);
    m_completion = std::move(completion);
    // Frames and the start's answer hold the scan weakly.
    QPointer<FaceAuthenticationScan> self(this);
    auto frames = [self](const FaceFrame& frame) {
        if (self)
            self->handleFrame(frame);
    };
    // The mode change makes the camera drop a probe analysis still in flight, whose frame would
    // have no identity.
    if (reuseRunning) {
        m_camera.setMode(FaceCamera::Mode::match, frames);
    } else {
        m_camera.start(m_device, frames, [self](std::optional<FaceCamera::StartError> error) {
            if (error && self)
                self->finish(FaceScanResult::cameraUnavailable);
        });
    }
    // sawFace is set only by a usable frame, so a face that stayed too small or turned away ends
    // as noFace.
    m_timeoutTask = ScheduledTask(m_scheduler, m_scheduler.schedule(m_timeout, [self] {
        if (self)
            self->finish(self->m_progress.sawFace ? FaceScanResult::notRecognized : FaceScanResult::noFace);
    }));
}

void FaceAuthenticationScan::handleFrame(const FaceFrame& frame)
{
    // Covers a frame that arrives after the end.
    if (!m_completion)
        return;
    const FaceScanStep step = m_progress.observe(frame);
    switch (step.kind) {
    case FaceScanStep::Kind::hint:
        if (m_onHint)
            m_onHint(step.hint);
        break;
    case FaceScanStep::Kind::matched:
        finish(FaceScanResult::matched);
        break;
    case FaceScanStep::Kind::rejected:
        finish(FaceScanResult::notRecognized);
        break;
    }
}

float FaceAuthenticationScan::printLimit() const
{
    return m_progress.identity == FaceIdentity::faceprint ? FaceMatcher::kFaceprintLimit
                                                          : m_progress.faceTemplate.printThreshold;
}

void FaceAuthenticationScan::finish(FaceScanResult result)
{
    if (!m_completion)
        return;
    // Taken out before anything else: should stopping the camera or the completion lead back here,
    // the check above ends the second call.
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    m_timeoutTask.cancel();
    // Stopped before the report, so the completion finds the camera free for another look.
    m_camera.stop();
    const QString name = faceScanResultName(result);
    qCInfo(log::faceUnlock, "Scan %s: %d matching, %d rejected frames", qUtf8Printable(name),
           m_progress.matches, m_progress.rejections);
    if (log::faceUnlock().isDebugEnabled()) {
        // A score of -1 in the log means that no frame had a vector to compare.
        const auto& score = m_progress.lastScore;
        qCDebug(log::faceUnlock, "Scan %s: matches=%d rejections=%d print=%f geometry=%f limits=%f/%f",
                qUtf8Printable(name), m_progress.matches, m_progress.rejections,
                score ? static_cast<double>(score->print) : -1.0,
                score ? static_cast<double>(score->geometry) : -1.0, static_cast<double>(printLimit()),
                static_cast<double>(m_progress.faceTemplate.geometryThreshold));
    }
    // Copied out of the progress first. The completion comes last and no member is touched after
    // it, so it may delete the scan.
    std::optional<FaceLesson> lesson = result == FaceScanResult::matched ? m_progress.lesson : std::nullopt;
    completion(result, std::move(lesson));
}

// Clearing the completion first turns a finish() set off by the stop into a no-op.
void FaceAuthenticationScan::silence()
{
    m_completion = nullptr;
    m_timeoutTask.cancel();
    m_camera.stop();
}

} // namespace lumrik
