#pragma once

#include "markets/data/CoinSearchResult.h"
#include "markets/stocks/StockRecords.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The ranking behind the markets search: the answers of the stock search and of the coin search become
// one short list. Exact matches of what was typed come first (the built-in coins before everything),
// over-the-counter listings never count as exact, decentralized-exchange tokens come last and only a few
// trusted ones unless the user named a chain or pasted a contract address. Pure; any thread.
namespace MarketSearch {

inline constexpr int kMaxHits = 10;
inline constexpr int kMaxDexTokens = 3;
inline constexpr double kMinDexLiquidityUSD = 100'000;
inline constexpr double kMinDexVolumeUSD = 50'000;

// One hit: a stock (ETF, index, fund) or a coin, the latter listed on exchanges or a DEX token.
struct Hit {
    std::optional<StockInfo> stock; // set for a stock
    CoinSearchResult coin;          // a coin's record (empty for a stock)
    bool isDEX = false;

    static Hit ofStock(StockInfo info);
    static Hit ofCoin(CoinSearchResult coin, bool isDEX);
    bool isStock() const { return stock.has_value(); }
    // "stock:" + the symbol as the stock search gave it; a coin's own id.
    QString id() const;
    const QString& symbol() const { return stock ? stock->symbol : coin.symbol; }
    const QString& name() const { return stock ? stock->name : coin.name; }
    bool operator==(const Hit&) const = default;
};

// The upper-case chain names that, beside other words, ask for the DEX tokens of that chain.
const QSet<QString>& chainWords();

// Whether the text (trimmed of spaces and tabs, not of line breaks) is a whole EVM ("0x" and 40
// hexadecimal digits) or base-58 (32 to 44 characters) contract address.
bool looksLikeContractAddress(const QString& query);

// At most kMaxHits hits for the query from the two answers (empty lists for a side that failed).
std::vector<Hit> merge(const QString& query, const std::vector<StockSearchResult>& stocks,
                       const QList<CoinSearchResult>& coins, const QSet<QString>& preferredCoinIds);

} // namespace MarketSearch

} // namespace lumrik
