#include "settings/ShortcutConflict.h"

#include "common/ReservedShortcuts.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>

namespace lumrik {

namespace {

bool same(const ShortcutSpec& a, const ShortcutSpec& b)
{
    return a.keyCode == b.keyCode && a.modifiers == b.modifiers;
}

bool takes(const ShortcutConflictInputs::Other& other, const ShortcutSpec& shortcut)
{
    return other.enabled && same(other.shortcut, shortcut);
}

} // namespace

ShortcutConflictInputs ShortcutConflictInputs::read(const SettingsManager& settings, const Reader& switcher,
                                                    bool registrationFailed)
{
    ShortcutConflictInputs inputs;
    inputs.notch = {settings.globalShortcutEnabled(), settings.globalShortcut()};
    inputs.keepAwake = {settings.keepAwakeShortcutEnabled(), settings.keepAwakeShortcut()};
    inputs.quitAll = {settings.quitAllEnabled(), settings.quitAllShortcut()};
    inputs.colorPicker = {settings.colorPickerShortcutEnabled(), settings.colorPickerShortcut()};
    if (switcher)
        inputs.switcher = switcher();
    inputs.registrationFailed = registrationFailed;
    return inputs;
}

std::optional<QString> shortcutConflict(ShortcutOwner owner, const ShortcutSpec& shortcut,
                                        const ShortcutConflictInputs& inputs)
{
    if (takes(inputs.notch, shortcut))
        return QCoreApplication::translate(
            "ShortcutConflict", "This is also the shortcut that opens the notch. Pick another one.");
    if (owner != ShortcutOwner::KeepAwake && takes(inputs.keepAwake, shortcut))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the Keep Awake shortcut. Pick another one.");
    if (owner != ShortcutOwner::QuitAll && takes(inputs.quitAll, shortcut))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the Quit All & Sleep shortcut. Pick another one.");
    if (owner != ShortcutOwner::ColorPicker && takes(inputs.colorPicker, shortcut))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the Color Picker shortcut. Pick another one.");
    const ShortcutSpec& e = inputs.switcher.shortcut;
    constexpr quint32 kNoShift = ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand;
    if (inputs.switcher.enabled && e.keyCode == shortcut.keyCode &&
        (shortcut.modifiers == e.modifiers ||
         shortcut.modifiers == ((e.modifiers & kNoShift) | ShortcutSpec::kShift)))
        return QCoreApplication::translate("ShortcutConflict",
                                           "This is also the window switcher shortcut. Pick another one.");
    if (const std::optional<QString> name = reservedShortcutName(shortcut.keyCode, shortcut.modifiers))
        return QCoreApplication::translate("ShortcutConflict",
                                           "Your desktop uses this for %1. Pick another one.")
            .arg(*name);
    if (inputs.registrationFailed)
        return QCoreApplication::translate(
            "ShortcutConflict",
            "Your desktop did not accept this combination. It may be used by another app.");
    return std::nullopt;
}

} // namespace lumrik
