#pragma once

#include <QString>

// Names of the app-wide notifications that components exchange on NotificationCenter::defaultCenter().
// A Boolean state travels as a bool object; a notification about one display names it under "screenID".
namespace lumrik::AppNotifications {

#define LUMRIK_NOTIFICATION_NAME(function, literal)                                                          \
    inline QString function()                                                                                \
    {                                                                                                        \
        return QStringLiteral(literal);                                                                      \
    }

LUMRIK_NOTIFICATION_NAME(notchStateChanged, "NotchStateChanged")
LUMRIK_NOTIFICATION_NAME(notchPressChanged, "NotchPressChanged")
LUMRIK_NOTIFICATION_NAME(notchFileDropInteractionChanged, "NotchFileDropInteractionChanged")
LUMRIK_NOTIFICATION_NAME(notchFileDragSuppressionRequested, "NotchFileDragSuppressionRequested")
LUMRIK_NOTIFICATION_NAME(notchFileDragTargetingChanged, "NotchFileDragTargetingChanged")
LUMRIK_NOTIFICATION_NAME(notchFileDragApproachChanged, "NotchFileDragApproachChanged")
LUMRIK_NOTIFICATION_NAME(openSettings, "OpenSettings")
LUMRIK_NOTIFICATION_NAME(shellSettingsChanged, "ShellSettingsChanged")
LUMRIK_NOTIFICATION_NAME(globalShortcutPressed, "GlobalShortcutPressed")
LUMRIK_NOTIFICATION_NAME(toggleNotchRequested, "ToggleNotchRequested")
LUMRIK_NOTIFICATION_NAME(clipboardRevealRequested, "ClipboardRevealRequested")
LUMRIK_NOTIFICATION_NAME(showOnboardingRequested, "ShowOnboardingRequested")
LUMRIK_NOTIFICATION_NAME(shortcutRecordingChanged, "ShortcutRecordingChanged")
LUMRIK_NOTIFICATION_NAME(quitAllShortcutSettingsChanged, "QuitAllShortcutSettingsChanged")
LUMRIK_NOTIFICATION_NAME(keepAwakeSettingsChanged, "KeepAwakeSettingsChanged")
LUMRIK_NOTIFICATION_NAME(colorPickerSettingsChanged, "ColorPickerSettingsChanged")
LUMRIK_NOTIFICATION_NAME(closedNotchSizeChanged, "ClosedNotchSizeChanged")
LUMRIK_NOTIFICATION_NAME(notchDisplayPreferencesChanged, "NotchDisplayPreferencesChanged")
LUMRIK_NOTIFICATION_NAME(faceUnlockCamerasChanged, "FaceUnlockCamerasChanged")
LUMRIK_NOTIFICATION_NAME(lumrikSettingsImported, "LumrikSettingsImported")
// The screens were added, removed or changed (the platform's screen-parameter change).
LUMRIK_NOTIFICATION_NAME(screenParametersChanged, "ScreenParametersChanged")

#undef LUMRIK_NOTIFICATION_NAME

// The user-info key naming a display.
inline QString screenIDKey()
{
    return QStringLiteral("screenID");
}

} // namespace lumrik::AppNotifications
