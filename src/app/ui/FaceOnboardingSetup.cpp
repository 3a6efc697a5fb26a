#include "app/ui/FaceOnboardingSetup.h"

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceCamera.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/ui/FaceEnrollmentStage.h"
#include "lockscreen/ui/FaceUnlockAllowStep.h"
#include "lockscreen/ui/FaceUnlockStartTips.h"
#include "onboarding/ui/FaceUnlockPage.h"
#include "onboarding/ui/OnboardingController.h"
#include "onboarding/ui/OnboardingStyle.h"
#include "platform/PowerSource.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QTimer>

#include <utility>

namespace lumrik {

namespace {

// The ring of the first-run window's scan, in points.
constexpr int kRingSize = 222;

std::optional<FaceUnlockSetup>& snapshot()
{
    static std::optional<FaceUnlockSetup> known;
    return known;
}

// Whether the snapshot's read asked the keyring.
bool& snapshotAskedKeyring()
{
    static bool asked = false;
    return asked;
}

// The snapshot, when it holds what the offer needs with face unlock as it is set now: one read without the
// keyring does not once face unlock is on (whether a face is saved decides the offer then).
std::optional<FaceUnlockSetup> fittingSnapshot()
{
    if (!snapshotAskedKeyring() && SettingsManager::shared().faceUnlockEnabled.get())
        return std::nullopt;
    return snapshot();
}

// What waits for the snapshot.
QList<std::function<void()>>& waiting()
{
    static QList<std::function<void()>> list;
    return list;
}

void runWaiting()
{
    const QList<std::function<void()>> due = std::exchange(waiting(), {});
    for (const auto& run : due)
        run();
}

// The snapshot with the camera a look the user starts would take, chosen from the cameras the Lock Screen
// page and the looks choose from (the test build's when it plays pictures).
FaceUnlockSetup withCameraChoice(FaceUnlockSetup setup)
{
    const FaceCameraSituation cameras = FaceEnrollmentScan::currentCameras(
        SettingsManager::shared().faceUnlockCamera.get(), PowerSource::shared());
    setup.cameraStatus = FaceUnlockCameraStatus::of(cameras.choice(), nullptr, cameras.hasBuiltInCamera());
    return setup;
}

} // namespace

FaceOnboardingSetup::FaceOnboardingSetup()
{
    auto* camera = new FaceCamera(FaceCamera::Mode::match, FrameSource::make(), FaceAnalyzer::shared());
    m_scan = new FaceEnrollmentScan(FaceEnrollmentScan::programServices(*camera), &m_context);
    camera->setParent(m_scan);
}

FaceOnboardingSetup::~FaceOnboardingSetup()
{
    m_scan->stop();
}

void FaceOnboardingSetup::readSnapshot()
{
    // Switched off, face unlock is offered whether a face is saved or not: the keyring is not asked (asking
    // may unlock it or prompt at every first-run start).
    const bool askKeyring = SettingsManager::shared().faceUnlockEnabled.get();
    FaceUnlockSetup::read(
        FaceUnlockVault::shared(), QCoreApplication::instance(),
        [askKeyring](const FaceUnlockSetup& read) {
            snapshot() = withCameraChoice(read);
            snapshotAskedKeyring() = askKeyring;
            runWaiting();
        },
        askKeyring ? FaceUnlockSetup::Keyring::ask : FaceUnlockSetup::Keyring::skip);
}

void FaceOnboardingSetup::whenKnown(std::function<void()> show)
{
    if (fittingSnapshot()) {
        show();
        return;
    }
    waiting().push_back(std::move(show));
    if (waiting().size() == 1) {
        readSnapshot();
        QTimer::singleShot(3000, QCoreApplication::instance(), &runWaiting);
    }
}

void FaceOnboardingSetup::install()
{
    FaceUnlockPage::FaceViews views;
    views.scan = [](OnboardingFaceSetup& setup, QWidget* parent) -> QWidget* {
        auto* face = dynamic_cast<FaceOnboardingSetup*>(&setup);
        return face ? new FaceEnrollmentStage(face->scan(), std::nullopt, kRingSize, parent) : nullptr;
    };
    views.allow = [](std::function<void()> onReady, QWidget* parent) -> QWidget* {
        // The footer offers "Skip Face Unlock": the step shows no skip button of its own.
        auto* step = new FaceUnlockAllowStep(
            false,
            [](QObject* context, std::function<void(const FaceUnlockSetup&)> done) {
                FaceUnlockSetup::read(FaceUnlockVault::shared(), context, std::move(done));
            },
            {}, std::move(onReady), parent);
        step->setTitleSize(28);
        return step;
    };
    views.tips = [](QWidget* parent) -> QWidget* {
        return new FaceUnlockStartTips(SettingsManager::shared().faceUnlockStartsOnReturn(),
                                       QGuiApplication::platformName() == QLatin1String("xcb"),
                                       onboardingAccentLight(), parent);
    };
    FaceUnlockPage::setFaceViews(std::move(views));
    OnboardingController::setFaceSetup([] { return std::make_unique<FaceOnboardingSetup>(); }, &offer);
}

OnboardingModel::FaceOffer FaceOnboardingSetup::offer()
{
    const std::optional<FaceUnlockSetup> known = fittingSnapshot();
    readSnapshot(); // for the next opening
    OnboardingModel::FaceOffer offer;
    if (!known)
        return offer;
    offer.builtIn = known->isAvailableInThisBuild;
    offer.hasCamera = known->camera == CameraProbe::Result::Opens && known->cameraStatus &&
                      known->cameraStatus->kind != FaceUnlockCameraStatus::Kind::unavailable;
    offer.faceUnlockEnabled = SettingsManager::shared().faceUnlockEnabled();
    offer.hasSavedFace = known->hasFace;
    return offer;
}

void FaceOnboardingSetup::readCameraAccess(std::function<void(bool allowed)> done)
{
    FaceUnlockSetup::read(FaceUnlockVault::shared(), &m_context,
                          [done = std::move(done)](const FaceUnlockSetup& read) {
                              snapshot() = withCameraChoice(read);
                              snapshotAskedKeyring() = true;
                              done(read.cameraAllowed());
                          });
}

void FaceOnboardingSetup::checkOwnerPassword(QString& password,
                                             std::function<void(std::optional<QString> error)> done)
{
    auto answer = std::make_shared<std::function<void(std::optional<QString>)>>(std::move(done));
    // The check wipes the password in place (no copy here, which would leave the original unwiped).
    if (FaceUnlockOwnerCheck::shared().verify(
            password, [answer](std::optional<QString> error) { (*answer)(std::move(error)); }))
        return;
    // Empty, or a check already running: answered after the call, as every answer is.
    QTimer::singleShot(0, &m_context, [answer] { (*answer)(FaceUnlockOwnerCheck::couldNotCheckMessage()); });
}

void FaceOnboardingSetup::startScan()
{
    m_scan->start();
}

void FaceOnboardingSetup::stopScan()
{
    m_scan->stop();
}

OnboardingFaceSetup::ScanState FaceOnboardingSetup::scanState() const
{
    switch (m_scan->state().kind) {
    case FaceEnrollmentState::Kind::starting:
        return ScanState::starting;
    case FaceEnrollmentState::Kind::scanning:
        return ScanState::scanning;
    case FaceEnrollmentState::Kind::complete:
        return ScanState::complete;
    case FaceEnrollmentState::Kind::failed:
        return ScanState::failed;
    }
    return ScanState::failed;
}

double FaceOnboardingSetup::scanProgress() const
{
    return m_scan->ringProgress();
}

QString FaceOnboardingSetup::scanFailure() const
{
    return m_scan->state().message;
}

bool FaceOnboardingSetup::isWaitingForPermission() const
{
    // A face was just saved with a camera this account opened: on Linux nothing else is granted.
    const std::optional<FaceUnlockSetup>& known = snapshot();
    return known && known->camera == CameraProbe::Result::Refused;
}

} // namespace lumrik
