#pragma once

#include <functional>

namespace lumrik {

class ClipboardNotchView;

// What this area shows in the notch: the clipboard page.
namespace ClipboardNotchContent {

// Registers it with NotchContentRegistry; each page is made by makeView (the program's: over its history,
// monitor and settings).
void registerContent(std::function<ClipboardNotchView*()> makeView);

} // namespace ClipboardNotchContent

} // namespace lumrik
