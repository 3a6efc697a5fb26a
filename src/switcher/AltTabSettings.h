#pragma once

#include "app/ShortcutSpec.h"
#include "platform/Observation.h"

namespace lumrik {

// The window switcher's own settings: whether it is on, and its effective shortcut.
class AltTabSettings {
public:
    static AltTabSettings& shared();

    bool isEnabled() const { return m_isEnabled.get(); }
    void setEnabled(bool enabled) { m_isEnabled.set(enabled); }
    ShortcutSpec effectiveShortcut() const { return m_shortcut.get(); }
    void setShortcut(const ShortcutSpec& shortcut) { m_shortcut.set(shortcut); }

    // Option-Tab.
    static ShortcutSpec defaultShortcut();

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_isEnabled{m_registrar, false};
    Observed<ShortcutSpec> m_shortcut{m_registrar, defaultShortcut()};
};

} // namespace lumrik
