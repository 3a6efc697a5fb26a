#pragma once

#include "markets/MarketServices.h"
#include "markets/crypto/ui/CryptoHeroBand.h"
#include "markets/data/ChartRecords.h"

#include <QString>

#include <functional>

namespace lumrik {

class NotchPageStack;

// What the crypto area shows in the notch: the coin detail (and its empty list) and the markets page,
// the closed coin label, the coin the crypto page is about, and the detail's chart load while it shows.
namespace CryptoNotchContent {

// Registers them with NotchContentRegistry, over the market services (the closed label over its own).
void registerContent(MarketServicesSource markets, CoinLabelServicesSource label);

// The hero bands' collaborators on a notch page: the page's clocks and motion, the market services' pictures
// and names.
CryptoHeroBand::Services heroBandServices(NotchPageStack& stack, const MarketServices& markets);
// What a market page reports of the pointer resting on it: the stack keeps the open notch open meanwhile.
std::function<void(bool)> hoveringList(NotchPageStack& stack);

// The identity of the coin detail's chart load: coin, range and currency joined with hyphens
// ("BTC-1W-EUR"); a change restarts the load.
QString chartTaskID(const QString& coinId, TimeRange range, const QString& currencyCode);
// The chart loads no earlier than this long after the notch opened.
inline constexpr double kChartLoadAfterOpening = 0.45;

} // namespace CryptoNotchContent

} // namespace lumrik
