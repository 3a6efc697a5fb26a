/*
 * Builds the rows that carry the switcher's settings to and from the settings document. Each row
 * pairs a reader with a writer that goes through AltTabSettings, so imported values meet the same
 * checks and are stored and announced like any other change.
 */
#include "switcher/AltTabTransferEntries.h"

#include "switcher/AltTabSettings.h"

namespace lumrik::AltTabTransferEntries {

std::vector<SettingsTransferEntry> entries()
{
    using Targets = SettingsTransferTargets;
    using SettingsTransfer::choiceEntry;
    using SettingsTransfer::flagEntry;
    using SettingsTransfer::shortcutEntry;
    return {
        flagEntry(
            QStringLiteral("altTabEnabled"), [](const Targets& t) { return t.altTab.isEnabled(); },
            [](const Targets& t, bool on) { t.altTab.setEnabled(on); }),
        shortcutEntry(
            QStringLiteral("altTabCustomShortcut"),
            [](const Targets& t) { return t.altTab.customShortcut(); },
            [](const Targets& t, const ShortcutSpec& s) {
                // The result is dropped: an unusable shortcut leaves the settings as they are.
                // Super+Tab sets the trigger here instead of the custom shortcut.
                t.altTab.useShortcut(s.keyCode, s.modifiers, s.label);
            }),
        choiceEntry<AltTabTrigger>(
            QStringLiteral("altTabTrigger"), [](const Targets& t) { return t.altTab.trigger(); },
            [](const Targets& t, AltTabTrigger trigger) { t.altTab.setTrigger(trigger); },
            [](AltTabTrigger trigger) {
                return trigger == AltTabTrigger::Command ? QStringLiteral("command")
                                                         : QStringLiteral("custom");
            },
            [](const QString& raw) -> std::optional<AltTabTrigger> {
                // Only the two names written above are read back; "option", which the settings
                // store accepts from its own key, gives no value here.
                if (raw == QLatin1String("command"))
                    return AltTabTrigger::Command;
                if (raw == QLatin1String("custom"))
                    return AltTabTrigger::Custom;
                return std::nullopt;
            }),
    };
}

} // namespace lumrik::AltTabTransferEntries
