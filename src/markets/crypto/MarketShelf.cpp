/*
 * Handles coins and stocks as one list of items, told apart by the prefix of their id. The static
 * MarketShelf functions merge, reorder and search such lists without touching any settings.
 * MarketStripActions wraps them in callbacks that write the results to the settings and stores,
 * either for stocks alone or for the mixed list. MarketsSelection holds the selected item id,
 * passes a chosen stock on to the quote store and finds the price to show.
 */
#include "markets/crypto/MarketShelf.h"

#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/data/CoinCatalog.h"
#include "markets/stocks/StockQuoteStore.h"
#include "settings/SettingsManager.h"

#include <QHash>
#include <QTimer>

#include <algorithm>

namespace lumrik {

namespace {
const QString kStockPrefix = QStringLiteral("stock:");
}

// "stock:ABC" gives "ABC", and an id without the prefix gives nothing, which callers read as a
// coin. The match is case-sensitive, and the bare prefix yields an empty symbol rather than
// nothing.
std::optional<QString> MarketShelf::stockSymbol(const QString& itemID)
{
    if (!itemID.startsWith(kStockPrefix))
        return std::nullopt;
    return itemID.mid(kStockPrefix.size());
}

QString MarketShelf::stockID(const QString& symbol)
{
    return kStockPrefix + symbol;
}

std::vector<CryptoPrice> MarketShelf::orderedPrices(const std::vector<CryptoPrice>& coins,
                                                    const std::vector<CryptoPrice>& stocks,
                                                    const QStringList& order)
{
    QHash<QString, int> rank;
    for (int i = 0; i < order.size(); ++i) {
        // If an id occurs twice in the order, its first place counts.
        if (!rank.contains(order.at(i)))
            rank.insert(order.at(i), i);
    }
    std::vector<CryptoPrice> joined = coins;
    joined.insert(joined.end(), stocks.begin(), stocks.end());
    // Ranked items first by rank; the unranked keep their joined order (the sort is stable).
    std::stable_sort(joined.begin(), joined.end(), [&](const CryptoPrice& a, const CryptoPrice& b) {
        const auto ra = rank.constFind(a.coinId);
        const auto rb = rank.constFind(b.coinId);
        if (ra != rank.constEnd() && rb != rank.constEnd())
            return ra.value() < rb.value();
        // With only one of the two ranked, that one goes first; two unranked items compare as
        // equal. Coins a and b with stock:X and the order stock:X, b come out as stock:X, b, a.
        return ra != rank.constEnd() && rb == rank.constEnd();
    });
    return joined;
}

// Permutes only the stored ids that occur in moved, within the places they already hold, so
// nothing is added or lost. Stored A B C D with moved D B gives A D C B: the places of B and D are
// refilled in the new order while A and C stay.
QStringList MarketShelf::reorderedWatchlist(const QStringList& stored, const QStringList& moved)
{
    const QSet<QString> storedSet(stored.begin(), stored.end());
    QStringList incoming;
    for (const QString& id : moved) {
        if (storedSet.contains(id) && !incoming.contains(id))
            incoming.append(id);
    }
    const QSet<QString> movedSet(incoming.begin(), incoming.end());
    QStringList result;
    int next = 0;
    // The check on next matters when stored holds an id twice: there are then more places than
    // incoming ids, and the surplus places keep their own id.
    for (const QString& id : stored)
        result.append(movedSet.contains(id) && next < incoming.size() ? incoming.at(next++) : id);
    return result;
}

MarketShelf::SplitOrder MarketShelf::splitSavedOrder(const QStringList& saved, const QStringList& oldOrder,
                                                     const QStringList& cryptoIds,
                                                     const QStringList& stockSymbols)
{
    SplitOrder split;
    split.order = saved;
    const QSet<QString> savedSet(saved.begin(), saved.end());
    // Ids that the saved list does not mention keep their relative order and go to the end, so
    // saving a partial list does not forget the others.
    for (const QString& id : oldOrder) {
        if (!savedSet.contains(id))
            split.order.append(id);
    }
    QStringList coins;
    QStringList symbols;
    for (const QString& id : saved) {
        if (const auto symbol = stockSymbol(id))
            symbols.append(*symbol);
        else
            coins.append(id);
    }
    // Each watchlist is only reordered; ids in saved that it does not hold are ignored.
    split.cryptoIds = reorderedWatchlist(cryptoIds, coins);
    split.stockSymbols = reorderedWatchlist(stockSymbols, symbols);
    return split;
}

// Finds the nearest stock after the item and then the nearest before it, passing over coins and
// wrapping round the ends. The result has at most two symbols, and one if both directions reach
// the same stock. The item itself may be a coin.
QStringList MarketShelf::adjacentStockSymbols(const QString& itemID, const std::vector<CryptoPrice>& items)
{
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const CryptoPrice& item) { return item.coinId == itemID; });
    const int count = static_cast<int>(items.size());
    if (found == items.end() || count < 2)
        return {};
    const int index = static_cast<int>(found - items.begin());
    QStringList result;
    for (const int direction : {1, -1}) {
        for (int k = 1; k < count; ++k) {
            // The remainder of a negative number is negative in C++, so count is added before the
            // second remainder: from index 0 of 4, one step back gives -1, then 3.
            const int at = ((index + direction * k) % count + count) % count;
            const CryptoPrice& item = items.at(static_cast<size_t>(at));
            const auto symbol = stockSymbol(item.coinId);
            if (item.coinId == itemID || !symbol)
                continue;
            if (!result.contains(*symbol))
                result.append(*symbol);
            // Ends the search in this direction even if the symbol was already listed, so a
            // farther stock is not taken in its place.
            break;
        }
    }
    return result;
}

// Grows outwards from the item, the following one before the preceding one, without wrapping. With
// five items, start 2 and limit 4 the indexes are 2, 3, 1, 4. An unknown or absent id starts at
// the first item, and once one end is reached the other side fills the rest.
std::vector<CryptoPrice> MarketShelf::prefetchWindow(const std::optional<QString>& itemID,
                                                     const std::vector<CryptoPrice>& items, int limit)
{
    if (limit <= 0 || items.empty())
        return {};
    const int count = static_cast<int>(items.size());
    int start = 0;
    if (itemID) {
        const auto found = std::find_if(items.begin(), items.end(),
                                        [&](const CryptoPrice& item) { return item.coinId == *itemID; });
        if (found != items.end())
            start = static_cast<int>(found - items.begin());
    }
    const size_t wanted = static_cast<size_t>(std::min(count, limit));
    std::vector<CryptoPrice> window{items.at(static_cast<size_t>(start))};
    for (int j = 1; window.size() < wanted && j < count; ++j) {
        if (start + j < count)
            window.push_back(items.at(static_cast<size_t>(start + j)));
        if (start - j >= 0 && window.size() < wanted)
            window.push_back(items.at(static_cast<size_t>(start - j)));
    }
    return window;
}

QSet<QString> MarketShelf::builtInCoinIds()
{
    QSet<QString> ids;
    for (const CoinInfo& coin : builtInCoins())
        ids.insert(coin.id);
    return ids;
}

// Wraps each action so that it runs from the event loop after the caller has returned, which lets
// a handler change the list that triggered it. An action that is not set stays unset. Nothing runs
// if context is destroyed first.
MarketStripActions MarketStripActions::deferred(QObject* context) const
{
    MarketStripActions later;
    if (select)
        later.select = [context, select = select](const CryptoPrice& item) {
            // Both the action and the item are captured by copy, since the caller's reference may
            // no longer be valid when the timer fires.
            QTimer::singleShot(0, context, [select, item] { select(item); });
        };
    if (save)
        later.save = [context, save = save](const QStringList& ids) {
            QTimer::singleShot(0, context, [save, ids] { save(ids); });
        };
    if (remove)
        later.remove = [context, remove = remove](const QString& id) {
            QTimer::singleShot(0, context, [remove, id] { remove(id); });
        };
    return later;
}

// The callbacks hold references to the store and the settings, so both must outlive the returned
// actions and any copies of them.
MarketStripActions MarketStripActions::stocks(StockQuoteStore& store, SettingsManager& settings)
{
    MarketStripActions actions;
    actions.select = [&store](const CryptoPrice& price) {
        const auto symbol = MarketShelf::stockSymbol(price.coinId);
        // Choosing the symbol already selected does nothing, and coins are ignored.
        if (symbol && store.selectedSymbol() != symbol)
            store.setSelectedSymbol(*symbol);
    };
    actions.save = [&settings](const QStringList& ids) {
        QStringList symbols;
        for (const QString& id : ids) {
            if (const auto symbol = MarketShelf::stockSymbol(id))
                symbols.append(*symbol);
        }
        settings.trackedStockSymbols.set(
            MarketShelf::reorderedWatchlist(settings.trackedStockSymbols.get(), symbols));
    };
    actions.remove = [&store](const QString& id) {
        if (const auto symbol = MarketShelf::stockSymbol(id))
            store.remove(*symbol);
    };
    return actions;
}

// As with stocks, the four objects are captured by reference and must outlive the actions.
MarketStripActions MarketStripActions::markets(CryptoViewModel& viewModel, StockQuoteStore& store,
                                               SettingsManager& settings, MarketsSelection& selection)
{
    MarketStripActions actions;
    actions.select = [&viewModel, &selection](const CryptoPrice& price) {
        // The selection forwards a stock to the quote store itself, so only coins need a further
        // call here.
        selection.select(price.coinId);
        if (!MarketShelf::stockSymbol(price.coinId))
            viewModel.showCoin(price);
    };
    actions.save = [&viewModel, &settings](const QStringList& ids) {
        // The split is worked out from all three settings before the first is written, so no part
        // of it sees a half-updated state. The watchlist is reloaded only once all three are
        // stored.
        const MarketShelf::SplitOrder split =
            MarketShelf::splitSavedOrder(ids, settings.marketItemOrder.get(), settings.trackedCryptoIds(),
                                         settings.trackedStockSymbols.get());
        settings.marketItemOrder.set(split.order);
        settings.trackedCryptoIds.set(split.cryptoIds);
        settings.trackedStockSymbols.set(split.stockSymbols);
        const std::optional<QString> selected = viewModel.selectedCryptoId();
        viewModel.reloadWatchlist(selected);
    };
    actions.remove = [&viewModel, &store, &settings](const QString& id) {
        if (const auto symbol = MarketShelf::stockSymbol(id)) {
            store.remove(*symbol);
        } else {
            const QStringList stored = settings.trackedCryptoIds();
            const QStringList remaining = removingWatchlistId(id, stored);
            // The setting is written only if the id was in the list, but the store's list is
            // rebuilt in either case.
            if (remaining != stored)
                settings.trackedCryptoIds.set(remaining);
            viewModel.store().rebuildList();
        }
        // The id must leave the saved order too, for stocks and coins alike; otherwise
        // splitSavedOrder would carry it over from the old order at the next save.
        QStringList order = settings.marketItemOrder.get();
        order.removeAll(id);
        settings.marketItemOrder.set(order);
    };
    return actions;
}

void MarketsSelection::select(const QString& itemID)
{
    // Selecting the current item again stops here, so it does not push the symbol to the store a
    // second time.
    if (m_itemID.peek() == itemID)
        return;
    // The id is set before the store changes, so code that runs in response to the new symbol
    // already finds the new selection. Selecting a coin leaves the store's symbol as it was.
    m_itemID.set(itemID);
    if (const auto symbol = MarketShelf::stockSymbol(itemID)) {
        if (m_stocks.selectedSymbol() != symbol)
            m_stocks.setSelectedSymbol(*symbol);
    }
}

// Tries the selected id, then the fallback, then the first item, and gives nothing only for an
// empty list. The fallback counts only while its id is among the items, and it is returned as
// passed in, not as the list's own entry.
std::optional<CryptoPrice> MarketsSelection::selectedPrice(const std::vector<CryptoPrice>& items,
                                                           const std::optional<CryptoPrice>& fallback) const
{
    const auto withID = [&](const QString& id) {
        return std::find_if(items.begin(), items.end(),
                            [&](const CryptoPrice& item) { return item.coinId == id; });
    };
    if (const auto& id = itemID(); id) {
        if (const auto found = withID(*id); found != items.end())
            return *found;
    }
    if (fallback && withID(fallback->coinId) != items.end())
        return fallback;
    if (items.empty())
        return std::nullopt;
    return items.front();
}

} // namespace lumrik
