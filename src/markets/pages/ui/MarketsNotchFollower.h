#pragma once

#include "markets/crypto/ClosedCoinWidthSync.h"
#include "markets/crypto/PriceStoreLink.h"
#include "markets/stocks/StockStoreLink.h"
#include "notch/ui/NotchContentRegistry.h"

#include <memory>

namespace lumrik {

// What follows one display's notch for the markets: the price store's on-screen registration (with the
// notch's converter kept in step), the stock store's, and the measure of the closed coin label, kept in the
// notch's view state. GUI thread only.
class MarketsNotchFollower final : public NotchFollower {
public:
    explicit MarketsNotchFollower(NotchViewState& state);

    // The factory CryptoNotchContent registers.
    static std::unique_ptr<NotchFollower> make(NotchViewState& state);

    void update(bool pricesOnScreen, bool stocksOnScreen, bool isIsland) override;
    void disappear() override;

private:
    NotchViewState& m_state;
    PriceStoreLink m_priceLink;
    StockStoreLink m_stockLink;
    ClosedCoinWidthSync m_coinWidthSync;
};

} // namespace lumrik
