#pragma once

namespace lumrik {

// What this area shows in the notch: the closed notch's keep-awake activity.
namespace KeepAwakeNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace KeepAwakeNotchContent

} // namespace lumrik
