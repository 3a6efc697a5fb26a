#include "lockscreen/FaceUnlockSettingsTexts.h"

#include "lockscreen/FaceEnrollmentScan.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumrik::FaceUnlockSettingsTexts {

QString cameraRefusedMessage()
{
    return QCoreApplication::translate(
        "FaceUnlockSettingsTexts", "Your account can’t open the camera (it usually needs the video group)");
}

QString statusLine(const FaceUnlockSetup& setup, const Settings& settings)
{
    using Kind = FaceUnlockCameraStatus::Kind;
    if (!setup.isAvailableInThisBuild)
        return QCoreApplication::translate("FaceUnlockSettingsTexts",
                                           "Not available in this version of Lumrik");
    if (!setup.modelProblem.isEmpty())
        return QCoreApplication::translate("FaceUnlockSettingsTexts", "Unavailable: %1")
            .arg(setup.modelProblem);
    if (!setup.hasFace) {
        switch (setup.keyringProblem) {
        case FaceUnlockSetup::KeyringProblem::none:
            break;
        case FaceUnlockSetup::KeyringProblem::locked:
            return QCoreApplication::translate(
                "FaceUnlockSettingsTexts", "Your face is set up, but your keyring is locked, so Face Unlock "
                                           "can’t read it. Unlock the keyring, or log out and in again");
        case FaceUnlockSetup::KeyringProblem::unreadable:
            return QCoreApplication::translate(
                "FaceUnlockSettingsTexts", "Face Unlock can’t read your face: no keyring answers. Log out "
                                           "and in again, or check that your desktop’s keyring runs");
        }
    }
    if (!setup.hasFace && setup.faceOutdated)
        return QCoreApplication::translate(
            "FaceUnlockSettingsTexts",
            "Set up your face again: Face Unlock now tells faces apart another way");
    if (!setup.hasFace)
        return QCoreApplication::translate("FaceUnlockSettingsTexts", "Set up your face below");
    if (setup.camera == CameraProbe::Result::Refused)
        return cameraRefusedMessage();
    if (setup.cameraStatus) {
        const auto& status = *setup.cameraStatus;
        if (status.kind == Kind::unavailable)
            return faceCameraShortMessage(status.reason, status.pickedName);
        if (status.kind == Kind::needsEnrollment && status.device)
            return QCoreApplication::translate("FaceUnlockSettingsTexts", "Set up your face for “%1”")
                .arg(status.device->name);
    }
    if (!settings.enabled)
        return QCoreApplication::translate("FaceUnlockSettingsTexts", "Ready to turn on");
    if (settings.startsOnReturn)
        return QCoreApplication::translate("FaceUnlockSettingsTexts",
                                           "On. Look at the camera when you come back and blink once");
    if (settings.doubleTapWorks)
        return QCoreApplication::translate("FaceUnlockSettingsTexts",
                                           "On. Double-tap Ctrl at the lock screen");
    return QCoreApplication::translate("FaceUnlockSettingsTexts",
                                       "On. Turn on Start automatically so it looks when you come back");
}

QString cameraSubtitle(const FaceUnlockSetup& setup, const Settings& settings)
{
    using Kind = FaceUnlockCameraStatus::Kind;
    if (setup.camera == CameraProbe::Result::Refused)
        return cameraRefusedMessage();
    if (setup.cameraStatus && setup.cameraStatus->kind == Kind::unavailable)
        return faceCameraShortMessage(setup.cameraStatus->reason, setup.cameraStatus->pickedName);
    if (!settings.startsOnReturn)
        return settings.doubleTapWorks
                   ? QCoreApplication::translate("FaceUnlockSettingsTexts",
                                                 "Double-tap Ctrl at the lock screen to unlock")
                   : QCoreApplication::translate("FaceUnlockSettingsTexts",
                                                 "Looks only when Start automatically is on");
    return settings.doubleTapWorks
               ? QCoreApplication::translate("FaceUnlockSettingsTexts",
                                             "Look at the camera to unlock, or double-tap Ctrl")
               : QCoreApplication::translate("FaceUnlockSettingsTexts", "Look at the camera to unlock");
}

QString faceSubtitle(const FaceUnlockSetup& setup, const QStringList& enrolledCameras)
{
    if (setup.hasFace && !enrolledCameras.isEmpty())
        return QCoreApplication::translate("FaceUnlockSettingsTexts", "Set up for %1")
            .arg(QLocale().createSeparatedList(enrolledCameras));
    if (setup.hasFace)
        return QCoreApplication::translate("FaceUnlockSettingsTexts", "Set up");
    if (setup.keyringProblem == FaceUnlockSetup::KeyringProblem::locked)
        return QCoreApplication::translate("FaceUnlockSettingsTexts",
                                           "Set up, in your keyring, which is locked");
    if (setup.faceOutdated)
        return QCoreApplication::translate("FaceUnlockSettingsTexts",
                                           "Made by an older version of Face Unlock: set it up again");
    return QCoreApplication::translate(
        "FaceUnlockSettingsTexts", "Takes a few seconds: look at the camera and move your head in a circle");
}

QString explanation(bool doubleTapWorks)
{
    const QString camera = QCoreApplication::translate(
        "FaceUnlockSettingsTexts",
        "Face Unlock is a convenience, weaker than your password. It uses an ordinary camera: a photo or "
        "video of you, or someone who looks a lot like you, could unlock your session. Your face template "
        "is kept in your keyring, where any program you run can read it. No password is kept: setting up "
        "a face asks for your login password once, and the system checks it. While the screen is locked "
        "the camera looks for a few seconds at a time, never more than 20 seconds per lock or two minutes "
        "per hour, and no frame is ever saved.");
    // Nothing can be clicked above the desktop's locker: only the Control double tap asks for a look.
    const QString onReturnOff =
        doubleTapWorks
            ? QCoreApplication::translate("FaceUnlockSettingsTexts",
                                          "With \u201cStart automatically when you return\u201d off, it only "
                                          "looks when you double-tap Ctrl.")
            : QCoreApplication::translate("FaceUnlockSettingsTexts",
                                          "With \u201cStart automatically when you return\u201d off, it does "
                                          "not look while the screen is locked.");
    return camera + QLatin1Char(' ') + onReturnOff;
}

} // namespace lumrik::FaceUnlockSettingsTexts
