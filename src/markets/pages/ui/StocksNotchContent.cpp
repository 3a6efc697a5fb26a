/*
 * Registers a maker for the stocks page; each time it runs, it asks the source for the market
 * services and combines them with those of the page stack.
 */
#include "markets/pages/ui/StocksNotchContent.h"

#include "markets/crypto/CryptoViewModel.h"
#include "markets/pages/ui/CryptoNotchContent.h"
#include "markets/pages/ui/StocksPageView.h"
#include "markets/stocks/StockQuoteStore.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "settings/SettingsManager.h"

namespace lumrik::StocksNotchContent {

namespace {

QWidget* makePage(NotchPageStack& stack, const MarketServicesSource& markets)
{
    const auto& services = stack.services();
    // A store among the notch's own features comes first; when find returns null, the shared store
    // takes its place.
    StockQuoteStore* stocks = services.features.find<StockQuoteStore>();
    const MarketServices& shared = markets();
    return new StocksPageView(stocks ? *stocks : shared.stocks, services.settings, shared.stockAlerts,
                              CryptoViewModel::of(stack.viewModel()),
                              CryptoNotchContent::heroBandServices(stack, shared),
                              stack.stripInteractionSink(), CryptoNotchContent::hoveringList(stack));
}

} // namespace

void registerContent(MarketServicesSource markets)
{
    // The source is captured by value because the maker runs after this function has returned and
    // its parameter is gone.
    NotchContentRegistry::addPage(OpenPageKind::Stocks,
                                  {[markets](NotchPageStack& stack) { return makePage(stack, markets); }});
}

} // namespace lumrik::StocksNotchContent
