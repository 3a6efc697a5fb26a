#pragma once

namespace lumrik {

// What this area shows in the notch: the converter page and the closed converter label.
namespace ConverterNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace ConverterNotchContent

} // namespace lumrik
