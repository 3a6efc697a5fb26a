#pragma once

namespace lumrik {

// The direction of a price change; an unchanged price is flat.
enum class MarketDirection { Up, Down, Flat };

} // namespace lumrik
