/*
 * Answers fixed questions about permissions and pre-prompt places: their text names, whether a
 * permission applies, which settings pane it leads to, and one state for several automation
 * answers. Both namespaces follow the same pattern: a list of values, a switch that turns a value
 * into text, and a reverse lookup that walks the list and compares texts. A value absent from its
 * list can therefore be written as text but not read back. The only data kept between calls are
 * the two lists, each built on first use.
 */
#include "common/PrivacyPermission.h"

#include <algorithm>

namespace lumrik {

namespace PrivacyPermissions {

// The list is kept apart from the enum, so a new enumerator has to be added here as well, or
// fromRawValue cannot find it.
const QList<PrivacyPermission>& all()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QList<PrivacyPermission> permissions{
        PrivacyPermission::notifications,   PrivacyPermission::calendars,
        PrivacyPermission::camera,          PrivacyPermission::accessibility,
        PrivacyPermission::screenRecording, PrivacyPermission::automation,
        PrivacyPermission::bluetooth,       PrivacyPermission::localNetwork,
        PrivacyPermission::downloadsFolder, PrivacyPermission::fullDiskAccess,
    };
    return permissions;
}

QString rawValue(PrivacyPermission permission)
{
    // There is no default case, which lets a compiler that checks enum switches report an
    // enumerator without a text.
    switch (permission) {
    case PrivacyPermission::notifications:
        return QStringLiteral("notifications");
    case PrivacyPermission::calendars:
        return QStringLiteral("calendars");
    case PrivacyPermission::camera:
        return QStringLiteral("camera");
    case PrivacyPermission::accessibility:
        return QStringLiteral("accessibility");
    case PrivacyPermission::screenRecording:
        return QStringLiteral("screenRecording");
    case PrivacyPermission::automation:
        return QStringLiteral("automation");
    case PrivacyPermission::bluetooth:
        return QStringLiteral("bluetooth");
    case PrivacyPermission::localNetwork:
        return QStringLiteral("localNetwork");
    case PrivacyPermission::downloadsFolder:
        return QStringLiteral("downloadsFolder");
    case PrivacyPermission::fullDiskAccess:
        return QStringLiteral("fullDiskAccess");
    }
    // Reached only by a number cast to the enum that matches no enumerator; the result is a null
    // string.
    return {};
}

std::optional<PrivacyPermission> fromRawValue(const QString& raw)
{
    // Going through rawValue keeps the texts in one place, so both directions agree. An empty
    // string finds nothing, because each listed permission has a non-empty text.
    for (const PrivacyPermission permission : all()) {
        if (rawValue(permission) == raw)
            return permission;
    }
    return std::nullopt;
}

bool applies(PrivacyPermission permission, bool onX11)
{
    switch (permission) {
    case PrivacyPermission::automation:
    case PrivacyPermission::localNetwork:
    case PrivacyPermission::fullDiskAccess:
        return false;
    // The only two that depend on the session type: with onX11 true they give false, otherwise
    // true.
    case PrivacyPermission::accessibility:
    case PrivacyPermission::screenRecording:
        return !onX11;
    // Notifications, calendars, camera, Bluetooth and the downloads folder end up here, as would a
    // new enumerator without a case of its own.
    default:
        return true;
    }
}

std::optional<DesktopPane> settingsPane(PrivacyPermission permission)
{
    switch (permission) {
    case PrivacyPermission::notifications:
        return DesktopPane::Notifications;
    case PrivacyPermission::bluetooth:
        return DesktopPane::Bluetooth;
    case PrivacyPermission::camera:
        return DesktopPane::Camera;
    default:
        return std::nullopt;
    }
}

bool canOpenSettings(PrivacyPermission permission)
{
    const auto pane = settingsPane(permission);
    // The pane test must come first, since dereferencing an empty optional is undefined. Calendars
    // has no pane, so it gives false without a command being looked up.
    return pane && !DesktopSettingsPanes::command(*pane).isEmpty();
}

void openSettings(PrivacyPermission permission)
{
    if (const auto pane = settingsPane(permission))
        DesktopSettingsPanes::open(*pane);
}

// Each test scans the whole list before the next weaker one is tried, so the order of the targets
// does not matter: granted and notDetermined together give notAsked, and one denied added to them
// gives denied.
PermissionState fromAutomationStatuses(const QList<AutomationPermission::Status>& statuses)
{
    using Kind = AutomationPermission::Status::Kind;
    const auto any = [&](Kind kind) {
        return std::any_of(statuses.begin(), statuses.end(),
                           [kind](const auto& status) { return status.kind == kind; });
    };
    if (any(Kind::denied))
        return PermissionState::denied;
    if (any(Kind::notDetermined))
        return PermissionState::notAsked;
    if (any(Kind::granted))
        return PermissionState::granted;
    return PermissionState::unknown;
}

} // namespace PrivacyPermissions

namespace PrePromptContexts {

// As with the permissions, a context missing from this list is not found by its text.
const QList<PrePromptContext>& all()
{
    static const QList<PrePromptContext> contexts{
        PrePromptContext::windowSwitcherAccessibility,
        PrePromptContext::windowSwitcherScreenRecording,
        PrePromptContext::bluetoothBanners,
        PrePromptContext::downloadBanners,
        PrePromptContext::priceAlertNotifications,
        PrePromptContext::oneClickAirPlay,
    };
    return contexts;
}

QString rawValue(PrePromptContext context)
{
    switch (context) {
    case PrePromptContext::windowSwitcherAccessibility:
        return QStringLiteral("windowSwitcherAccessibility");
    case PrePromptContext::windowSwitcherScreenRecording:
        return QStringLiteral("windowSwitcherScreenRecording");
    case PrePromptContext::bluetoothBanners:
        return QStringLiteral("bluetoothBanners");
    case PrePromptContext::downloadBanners:
        return QStringLiteral("downloadBanners");
    case PrePromptContext::priceAlertNotifications:
        return QStringLiteral("priceAlertNotifications");
    case PrePromptContext::oneClickAirPlay:
        return QStringLiteral("oneClickAirPlay");
    }
    return {};
}

std::optional<PrePromptContext> fromRawValue(const QString& raw)
{
    for (const PrePromptContext context : all()) {
        if (rawValue(context) == raw)
            return context;
    }
    return std::nullopt;
}

QString notNowKey(PrePromptContext context)
{
    // For bluetoothBanners the key is "privacy.notNow.bluetoothBanners". Changing a raw value
    // changes the key too, and an answer remembered under the old key is no longer found.
    return QStringLiteral("privacy.notNow.") + rawValue(context);
}

} // namespace PrePromptContexts

} // namespace lumrik
