#pragma once

namespace lumrik {

// What this area shows in the notch: the clipboard page.
namespace ClipboardNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace ClipboardNotchContent

} // namespace lumrik
