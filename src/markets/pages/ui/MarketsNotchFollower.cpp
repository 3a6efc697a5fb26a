/*
 * Ties one display's notch to the coin prices, the stock quotes and the width of the closed coin
 * label. The constructor connects three helpers to the notch's view state; after that, update()
 * passes on what is on screen and disappear() ends the width measuring.
 */
#include "markets/pages/ui/MarketsNotchFollower.h"

#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/stocks/StockQuoteStore.h"
#include "notch/NotchViewState.h"
#include "settings/SettingsManager.h"

namespace lumrik {

// The lambdas capture the state by reference and run later, so it must outlive this object. The
// stock store is looked up straight away, the converter model not until a callback needs it.
MarketsNotchFollower::MarketsNotchFollower(NotchViewState& state)
    : m_state(state),
      m_priceLink(CryptoViewModel::of(state.viewModel()), state.settings(),
                  {[&state] {
                       // The converter model is built only once its module is on.
                       if (state.settings().converterEnabled())
                           state.features().get<ConverterViewModel>().sync(
                               CryptoViewModel::of(state.viewModel()).store());
                   },
                   [&state] { state.features().get<ConverterViewModel>().refreshRatesIfNeeded(); }},
                  state.scheduler()),
      m_stockLink(&CryptoViewModel::of(state.viewModel()), state.features().get<StockQuoteStore>()),
      m_coinWidthSync(
          CryptoViewModel::of(state.viewModel()), state.settings(), &state.features().get<StockQuoteStore>(),
          &CompactCryptoView::width,
          {[&state] { return state.coinShortSides.peek(); },
           [&state](const std::optional<ClosedPillSides>& sides) { state.coinShortSides.set(sides); }})
{}

std::unique_ptr<NotchFollower> MarketsNotchFollower::make(NotchViewState& state)
{
    return std::make_unique<MarketsNotchFollower>(state);
}

void MarketsNotchFollower::update(bool pricesOnScreen, bool stocksOnScreen, bool isIsland)
{
    m_priceLink.update(pricesOnScreen);
    m_stockLink.update(stocksOnScreen);
    // The setting is read afresh on each update, since a price and a day's change differ in width.
    m_coinWidthSync.update(m_state.settings().cryptoShowChange(), isIsland);
}

void MarketsNotchFollower::disappear()
{
    m_coinWidthSync.disappear();
}

} // namespace lumrik
