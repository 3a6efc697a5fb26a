/*
 * Registers a factory for the stocks page under its page kind. When the factory runs, it builds a
 * StocksPageView from the stack's services, view model and motion setting, with the quote store
 * taken from the feature models.
 */
#include "markets/stocks/ui/StocksNotchContent.h"

#include "markets/crypto/CryptoViewModel.h"
#include "markets/stocks/StockQuoteStore.h"
#include "markets/stocks/ui/StocksPageView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "settings/SettingsManager.h"

namespace lumrik::StocksNotchContent {

namespace {

// The notch's stock quote store (none in its slots: the shared one).
StockQuoteStore& stocks(const NotchFeatureModels& features)
{
    // A store found in the feature models wins, so a notch can run on its own quotes.
    StockQuoteStore* store = features.find<StockQuoteStore>();
    return store ? *store : StockQuoteStore::shared();
}

QWidget* makePage(NotchPageStack& stack)
{
    const auto& services = stack.services();
    return new StocksPageView(
        stocks(services.features), services.settings, CryptoViewModel::of(stack.viewModel()),
        {services.clock, services.scheduler, stack.reduceMotion(), services.settings.cryptoShowChange()});
}

} // namespace

void registerContent()
{
    NotchContentRegistry::addPage(OpenPageKind::Stocks, {&makePage});
}

} // namespace lumrik::StocksNotchContent
