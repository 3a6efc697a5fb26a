#pragma once

#include "markets/data/CryptoPrice.h"
#include "platform/Observation.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

class CryptoViewModel;
class MarketsSelection;
class SettingsManager;
class StockQuoteStore;

// The markets shelf: coins and stocks as one list of price records, stocks under "stock:" + symbol.
namespace MarketShelf {
// The symbol of a stock id (text after exactly "stock:"); nothing for every other id.
std::optional<QString> stockSymbol(const QString& itemID);
QString stockID(const QString& symbol);

// The coins followed by the stocks, those whose id occurs in order first (by the first position of their
// id there), the rest after them in their joined order.
std::vector<CryptoPrice> orderedPrices(const std::vector<CryptoPrice>& coins,
                                       const std::vector<CryptoPrice>& stocks, const QStringList& order);

// A list reordered after the user moved some of its entries: the places of the moved ids are filled with
// them in their new order, every other entry keeps its place; ids not in the list are ignored.
QStringList reorderedWatchlist(const QStringList& stored, const QStringList& moved);

struct SplitOrder {
    QStringList order;
    QStringList cryptoIds;
    QStringList stockSymbols;
    bool operator==(const SplitOrder&) const = default;
};
// The three stored lists after the shelf was saved in a new order.
SplitOrder splitSavedOrder(const QStringList& saved, const QStringList& oldOrder,
                           const QStringList& cryptoIds, const QStringList& stockSymbols);

// The next stock after the item, then the previous one before it (wrapping, no repeats, at most two).
QStringList adjacentStockSymbols(const QString& itemID, const std::vector<CryptoPrice>& items);

// Up to limit items around the selected one, nearest first, the later one first at each distance.
std::vector<CryptoPrice> prefetchWindow(const std::optional<QString>& itemID,
                                        const std::vector<CryptoPrice>& items, int limit);

// The ids of the built-in coin table.
QSet<QString> builtInCoinIds();
} // namespace MarketShelf

// What a strip of market items does with the user's selecting, reordering and removing; the strip never
// changes its inputs itself.
struct MarketStripActions {
    std::function<void(const CryptoPrice&)> select; // show that item
    std::function<void(const QStringList&)> save;   // store the complete new order
    std::function<void(const QString&)> remove;     // take the item out of its list

    // The same actions, each run on the next turn of the event loop while context lives: what they change
    // may rebuild the strip that called them.
    MarketStripActions deferred(QObject* context) const;

    // The stocks page: stock ids only, through the stock store and the followed list.
    static MarketStripActions stocks(StockQuoteStore& store, SettingsManager& settings);
    // The markets page: both kinds; the selection moves to the item, a coin is also shown by the view model;
    // a new order is split into the three stored lists.
    static MarketStripActions markets(CryptoViewModel& viewModel, StockQuoteStore& store,
                                      SettingsManager& settings, MarketsSelection& selection);
};

// The selected market item: a coin id, or "stock:" followed by a symbol.
class MarketsSelection {
public:
    explicit MarketsSelection(StockQuoteStore& stocks) : m_stocks(stocks) {}
    static MarketsSelection& shared();

    const std::optional<QString>& itemID() const { return m_itemID.get(); }
    // Selects an item; a stock also becomes the stock store's selected symbol.
    void select(const QString& itemID);
    // The selected item among the items, else the fallback when it is there, else the first item.
    std::optional<CryptoPrice> selectedPrice(const std::vector<CryptoPrice>& items,
                                             const std::optional<CryptoPrice>& fallback) const;

private:
    StockQuoteStore& m_stocks;
    ObservationRegistrar m_registrar;
    Observed<std::optional<QString>> m_itemID{m_registrar};
};

} // namespace lumrik
