/*
 * Ranks the stock and coin answers for one query into a single list without duplicates. The query
 * is reduced to an upper-case core, stripped of chain names, and each result goes into a bucket by
 * how well it matches; the buckets are then joined in a fixed order, best first. Tokens from
 * decentralised exchanges go a separate way: they must pass a filter unless the query names a
 * chain or is a contract address. Within a bucket the order of the incoming answers is kept.
 */
#include "markets/pages/MarketSearch.h"

#include "markets/crypto/MarketShelf.h"
#include "markets/data/AssetID.h"
#include "markets/data/CoinCatalog.h"

#include <QRegularExpression>

namespace lumrik {

namespace MarketSearch {

namespace {

// QChar::isSpace() is true for line breaks as well, so the trimming below needs this test to leave
// them in place.
bool isLineBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == u'\v' || u == u'\f' || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// The text without spaces and tabs at both ends; line breaks stay.
QString trimmedOfSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).isSpace() && !isLineBreak(text.at(begin)))
        ++begin;
    while (end > begin && text.at(end - 1).isSpace() && !isLineBreak(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// An empty exchange counts as over the counter. The result only decides whether a matching symbol
// may rank as exact.
bool isOverTheCounter(const QString& exchange)
{
    const QString upper = exchange.toUpper();
    return upper.isEmpty() || upper.contains(QLatin1String("OTC")) || upper == QLatin1String("PNK") ||
           upper == QLatin1String("OTHER OTC");
}

// The first piece of an upper-case symbol split at "." (the whole symbol when it has no piece).
QString symbolRoot(const QString& upperSymbol)
{
    // "BRK.B" gives "BRK", so a search for the root finds the share class as an exact match; "."
    // has no piece and stays ".".
    const QStringList pieces = upperSymbol.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? upperSymbol : pieces.first();
}

// The core may stand anywhere in the name but must begin the symbol. The comparison is
// case-sensitive, so the caller passes all three in upper case.
bool isClose(const QString& upperName, const QString& upperSymbol, const QString& core)
{
    return upperName.contains(core) || upperSymbol.startsWith(core);
}

// A missing figure fails like one that is too low, and an unknown isEstablished counts as false.
bool passesDexFilter(const CoinSearchResult& coin)
{
    return coin.liquidityUSD && *coin.liquidityUSD >= kMinDexLiquidityUSD && coin.volume24hUSD &&
           *coin.volume24hUSD >= kMinDexVolumeUSD && coin.isEstablished.value_or(false);
}

} // namespace

Hit Hit::ofStock(StockInfo info)
{
    Hit hit;
    hit.stock = std::move(info);
    return hit;
}

Hit Hit::ofCoin(CoinSearchResult coin, bool isDEX)
{
    Hit hit;
    hit.coin = std::move(coin);
    hit.isDEX = isDEX;
    return hit;
}

// This id also decides what is a duplicate in merge().
QString Hit::id() const
{
    return stock ? MarketShelf::stockID(stock->symbol) : coin.id;
}

// Upper case, because merge() compares them with upper-cased words of the query.
const QSet<QString>& chainWords()
{
    static const QSet<QString> words{
        QStringLiteral("SOLANA"),     QStringLiteral("SOL"),      QStringLiteral("ETHEREUM"),
        QStringLiteral("ETH"),        QStringLiteral("BASE"),     QStringLiteral("BSC"),
        QStringLiteral("BNB"),        QStringLiteral("ARBITRUM"), QStringLiteral("POLYGON"),
        QStringLiteral("AVALANCHE"),  QStringLiteral("OPTIMISM"), QStringLiteral("SUI"),
        QStringLiteral("TON"),        QStringLiteral("TRON"),     QStringLiteral("PULSECHAIN"),
        QStringLiteral("HYPERLIQUID")};
    return words;
}

bool looksLikeContractAddress(const QString& query)
{
    static const QRegularExpression evm(
        QRegularExpression::anchoredPattern(QStringLiteral("0x[0-9a-fA-F]{40}")));
    static const QRegularExpression base58(
        QRegularExpression::anchoredPattern(QStringLiteral("[1-9A-HJ-NP-Za-km-z]{32,44}")));
    const QString text = trimmedOfSpaces(query);
    // Nothing longer than an address can be one; the patterns never see a pasted page.
    if (text.size() > 44)
        return false;
    return evm.match(text).hasMatch() || base58.match(text).hasMatch();
}

std::vector<Hit> merge(const QString& query, const std::vector<StockSearchResult>& stocks,
                       const QList<CoinSearchResult>& coins, const QSet<QString>& preferredCoinIds)
{
    const QString trimmed = query.trimmed();
    QStringList words = trimmed.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const bool isAddress = looksLikeContractAddress(trimmed);

    bool chainHint = false;
    // A lone chain word is searched as it stands, since "SOL" is also a symbol. "pepe sol" has two
    // words: SOL sets the hint and the core becomes "PEPE".
    if (words.size() >= 2) {
        QStringList kept;
        for (const QString& word : std::as_const(words)) {
            if (chainWords().contains(word))
                chainHint = true;
            else
                kept.append(word);
        }
        if (chainHint)
            words = kept;
    }
    const QString core = words.join(QLatin1Char(' '));
    // Needed because every name contains an empty string, which would make each result a close
    // match. A query of several chain words and nothing else ends here.
    if (core.isEmpty())
        return {};

    std::vector<Hit> exactStocks, closeStocks, otherStocks;
    for (const StockSearchResult& result : stocks) {
        const QString symbol = result.info.symbol.toUpper();
        // A matching symbol that trades over the counter falls to the close bucket, as a symbol
        // starts with itself.
        const bool symbolMatches = symbol == core || symbolRoot(symbol) == core;
        if (symbolMatches && !isOverTheCounter(result.info.exchange))
            exactStocks.push_back(Hit::ofStock(result.info));
        else if (isClose(result.info.name.toUpper(), symbol, core))
            closeStocks.push_back(Hit::ofStock(result.info));
        else
            otherStocks.push_back(Hit::ofStock(result.info));
    }

    std::vector<Hit> preferredCoins, exactCoins, closeCoins, otherCoins;
    QList<CoinSearchResult> dexCoins;
    QSet<QString> listedSymbols;
    for (const CoinSearchResult& coin : coins) {
        const auto asset = AssetID::parse(coin.id);
        // Set aside until the loop has seen every listed coin, because the symbols to keep out are
        // known only then. An id that does not parse is treated as a listed coin.
        if (asset && asset->isDex()) {
            dexCoins.append(coin);
            continue;
        }
        const QString symbol = coin.symbol.toUpper();
        listedSymbols.insert(symbol);
        if (symbol == core && preferredCoinIds.contains(coin.id))
            preferredCoins.push_back(Hit::ofCoin(coin, false));
        else if (symbol == core)
            exactCoins.push_back(Hit::ofCoin(coin, false));
        else if (isClose(coin.name.toUpper(), symbol, core))
            closeCoins.push_back(Hit::ofCoin(coin, false));
        else
            otherCoins.push_back(Hit::ofCoin(coin, false));
    }

    std::vector<Hit> dexHits;
    // For an address the token is named exactly, so liquidity, volume and borrowed symbols are not
    // checked. Both sides are lower-cased, so the letter case of the pasted address does not
    // matter.
    if (isAddress) {
        const QString address = trimmed.toLower();
        for (const CoinSearchResult& coin : std::as_const(dexCoins))
            if (coin.id.toLower().contains(address))
                dexHits.push_back(Hit::ofCoin(coin, true));
    } else {
        // Tokens that borrow the symbol of a listed coin, a well-known coin or a matching stock stay out.
        QSet<QString> reserved = listedSymbols;
        for (const auto* bucket : {&preferredCoins, &exactStocks, &exactCoins})
            for (const Hit& hit : *bucket)
                reserved.insert(hit.symbol().toUpper());
        // The root is reserved too: an exact stock "BRK.B" keeps out tokens named "BRK.B" and
        // "BRK".
        for (const Hit& hit : exactStocks)
            reserved.insert(symbolRoot(hit.symbol().toUpper()));
        for (const CoinInfo& coin : builtInCoins())
            reserved.insert(coin.symbol.toUpper());
        for (const CoinSearchResult& coin : std::as_const(dexCoins)) {
            if (static_cast<int>(dexHits.size()) >= kMaxDexTokens)
                break;
            // A chain word in the query skips both the filter and the reserved symbols; the limit
            // on the number of tokens still holds.
            if (chainHint || (passesDexFilter(coin) && !reserved.contains(coin.symbol.toUpper())))
                dexHits.push_back(Hit::ofCoin(coin, true));
        }
    }

    // The first bucket that holds an id wins, so a duplicate keeps its best rank.
    QSet<QString> seen;
    std::vector<Hit> result;
    const auto append = [&seen, &result](const std::vector<Hit>& bucket) {
        for (const Hit& hit : bucket) {
            const QString id = hit.id();
            if (seen.contains(id))
                continue;
            seen.insert(id);
            result.push_back(hit);
        }
    };
    // Here the tokens lead the list, and the two buckets of weak matches are left out.
    if (isAddress) {
        for (const auto* bucket :
             {&dexHits, &preferredCoins, &exactStocks, &exactCoins, &closeStocks, &closeCoins})
            append(*bucket);
        if (result.size() > static_cast<size_t>(kMaxHits))
            result.resize(kMaxHits);
        return result;
    }
    for (const auto* bucket :
         {&preferredCoins, &exactStocks, &exactCoins, &closeStocks, &closeCoins, &otherStocks, &otherCoins})
        append(*bucket);
    std::vector<Hit> tokens;
    for (const Hit& hit : dexHits) {
        if (seen.contains(hit.id()))
            continue;
        seen.insert(hit.id());
        tokens.push_back(hit);
    }
    // Places are kept for the tokens before the rest is cut: with 3 tokens the others get kMaxHits
    // - 3, and the tokens still close the list. The subtraction is unsigned, so kMaxDexTokens must
    // not exceed kMaxHits.
    const size_t room = static_cast<size_t>(kMaxHits) - tokens.size();
    if (result.size() > room)
        result.resize(room);
    result.insert(result.end(), tokens.begin(), tokens.end());
    return result;
}

} // namespace MarketSearch

} // namespace lumrik
