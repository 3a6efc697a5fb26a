/*
 * Supplies the personalize page's fixed choices and works out the watchlist after a chip's tap.
 */
#include "onboarding/PersonalizeChoices.h"

#include "markets/crypto/WatchlistEditing.h"

namespace lumrik::PersonalizeChoices {

QList<CoinInfo> offeredCoins()
{
    return builtInCoins().mid(0, 12);
}

QStringList currencies()
{
    return {QStringLiteral("USD"), QStringLiteral("EUR"), QStringLiteral("TRY"),
            QStringLiteral("GBP"), QStringLiteral("JPY"), QStringLiteral("BTC")};
}

QString watchlistFullText()
{
    return watchlistFullMessage();
}

QStringList toggledCoin(QStringList tracked, const QString& id)
{
    // Works on its own copy, so the caller must store the result; on a full list a new id returns
    // it unchanged, while removing still works.
    const auto at = tracked.indexOf(id);
    if (at >= 0)
        tracked.removeAt(at);
    else if (tracked.size() < kMaxWatchlistCoins)
        tracked.push_back(id);
    return tracked;
}

} // namespace lumrik::PersonalizeChoices
