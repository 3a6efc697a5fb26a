#pragma once

namespace lumrik {

// What this area shows in the notch: the stocks page.
namespace StocksNotchContent {

// Registers it with NotchContentRegistry.
void registerContent();

} // namespace StocksNotchContent

} // namespace lumrik
