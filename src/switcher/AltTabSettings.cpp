#include "switcher/AltTabSettings.h"

#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"

namespace lumrik {

AltTabSettings& AltTabSettings::shared()
{
    return sharedInstance<AltTabSettings>();
}

ShortcutSpec AltTabSettings::defaultShortcut()
{
    return ShortcutSpec{48, ShortcutSpec::kOption, QStringLiteral("⌥⇥")};
}

UserDefaults& AltTabSettings::defaults() const
{
    return m_defaults ? *m_defaults : UserDefaults::standard();
}

void AltTabSettings::setEnabled(bool enabled)
{
    m_isEnabled.set(enabled);
    defaults().set(QStringLiteral("altTabEnabled"), enabled);
}

void AltTabSettings::setTrigger(AltTabTrigger trigger)
{
    m_trigger.set(trigger);
    defaults().set(QStringLiteral("altTabTrigger"),
                   trigger == AltTabTrigger::Command ? QStringLiteral("command") : QStringLiteral("custom"));
}

ShortcutSpec AltTabSettings::effectiveShortcut() const
{
    return trigger() == AltTabTrigger::Command ? defaultShortcut() : customShortcut();
}

bool AltTabSettings::useShortcut(quint32 keyCode, quint32 modifiers, const QString& label)
{
    constexpr quint32 kPrimary = ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand;
    const quint32 kept = modifiers & kPrimary;
    if (label.isEmpty() || kept == 0)
        return false;
    if (keyCode == 48 && kept == ShortcutSpec::kCommand) {
        setTrigger(AltTabTrigger::Command);
        return true;
    }
    const ShortcutSpec shortcut{keyCode, kept, label};
    m_customShortcut.set(shortcut);
    UserDefaults& d = defaults();
    d.set(QStringLiteral("altTabCustomShortcutKeyCode"), shortcut.keyCode);
    d.set(QStringLiteral("altTabCustomShortcutModifiers"), shortcut.modifiers);
    d.set(QStringLiteral("altTabCustomShortcutLabel"), shortcut.label);
    setTrigger(AltTabTrigger::Custom);
    return true;
}

} // namespace lumrik
