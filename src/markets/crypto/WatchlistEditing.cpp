/*
 * Finds coins that can still be added and edits watchlists held as plain lists of coin ids. The
 * list helpers hand back a new list and store nothing, so saving the result is up to the caller.
 * addToWatchlist is the one function here that writes: to the custom coins, the settings and the
 * focus request, in that order.
 */
#include "markets/crypto/WatchlistEditing.h"

#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/data/CoinCatalog.h"
#include "markets/data/CustomCoinStore.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace lumrik {

namespace {

// Text for matching: decomposed, without combining marks, case-folded.
QString folded(const QString& text)
{
    // An accented "É" becomes "E" and a combining accent; the loop drops the accent and the case
    // folding leaves "e", so the query "e" finds it.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    return out.toCaseFolded();
}

CoinSearchResult hitOf(const CoinInfo& coin)
{
    CoinSearchResult hit;
    hit.id = coin.id;
    hit.name = coin.name;
    hit.symbol = coin.symbol;
    return hit;
}

} // namespace

QList<CoinSearchResult> unwatchedCoinMatches(const QString& query, const QList<CoinInfo>& table,
                                             const QStringList& watchlist)
{
    const QString q = folded(query.trimmed());
    QList<CoinSearchResult> bySymbol;
    QList<CoinSearchResult> byName;
    for (const CoinInfo& coin : table) {
        if (watchlist.contains(coin.id))
            continue;
        // An empty query puts every unwatched coin in this first list, which keeps the table's
        // order. The else below keeps a coin that matches by symbol and by name from appearing
        // twice.
        if (q.isEmpty() || folded(coin.symbol).startsWith(q))
            bySymbol.append(hitOf(coin));
        else if (folded(coin.name).contains(q))
            byName.append(hitOf(coin));
    }
    return bySymbol + byName;
}

QString watchlistFullMessage()
{
    return QCoreApplication::translate("Watchlist", "Your watchlist is full. Remove a coin to add another.");
}

QStringList movingWatchlistId(const QString& id, int index, QStringList list)
{
    const qsizetype at = list.indexOf(id);
    if (at < 0)
        return list;
    list.removeAt(at);
    // The list is one shorter by now, so its size is the last position of the final list: moving a
    // to 9 in a, b, c leaves b, c, clamps to 2 and gives b, c, a.
    const qsizetype target = std::clamp<qsizetype>(index, 0, list.size());
    list.insert(target, id);
    return list;
}

std::optional<QString> neighborWatchlistId(const QString& id, const QStringList& list)
{
    const qsizetype at = list.indexOf(id);
    // A single element has no neighbor; without this test the line below would ask for position
    // -1.
    if (at < 0 || list.size() == 1)
        return std::nullopt;
    return at + 1 < list.size() ? list.at(at + 1) : list.at(at - 1);
}

QStringList removingWatchlistId(const QString& id, const QStringList& list)
{
    QStringList kept;
    kept.reserve(list.size());
    for (const QString& element : list)
        if (element != id)
            kept.append(element);
    return kept;
}

QStringList reorderedWatchlist(const QStringList& full, const QStringList& subset)
{
    const QSet<QString> members(subset.begin(), subset.end());
    // The set drops repeats, so a smaller set means that the subset names an id twice.
    if (members.size() != subset.size())
        return full;
    for (const QString& id : subset)
        if (!full.contains(id))
            return full;
    QStringList merged;
    merged.reserve(full.size());
    qsizetype next = 0;
    for (const QString& element : full) {
        // Each slot of a member takes the next id of the subset: a, b, c, d with the subset d, b
        // becomes a, d, c, b. The bound on next matters when the full list repeats an id, as it
        // then has more slots than the subset has ids.
        if (members.contains(element) && next < subset.size())
            merged.append(subset.at(next++));
        else
            merged.append(element);
    }
    return merged;
}

bool addToWatchlist(const QString& id, const QString& name, const QString& symbol, SettingsManager& settings,
                    WatchlistFocusRequest& focus, CustomCoinStore& customCoins)
{
    QStringList ids = settings.trackedCryptoIds();
    // All refusals come before the first write, so a refused coin leaves nothing behind.
    if (id.isEmpty() || ids.contains(id) || ids.size() >= kMaxWatchlistCoins)
        return false;
    ids.append(id);
    // Runs before the list is stored, so whoever reacts to the new list can already look up the
    // coin's name.
    if (!coinInfo(id, customCoins))
        customCoins.add(CustomCoin{id, name, symbol});
    settings.trackedCryptoIds.set(std::move(ids));
    focus.request(id);
    return true;
}

} // namespace lumrik
