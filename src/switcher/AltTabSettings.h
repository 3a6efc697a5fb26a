#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"
#include "settings/ShortcutConflict.h"

#include <optional>

namespace lumrik {

class UserDefaults;

// Which shortcut opens the window switcher: the built-in Super+Tab, or the user's own.
enum class AltTabTrigger { Command, Custom };

// The window switcher's own settings: whether it is on, its trigger and its custom shortcut. It is the only
// writer of its keys: "altTabEnabled", "altTabTrigger" and "altTabCustomKeyCode"/"Modifiers"/"Label".
// Opening the store reads them, takes the shortcut of earlier versions ("altTabShortcut…") over once and
// removes it, and writes the trigger back.
class AltTabSettings {
public:
    explicit AltTabSettings(UserDefaults& defaults);
    static AltTabSettings& shared();

    bool isEnabled() const { return m_isEnabled.get(); }
    // Every assignment is written, an equal one too (observers hear only of changes).
    void setEnabled(bool enabled);
    AltTabTrigger trigger() const { return m_trigger.get(); }
    void setTrigger(AltTabTrigger trigger);
    ShortcutSpec customShortcut() const { return m_customShortcut.get(); }
    // The shortcut in force: Super+Tab for the command trigger, else the custom shortcut with its modifiers
    // reduced to control, Alt and Super.
    ShortcutSpec effectiveShortcut() const;
    // The switcher's shortcut as the other shortcuts' warnings read it (observed); the store outlives it.
    ShortcutConflictInputs::Reader conflictReader() const
    {
        return [this] { return ShortcutConflictInputs::Other{isEnabled(), effectiveShortcut()}; };
    }
    // Takes a recorded or imported shortcut: false (and nothing changes) for an empty label or without
    // control, Alt or Super; Super+Tab (with or without Shift) chooses the command trigger; any other becomes
    // the custom shortcut, stored, with its modifiers reduced to those three. The trigger is left alone then.
    bool useShortcut(quint32 keyCode, quint32 modifiers, const QString& label);

    // The modifiers a switcher shortcut keeps: control, Alt and Super.
    static constexpr quint32 kHoldModifiers =
        ShortcutSpec::kControl | ShortcutSpec::kOption | ShortcutSpec::kCommand;
    // Alt+Tab, the custom shortcut until the user records one.
    static ShortcutSpec defaultShortcut();
    // Super+Tab, the command trigger's shortcut.
    static ShortcutSpec commandShortcut();
    // A shortcut stored under three keys, or nothing when it is missing or unusable.
    static std::optional<ShortcutSpec> storedShortcut(const UserDefaults& defaults, const QString& prefix);

private:
    void load();
    void storeCustomShortcut();

    UserDefaults& m_defaults;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isEnabled{m_registrar, false};
    Observed<AltTabTrigger> m_trigger{m_registrar, AltTabTrigger::Command};
    Observed<ShortcutSpec> m_customShortcut{m_registrar, defaultShortcut()};
};

} // namespace lumrik
