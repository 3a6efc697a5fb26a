#pragma once

#include "markets/CryptoPrice.h"
#include "platform/Observation.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lumrik {

class StockQuoteStore;

namespace MarketShelf {
// The coins followed by the stocks, those whose id occurs in order first (by the first position of their
// id there), the rest after them in their joined order.
std::vector<CryptoPrice> orderedPrices(const std::vector<CryptoPrice>& coins,
                                       const std::vector<CryptoPrice>& stocks, const QStringList& order);
} // namespace MarketShelf

// The selected market item: a coin id, or "stock:" followed by a symbol.
class MarketsSelection {
public:
    explicit MarketsSelection(StockQuoteStore& stocks) : m_stocks(stocks) {}
    static MarketsSelection& shared();

    const std::optional<QString>& itemID() const { return m_itemID.get(); }
    // Selects an item; a stock also becomes the stock store's selected symbol.
    void select(const QString& itemID);

private:
    StockQuoteStore& m_stocks;
    ObservationRegistrar m_registrar;
    Observed<std::optional<QString>> m_itemID{m_registrar};
};

} // namespace lumrik
