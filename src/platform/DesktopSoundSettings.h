#pragma once

#include <memory>
#include <optional>

namespace lumrik {

class DesktopSettingsMonitor;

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
    // The switch as monitor follows it (the real settings are one of these).
    static std::unique_ptr<DesktopSoundSettings> following(const DesktopSettingsMonitor& monitor);
};

} // namespace lumrik
