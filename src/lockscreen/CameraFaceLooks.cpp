#include "lockscreen/CameraFaceLooks.h"

#include "lockscreen/FaceAnalyzer.h"
#include "platform/Log.h"

#include <utility>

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
    m_waitingScan.reset();
    ++m_generation;
}

void CameraFaceLooks::reloadFace()
{
    m_face.reset();
    readFace(true);
}

void CameraFaceLooks::readFace(bool atLock)
{
    const quint64 read = ++m_faceRead;
    m_readingFace = true;
    std::weak_ptr<bool> alive = m_alive;
    m_loadFace([this, alive, read, atLock](std::optional<StoredFaceTemplate> face) {
        if (alive.expired() || read != m_faceRead)
            return;
        m_readingFace = false;
        m_face = std::move(face);
        if (atLock && m_face && m_onFaceRead)
            m_onFaceRead(*m_face);
        const auto waiting = std::exchange(m_waitingScan, std::nullopt);
        if (!waiting || waiting->generation != m_generation)
            return;
        if (!m_face) {
            qCInfo(log::faceUnlock) << "Scan not started: the saved face could not be read";
            report(Event::scanEnded(FaceScanResult::cameraUnavailable));
            return;
        }
        scanWith(*m_face, waiting->timeout, waiting->attentiveFrames);
    });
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
    // No saved face at hand (its read is still out, or found none): the running probe's camera is released
    // while it is read.
    stop();
    m_waitingScan = WaitingScan{m_generation, timeout, attentiveFrames};
    if (!m_readingFace)
        readFace(false);
}

void CameraFaceLooks::scanWith(const StoredFaceTemplate& stored, double timeout, qint64 attentiveFrames)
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
        FaceAuthenticationProgress(stored.face, FaceAnalyzer::faceprintRevision(),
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
        [this, generation, stored](FaceScanResult result, std::optional<FaceLesson> lesson) {
            if (generation != m_generation)
                return;
            std::optional<FaceUnlockLesson> taught;
            if (lesson) {
                const auto& camera = stored.face.camera;
                taught =
                    FaceUnlockLesson{*lesson, stored, camera ? std::optional(camera->model) : std::nullopt};
            }
            // The scan ends from inside the camera's frame delivery: the camera is released on the next turn.
            m_finishing = ScheduledTask(
                m_scheduler, m_scheduler.schedule(0, [this, generation, result, taught = std::move(taught)] {
                    if (generation != m_generation)
                        return;
                    stop();
                    if (m_onTaught)
                        m_onTaught(result, taught);
                    report(Event::scanEnded(result));
                }));
        });
}

} // namespace lumrik
