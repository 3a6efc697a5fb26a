#pragma once

#include "markets/data/CoinCatalog.h"

#include <QList>
#include <QStringList>

namespace lumrik {

// What the first-run window's personalize page offers and how a coin chip changes the watchlist.
namespace PersonalizeChoices {

// The first twelve built-in coins, in the table's order.
QList<CoinInfo> offeredCoins();
// The display currencies offered: USD, EUR, TRY, GBP, JPY, BTC.
QStringList currencies();
// A chip's tap: the first occurrence of the id goes; an id not followed joins at the end, unless the
// watchlist is full. Other ids keep their order.
QStringList toggledCoin(QStringList tracked, const QString& id);
// What a coin chip says when the watchlist is too full to add its coin.
QString watchlistFullText();

} // namespace PersonalizeChoices

} // namespace lumrik
