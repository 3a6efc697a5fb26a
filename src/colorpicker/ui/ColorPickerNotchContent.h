#pragma once

namespace lumrik {

// What this area shows in the notch: the closed notch's colour peek and the eyedropper's menu.
namespace ColorPickerNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace ColorPickerNotchContent

} // namespace lumrik
