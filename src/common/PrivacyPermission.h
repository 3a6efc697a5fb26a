#pragma once

#include "common/AutomationPermission.h"
#include "platform/DesktopSettingsPanes.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// What Lumrik may use on this desktop, in the order the Privacy page lists them.
enum class PrivacyPermission {
    notifications,
    calendars,
    camera,
    accessibility,
    screenRecording,
    automation,
    bluetooth,
    localNetwork,
    downloadsFolder,
    fullDiskAccess,
};

// How a permission stands for Lumrik; never stored, read again whenever it is needed.
enum class PermissionState { granted, notAsked, denied, unknown };

// The places that explain a permission before asking; each remembers a "Not now" of its own.
enum class PrePromptContext {
    windowSwitcherAccessibility,
    windowSwitcherScreenRecording,
    bluetoothBanners,
    downloadBanners,
    priceAlertNotifications,
    oneClickAirPlay,
};

namespace PrivacyPermissions {

const QList<PrivacyPermission>& all();
QString rawValue(PrivacyPermission permission);
// Exactly one of the raw values (letter case counts); nothing for any other text.
std::optional<PrivacyPermission> fromRawValue(const QString& raw);

// Whether the desktop has a say in this permission at all. A permission that does not apply needs no
// consent here (media players over MPRIS, the local network, the timer store, and on X11 the keyboard
// and the screen): it reads as granted, so no gate ever switches its feature off.
bool applies(PrivacyPermission permission, bool onX11);

// The desktop's pane for the permission, when it has one (notifications, Bluetooth, camera).
std::optional<DesktopPane> settingsPane(PrivacyPermission permission);
// Whether openSettings can open something: the pane exists and one of its programs is installed.
bool canOpenSettings(PrivacyPermission permission);
// Opens the desktop's pane of the permission; does nothing when there is none.
void openSettings(PrivacyPermission permission);

// One state for the automation targets: a refusal outweighs everything, an open question outweighs
// grants; an empty list, or only targets that are not running or answered with an error, is unknown.
PermissionState fromAutomationStatuses(const QList<AutomationPermission::Status>& statuses);

} // namespace PrivacyPermissions

namespace PrePromptContexts {

const QList<PrePromptContext>& all();
QString rawValue(PrePromptContext context);
std::optional<PrePromptContext> fromRawValue(const QString& raw);
// The key of the remembered "Not now": "privacy.notNow." and the raw value.
QString notNowKey(PrePromptContext context);

} // namespace PrePromptContexts

} // namespace lumrik
