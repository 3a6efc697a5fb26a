// The lock-screen settings and the face enrolment sheet over the program's shared services.

#include "lockscreen/FaceAnalyzer.h"
#include "lockscreen/FaceCameraWatch.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "lockscreen/FaceUnlockVault.h"
#include "lockscreen/ui/FaceEnrollmentSheet.h"
#include "lockscreen/ui/LockScreenSettingsContent.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"
#include "settings/SettingsManager.h"

#include <QGuiApplication>

namespace lumrik {

FaceEnrollmentSheet::Services FaceEnrollmentSheet::Services::program()
{
    Services services;
    services.owner = &FaceUnlockOwnerCheck::shared();
    services.makeScan = [](QObject* parent) {
        auto* camera = new FaceCamera(FaceCamera::Mode::match, FrameSource::make(), FaceAnalyzer::shared());
        auto* scan = new FaceEnrollmentScan(FaceEnrollmentScan::programServices(*camera), parent);
        camera->setParent(scan);
        return scan;
    };
    services.readSetup = [](QObject* context, std::function<void(const FaceUnlockSetup&)> done) {
        FaceUnlockSetup::read(FaceUnlockVault::shared(), context, std::move(done));
    };
    services.settings = &SettingsManager::shared();
    services.doubleTapWorks = QGuiApplication::platformName() == QLatin1String("xcb");
    return services;
}

LockScreenSettingsContent::Services LockScreenSettingsContent::Services::program()
{
    Services services;
    services.read = [](QObject* context, std::function<void(const Snapshot&)> done) {
        // Switched off, face unlock does not start a keyring to show whether a face is saved; one that runs
        // is asked.
        const auto keyring = SettingsManager::shared().faceUnlockEnabled.get()
                                 ? FaceUnlockSetup::Keyring::ask
                                 : FaceUnlockSetup::Keyring::whenRunning;
        FaceUnlockSetup::read(
            FaceUnlockVault::shared(), context,
            [context, done = std::move(done)](const FaceUnlockSetup& setup) {
                Snapshot snapshot;
                snapshot.setup = setup;
                FaceCameraSituation cameras = FaceEnrollmentScan::currentCameras(
                    SettingsManager::shared().faceUnlockCamera.get(), PowerSource::shared());
                snapshot.cameras = cameras.cameras;
                const auto choice = cameras.choice();
                const bool hasBuiltIn = cameras.hasBuiltInCamera();
                cameras.preference = FaceCameraPreference::automatic();
                const auto automatic = cameras.choice();
                if (automatic.camera)
                    snapshot.automaticCameraName = automatic.camera->name;
                snapshot.setup.cameraStatus = FaceUnlockCameraStatus::of(choice, nullptr, hasBuiltIn);
                if (!setup.hasFace) {
                    done(snapshot);
                    return;
                }
                // The saved face tells the cameras it was set up with (no face after 2 s: the keyring hangs).
                FaceUnlockVault::shared().readFace(
                    TimerScheduler::shared(), context,
                    [snapshot, choice, hasBuiltIn, done](std::optional<StoredFaceTemplate> stored) mutable {
                        if (stored) {
                            snapshot.enrolledCameras = stored->face.enrolledCameras();
                            snapshot.setup.cameraStatus =
                                FaceUnlockCameraStatus::of(choice, &stored->face, hasBuiltIn);
                        }
                        done(snapshot);
                    });
            },
            keyring);
    };
    services.deleteFace = [](QObject* context, std::function<void()> done) {
        // Refreshed either way: a face the keyring did not delete (in time) stays listed.
        FaceUnlockVault::shared().deleteFace(TimerScheduler::shared(), context,
                                             [done = std::move(done)](const auto&) { done(); });
    };
    services.sheet = FaceEnrollmentSheet::Services::program();
    services.settings = &SettingsManager::shared();
    services.cameraWatch = &FaceCameraWatch::shared();
    services.doubleTapWorks = QGuiApplication::platformName() == QLatin1String("xcb");
    return services;
}

} // namespace lumrik
