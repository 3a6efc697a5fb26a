#pragma once

#include "markets/MarketServices.h"

namespace lumrik {

// What this area shows in the notch: the stocks page.
namespace StocksNotchContent {

// Registers it with NotchContentRegistry, over the market services (the stock store of a notch without one).
void registerContent(MarketServicesSource markets);

} // namespace StocksNotchContent

} // namespace lumrik
