#pragma once

#include <optional>

namespace lumrik {

// The desktop's switch for interface (event) sounds.
class DesktopSoundSettings {
public:
    virtual ~DesktopSoundSettings() = default;
    // The switch as the desktop stores it; nothing when the desktop keeps no such switch.
    virtual std::optional<bool> eventSoundsSwitch() const = 0;
    // Event sounds are allowed unless the desktop has switched them off.
    bool eventSoundsEnabled() const { return eventSoundsSwitch().value_or(true); }

    // The real settings: "event-sounds" of the GNOME sound schema through GSettings, when installed.
    static DesktopSoundSettings& shared();
};

} // namespace lumrik
