/*
 * Gathers the shortcuts the switcher may collide with and turns the first collision into a
 * translated warning. read copies the settings and the result of the registration into a plain
 * value, and message then works from that value, the shortcut it is given and the table of
 * reserved shortcuts. The checks run from the most specific cause to the least, and the first
 * match returns.
 */
#include "switcher/AltTabShortcutConflict.h"

#include "common/ReservedShortcuts.h"
#include "settings/SettingsManager.h"
#include "switcher/AltTabSettings.h"

#include <QCoreApplication>

namespace lumrik {

AltTabShortcutConflict AltTabShortcutConflict::read(const SettingsManager& settings, bool registrationFailed)
{
    AltTabShortcutConflict inputs;
    inputs.notch = {settings.globalShortcutEnabled(), settings.globalShortcut()};
    inputs.quitAll = {settings.quitAllEnabled(), settings.quitAllShortcut()};
    inputs.keepAwake = {settings.keepAwakeShortcutEnabled(), settings.keepAwakeShortcut()};
    inputs.colorPicker = {settings.colorPickerShortcutEnabled(), settings.colorPickerShortcut()};
    inputs.registrationFailed = registrationFailed;
    return inputs;
}

std::optional<QString> AltTabShortcutConflict::message(const ShortcutSpec& effective) const
{
    const quint32 held = effective.modifiers;
    // For Alt+Tab, held is Alt and back is Alt+Shift, the form that steps backwards.
    const quint32 back = (held & AltTabSettings::kHoldModifiers) | ShortcutSpec::kShift;
    // Other shortcuts are compared as stored, unmasked.
    const auto takes = [&](const Other& other) {
        // A disabled shortcut never clashes. An enabled one must have the same key and exactly one
        // of the two modifier sets, so Control+Alt+Tab does not clash with Alt+Tab.
        return other.enabled && other.shortcut.keyCode == effective.keyCode &&
               (other.shortcut.modifiers == held || other.shortcut.modifiers == back);
    };
    if (takes(notch))
        return QCoreApplication::translate(
            "ShortcutConflict", "This is also the shortcut that opens the notch. Pick another one.");
    if (takes(quitAll))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the Quit All & Sleep shortcut. Pick another one.");
    if (takes(keepAwake))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the Keep Awake shortcut. Pick another one.");
    if (takes(colorPicker))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the Color Picker shortcut. Pick another one.");
    const ShortcutSpec command = AltTabSettings::commandShortcut();
    // The exemption covers the form with Shift as well, since neither lookup runs for Super+Tab.
    if (!(effective.keyCode == command.keyCode && held == command.modifiers)) {
        // The plain form is looked up first, so its name is the one shown when the desktop
        // reserves both.
        std::optional<QString> name = reservedShortcutName(effective.keyCode, held);
        if (!name)
            name = reservedShortcutName(effective.keyCode, back);
        if (name)
            return QCoreApplication::translate("ShortcutConflict",
                                               "Your desktop uses this for %1. Pick another one.")
                .arg(*name);
    }
    // Comes last because it can't name the other holder; a clash found above tells the user more.
    if (registrationFailed)
        return QCoreApplication::translate(
            "ShortcutConflict",
            "Your desktop did not accept this combination. It may be used by another app.");
    return std::nullopt;
}

} // namespace lumrik
