#pragma once

#include "colorpicker/ui/ColorPickerMenu.h"

#include <functional>

namespace lumrik {

// What this area shows in the notch: the closed notch's colour peek and the eyedropper's menu.
namespace ColorPickerNotchContent {

// Registers it with NotchContentRegistry; the menu is made over what menuServices gives (the program's:
// its picker, history and settings).
void registerContent(std::function<ColorPickerMenu::Services()> menuServices);

} // namespace ColorPickerNotchContent

} // namespace lumrik
