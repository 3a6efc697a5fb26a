#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"

namespace lumrik {

class UserDefaults;

// Which shortcut opens the window switcher: the built-in one, or the user's own.
enum class AltTabTrigger { Command, Custom };

// The window switcher's own settings: whether it is on, its trigger and its custom shortcut, written to
// the user defaults ("altTabEnabled", "altTabTrigger", "altTabCustomShortcut…") when assigned.
class AltTabSettings {
public:
    AltTabSettings() = default;
    explicit AltTabSettings(UserDefaults& defaults) : m_defaults(&defaults) {}
    static AltTabSettings& shared();

    bool isEnabled() const { return m_isEnabled.get(); }
    void setEnabled(bool enabled);
    AltTabTrigger trigger() const { return m_trigger.get(); }
    void setTrigger(AltTabTrigger trigger);
    ShortcutSpec customShortcut() const { return m_customShortcut.get(); }
    // The shortcut in force: the default for the command trigger, else the custom shortcut.
    ShortcutSpec effectiveShortcut() const;
    void setShortcut(const ShortcutSpec& shortcut) { m_customShortcut.set(shortcut); }
    // Takes a recorded shortcut: false (and nothing changes) for an empty label or without control, option
    // or command; Command-Tab goes back to the command trigger; any other becomes the custom shortcut with
    // its modifiers reduced to control, option and command.
    bool useShortcut(quint32 keyCode, quint32 modifiers, const QString& label);

    // Option-Tab.
    static ShortcutSpec defaultShortcut();

private:
    UserDefaults& defaults() const;

    UserDefaults* m_defaults = nullptr;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isEnabled{m_registrar, false};
    Observed<AltTabTrigger> m_trigger{m_registrar, AltTabTrigger::Command};
    Observed<ShortcutSpec> m_customShortcut{m_registrar, defaultShortcut()};
};

} // namespace lumrik
