/*
 * Answers coin lookups from a fixed built-in list first and from the caller's custom coin store
 * second, so a built-in coin wins over a custom one with the same id. It also picks the number of
 * fraction digits a price is shown with, and leaves the formatting itself to CurrencyLocale.
 */
#include "markets/data/CoinCatalog.h"

#include "markets/data/CurrencyLocale.h"
#include "markets/data/CustomCoinStore.h"

#include <cmath>

namespace lumrik {

const QList<CoinInfo>& builtInCoins()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for callers. The ticker fills both the id and the symbol.
    static const QList<CoinInfo> coins = [] {
        QList<CoinInfo> list;
        for (const auto& [symbol, name] :
             std::initializer_list<std::pair<const char*, const char*>>{{"BTC", "Bitcoin"},
                                                                        {"ETH", "Ethereum"},
                                                                        {"SOL", "Solana"},
                                                                        {"XRP", "XRP"},
                                                                        {"BNB", "BNB"},
                                                                        {"DOGE", "Dogecoin"},
                                                                        {"ADA", "Cardano"},
                                                                        {"TRX", "TRON"},
                                                                        {"AVAX", "Avalanche"},
                                                                        {"LINK", "Chainlink"},
                                                                        {"DOT", "Polkadot"},
                                                                        {"POL", "Polygon"},
                                                                        {"LTC", "Litecoin"},
                                                                        {"UNI", "Uniswap"},
                                                                        {"XLM", "Stellar"}})
            list.push_back(
                {QString::fromLatin1(symbol), QString::fromLatin1(name), QString::fromLatin1(symbol)});
        return list;
    }();
    return coins;
}

std::optional<CoinInfo> coinInfo(const QString& id, const CustomCoinStore& store)
{
    for (const CoinInfo& coin : builtInCoins())
        if (coin.id == id)
            return coin;
    if (const auto custom = store.coin(id))
        return CoinInfo{custom->id, custom->name, custom->symbol};
    return std::nullopt;
}

QList<CoinInfo> allCoinIds(const CustomCoinStore& store)
{
    // This is a copy; appending to it leaves the shared built-in list unchanged.
    QList<CoinInfo> list = builtInCoins();
    for (const CustomCoin& coin : store.coins()) {
        // Only clashes with built-in ids are filtered out. Custom coins that share an id with each
        // other would all be listed.
        const bool builtIn = std::any_of(builtInCoins().cbegin(), builtInCoins().cend(),
                                         [&](const CoinInfo& known) { return known.id == coin.id; });
        if (!builtIn)
            list.push_back({coin.id, coin.name, coin.symbol});
    }
    return list;
}

QString formatPrice(const QString& currencyCode, double value)
{
    // The sign is ignored when choosing digits, so -1500 gets none, just as 1500 does. Further
    // down the scale 12.5 gets two, 0.05 gets four and 0.004 gets six.
    const double magnitude = std::abs(value);
    const int digits = magnitude >= 1000 ? 0 : magnitude >= 1 ? 2 : magnitude >= 0.01 ? 4 : 6;
    return CurrencyLocale::formatCurrency(currencyCode, value, digits);
}

} // namespace lumrik
