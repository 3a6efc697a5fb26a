#pragma once

namespace lumrik {

class KeepAwakeController;

// What this area shows in the notch: the closed notch's keep-awake activity.
namespace KeepAwakeNotchContent {

// Registers it with NotchContentRegistry, over the program's keep-awake controller.
void registerContent(KeepAwakeController& controller);

} // namespace KeepAwakeNotchContent

} // namespace lumrik
