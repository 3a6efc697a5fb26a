#pragma once

#include "markets/MarketServices.h"

#include <functional>
#include <memory>

namespace lumrik {

class ConverterViewModel;

// What this area shows in the notch: the converter page and the closed converter label.
namespace ConverterNotchContent {

// Registers it with NotchContentRegistry; the page paints coin icons with logos. A stack without a converter
// model in its slots keeps one made by makeModel (the program's: over its rates and settings).
void registerContent(MarketLogosSource logos, std::function<std::unique_ptr<ConverterViewModel>()> makeModel);

} // namespace ConverterNotchContent

} // namespace lumrik
