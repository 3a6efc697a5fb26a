/*
 * Keeps the switch, the trigger and the custom shortcut as observed values in step with
 * UserDefaults. Construction runs load, which settles the trigger, adopts an older shortcut and
 * writes the trigger back. The setters update the observed value first, then the defaults, and
 * then call settingChanged. Shortcuts read from the defaults and shortcuts passed to useShortcut
 * are both reduced to kHoldModifiers and refused when nothing is left.
 */
#include "switcher/AltTabSettings.h"

#include "platform/UserDefaults.h"

#include <algorithm>

namespace lumrik {

namespace {

const QString kEnabledKey = QStringLiteral("altTabEnabled");
const QString kTriggerKey = QStringLiteral("altTabTrigger");
const QString kCustomPrefix = QStringLiteral("altTabCustom");
const QString kOlderPrefix = QStringLiteral("altTabShortcut");

QString triggerName(AltTabTrigger trigger)
{
    return trigger == AltTabTrigger::Command ? QStringLiteral("command") : QStringLiteral("custom");
}

} // namespace

AltTabSettings::AltTabSettings(UserDefaults& defaults) : m_defaults(defaults)
{
    load();
}

ShortcutSpec AltTabSettings::defaultShortcut()
{
    return ShortcutSpec{ShortcutSpec::kTabKey, ShortcutSpec::kOption, QStringLiteral("⇥")};
}

ShortcutSpec AltTabSettings::commandShortcut()
{
    return ShortcutSpec{ShortcutSpec::kTabKey, ShortcutSpec::kCommand, QStringLiteral("⇥")};
}

std::optional<ShortcutSpec> AltTabSettings::storedShortcut(const UserDefaults& defaults,
                                                           const QString& prefix)
{
    const std::optional<qint64> keyCode = defaults.integer(prefix + QStringLiteral("KeyCode"));
    const std::optional<qint64> modifiers = defaults.integer(prefix + QStringLiteral("Modifiers"));
    const std::optional<QString> label = defaults.string(prefix + QStringLiteral("Label"));
    // All three values must be present; a partly stored shortcut counts as none.
    if (!keyCode || !modifiers || !label)
        return std::nullopt;
    // Clamped before narrowing, so that -5 becomes 0 and a number above 32 bits becomes 0xFFFFFFFF
    // instead of wrapping round to some other key.
    const auto code = static_cast<quint32>(std::clamp<qint64>(*keyCode, 0, 0xFFFFFFFFLL));
    // A negative number has its high bits set and could pass the mask with modifiers nobody chose,
    // so it counts as none and is refused below.
    const quint32 held = *modifiers < 0 ? 0 : static_cast<quint32>(*modifiers & kHoldModifiers);
    if (label->isEmpty() || held == 0)
        return std::nullopt;
    return ShortcutSpec{code, held, *label};
}

void AltTabSettings::load()
{
    UserDefaults& d = m_defaults;
    m_isEnabled.set(d.boolValue(kEnabledKey).value_or(false));
    const std::optional<ShortcutSpec> older = storedShortcut(d, kOlderPrefix);
    const std::optional<ShortcutSpec> custom = storedShortcut(d, kCustomPrefix);
    const QString stored = d.string(kTriggerKey).value_or(QString());
    AltTabTrigger trigger = AltTabTrigger::Command;
    if (stored == QLatin1String("command")) {
        trigger = AltTabTrigger::Command;
    } else if (stored == QLatin1String("custom") || stored == QLatin1String("option")) {
        // "option" is still understood here, and triggerName writes it back as "custom".
        trigger = AltTabTrigger::Custom;
    } else {
        // Earlier versions had no trigger: whoever used the switcher then used their own shortcut.
        bool usedBefore = d.contains(kEnabledKey);
        // One leftover key is enough to count as earlier use, even when the three don't make a
        // usable shortcut.
        for (const char* key : {"KeyCode", "Modifiers", "Label"})
            usedBefore = usedBefore || d.contains(kOlderPrefix + QLatin1String(key));
        trigger = usedBefore ? AltTabTrigger::Custom : AltTabTrigger::Command;
    }
    // A shortcut under the current keys wins over an older one; the default steps in when neither
    // is usable.
    m_customShortcut.set(custom ? *custom : older ? *older : defaultShortcut());
    m_trigger.set(trigger);
    d.set(kTriggerKey, triggerName(trigger));
    // With the custom trigger, the adopted or default shortcut has to reach the current keys
    // before the loop below removes the older ones, or the next start would not find it.
    if (!custom && trigger == AltTabTrigger::Custom)
        storeCustomShortcut();
    for (const char* key : {"KeyCode", "Modifiers", "Label"})
        d.remove(kOlderPrefix + QLatin1String(key));
}

void AltTabSettings::storeCustomShortcut()
{
    UserDefaults& d = m_defaults;
    const ShortcutSpec shortcut = m_customShortcut.get();
    d.set(kCustomPrefix + QStringLiteral("KeyCode"), qint64(shortcut.keyCode));
    d.set(kCustomPrefix + QStringLiteral("Modifiers"), qint64(shortcut.modifiers));
    d.set(kCustomPrefix + QStringLiteral("Label"), shortcut.label);
}

void AltTabSettings::setEnabled(bool enabled)
{
    m_isEnabled.set(enabled);
    m_defaults.set(kEnabledKey, enabled);
    m_defaults.settingChanged();
}

void AltTabSettings::setTrigger(AltTabTrigger trigger)
{
    m_trigger.set(trigger);
    m_defaults.set(kTriggerKey, triggerName(trigger));
    m_defaults.settingChanged();
}

ShortcutSpec AltTabSettings::effectiveShortcut() const
{
    if (trigger() == AltTabTrigger::Command)
        return commandShortcut();
    ShortcutSpec custom = customShortcut();
    custom.modifiers &= kHoldModifiers;
    return custom;
}

bool AltTabSettings::useShortcut(quint32 keyCode, quint32 modifiers, const QString& label)
{
    const quint32 held = modifiers & kHoldModifiers;
    if (label.isEmpty() || held == 0)
        return false;
    // Shift is already masked out of held, so Super+Shift+Tab matches too. The custom shortcut
    // keeps its value and is in force again once the trigger goes back to Custom.
    if (keyCode == ShortcutSpec::kTabKey && held == ShortcutSpec::kCommand) {
        setTrigger(AltTabTrigger::Command);
        return true;
    }
    m_customShortcut.set(ShortcutSpec{keyCode, held, label});
    storeCustomShortcut();
    m_defaults.settingChanged();
    return true;
}

} // namespace lumrik
