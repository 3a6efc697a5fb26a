#pragma once

namespace lumrik {

// What this area shows in the notch: the closed notch's timer, brightness, volume, accessory and charging
// activities.
namespace ActivitiesNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace ActivitiesNotchContent

} // namespace lumrik
