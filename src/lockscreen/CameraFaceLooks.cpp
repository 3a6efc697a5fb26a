/*
 * Runs one camera look at a time, a presence probe or a face scan, and turns its outcome into
 * events for the report handler. A probe that sees attention leaves its camera running, and a scan
 * started next takes that camera over instead of opening another. A scan without a face in memory
 * is parked until a read answers, then goes on by the same path. The looks share one camera, one
 * active device and a generation number that stop() raises; callbacks compare the number they
 * captured with the current one, so a late answer to an ended look is dropped.
 */
#include "lockscreen/CameraFaceLooks.h"

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "platform/Log.h"

#include <utility>

namespace lumrik {

using Event = FaceUnlockPolicy::Event;

namespace {

QString lidName(FaceCameraHardware::Lid lid)
{
    switch (lid) {
    case FaceCameraHardware::Lid::open:
        return QStringLiteral("open");
    case FaceCameraHardware::Lid::closed:
        return QStringLiteral("closed");
    case FaceCameraHardware::Lid::none:
        break;
    }
    return QStringLiteral("none");
}

QString reasonName(FaceCameraSelection::Unavailable reason)
{
    using U = FaceCameraSelection::Unavailable;
    switch (reason) {
    case U::pickedCameraMissing:
        return QStringLiteral("pickedCameraMissing");
    case U::noCamera:
        break;
    }
    return QStringLiteral("noCamera");
}

QString cameraText(const FaceCameraDevice& camera)
{
    return faceCameraKindText(camera.kind) + QStringLiteral(" \"") + camera.name + u'"';
}

// The Camera setting's choice for a kind of look, checked against the saved face (ready without one).
FaceUnlockCameraStatus statusOf(const FaceCameraSituation& situation,
                                const std::optional<StoredFaceTemplate>& face)
{
    return FaceUnlockCameraStatus::of(situation.choice(), face ? &face->face : nullptr,
                                      situation.hasBuiltInCamera());
}

// A missing picked camera named Desk gives "none (pickedCameraMissing (Desk))". The device is read
// only after the unavailable case has returned, since that case has no camera to describe.
QString statusText(const FaceUnlockCameraStatus& status)
{
    using Kind = FaceUnlockCameraStatus::Kind;
    if (status.kind == Kind::unavailable) {
        QString reason = reasonName(status.reason);
        if (status.reason == FaceCameraSelection::Unavailable::pickedCameraMissing)
            reason += QStringLiteral(" (") + status.pickedName + u')';
        return QStringLiteral("none (") + reason + u')';
    }
    const QString camera = cameraText(*status.device);
    return status.kind == Kind::needsEnrollment ? camera + QStringLiteral(" (face not set up with it)")
                                                : camera;
}

// The log text of the camera situation: "lid open, 2 camera(s), automatic: …, on request: …". Every camera
// Linux lists may serve an automatic look, so both looks choose the same one; the log names both all the
// same.
QString describeCameras(const FaceCameraSituation& situation, const std::optional<StoredFaceTemplate>& face)
{
    const QString status = statusText(statusOf(situation, face));
    // One arg() call: a camera's name may hold a "%1" of its own.
    return QStringLiteral("lid %1, %2 camera(s), automatic: %3, on request: %4")
        .arg(lidName(situation.hardware.lid), QString::number(situation.cameras.size()), status, status);
}

} // namespace

CameraFaceLooks::CameraFaceLooks(Scheduler& scheduler, LoadFace loadFace, MakeCamera makeCamera,
                                 ReadCameras cameras)
    : m_scheduler(scheduler), m_loadFace(std::move(loadFace)), m_makeCamera(std::move(makeCamera)),
      m_cameras(std::move(cameras))
{}

FaceCameraSituation CameraFaceLooks::readCameras() const
{
    // Without a reader the situation is a default one, so callers need no check of their own.
    return m_cameras ? m_cameras() : FaceCameraSituation{};
}

CameraFaceLooks::~CameraFaceLooks()
{
    stop();
}

FaceUnlockCameraReport CameraFaceLooks::cameraReport()
{
    // Read once, so that the ready camera, the lost-camera flag and the log text describe the same
    // moment.
    const FaceCameraSituation situation = readCameras();
    const auto status = statusOf(situation, m_face);
    // Stays unset both when no camera can be chosen and when the chosen one still needs the face
    // set up with it.
    std::optional<QString> ready;
    if (status.kind == FaceUnlockCameraStatus::Kind::ready)
        ready = status.device->id;
    // The same camera serves automatic looks and those the user asks for (see describeCameras).
    return {ready, ready, m_activeCamera && !situation.lists(m_activeCamera->id),
            describeCameras(situation, m_face)};
}

void CameraFaceLooks::report(const Event& event)
{
    if (m_report)
        m_report(event);
}

void CameraFaceLooks::stop()
{
    // Ends whatever look is under way without reporting anything; callers that owe an event send
    // it afterwards. Calling it with nothing running is harmless, though it still raises the
    // generation.
    m_finishing = {};
    // The scan was handed the camera object, so it is silenced and dropped before the camera goes.
    if (m_scan) {
        m_scan->silence();
        m_scan.reset();
    }
    if (m_camera) {
        m_camera->stop();
        m_camera.reset();
    }
    m_activeCamera.reset();
    m_probe.reset();
    m_waitingScan.reset();
    // Makes callbacks of the ended look stale: a probe started at generation 5 finds 6 here, and
    // its late frames or start error are ignored.
    ++m_generation;
}

void CameraFaceLooks::reloadFace()
{
    // Cleared before the read, so a scan started meanwhile waits for the fresh face instead of
    // matching against the old one.
    m_face.reset();
    readFace(true);
}

void CameraFaceLooks::readFace(bool atLock)
{
    // Numbers the reads so that the newest wins: if read 4 starts while 3 is out, the answer to 3
    // is dropped and m_readingFace stays true until 4 answers. A scan already waiting is then
    // served by 4.
    const quint64 read = ++m_faceRead;
    m_readingFace = true;
    std::weak_ptr<bool> alive = m_alive;
    m_loadFace([this, alive, read, atLock](std::optional<StoredFaceTemplate> face) {
        // The expiry test comes first: once the object is gone, m_faceRead may not be touched.
        if (alive.expired() || read != m_faceRead)
            return;
        m_readingFace = false;
        if (face && !face->face.isUsable(FaceAnalyzer::printRevision)) {
            qCInfo(log::faceUnlock).noquote()
                << QStringLiteral(
                       "The saved face was made with face print %1, not %2: it has to be set up again")
                       .arg(face->face.printRevision)
                       .arg(FaceAnalyzer::printRevision);
            // From here on an outdated face counts as no saved face, so a waiting scan ends with
            // cameraUnavailable.
            face.reset();
        }
        m_face = std::move(face);
        // Called before the waiting scan is taken out, so a handler that calls stop() cancels that
        // scan too.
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
    // An automatic look, through the Camera setting's camera when the saved face knows it.
    const FaceCameraSituation situation = readCameras();
    const auto status = statusOf(situation, m_face);
    if (status.kind != FaceUnlockCameraStatus::Kind::ready) {
        qCInfo(log::faceUnlock).noquote() << QStringLiteral("Probe not started: no usable camera (%1)")
                                                 .arg(describeCameras(situation, m_face));
        report(Event::of(Event::Kind::probeCameraFailed));
        return;
    }
    qCInfo(log::faceUnlock).noquote()
        << QStringLiteral("Probe camera: %1, lid %2")
               .arg(cameraText(*status.device), lidName(situation.hardware.lid));
    // Taken after the stop() above, which raised the number; a value read earlier would make this
    // probe's own callbacks stale.
    const quint64 generation = m_generation;
    m_activeCamera = status.device;
    m_camera = m_makeCamera(FaceCamera::Mode::probe);
    m_probe = FaceAttentionProbe{};
    m_camera->start(
        m_activeCamera->id,
        [this, generation](const FaceFrame& frame) {
            if (generation != m_generation || !m_probe)
                return;
            if (m_probe->observe(frame)) {
                // The camera keeps running for the scan that may follow.
                m_probe.reset();
                // The probe is cleared first, so a handler may start the scan from within this
                // call, and further frames are ignored.
                report(Event::of(Event::Kind::probeSawAttention));
            }
        },
        [this, generation](std::optional<FaceCamera::StartError> error) {
            if (!error || generation != m_generation)
                return;
            qCInfo(log::faceUnlock).noquote()
                << QStringLiteral("The camera did not start for the presence probe (%1)")
                       .arg(*error == FaceCamera::StartError::denied ? QStringLiteral("denied")
                                                                     : QStringLiteral("noCamera"));
            // Noted before stop() clears m_scan. Taking over the camera leaves the generation as
            // it is, so a start error can arrive here once a scan is running, and it then has to
            // end the scan, not the probe.
            const bool scanning = m_scan != nullptr;
            stop();
            report(scanning ? Event::scanEnded(FaceScanResult::cameraUnavailable)
                            : Event::of(Event::Kind::probeCameraFailed));
        });
}

// An automatic look goes through the same camera as one the user asked for (see describeCameras).
void CameraFaceLooks::startScan(FaceScanTrigger, double timeout, bool, qint64 attentiveFrames)
{
    if (m_face) {
        scanWith(*m_face, timeout, attentiveFrames);
        return;
    }
    // No saved face at hand (its read is still out, or found none): the running probe's camera is released
    // while it is read.
    stop();
    // Set after stop(), which would clear it, and with the generation stop() has just raised. It
    // is also in place before the read begins, so even an immediate answer finds it.
    m_waitingScan = WaitingScan{m_generation, timeout, attentiveFrames};
    // A read already out will serve this scan. A new one passes false, so the handler for a lock's
    // read is not called.
    if (!m_readingFace)
        readFace(false);
}

void CameraFaceLooks::scanWith(const StoredFaceTemplate& stored, double timeout, qint64 attentiveFrames)
{
    // A scan replaced by another gives up its camera as well; with m_camera empty, the new scan
    // cannot mistake it for a running probe's camera.
    if (m_scan) {
        m_scan->silence();
        m_scan.reset();
        m_camera.reset();
        m_activeCamera.reset();
    }
    m_probe.reset();
    const bool running = m_camera && m_camera->isRunning() && m_activeCamera;
    // The probe's camera goes on looking, whatever the Camera setting says now; otherwise the setting's
    // camera.
    const FaceCameraSituation situation = readCameras();
    std::optional<FaceCameraDevice> device = running ? m_activeCamera : situation.choice().camera;
    std::optional<FaceTemplate> face;
    // The template must fit the camera that will look, so a probe's camera is checked again here
    // and the scan is refused if nothing fits.
    if (device)
        face = stored.face.templateForCamera(*device, situation.hasBuiltInCamera());
    if (!face) {
        qCInfo(log::faceUnlock).noquote()
            << QStringLiteral("Scan not started: no camera the face was set up with (%1)")
                   .arg(describeCameras(situation, stored));
        // A refused scan also releases the probe's camera, which may still be running.
        stop();
        report(Event::scanEnded(FaceScanResult::cameraUnavailable));
        return;
    }
    if (!m_camera)
        m_camera = m_makeCamera(FaceCamera::Mode::match);
    m_activeCamera = device;
    const quint64 generation = m_generation;
    const auto faceprintRevision = FaceAnalyzer::faceprintRevision();
    qCInfo(log::faceUnlock).noquote()
        << QStringLiteral("Scan camera: %1, %2, matching with the %3")
               .arg(cameraText(*device),
                    running ? QStringLiteral("from the probe") : QStringLiteral("starting"),
                    face->canUseFaceprint(faceprintRevision) ? QStringLiteral("face print")
                                                             : QStringLiteral("feature print"));
    m_scan = std::make_unique<FaceAuthenticationScan>(
        *m_camera, device->id,
        FaceAuthenticationProgress(*face, faceprintRevision, static_cast<int>(attentiveFrames)), timeout,
        m_scheduler);
    // The flag tells the scan whether the camera is already running. The end callback holds copies
    // of the stored face and the template used, so a lesson refers to what was matched even if
    // reloadFace() replaces m_face during the scan.
    m_scan->start(
        running,
        [this](FaceScanHint hint) {
            if (m_onHint)
                m_onHint(hint);
        },
        [this, generation, stored, used = *face](FaceScanResult result, std::optional<FaceLesson> lesson) {
            if (generation != m_generation)
                return;
            std::optional<FaceUnlockLesson> taught;
            if (lesson) {
                // The sample belongs to the template of the camera that looked.
                const auto& camera = used.camera;
                taught =
                    FaceUnlockLesson{*lesson, stored, camera ? std::optional(camera->model) : std::nullopt};
            }
            // The scan ends from inside the camera's frame delivery: the camera is released on the next turn.
            m_finishing = ScheduledTask(
                m_scheduler, m_scheduler.schedule(0, [this, generation, result, taught = std::move(taught)] {
                    // Checked again because stop() or a new probe may have come between the scan's
                    // end and this turn.
                    if (generation != m_generation)
                        return;
                    // Stopped before the handlers run, so a look started from one of them is not
                    // torn down here.
                    stop();
                    if (m_onTaught)
                        m_onTaught(result, taught);
                    report(Event::scanEnded(result));
                }));
        });
}

} // namespace lumrik
