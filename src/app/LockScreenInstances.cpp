// The process-wide instances of the lock screen and face unlock, each made here with the shared services it
// uses, so that the lock-screen room itself takes everything through its constructors.

#include "BuildConfig.h"

#include "common/SystemActivity.h"
#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceCameraSelection.h"
#include "lockscreen/FaceCameraWatch.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockCameraHint.h"
#include "lockscreen/FaceUnlockCoordinator.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/LockScreenController.h"
#include "lockscreen/LockScreenMusicController.h"
#include "lockscreen/LockScreenSpace.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/Clock.h"
#include "platform/FolderFrameSource.h"
#include "platform/Log.h"
#include "platform/LumrikKeychain.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"

#include <QCoreApplication>

namespace lumrik {

namespace {

FaceCameraSituation programCameras()
{
    return FaceEnrollmentScan::currentCameras(SettingsManager::shared().faceUnlockCamera.get(),
                                              PowerSource::shared());
}

FaceUnlockCoordinator::Services faceUnlockServices()
{
    static const auto session = SessionUnlock::make();
    FaceUnlockCoordinator::Services services;
    services.clock = &SystemClock::shared();
    services.scheduler = &TimerScheduler::shared();
    services.defaults = &UserDefaults::standard();
    services.session = session.get();
    services.startsOnReturn = [] { return SettingsManager::shared().faceUnlockStartsOnReturn.get(); };
    services.displayAsleep = [] { return SystemActivity::shared().isDisplayAsleep(); };
    services.learn = [](const FaceUnlockLesson& taught,
                        std::function<void(FaceUnlockCoordinator::Services::Learnt)> done) {
        FaceUnlockVault::shared().learn(taught.lesson, taught.face, taught.cameraKey,
                                        TimerScheduler::shared(), qApp, std::move(done));
    };
    services.cameraWatch = &FaceCameraWatch::shared();
    services.analyzer = FaceAnalyzer::shared();
    services.postCameraHint = [](const FaceCameraDevice& camera) {
        FaceUnlockCameraHint::post(
            camera, UserDefaults::standard(),
            [](NotchNotification banner) { NotchNotificationCenter::shared().post(std::move(banner)); },
            SettingsRouter::shared());
    };
    services.cameras = &programCameras;
    return services;
}

LockScreenController::Services lockScreenServices()
{
    LockScreenController::Services services;
    services.clock = &SystemClock::shared();
    services.scheduler = &TimerScheduler::shared();
    services.isScreenLocked = [] { return SystemActivity::shared().isScreenLocked(); };
    services.animationSpeed = [] { return SettingsManager::shared().animationSpeed.get(); };
    services.canPlaceOnLockScreen = [] {
        return SettingsManager::shared().lockScreenNotchEnabled.get() && LockScreenSpace::shared() != nullptr;
    };
    services.arm = [] { FaceUnlockCoordinator::shared().arm(); };
    services.didUnlock = [] { return FaceUnlockCoordinator::shared().didUnlock(); };
    services.visibilityChanged = [] { FaceUnlockCoordinator::shared().lockScreenVisibilityChanged(); };
    services.faceUnlocks = [] { return FaceUnlockCoordinator::shared().faceUnlocks(); };
    services.hasAutomaticCamera = [] { return FaceUnlockCoordinator::shared().hasAutomaticCamera(); };
    services.handle = [](const FaceUnlockPolicy::Event& event) {
        FaceUnlockCoordinator::shared().handle(event);
    };
    return services;
}

} // namespace

FaceCameraWatch& FaceCameraWatch::shared()
{
    return sharedInstance<FaceCameraWatch>([] { return new FaceCameraWatch(SettingsManager::shared()); });
}

FaceUnlockVault& FaceUnlockVault::shared()
{
    return sharedInstance<FaceUnlockVault>(
        [] { return new FaceUnlockVault(LumrikKeychain::shared(), SystemClock::shared()); });
}

std::shared_ptr<FaceAnalyzer> FaceAnalyzer::shared()
{
    static const auto analyzer = [] {
        auto made = std::make_shared<FaceAnalyzer>();
        auto& enabled = SettingsManager::shared().faceUnlockEnabled;
        made->keepLoaded(enabled.get());
        // Follows the setting until the program ends.
        sharedInstance<Observer>([&] {
            return new Observer([&enabled] { (void)enabled(); },
                                [&enabled, kept = std::weak_ptr(made)] {
                                    if (const auto held = kept.lock())
                                        held->keepLoaded(enabled.get());
                                });
        });
        return made;
    }();
    return analyzer;
}

FaceUnlockCoordinator& FaceUnlockCoordinator::shared()
{
    return sharedInstance<FaceUnlockCoordinator>([] {
        return new FaceUnlockCoordinator(faceUnlockServices(), FaceUnlockCoordinator::WithDisplayLooks{});
    });
}

LockScreenMusicController& LockScreenMusicController::shared()
{
    return sharedInstance<LockScreenMusicController>();
}

LockScreenController& LockScreenController::shared()
{
    return sharedInstance<LockScreenController>(
        [] { return new LockScreenController(lockScreenServices()); });
}

FaceUnlockOwnerCheck& FaceUnlockOwnerCheck::shared()
{
    return sharedInstance<FaceUnlockOwnerCheck>([] {
        const QString service = QString::fromUtf8(build::kPamService);
        qCDebug(log::faceUnlock).noquote()
            << "Owner check over the PAM service" << service
            << (pamConfigDir().isEmpty() ? QStringLiteral("of the system") : log::escaped(pamConfigDir()));
        return new FaceUnlockOwnerCheck(std::make_shared<PamAccountPasswordCheck>(
                                            PamAccountPasswordCheck::Settings{service, pamConfigDir(), {}}),
                                        SystemClock::shared(), qApp);
    });
}

FaceEnrollmentScan::Services FaceEnrollmentScan::programServices(FaceCamera& camera)
{
    Services services;
    services.clock = &SystemClock::shared();
    services.scheduler = &TimerScheduler::shared();
    // The test build's paced pictures: the scan's time limit counts their time, never the machine's (each
    // is looked at, however slowly the machine analyses).
    if (auto* pictures = qobject_cast<FolderFrameSource*>(camera.source()); pictures && pictures->isPaced())
        services.scheduler = &pictures->pictureTime();
    services.isScreenLocked = [] { return SystemActivity::shared().isScreenLocked(); };
    services.camera = &camera;
    services.cameras = [] { return listCameras(); };
    services.hardware = [] { return FaceCameraHardware::current(PowerSource::shared()); };
    services.preference = [] { return SettingsManager::shared().faceUnlockCamera.get(); };
    services.ownerApprovedAt = [] { return FaceUnlockOwnerCheck::shared().approvedAt(); };
    services.clearApproval = [] { FaceUnlockOwnerCheck::shared().clearApproval(); };
    services.save = [](const FaceTemplate& face, bool hasBuiltIn, const std::optional<QDateTime>& approvedAt,
                       std::function<void(SaveResult)> done) {
        FaceUnlockVault::shared().saveFace(face, hasBuiltIn, approvedAt, qApp, std::move(done));
    };
    services.saved = [] {
        FaceUnlockSetup::read(FaceUnlockVault::shared(), qApp, [](const FaceUnlockSetup& setup) {
            auto& enabled = SettingsManager::shared().faceUnlockEnabled;
            if (shouldTurnOnAfterSave(setup, enabled.get()))
                enabled.set(true);
        });
    };
    return services;
}

} // namespace lumrik
