#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"

namespace lumrik {

class AltTabSettings;

// The window switcher: on with its shortcut, or off.
class AltTabController {
public:
    static AltTabController& shared();

    bool isFollowing() const { return m_isFollowing; }
    bool isEnabled() const { return m_enabled; }
    const ShortcutSpec& shortcut() const { return m_shortcut; }

    // Turns the switcher on or off with the shortcut, re-registering when the shortcut changed.
    void setEnabled(bool enabled, const ShortcutSpec& shortcut);
    // Once per process: applies the switcher settings now and whenever they change.
    void follow(AltTabSettings& settings);

private:
    bool m_isFollowing = false;
    bool m_enabled = false;
    ShortcutSpec m_shortcut;
    Observer m_settingsObserver;
};

} // namespace lumrik
