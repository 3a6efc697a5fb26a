/*
 * Turns JSON from the DEX Screener API into price quotes and search listings. A reply body goes
 * through decodePairs into Pair values; search then filters, groups and ranks them with
 * tokenMarkets and shapes each token with listing, while quotes maps assets to tokens, fetches
 * their pairs by address and picks one pair per token with bestPairs. The selection functions are
 * static and take the time as an argument, so the one thing that changes between calls is the
 * symbol cache m_lookups, which quotes reads and fills. A failed request ends the whole call with
 * its error, not with a partial list.
 */
#include "markets/data/DexScreenerProvider.h"

#include "markets/data/MarketEndpoints.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/CNumber.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <map>

namespace lumrik {

namespace {
// A pair must trade at least this share of its liquidity in 24 hours: 500,000 of liquidity needs a
// volume of 500 or more.
constexpr double kVolumeShareOfLiquidity = 0.001;
constexpr qint64 kMinimumTrades = 24;
// The liquidity one counted trade can vouch for: 24 trades cover up to 24,000,000.
constexpr double kLiquidityPerTradeCap = 1000000;
constexpr double kResolutionMinimumLiquidity = 100000;
constexpr double kSearchMinimumLiquidity = 10000;
// In seconds, which makes seven days since the pair was created.
constexpr double kEstablishmentAge = 604800;
constexpr int kAddressesPerRequest = 30;
// In seconds, so one day; it holds for symbols that led to no token as well.
constexpr double kLookupLifetime = 86400;
// Symbols past this limit get no quote in the current call and leave no cache entry, so a later
// call can still search for them.
constexpr int kSearchesPerCall = 2;

// The address is half of the token key, so a token without one clears fields.ok. That makes
// readPair drop the whole pair, even when only the quote token lacks its address. A missing name
// or symbol just stays empty.
std::optional<DexScreenerProvider::Pair::Token> readToken(WireFields& fields, const QJsonObject& object)
{
    const auto address = fields.text(object, "address");
    if (!address) {
        fields.ok = false;
        return std::nullopt;
    }
    return DexScreenerProvider::Pair::Token{*address, fields.text(object, "name"),
                                            fields.text(object, "symbol")};
}

// Chain id, base token and base address are required. The other fields may be absent and stay
// empty, and read errors collect in r.ok.
std::optional<DexScreenerProvider::Pair> readPair(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    WireFields r;
    DexScreenerProvider::Pair pair;
    const auto chainId = r.text(object, "chainId");
    const auto base = r.object(object, "baseToken");
    // Must come before the reads below, which dereference both values.
    if (!chainId || !base || !r.ok)
        return std::nullopt;
    pair.chainId = *chainId;
    pair.dexId = r.text(object, "dexId");
    pair.pairAddress = r.text(object, "pairAddress");
    const auto baseToken = readToken(r, *base);
    if (!baseToken)
        return std::nullopt;
    pair.baseToken = *baseToken;
    if (const auto quote = r.object(object, "quoteToken"))
        pair.quoteToken = readToken(r, *quote);
    pair.priceUsd = r.text(object, "priceUsd");
    // The flag tells a missing "volume" object from one that is there without an "h24" number.
    if (const auto volume = r.object(object, "volume")) {
        pair.hasVolume = true;
        pair.volumeH24 = r.number(*volume, "h24");
    }
    if (const auto change = r.object(object, "priceChange"))
        pair.priceChangeH24 = r.number(*change, "h24");
    if (const auto liquidity = r.object(object, "liquidity")) {
        pair.hasLiquidity = true;
        pair.liquidityUsd = r.number(*liquidity, "usd");
    }
    if (const auto info = r.object(object, "info"))
        pair.imageUrl = r.text(*info, "imageUrl");
    // Without an "h24" object the count stays empty and isPlausible skips its trade tests; an
    // "h24" with neither number gives a count that adds up to zero and fails them.
    if (const auto txns = r.object(object, "txns"))
        if (const auto h24 = r.object(*txns, "h24"))
            pair.txnsH24 =
                DexScreenerProvider::Pair::Count{r.integer(*h24, "buys"), r.integer(*h24, "sells")};
    pair.pairCreatedAt = r.number(object, "pairCreatedAt");
    // One check for all reads since the first, the quote token's included.
    if (!r.ok)
        return std::nullopt;
    return pair;
}

// Bad elements drop out and the rest keep their order, so an array of nothing but bad elements is
// an empty list, not a failure.
QList<DexScreenerProvider::Pair> readPairArray(const QJsonArray& array)
{
    QList<DexScreenerProvider::Pair> pairs;
    for (const QJsonValue& element : array)
        if (auto pair = readPair(element))
            pairs.push_back(std::move(*pair));
    return pairs;
}

double orZero(const std::optional<double>& value)
{
    return value.value_or(0);
}
} // namespace

DexScreenerProvider::DexScreenerProvider(MarketHTTPClient& http, const Clock& clock, QUrl origin)
    : m_http(http), m_clock(clock), m_base(std::move(origin))
{}

// An object whose "pairs" is missing or null is a success with no pairs, which callers see as
// "nothing found". Broken JSON, or "pairs" of another type, is a bad response.
MarketResult<QList<DexScreenerProvider::Pair>> DexScreenerProvider::decodePairs(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return marketFailure(MarketDataError::badResponse());
    if (document.isArray())
        return readPairArray(document.array());
    if (document.isObject()) {
        const QJsonValue pairs = document.object().value(QLatin1String("pairs"));
        if (pairs.isUndefined() || pairs.isNull())
            return QList<Pair>{};
        if (pairs.isArray())
            return readPairArray(pairs.toArray());
    }
    return marketFailure(MarketDataError::badResponse());
}

std::optional<double> DexScreenerProvider::readPrice(const std::optional<QString>& priceUsd)
{
    return priceUsd ? parseCNumber(*priceUsd) : std::nullopt;
}

// Both overloads must build the same lower-case form, because quotes looks up pairs stored under
// this key with the key of an asset. Chain "Base" and address "0xAB" give "base:0xab".
QString DexScreenerProvider::tokenKey(const Pair& pair)
{
    return pair.chainId.toLower() + QLatin1Char(':') + pair.baseToken.address.toLower();
}

QString DexScreenerProvider::tokenKey(const AssetID& asset)
{
    return asset.chainId().toLower() + QLatin1Char(':') + asset.address().toLower();
}

// Missing volume counts as 0, so a pair with positive liquidity and no volume fails. Unknown
// liquidity fails only when a minimum is given. Example: liquidity 30,000,000 with volume 50,000
// and 25 trades passes the volume test, which asks for 30,000, but fails the last one, as 25
// trades cover only 25,000,000.
bool DexScreenerProvider::isPlausible(const Pair& pair, std::optional<double> minimumLiquidity)
{
    const double liquidity = orZero(pair.liquidityUsd);
    const double volume = orZero(pair.volumeH24);
    if (minimumLiquidity && (!pair.liquidityUsd || liquidity < *minimumLiquidity))
        return false;
    if (pair.liquidityUsd && liquidity > 0 && liquidity * kVolumeShareOfLiquidity > volume)
        return false;
    if (pair.txnsH24) {
        const qint64 trades = pair.txnsH24->buys.value_or(0) + pair.txnsH24->sells.value_or(0);
        if (trades < kMinimumTrades)
            return false;
        if (liquidity > static_cast<double>(trades) * kLiquidityPerTradeCap)
            return false;
    }
    return true;
}

// Picks the pair with the most liquidity among the plausible ones. When none is plausible it
// chooses from all of them, so a non-empty list always yields a pair; bestPairs relies on that
// when it dereferences the result.
std::optional<DexScreenerProvider::Pair> DexScreenerProvider::bestPair(const QList<Pair>& pairs)
{
    if (pairs.isEmpty())
        return std::nullopt;
    QList<Pair> candidates;
    for (const Pair& pair : pairs)
        if (isPlausible(pair, std::nullopt))
            candidates.push_back(pair);
    if (candidates.isEmpty())
        candidates = pairs;
    const Pair* best = &candidates.front();
    // The strict comparison keeps the earlier pair on a tie, and unknown liquidity ranks as 0.
    for (const Pair& pair : candidates)
        if (orZero(pair.liquidityUsd) > orZero(best->liquidityUsd))
            best = &pair;
    return *best;
}

namespace {
// Groups come out in key order, with their pairs in input order. A group is created by its first
// pair and so is never empty, which the callers depend on.
std::map<QString, QList<DexScreenerProvider::Pair>>
groupByToken(const QList<DexScreenerProvider::Pair>& pairs)
{
    std::map<QString, QList<DexScreenerProvider::Pair>> groups;
    for (const auto& pair : pairs)
        groups[DexScreenerProvider::tokenKey(pair)].push_back(pair);
    return groups;
}
} // namespace

// Pairs without a usable price go before the choice is made; otherwise an unpriced pair with more
// liquidity would win and leave its token without a quote.
QHash<QString, DexScreenerProvider::Pair> DexScreenerProvider::bestPairs(const QList<Pair>& pairs)
{
    QList<Pair> priced;
    for (const Pair& pair : pairs) {
        if (plausiblePrice(readPrice(pair.priceUsd)))
            priced.push_back(pair);
    }
    QHash<QString, Pair> best;
    for (const auto& [key, group] : groupByToken(priced))
        best.insert(key, *bestPair(group));
    return best;
}

// Each returned market holds at least one pair, the one with the highest volume first. The volume
// is the sum over the kept pairs, and one old enough pair makes the whole token established.
QList<DexScreenerProvider::TokenMarket>
DexScreenerProvider::tokenMarkets(const QList<Pair>& pairs, double minimumLiquidity, const QDateTime& now)
{
    QList<Pair> kept;
    for (const Pair& pair : pairs)
        if (isPlausible(pair, minimumLiquidity))
            kept.push_back(pair);
    // Creation times are in milliseconds, so both sides are brought to seconds. With now at
    // 605,800 s, a pair created at 1,000,000 ms is exactly 604,800 s old and counts as
    // established.
    const double nowSeconds = static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0;
    struct Ranked {
        QString key;
        TokenMarket market;
    };
    QList<Ranked> ranked;
    for (auto& [key, group] : groupByToken(kept)) {
        TokenMarket market;
        market.pairs = group;
        // A stable sort leaves equal volumes in the order received, which settles the front pair
        // that later names the token.
        std::stable_sort(market.pairs.begin(), market.pairs.end(), [](const Pair& a, const Pair& b) {
            return orZero(a.volumeH24) > orZero(b.volumeH24);
        });
        for (const Pair& pair : market.pairs) {
            market.volume24hUSD += orZero(pair.volumeH24);
            if (pair.pairCreatedAt && nowSeconds - *pair.pairCreatedAt / 1000.0 >= kEstablishmentAge)
                market.isEstablished = true;
        }
        ranked.push_back({key, std::move(market)});
    }
    // Age outranks volume: an established token with 5,000 of volume comes before a new one with
    // 900,000. The key, unique per token, decides the remaining ties, so the order does not depend
    // on the sort.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.market.isEstablished != b.market.isEstablished)
            return a.market.isEstablished;
        if (a.market.volume24hUSD != b.market.volume24hUSD)
            return a.market.volume24hUSD > b.market.volume24hUSD;
        return a.key < b.key;
    });
    QList<TokenMarket> result;
    for (Ranked& r : ranked)
        result.push_back(std::move(r.market));
    return result;
}

// The symbol must be passed in upper case, since only the pair's side is converted. The match is
// exact: a search for "ABC" may also return "ABCD", which is dropped here.
std::optional<AssetID> DexScreenerProvider::resolveSymbol(const QString& symbol, const QList<Pair>& pairs,
                                                          const QDateTime& now)
{
    QList<Pair> matching;
    for (const Pair& pair : pairs)
        if (pair.baseToken.symbol && pair.baseToken.symbol->toUpper() == symbol)
            matching.push_back(pair);
    const QList<TokenMarket> markets = tokenMarkets(matching, kResolutionMinimumLiquidity, now);
    if (markets.isEmpty())
        return std::nullopt;
    const Pair& top = markets.front().pairs.front();
    // Only the chain is lower-cased. The address keeps its letter case, which is significant on
    // chains such as Solana.
    return AssetID::parse(QStringLiteral("dex:") + top.chainId.toLower() + QLatin1Char(':') +
                          top.baseToken.address);
}

// The lookup is exact and its keys are lower-case. An unlisted id only gets a capital first
// letter, so "zksync" becomes "Zksync".
QString DexScreenerProvider::chainDisplayName(const QString& chainId)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("ethereum"), QStringLiteral("Ethereum")},
        {QStringLiteral("solana"), QStringLiteral("Solana")},
        {QStringLiteral("bsc"), QStringLiteral("BNB Chain")},
        {QStringLiteral("base"), QStringLiteral("Base")},
        {QStringLiteral("arbitrum"), QStringLiteral("Arbitrum")},
        {QStringLiteral("polygon"), QStringLiteral("Polygon")},
        {QStringLiteral("avalanche"), QStringLiteral("Avalanche")},
        {QStringLiteral("optimism"), QStringLiteral("Optimism")},
        {QStringLiteral("sui"), QStringLiteral("Sui")},
        {QStringLiteral("ton"), QStringLiteral("TON")},
        {QStringLiteral("tron"), QStringLiteral("TRON")},
        {QStringLiteral("pulsechain"), QStringLiteral("PulseChain")},
        {QStringLiteral("hyperliquid"), QStringLiteral("Hyperliquid")},
        {QStringLiteral("abstract"), QStringLiteral("Abstract")},
    };
    if (const auto it = names.constFind(chainId); it != names.constEnd())
        return *it;
    if (chainId.isEmpty())
        return chainId;
    // Upper-case the first user-perceived character (a surrogate pair counts as one).
    const qsizetype firstLength = chainId.front().isHighSurrogate() && chainId.size() > 1 ? 2 : 1;
    return chainId.left(firstLength).toUpper() + chainId.mid(firstLength);
}

// Lengths count code points, not UTF-16 units. The short form takes the prefix plus nine
// characters, so an address no longer than that is returned whole. "0x1234567890abcdef" becomes
// "0x1234…cdef".
QString DexScreenerProvider::shortAddress(const QString& address)
{
    const QList<uint> characters = address.toUcs4();
    const qsizetype prefix = address.startsWith(QLatin1String("0x")) ? 2 : 0;
    if (characters.size() <= prefix + 9)
        return address;
    const auto text = [&](qsizetype from, qsizetype count) {
        QString out;
        for (qsizetype i = from; i < from + count; ++i)
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&characters[i]), 1);
        return out;
    };
    return text(0, prefix + 4) + QChar(0x2026) + text(characters.size() - 4, 4);
}

// The front pair supplies the symbol, name and address, so the pairs should come in tokenMarkets
// order. Nothing is returned when the address does not parse as an asset.
std::optional<MarketListing> DexScreenerProvider::listing(const TokenMarket& token)
{
    if (token.pairs.isEmpty())
        return std::nullopt;
    const Pair& first = token.pairs.front();
    const auto asset = AssetID::parse(QStringLiteral("dex:") + first.chainId.toLower() + QLatin1Char(':') +
                                      first.baseToken.address);
    if (!asset)
        return std::nullopt;
    MarketListing listing;
    listing.asset = asset->description();
    listing.symbol = first.baseToken.symbol.value_or(QStringLiteral("?"));
    listing.name = first.baseToken.name.value_or(listing.symbol);
    listing.market = first.pairAddress.value_or(QString());
    // The image may come from a pair other than the front one: the first that has any.
    for (const Pair& pair : token.pairs)
        if (pair.imageUrl) {
            listing.imageURL = pair.imageUrl;
            break;
        }
    listing.detail =
        chainDisplayName(first.chainId) + QStringLiteral(" \u00B7 ") + shortAddress(first.baseToken.address);
    listing.volume24hUSD = token.volume24hUSD;
    // Liquidity is that of the largest single pair, unlike the volume, which is a sum: pairs with
    // 50,000 and 20,000 give 50,000.
    double liquidity = 0;
    for (const Pair& pair : token.pairs)
        liquidity = std::max(liquidity, orZero(pair.liquidityUsd));
    listing.liquidityUSD = liquidity;
    listing.isEstablished = token.isEstablished;
    return listing;
}

// The query is taken by value so that the coroutine owns it while suspended.
Task<MarketResult<QList<DexScreenerProvider::Pair>>> DexScreenerProvider::searchPairs(QString query)
{
    QUrl address = appendingPath(m_base, QStringLiteral("latest/dex/search"));
    // Every character outside the unreserved set is percent-encoded, so "&", "+" and "#" stay in the value.
    address.setQuery(QStringLiteral("q=") + QString::fromLatin1(QUrl::toPercentEncoding(query)),
                     QUrl::StrictMode);
    if (!address.isValid())
        co_return unexpected(FetchError::badURL());
    auto body = co_await fetchMarketData(address, m_http, QStringLiteral("DEX Screener search"));
    if (!body)
        co_return unexpected(body.error());
    auto pairs = co_await decodeMarketBody(std::move(*body), &decodePairs);
    co_return pairs;
}

Task<MarketResult<QList<MarketListing>>> DexScreenerProvider::search(QString query)
{
    auto pairs = co_await searchPairs(query);
    if (!pairs)
        co_return unexpected(pairs.error());
    QList<MarketListing> listings;
    for (const TokenMarket& token : tokenMarkets(*pairs, kSearchMinimumLiquidity, m_clock.now()))
        if (auto item = listing(token))
            listings.push_back(std::move(*item));
    co_return listings;
}

// Assets that cannot be mapped or priced are left out of the result, so callers must match quotes
// by asset, not by position.
Task<MarketResult<QList<MarketQuote>>> DexScreenerProvider::quotes(QList<AssetID> assets)
{
    // Phase 1: every requested asset to a token.
    QList<std::pair<AssetID, AssetID>> tokens;
    // Assets that already have a token; a repeated asset yields one quote.
    QSet<AssetID> mapped;
    int searches = 0;
    for (const AssetID& asset : assets) {
        if (mapped.contains(asset))
            continue;
        if (asset.isDex()) {
            mapped.insert(asset);
            tokens.push_back({asset, asset});
            continue;
        }
        const QString symbol = asset.symbol();
        const auto entry = m_lookups.constFind(symbol);
        if (entry != m_lookups.constEnd() &&
            static_cast<double>(entry->at.msecsTo(m_clock.now())) / 1000.0 < kLookupLifetime) {
            // An entry without a token is a remembered miss: the symbol is skipped without a
            // search until the entry expires.
            if (entry->token) {
                mapped.insert(asset);
                tokens.push_back({asset, *entry->token});
            }
            continue;
        }
        // Goes on instead of stopping, because later assets may be tokens already or have a cached
        // answer.
        if (searches >= kSearchesPerCall)
            continue;
        ++searches;
        // The entry iterator must not be used after this await, as another call may change
        // m_lookups in the meantime.
        auto pairs = co_await searchPairs(symbol);
        if (!pairs)
            co_return unexpected(pairs.error());
        const auto token = resolveSymbol(symbol, *pairs, m_clock.now());
        // Misses are stored too, but a failed search has already returned above and leaves no
        // entry.
        m_lookups.insert(symbol, Lookup{token, m_clock.now()});
        if (token) {
            mapped.insert(asset);
            tokens.push_back({asset, *token});
        }
    }

    // Phase 2: the best pair of every token, by chain and sorted address, 30 addresses a request.
    std::map<QString, QSet<QString>> addressesByChain;
    // The sets merge assets that share a token, so its address is requested once.
    for (const auto& [requested, token] : tokens)
        addressesByChain[token.chainId()].insert(token.address());
    QHash<QString, Pair> collected;
    for (const auto& [chain, addressSet] : addressesByChain) {
        QStringList addresses(addressSet.begin(), addressSet.end());
        // QSet has no fixed order; sorting gives the same addresses the same request path.
        std::sort(addresses.begin(), addresses.end());
        // 65 addresses on one chain make three requests, of 30, 30 and 5.
        for (qsizetype first = 0; first < addresses.size(); first += kAddressesPerRequest) {
            const QString path = QStringLiteral("tokens/v1/") + chain + QLatin1Char('/') +
                                 addresses.mid(first, kAddressesPerRequest).join(QLatin1Char(','));
            auto body = co_await fetchMarketData(appendingPath(m_base, path), m_http,
                                                 QStringLiteral("DEX Screener prices"));
            if (!body)
                co_return unexpected(body.error());
            auto pairs = co_await decodeMarketBody(std::move(*body), &decodePairs);
            if (!pairs)
                co_return unexpected(pairs.error());
            const QHash<QString, Pair> best = bestPairs(*pairs);
            // If a later batch returns a token again, the pair collected first stays.
            for (auto it = best.constBegin(); it != best.constEnd(); ++it)
                if (!collected.contains(it.key()))
                    collected.insert(it.key(), it.value());
        }
    }

    // Phase 3: the quotes.
    const QDateTime time = m_clock.now();
    QList<MarketQuote> quotes;
    for (const auto& [requested, token] : tokens) {
        // The key ignores letter case, so an address the API spells differently still matches.
        const auto it = collected.constFind(tokenKey(token));
        if (it == collected.constEnd())
            continue;
        const auto price = plausiblePrice(readPrice(it->priceUsd));
        if (!price)
            continue;
        // A listed asset keeps the symbol it was asked for, whatever the token calls itself.
        const QString symbol =
            requested.isListed() ? requested.symbol() : it->baseToken.symbol.value_or(QStringLiteral("?"));
        // A missing 24-hour change becomes 0, while missing volume and image stay empty.
        quotes.push_back(MarketQuote{requested, symbol, *price, it->priceChangeH24.value_or(0), std::nullopt,
                                     std::nullopt, it->volumeH24, it->imageUrl, time, id(),
                                     QStringLiteral("DEX Screener"), false});
    }
    co_return quotes;
}

} // namespace lumrik
