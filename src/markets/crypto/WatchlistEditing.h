#pragma once

#include "markets/data/CoinSearchResult.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumrik {

struct CoinInfo;
class CustomCoinStore;
class SettingsManager;
class WatchlistFocusRequest;

// The watchlist holds at most this many coins; every way of adding one refuses more. A longer list that
// came in another way (an imported settings file) is kept as it is.
inline constexpr int kMaxWatchlistCoins = 30;

// The coins of the table not yet watched whose symbol begins with the query, then those whose name
// contains it; case and diacritics ignored. Every coin not watched, in table order, for an empty query.
QList<CoinSearchResult> unwatchedCoinMatches(const QString& query, const QList<CoinInfo>& table,
                                             const QStringList& watchlist);

// The text every add path shows when the watchlist is full.
QString watchlistFullMessage();

// The list with the first occurrence of id moved to index (a position in the final list, clamped to it);
// the list unchanged when id is not in it.
QStringList movingWatchlistId(const QString& id, int index, QStringList list);
// The id beside the first occurrence of id: the next one, or the previous one when id is last; nothing
// when id is absent or the list has only one element.
std::optional<QString> neighborWatchlistId(const QString& id, const QStringList& list);
// The list without any occurrence of id.
QStringList removingWatchlistId(const QString& id, const QStringList& list);
// The full list with the slots of a reordered subset refilled in the subset's order; the full list
// unchanged when the subset repeats an id or names one the full list lacks.
QStringList reorderedWatchlist(const QStringList& full, const QStringList& subset);

// Appends a coin to the stored watchlist unless it is already there or the list is full. A coin that
// neither the built-in list nor the custom coins know is kept as a custom coin first, so its name and
// symbol survive a restart. Raises a focus request for the new coin. Answers whether the coin was added.
bool addToWatchlist(const QString& id, const QString& name, const QString& symbol, SettingsManager& settings,
                    WatchlistFocusRequest& focus, CustomCoinStore& customCoins);

} // namespace lumrik
