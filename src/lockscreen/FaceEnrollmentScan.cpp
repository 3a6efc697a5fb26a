/*
 * Runs one enrolment from the approval check to the saved template. start() resets everything and
 * checks the approval, begin() picks the camera and arms the time limit and the lock watch, and
 * handleFrame() feeds the progress and publishes it until finish() hands the template to the save
 * service. Failures go through fail(), which stops the scan before it publishes the message. A run
 * number that stop() raises separates the camera callbacks of one run from those of the next.
 */
#include "lockscreen/FaceEnrollmentScan.h"

#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// One lister for the whole program, created on first use. While it is empty, listCameras() asks
// for the real cameras.
std::function<std::vector<FaceCameraDevice>()>& cameraLister()
{
    static std::function<std::vector<FaceCameraDevice>()> lister;
    return lister;
}

} // namespace

QString FaceEnrollmentScan::ownerApprovalMessage()
{
    return FaceUnlockVault::saveErrorMessage(FaceUnlockVault::SaveError::ownerApprovalNeeded);
}

QString FaceEnrollmentScan::noCameraMessage()
{
    return tr("No camera found. Open the lid or connect a camera.");
}

QString FaceEnrollmentScan::tooLongMessage()
{
    return tr("That took too long. Try again in even light, about an arm’s length from the screen.");
}

QString FaceEnrollmentScan::lockedMessage()
{
    return tr("Setup stopped because the screen locked.");
}

QString FaceEnrollmentScan::failedMessage()
{
    return tr("Something went wrong. Try again.");
}

QString faceCameraUnavailableMessage(FaceCameraSelection::Unavailable reason, const QString& name)
{
    using U = FaceCameraSelection::Unavailable;
    switch (reason) {
    case U::pickedCameraMissing:
        return QCoreApplication::translate(
                   "FaceUnlockTexts", "“%1” isn’t connected. Connect it, or choose Automatic under Camera in "
                                      "Settings.")
            .arg(name);
    // Leaves the switch for the general text below, which has no place for the name.
    case U::noCamera:
        break;
    }
    return FaceEnrollmentScan::noCameraMessage();
}

QString faceCameraShortMessage(FaceCameraSelection::Unavailable reason, const QString& name)
{
    using U = FaceCameraSelection::Unavailable;
    if (reason == U::pickedCameraMissing)
        return QCoreApplication::translate("FaceUnlockTexts", "“%1” isn’t connected").arg(name);
    return QCoreApplication::translate("FaceUnlockTexts", "No camera available");
}

QString enrollmentGuidanceText(const FaceEnrollmentState& state, FaceEnrollmentProgress::Hint hint)
{
    using Kind = FaceEnrollmentState::Kind;
    using Hint = FaceEnrollmentProgress::Hint;
    // The state outranks the hint: the hint is looked at only while scanning, so one left from the
    // last frame can't cover a failure or the final text.
    switch (state.kind) {
    case Kind::failed:
        return state.message;
    case Kind::starting:
        return QCoreApplication::translate("FaceUnlockTexts", "Starting the camera…");
    case Kind::complete:
        return QCoreApplication::translate(
            "FaceUnlockTexts",
            "Face Unlock knows your face. Blink once when you come back to the lock screen.");
    case Kind::scanning:
        break;
    }
    switch (hint) {
    case Hint::positionFace:
        return QCoreApplication::translate("FaceUnlockTexts", "Center your face in the circle.");
    case Hint::moveCloser:
        return QCoreApplication::translate("FaceUnlockTexts", "Move a little closer.");
    case Hint::oneFace:
        return QCoreApplication::translate("FaceUnlockTexts", "Make sure only your face is in view.");
    case Hint::holdStill:
        return QCoreApplication::translate("FaceUnlockTexts", "Look straight at the camera.");
    case Hint::moveHead:
        return QCoreApplication::translate("FaceUnlockTexts",
                                           "Move your head slowly to complete the circle.");
    case Hint::keepGoing:
        return QCoreApplication::translate("FaceUnlockTexts", "Keep going. Fill in the rest of the circle.");
    case Hint::done:
        return QCoreApplication::translate("FaceUnlockTexts", "Got it.");
    }
    return {};
}

FaceEnrollmentScan::FaceEnrollmentScan(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{}

FaceEnrollmentScan::~FaceEnrollmentScan()
{
    // The camera is a plain pointer that this object doesn't delete, so it has to be stopped here
    // or it would run on after the scan is gone.
    stop();
}

void FaceEnrollmentScan::setCameraLister(std::function<std::vector<FaceCameraDevice>()> lister)
{
    cameraLister() = std::move(lister);
}

std::vector<FaceCameraDevice> FaceEnrollmentScan::listCameras()
{
    if (cameraLister())
        return cameraLister()();
    return FaceCameraSelection::availableCameras();
}

FaceCameraSituation FaceEnrollmentScan::currentCameras(const FaceCameraPreference& preference,
                                                       const PowerSource* power)
{
    return {listCameras(), FaceCameraHardware::current(power), preference};
}

bool FaceEnrollmentScan::shouldTurnOnAfterSave(const FaceUnlockSetup& setup, bool enabled)
{
    return !enabled && setup.isAvailableInThisBuild && setup.missingRequirements().empty();
}

double FaceEnrollmentScan::ringProgressOf(const std::array<float, FaceEnrollmentProgress::kTicks>& fills)
{
    double sum = 0;
    for (float fill : fills)
        sum += static_cast<double>(fill);
    // Six full ticks of 48 give 0.125, which becomes 12.5, then 13, then 0.13.
    return std::round(sum / FaceEnrollmentProgress::kTicks * 100) / 100; // std::round: halves away from zero
}

void FaceEnrollmentScan::stop()
{
    ++m_run; // answers of the camera's earlier run are dropped
    m_timeout.cancel();
    m_lockWatch.stop();
    if (m_services.camera)
        m_services.camera->stop();
}

void FaceEnrollmentScan::fail(const QString& message)
{
    // A finished enrolment stays finished: a late failure must not replace the success, since the
    // face is already saved.
    if (m_state.peek().kind == FaceEnrollmentState::Kind::complete)
        return;
    // Stopping comes first, so whoever observes the failed state finds the camera and the timer
    // already off.
    stop();
    qCInfo(log::faceUnlock).noquote() << "Enrolment failed:" << message;
    m_state.set(FaceEnrollmentState::failed(message));
}

void FaceEnrollmentScan::start()
{
    // Has to come before the reset: it raises the run number, so frames still on their way from
    // the previous run can't enter the fresh progress.
    stop();
    m_progress = FaceEnrollmentProgress{};
    // The default state is starting, with no message.
    m_state.set({});
    m_hint.set(FaceEnrollmentProgress::Hint::positionFace);
    m_tickFill.set({});
    m_ringProgress.set(0);
    // Every save needs the owner's recent approval, the first too: a saved face alone unlocks the session.
    const auto approval = m_services.ownerApprovedAt ? m_services.ownerApprovedAt() : std::nullopt;
    // Checked before the camera is touched, so without a valid approval the camera never starts.
    if (!FaceUnlockOwnerCheck::isApprovalValid(approval, m_services.clock->now())) {
        fail(ownerApprovalMessage());
        return;
    }
    begin();
}

void FaceEnrollmentScan::begin()
{
    // A service that isn't set counts as no cameras, default hardware or the default preference.
    const auto cameras = m_services.cameras ? m_services.cameras() : std::vector<FaceCameraDevice>{};
    const auto hardware = m_services.hardware ? m_services.hardware() : FaceCameraHardware{};
    // Kept for the save in finish(), which therefore uses the cameras and the lid as they were
    // when the scan began.
    m_hasBuiltInCamera = FaceCameraHardware::hasBuiltInCamera(cameras, hardware.lid);
    const auto preference = m_services.preference ? m_services.preference() : FaceCameraPreference{};
    const auto choice = FaceCameraSelection::choose(cameras, preference, hardware.lid, hardware.displayNames);
    if (!choice.camera) {
        // Clears the device of an earlier run, which would otherwise still be published beside the
        // failure.
        m_device.set(std::nullopt);
        fail(faceCameraUnavailableMessage(choice.reason, choice.pickedName));
        return;
    }
    m_device.set(choice.camera);
    // The callbacks carry this number by value. If it is 3 and stop() makes m_run 4, any frame or
    // start answer of run 3 is ignored, even when a new scan is already under way.
    const quint64 run = m_run;
    QPointer<FaceEnrollmentScan> self(this);
    if (m_services.camera) {
        m_services.camera->start(
            choice.camera->id,
            [self, run](const FaceFrame& frame) {
                // self turns null when the scan is destroyed, so it is tested before m_run is
                // read.
                if (self && self->m_run == run)
                    self->handleFrame(frame);
            },
            [self, run](std::optional<FaceCamera::StartError> error) {
                if (self && self->m_run == run)
                    self->cameraStarted(error);
            });
    }
    m_timeout =
        ScheduledTask(*m_services.scheduler, m_services.scheduler->schedule(kTimeLimitSeconds, [self] {
            if (self)
                self->fail(tooLongMessage());
        }));
    // An unset service counts as not locked.
    const auto locked = [this] { return m_services.isScreenLocked && m_services.isScreenLocked(); };
    // The first function reads the lock state only so that the watch knows what to follow. The
    // second runs on a change and asks again, because an unlock is a change too and must not end
    // the scan.
    m_lockWatch.followChanges([locked] { (void)locked(); },
                              [self, locked] {
                                  if (self && locked())
                                      self->fail(lockedMessage());
                              });
}

void FaceEnrollmentScan::cameraStarted(std::optional<FaceCamera::StartError> error)
{
    if (error) {
        // Any error other than denied is shown as a missing camera.
        fail(*error == FaceCamera::StartError::denied
                 ? tr("Your account can’t open the camera (it usually needs the video group).")
                 : noCameraMessage());
        return;
    }
    // Only a scan that is still starting moves on, so a late success can't revive one that has
    // failed.
    if (m_state.peek().kind == FaceEnrollmentState::Kind::starting)
        m_state.set({FaceEnrollmentState::Kind::scanning, {}});
}

void FaceEnrollmentScan::handleFrame(const FaceFrame& frame)
{
    // Frames that come before the camera has reported its start are dropped, and so are those
    // after the scan has ended.
    if (m_state.peek().kind != FaceEnrollmentState::Kind::scanning)
        return;
    // The progress is updated first and then published, so observers get the last hint and ring
    // before finish() runs.
    m_progress.observe(frame);
    m_hint.set(m_progress.hint);
    m_tickFill.set(m_progress.tickFill);
    m_ringProgress.set(ringProgressOf(m_progress.tickFill));
    if (m_progress.isComplete())
        finish();
}

void FaceEnrollmentScan::finish()
{
    // Ends the run before saving: a slow save can't hit the 45-second limit, and frames still
    // queued can't call finish() a second time, although the state remains scanning until the save
    // answers.
    stop();
    auto face = m_progress.makeTemplate(FaceAnalyzer::printRevision, FaceAnalyzer::faceprintRevision(),
                                        m_services.clock->now());
    const auto device = m_device.peek();
    // makeTemplate() returns nothing when the ring or the samples fall short.
    if (!face || !device) {
        fail(failedMessage());
        return;
    }
    // A camera that reports no model is recorded under its name in both places.
    face->camera = FaceTemplate::EnrolledCamera{device->model.isEmpty() ? device->name : device->model,
                                                device->name, device->kind};
    // Read again rather than kept from start(): the scan may have taken most of its 45 seconds,
    // and the save is given the approval as it stands now.
    const std::optional<QDateTime> approval =
        m_services.ownerApprovedAt ? m_services.ownerApprovedAt() : std::nullopt;
    // What the log says of the saved face: its samples, those with a face print, the print it matches with
    // and its limits.
    const QString enrolled =
        QStringLiteral("Enrolled %1 samples, %2 with a face print (matched with the %3)")
            .arg(face->samples.size())
            .arg(std::count_if(face->samples.begin(), face->samples.end(),
                               [](const FaceSample& sample) { return sample.faceprint.has_value(); }))
            .arg(face->faceprintRevision ? QStringLiteral("face print") : QStringLiteral("feature print"));
    const QString limits = QStringLiteral("Enrolled limits %1/%2")
                               .arg(QString::number(face->printThreshold, 'f', 6),
                                    QString::number(face->geometryThreshold, 'f', 6));
    QPointer<FaceEnrollmentScan> self(this);
    // The answer may come after finish() has returned, so it holds its own copies of the log texts
    // and a guarded pointer, not references to locals.
    const auto saved = [self, enrolled, limits](SaveResult result) {
        if (!self)
            return;
        // Only a refusal for lack of approval forgets the approval here. After any other save
        // error it is kept, so another try can go ahead without the password while it is still
        // valid.
        if (!result) {
            if (result.error() == FaceUnlockVault::SaveError::ownerApprovalNeeded &&
                self->m_services.clearApproval)
                self->m_services.clearApproval();
            self->fail(FaceUnlockVault::saveErrorMessage(result.error()));
            return;
        }
        // The approval is spent: setting the face up again asks for the password again.
        if (self->m_services.clearApproval)
            self->m_services.clearApproval();
        qCInfo(log::faceUnlock).noquote() << enrolled;
        qCDebug(log::faceUnlock).noquote() << limits;
        // Called before the complete state is published, so its effects are in place when
        // observers see the scan as done.
        if (self->m_services.saved)
            self->m_services.saved();
        std::array<float, FaceEnrollmentProgress::kTicks> full;
        full.fill(1.0f);
        self->m_tickFill.set(full);
        self->m_ringProgress.set(1);
        self->m_state.set({FaceEnrollmentState::Kind::complete, {}});
    };
    // Without a save service the same answer function is called with an error, so the scan still
    // ends in the failed state instead of staying in scanning.
    if (m_services.save)
        m_services.save(*face, m_hasBuiltInCamera, approval, saved);
    else
        saved(unexpected(FaceUnlockVault::SaveError::keyringFailed));
}

} // namespace lumrik
