#include "lockscreen/CameraFaceLooks.h"

#include "lockscreen/FaceAnalyzer.h"
#include "platform/Log.h"

namespace lumrik {

using Event = FaceUnlockPolicy::Event;

CameraFaceLooks::CameraFaceLooks(Scheduler& scheduler, LoadFace loadFace, MakeCamera makeCamera,
                                 std::function<QString()> device)
    : m_scheduler(scheduler), m_loadFace(std::move(loadFace)), m_makeCamera(std::move(makeCamera)),
      m_device(std::move(device))
{}

CameraFaceLooks::~CameraFaceLooks()
{
    stop();
}

void CameraFaceLooks::report(const Event& event)
{
    if (m_report)
        m_report(event);
}

void CameraFaceLooks::stop()
{
    m_finishing = {};
    if (m_scan) {
        m_scan->silence();
        m_scan.reset();
    }
    if (m_camera) {
        m_camera->stop();
        m_camera.reset();
    }
    m_probe.reset();
    ++m_generation;
}

void CameraFaceLooks::startProbe()
{
    stop();
    const quint64 generation = m_generation;
    m_camera = m_makeCamera(FaceCamera::Mode::probe);
    m_probe = FaceAttentionProbe{};
    m_camera->start(
        m_device ? m_device() : QString(),
        [this, generation](const FaceFrame& frame) {
            if (generation != m_generation || !m_probe)
                return;
            if (m_probe->observe(frame)) {
                // The camera keeps running for the scan that may follow.
                m_probe.reset();
                report(Event::of(Event::Kind::probeSawAttention));
            }
        },
        [this, generation](std::optional<FaceCamera::StartError> error) {
            if (!error || generation != m_generation)
                return;
            qCInfo(log::faceUnlock) << "The camera did not start for the presence probe";
            const bool scanning = m_scan != nullptr;
            stop();
            report(scanning ? Event::scanEnded(FaceScanResult::cameraUnavailable)
                            : Event::of(Event::Kind::probeCameraFailed));
        });
}

void CameraFaceLooks::startScan(FaceScanTrigger, double timeout, bool, qint64 attentiveFrames)
{
    if (m_face) {
        scanWith(*m_face, timeout, attentiveFrames);
        return;
    }
    // The saved face is read once; the running probe's camera is released meanwhile.
    stop();
    const quint64 generation = m_generation;
    m_loadFace([this, generation, timeout, attentiveFrames](std::optional<FaceTemplate> face) {
        if (generation != m_generation)
            return;
        if (!face) {
            qCInfo(log::faceUnlock) << "Scan not started: the saved face could not be read";
            report(Event::scanEnded(FaceScanResult::cameraUnavailable));
            return;
        }
        m_face = std::move(face);
        scanWith(*m_face, timeout, attentiveFrames);
    });
}

void CameraFaceLooks::scanWith(const FaceTemplate& face, double timeout, qint64 attentiveFrames)
{
    if (m_scan) {
        m_scan->silence();
        m_scan.reset();
        m_camera.reset();
    }
    m_probe.reset();
    const bool running = m_camera && m_camera->isRunning();
    if (!m_camera)
        m_camera = m_makeCamera(FaceCamera::Mode::match);
    const quint64 generation = m_generation;
    m_scan = std::make_unique<FaceAuthenticationScan>(
        *m_camera, m_device ? m_device() : QString(),
        FaceAuthenticationProgress(face, FaceAnalyzer::faceprintRevision(),
                                   static_cast<int>(attentiveFrames)),
        timeout, m_scheduler);
    qCInfo(log::faceUnlock).noquote()
        << QStringLiteral("Scan camera: %1")
               .arg(running ? QStringLiteral("from the probe") : QStringLiteral("starting"));
    m_scan->start(
        running,
        [this](FaceScanHint hint) {
            if (m_onHint)
                m_onHint(hint);
        },
        [this, generation](FaceScanResult result, std::optional<FaceLesson>) {
            if (generation != m_generation)
                return;
            // The scan ends from inside the camera's frame delivery: the camera is released on the next turn.
            m_finishing = ScheduledTask(m_scheduler, m_scheduler.schedule(0, [this, generation, result] {
                if (generation != m_generation)
                    return;
                stop();
                report(Event::scanEnded(result));
            }));
        });
}

} // namespace lumrik
