/*
 * Finds out whether the camera in use lacks a face template, builds the banner that says so and
 * posts it once per camera. cameraNeedingSetup() supplies the device for post(), which checks the
 * list kept in the user defaults and calls banner() when the camera is new to it.
 */
#include "lockscreen/FaceUnlockCameraHint.h"

#include "lockscreen/FaceUnlockSetup.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsRouter.h"
#include "settings/ui/SettingsColors.h"

#include <QCoreApplication>

namespace lumrik::FaceUnlockCameraHint {

std::optional<FaceCameraDevice> cameraNeedingSetup(const FaceCameraSituation& situation,
                                                   const FaceTemplate& face)
{
    const auto status = FaceUnlockCameraStatus::of(situation.choice(), &face, situation.hasBuiltInCamera());
    if (status.kind != FaceUnlockCameraStatus::Kind::needsEnrollment)
        return std::nullopt;
    return status.device;
}

NotchNotification banner(const FaceCameraDevice& camera, SettingsRouter& router)
{
    NotchNotification banner(QStringLiteral("faceUnlockCamera"));
    banner.icon = NotchNotification::SymbolIcon{QStringLiteral("faceid"), SettingsColors::teal};
    banner.title = QCoreApplication::translate("FaceUnlockCameraHint", "Set up Face Unlock for this camera");
    banner.subtitle =
        QCoreApplication::translate("FaceUnlockCameraHint", "Your face isn’t set up with “%1” yet")
            .arg(camera.name);
    banner.subtitleLineLimit = 1;
    // Holds the router by reference, and the banner carries copies of this function, so the router
    // must outlive the banner. The section is set before the window is requested, so the window
    // can open on it.
    const auto openLockScreenSettings = [&router] {
        router.setPendingSection(SettingsSection::LockScreen);
        router.requestWindow();
    };
    banner.action = NotchNotification::Action{QCoreApplication::translate("FaceUnlockCameraHint", "Set Up"),
                                              std::nullopt, false, openLockScreenSettings};
    banner.onTap = NotchNotification::Perform{openLockScreenSettings};
    banner.showsCloseButton = true;
    banner.duration = std::chrono::seconds(10);
    banner.pausesOnHover = true;
    banner.priority = NotchNotification::Priority::Normal;
    banner.sound = NotchNotification::Sound::Default;
    return banner;
}

bool post(const FaceCameraDevice& camera, UserDefaults& defaults,
          const std::function<void(NotchNotification)>& postBanner, SettingsRouter& router)
{
    // Keyed like the face templates, by model and else by name, so two cameras of one model share
    // a single hint.
    const QString key = camera.model.isEmpty() ? camera.name : camera.model;
    const QString shownKey = QString::fromLatin1(kShownKey);
    QStringList shown = defaults.stringArray(shownKey).value_or(QStringList());
    if (shown.contains(key))
        return false;
    // Recorded before the banner goes out. The camera counts as told, and the answer is true, even
    // when no postBanner function was given.
    shown.append(key);
    defaults.set(shownKey, shown);
    if (postBanner)
        postBanner(banner(camera, router));
    return true;
}

} // namespace lumrik::FaceUnlockCameraHint
