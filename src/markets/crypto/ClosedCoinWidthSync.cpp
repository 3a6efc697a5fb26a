/*
 * Measures the closed coin pill and hands the widths to the notch view's state through a getter
 * and a setter. The first update() starts two observers, one on price and quote changes and one on
 * the market settings; they and later flag changes end in recompute(), which writes only a
 * differing value. After disappear() the next update() counts as an appearance again.
 */
#include "markets/crypto/ClosedCoinWidthSync.h"

#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/stocks/StockQuoteStore.h"
#include "settings/SettingsManager.h"

#include <cmath>

namespace lumrik {

ClosedCoinWidthSync::ClosedCoinWidthSync(CryptoViewModel& viewModel, SettingsManager& settings,
                                         StockQuoteStore* stocks, Measure measure, Binding sides)
    : m_viewModel(viewModel), m_settings(settings), m_stocks(stocks), m_measure(std::move(measure)),
      m_sides(std::move(sides))
{}

ClosedCoinWidthSync::~ClosedCoinWidthSync() = default;

std::optional<ClosedPillSides> ClosedCoinWidthSync::target(const std::vector<CryptoPrice>& items,
                                                           const Measure& measure, bool showsChange,
                                                           bool isIsland)
{
    if (items.empty() || !measure)
        return std::nullopt;
    const auto [leading, trailing] = measure(items, showsChange, isIsland);
    return ClosedPillSides{std::ceil(leading), std::ceil(trailing)};
}

void ClosedCoinWidthSync::update(bool showsChange, bool isIsland)
{
    m_showsChange = showsChange;
    m_isIsland = isIsland;
    // Asked before the shown check, so that the watch also sees the flags of the appearing render.
    const bool changed = m_flags.changed({showsChange, isIsland});
    if (!m_isShown) {
        appear();
        return;
    }
    if (changed)
        recompute();
}

void ClosedCoinWidthSync::appear()
{
    m_isShown = true;
    m_storeChanges.followChanges(
        [this] {
            // The counters are read only to be tracked; their values do not matter.
            m_viewModel.store().priceChanges();
            if (m_stocks)
                m_stocks->quoteChanges();
        },
        [this] { recompute(); });
    m_settingsFlags.reset();
    m_settingsObserver.follow([this] {
        const std::pair<bool, bool> flags{m_settings.effectiveStocksShowInClosedNotch(),
                                          m_settings.cryptoEnabled() && m_settings.cryptoShowInClosedNotch()};
        // Other settings read above can change without altering this pair, and then nothing is
        // measured again.
        if (m_settingsFlags.changed(flags))
            runUntracked([this] { recompute(); });
    });
    recompute();
}

void ClosedCoinWidthSync::disappear()
{
    if (!m_isShown)
        return;
    m_isShown = false;
    m_flags.reset();
    m_settingsObserver.stop();
    m_storeChanges.stop();
}

void ClosedCoinWidthSync::recompute()
{
    std::optional<ClosedPillSides> next;
    // Untracked, so that what the view model reads here does not become a dependency of the code
    // that called.
    runUntracked(
        [&] { next = target(m_viewModel.closedNotchItems(), m_measure, m_showsChange, m_isIsland); });
    // Two absent values are equal too, so an empty pill that stays empty writes nothing.
    if (m_sides.get && m_sides.get() == next)
        return;
    if (m_sides.set)
        m_sides.set(next);
}

} // namespace lumrik
