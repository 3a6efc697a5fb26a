#pragma once

namespace lumrik {

// What this area shows in the notch: the file tray page.
namespace TrayNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace TrayNotchContent

} // namespace lumrik
