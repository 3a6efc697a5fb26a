#pragma once

namespace lumrik {

// Which desktop features this session offers, probed once on first use.
struct PlatformCapabilities {
    // Windows can be kept above other programs' windows (an X11 display).
    bool hasSkyLightSpaces = false;
    // A backlight device can be read for the brightness heads-up display.
    bool hasDisplayServicesBrightness = false;
    // The script runner exists as a component (it answers for itself whether a script may run).
    bool hasAppleScript = true;
    // Now-playing players can be reached (a session bus for MPRIS).
    bool hasMediaRemote = false;
};

const PlatformCapabilities& capabilityProbe();
// The probe itself, with the platform name, backlight folder and bus state given; for tests.
PlatformCapabilities probeCapabilities(const char* platformName, const char* backlightFolder,
                                       bool sessionBusConnected);

} // namespace lumrik
