#pragma once

namespace lumrik {

class AccessoryActivityCenter;
class BatteryMonitor;
class ClockTimerMonitor;
class MediaKeyMonitor;

// What this area shows in the notch: the closed notch's timer, brightness, volume, accessory and charging
// activities.
namespace ActivitiesNotchContent {

// The monitors the activities show.
struct Sources {
    ClockTimerMonitor& clockTimer;
    MediaKeyMonitor& mediaKeys;
    BatteryMonitor& battery;
    // Shown unless the page stack brings its own.
    AccessoryActivityCenter& accessories;
};

// Registers it with NotchContentRegistry.
void registerContent(const Sources& sources);

} // namespace ActivitiesNotchContent

} // namespace lumrik
