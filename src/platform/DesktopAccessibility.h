#pragma once

namespace lumrik {

// The desktop's display accessibility settings that views honour.
struct DesktopAccessibility {
    bool reduceTransparency = false; // glass and blur become flat fills
    bool reduceMotion = false;       // animated backgrounds stand still
    bool increaseContrast = false;   // glass cards and outlined shapes get a 1-pixel border

    // The desktop's current settings: GNOME's "enable-animations" and "high-contrast" (through GSettings,
    // when those schemas are installed), as DesktopSettingsMonitor last read them. No Linux desktop has a
    // reduce-transparency switch.
    static DesktopAccessibility current();

    friend bool operator==(const DesktopAccessibility&, const DesktopAccessibility&) = default;
};

} // namespace lumrik
