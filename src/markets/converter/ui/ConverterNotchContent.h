#pragma once

#include "markets/MarketServices.h"

namespace lumrik {

// What this area shows in the notch: the converter page and the closed converter label.
namespace ConverterNotchContent {

// Registers it with NotchContentRegistry; the page paints coin icons with logos.
void registerContent(MarketLogosSource logos);

} // namespace ConverterNotchContent

} // namespace lumrik
