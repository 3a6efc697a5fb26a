/*
 * Puts coins and stocks into one ordered list and keeps the single selected market item. A
 * selection is stored first and, when its id carries the stock prefix, is then passed on to the
 * stock store, so that both name the same stock.
 */
#include "markets/MarketShelf.h"

#include "markets/StockQuoteStore.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace lumrik {

std::vector<CryptoPrice> MarketShelf::orderedPrices(const std::vector<CryptoPrice>& coins,
                                                    const std::vector<CryptoPrice>& stocks,
                                                    const QStringList& order)
{
    QHash<QString, int> position;
    for (int i = 0; i < order.size(); ++i) {
        // The first occurrence of a repeated id counts: the order b, a, b gives b position 0 and a
        // position 1.
        if (!position.contains(order.at(i)))
            position.insert(order.at(i), i);
    }
    std::vector<CryptoPrice> joined = coins;
    joined.insert(joined.end(), stocks.begin(), stocks.end());
    // Ids not in the order all share the largest int and so compare equal; only a stable sort
    // keeps them in their joined order.
    std::stable_sort(joined.begin(), joined.end(), [&](const CryptoPrice& a, const CryptoPrice& b) {
        return position.value(a.coinId, std::numeric_limits<int>::max()) <
               position.value(b.coinId, std::numeric_limits<int>::max());
    });
    return joined;
}

MarketsSelection& MarketsSelection::shared()
{
    static MarketsSelection* selection = new MarketsSelection(StockQuoteStore::shared());
    return *selection;
}

void MarketsSelection::select(const QString& itemID)
{
    if (m_itemID.peek() == itemID)
        return;
    m_itemID.set(itemID);
    const QString prefix = QStringLiteral("stock:");
    if (itemID.startsWith(prefix)) {
        const QString symbol = itemID.mid(prefix.size());
        if (m_stocks.selectedSymbol() != symbol)
            m_stocks.setSelectedSymbol(symbol);
    }
}

} // namespace lumrik
