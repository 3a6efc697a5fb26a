#include "markets/data/MarketDataRouter.h"

#include "markets/data/CoinbaseProvider.h"
#include "markets/data/DexScreenerProvider.h"
#include "markets/data/FXRateService.h"
#include "markets/data/KrakenProvider.h"
#include "markets/data/LumrikRelayProvider.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <QCoreApplication>
#include <QSet>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
const QDateTime& distantPast()
{
    static const QDateTime date(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc());
    return date;
}

QString chartKey(const AssetID& asset, TimeRange range)
{
    return asset.description() + QLatin1Char('-') + TimeRanges::rawValue(range);
}

QList<ChartDataPoint> repriced(const QList<ChartDataPoint>& points,
                               const std::function<double(double)>& price)
{
    QList<ChartDataPoint> result;
    result.reserve(points.size());
    for (const ChartDataPoint& point : points) {
        ChartDataPoint copy;
        copy.timestamp = point.timestamp;
        copy.price = price(point.price);
        result.push_back(copy);
    }
    return result;
}

const AssetID& bitcoin()
{
    static const AssetID btc = *AssetID::fromSymbol(QStringLiteral("BTC"));
    return btc;
}
} // namespace

MarketDataRouter::MarketDataRouter(MarketDataPolicy policy, Providers providers, FXRateSource& fx,
                                   const Clock& clock, std::function<double()> random,
                                   std::function<void(const MarketProviderID&)> onSourceFailure)
    : m_policy(std::move(policy)), m_owned(std::move(providers)), m_fx(fx), m_clock(clock),
      m_random(std::move(random)), m_onSourceFailure(std::move(onSourceFailure))
{
    for (const auto& provider : m_owned)
        m_providers.insert(provider->id(), provider.get());
}

MarketDataRouter::~MarketDataRouter() = default;

QtMarketHTTPClient::Options MarketDataRouter::sessionOptions()
{
    QtMarketHTTPClient::Options options;
    const MarketEndpoints endpoints = MarketEndpoints::fromEnvironment();
    options.maxBodyBytesByHost.insert(endpoints.dexScreener.host(), 2 * 1024 * 1024);
    return options;
}

MarketDataRouter::Providers makeDefaultProviders(MarketHTTPClient& http, MarketListingCache& cache,
                                                 const Clock& clock, Scheduler& scheduler)
{
    const MarketEndpoints endpoints = MarketEndpoints::fromEnvironment();
    MarketDataRouter::Providers providers;
    providers.push_back(std::make_unique<CoinbaseProvider>(http, cache, clock, endpoints.coinbase));
    providers.push_back(
        std::make_unique<KrakenProvider>(http, cache, clock, scheduler, endpoints.kraken, 1.0));
    providers.push_back(std::make_unique<DexScreenerProvider>(http, clock, endpoints.dexScreener));
    if (!endpoints.relay.isEmpty())
        providers.push_back(std::make_unique<LumrikRelayProvider>(http, cache, clock, endpoints.relay));
    return providers;
}

QString MarketDataRouter::failureLabel(const MarketProviderID& id)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("lumrikRelay"), QStringLiteral("crypto-relay")},
        {QStringLiteral("coinbase"), QStringLiteral("crypto-coinbase")},
        {QStringLiteral("kraken"), QStringLiteral("crypto-kraken")},
        {QStringLiteral("dexscreener"), QStringLiteral("crypto-dexscreener")}};
    return labels.value(id.rawValue);
}

double MarketDataRouter::secondsSince(const QDateTime& date) const
{
    return static_cast<double>(date.msecsTo(m_clock.now())) / 1000.0;
}

void MarketDataRouter::updatePolicy(const MarketDataPolicy& policy)
{
    if (policy == m_policy)
        return;
    m_policy = policy;
    qCInfo(log::crypto).noquote()
        << QStringLiteral("Market data policy updated: %1").arg(m_policy.orderDescription());
}

QList<MarketDataProvider*> MarketDataRouter::orderedProviders() const
{
    QList<MarketDataProvider*> ordered;
    for (const MarketProviderID& id : m_policy.providerOrder)
        if (MarketDataProvider* p = m_providers.value(id))
            ordered.push_back(p);
    return ordered;
}

MarketDataProvider* MarketDataRouter::backupRelay() const
{
    if (m_policy.providerOrder.contains(MarketProviderID::relay()))
        return nullptr;
    return m_providers.value(MarketProviderID::relay());
}

MarketDataProvider* MarketDataRouter::provider(const MarketProviderID& id) const
{
    return m_providers.value(id);
}

std::optional<MarketDataRouter::Health> MarketDataRouter::health(const MarketProviderID& id) const
{
    const auto it = m_health.constFind(id);
    if (it == m_health.constEnd())
        return std::nullopt;
    return *it;
}

bool MarketDataRouter::isAvailable(const MarketProviderID& id) const
{
    const auto it = m_health.constFind(id);
    const QDateTime until =
        (it != m_health.constEnd() && it->blockedUntil) ? *it->blockedUntil : distantPast();
    return until <= m_clock.now();
}

void MarketDataRouter::recordProviderFailure(const MarketProviderID& id, const FetchError& error)
{
    Health health = m_health.value(id);
    health.failures += 1;
    double input = 0;
    health.lastFailureWasRateLimit = error.is(MarketDataError::Kind::RateLimited);
    if (health.lastFailureWasRateLimit)
        input = error.market.retryAfter;
    const double jitter = m_random ? m_random() : 1.0;
    const double floor = (std::isnan(input) || input < 0) ? 0 : std::min(input, 3600.0);
    const double base = std::isnan(m_policy.backoffBase) ? 0 : std::max(m_policy.backoffBase, 0.0);
    const double step = base * std::pow(2.0, static_cast<double>(std::min<qint64>(health.failures, 31) - 1));
    const double capped = step < 900 ? step : 900;
    const double clampedJitter = std::isnan(jitter) ? 0 : std::clamp(jitter, 0.0, 1.0);
    const double jittered = (0.5 + 0.5 * clampedJitter) * capped;
    const double delay = jittered > floor ? jittered : floor;
    health.blockedUntil = m_clock.now().addMSecs(static_cast<qint64>(delay * 1000.0));
    m_health.insert(id, health);
    const QString detail =
        error.kind == FetchError::Kind::Market ? error.market.description() : errorSummary(error);
    qCCritical(log::crypto).noquote()
        << QStringLiteral("%1 failed (%2 %3); skipped for %4 s")
               .arg(id.rawValue, log::escaped(errorSummary(error)), log::priv(detail))
               .arg(static_cast<qint64>(delay));
    if (health.failures >= 2 &&
        !(error.is(MarketDataError::Kind::Blocked) && id != MarketProviderID::relay()) && m_onSourceFailure)
        m_onSourceFailure(id);
}

bool MarketDataRouter::hasRecentMark(const MarketProviderID& id, const AssetID& asset) const
{
    const auto marks = m_missing.constFind(id);
    if (marks == m_missing.constEnd())
        return false;
    const auto mark = marks->constFind(asset);
    return mark != marks->constEnd() && secondsSince(*mark) < m_policy.missingAssetLifetime;
}

bool MarketDataRouter::isMissingEverywhere(const AssetID& asset,
                                           const QList<MarketDataProvider*>& providers) const
{
    return std::all_of(providers.begin(), providers.end(),
                       [&](MarketDataProvider* p) { return hasRecentMark(p->id(), asset); });
}

QList<AssetID> MarketDataRouter::uniqued(const QList<AssetID>& assets)
{
    QList<AssetID> result;
    QSet<AssetID> seen;
    for (const AssetID& asset : assets)
        if (!seen.contains(asset)) {
            seen.insert(asset);
            result.push_back(asset);
        }
    return result;
}

// ---- quotes ----

Task<MarketResult<QHash<AssetID, MarketQuote>>> MarketDataRouter::fetchQuotes(QList<AssetID> assets)
{
    QList<AssetID> remaining = uniqued(assets);
    QHash<AssetID, MarketQuote> result;
    QSet<AssetID> unavailable;
    std::optional<FetchError> remembered;
    const auto accept = [&](const QList<MarketQuote>& quotes, const QList<AssetID>& eligible,
                            const MarketProviderID& by) {
        const QSet<AssetID> asked(eligible.begin(), eligible.end());
        for (const MarketQuote& quote : quotes) {
            if (!asked.contains(quote.asset) || result.contains(quote.asset))
                continue;
            result.insert(quote.asset, quote);
            m_servedBy.insert(quote.asset, by);
            m_lastQuotes.insert(quote.asset, quote);
        }
    };
    const auto dropServed = [&] {
        remaining.removeIf([&](const AssetID& asset) { return result.contains(asset); });
    };

    for (MarketDataProvider* provider : orderedProviders()) {
        if (remaining.isEmpty())
            break;
        const MarketProviderID id = provider->id();
        QList<AssetID> eligible;
        for (const AssetID& asset : remaining) {
            const std::optional<bool> support = provider->supports(asset);
            if (support == false || hasRecentMark(id, asset))
                continue;
            if (support == true) {
                eligible.push_back(asset);
                continue;
            }
            QList<MarketDataProvider*> others;
            for (MarketDataProvider* other : orderedProviders())
                if (other->id() != id && other->supports(asset) == true)
                    others.push_back(other);
            if (isMissingEverywhere(asset, others))
                eligible.push_back(asset);
        }
        if (eligible.isEmpty())
            continue;
        if (!isAvailable(id)) {
            unavailable.unite(QSet<AssetID>(eligible.begin(), eligible.end()));
            continue;
        }
        MarketResult<QList<MarketQuote>> answer = co_await provider->quotes(eligible);
        if (!answer) {
            const FetchError error = answer.error();
            if (isCancellationError(error))
                co_return unexpected(error);
            if (isOfflineError(error) && id != MarketProviderID::relay()) {
                unavailable.unite(QSet<AssetID>(remaining.begin(), remaining.end()));
                remembered = error;
                break;
            }
            if (!isOfflineError(error))
                recordProviderFailure(id, error);
            unavailable.unite(QSet<AssetID>(eligible.begin(), eligible.end()));
            continue;
        }
        m_health.insert(id, Health{});
        accept(*answer, eligible, id);
        for (const AssetID& asset : eligible)
            if (!result.contains(asset))
                m_missing[id].insert(asset, m_clock.now());
        dropServed();
    }

    if (MarketDataProvider* relay = backupRelay(); relay && isAvailable(relay->id())) {
        QList<AssetID> wanted;
        for (const AssetID& asset : remaining)
            if (unavailable.contains(asset) && relay->supports(asset) == true)
                wanted.push_back(asset);
        if (!wanted.isEmpty()) {
            MarketResult<QList<MarketQuote>> answer = co_await relay->quotes(wanted);
            if (answer) {
                m_health.insert(relay->id(), Health{});
                accept(*answer, wanted, relay->id());
                dropServed();
            } else if (isCancellationError(answer.error())) {
                co_return unexpected(answer.error());
            } else if (!isOfflineError(answer.error())) {
                recordProviderFailure(relay->id(), answer.error());
            }
        }
    }

    for (const AssetID& asset : remaining) {
        if (!unavailable.contains(asset))
            continue;
        const auto last = m_lastQuotes.constFind(asset);
        if (last != m_lastQuotes.constEnd() && secondsSince(last->timestamp) < m_policy.staleQuoteLifetime) {
            MarketQuote stale = *last;
            stale.isStale = true;
            result.insert(asset, stale);
        }
    }

    if (!result.isEmpty() || unavailable.isEmpty())
        co_return result;
    if (remembered)
        co_return unexpected(*remembered);
    std::optional<double> soonest;
    bool allRateLimited = true;
    bool anyBlocked = false;
    for (MarketDataProvider* provider : orderedProviders()) {
        const auto it = m_health.constFind(provider->id());
        if (it == m_health.constEnd())
            continue;
        const QDateTime until = it->blockedUntil.value_or(distantPast());
        if (until <= m_clock.now())
            continue;
        anyBlocked = true;
        allRateLimited = allRateLimited && it->lastFailureWasRateLimit;
        const double wait = static_cast<double>(m_clock.now().msecsTo(until)) / 1000.0;
        soonest = soonest ? std::min(*soonest, wait) : wait;
    }
    if (anyBlocked && allRateLimited)
        co_return marketFailure(MarketDataError::rateLimited(std::max(0.0, soonest.value_or(0))));
    co_return marketFailure(MarketDataError::unavailable(0));
}

std::optional<CryptoPrice> MarketDataRouter::makeCryptoPrice(const AssetID& asset,
                                                             const QHash<AssetID, MarketQuote>& quotes,
                                                             const QString& currency,
                                                             const std::optional<FXRateSet>& rates)
{
    const auto found = quotes.constFind(asset);
    if (found == quotes.constEnd())
        return std::nullopt;
    const MarketQuote& quote = *found;
    CryptoPrice price;
    price.coinId = asset.description();
    price.symbol = quote.symbol;
    price.image = quote.imageURL;
    price.quoteCurrency = currency;
    price.usdPrice = quote.priceUSD;
    price.source = quote.source;
    price.asOf = quote.timestamp;
    price.isStale = quote.isStale;
    double multiplier = 1;
    bool withRange = true;
    if (currency == QLatin1String("USD")) {
        price.change = quote.change24h;
    } else if (currency == QLatin1String("BTC")) {
        const auto btc = quotes.constFind(bitcoin());
        if (btc == quotes.constEnd() || !(btc->priceUSD > 0))
            return std::nullopt;
        multiplier = 1.0 / btc->priceUSD;
        const double btcFactor = 1 + btc->change24h / 100;
        price.change = btcFactor > 0 ? ((1 + quote.change24h / 100) / btcFactor - 1) * 100 : 0;
        withRange = false;
        if (btc->timestamp < quote.timestamp)
            price.asOf = btc->timestamp;
        price.isStale = quote.isStale || btc->isStale;
    } else {
        const std::optional<double> rate = rates ? rates->rate(currency) : std::nullopt;
        if (!rate)
            return std::nullopt;
        multiplier = *rate;
        price.change = quote.change24h;
        price.isApproximate = rates->isApproximateFor(currency);
    }
    price.price = quote.priceUSD * multiplier;
    if (quote.volume24hUSD)
        price.volume24h = *quote.volume24hUSD * multiplier;
    if (withRange && quote.high24hUSD)
        price.high24h = *quote.high24hUSD * multiplier;
    if (withRange && quote.low24hUSD)
        price.low24h = *quote.low24hUSD * multiplier;
    return price;
}

Task<MarketResult<QList<CryptoPrice>>> MarketDataRouter::prices(QStringList coinIds, QString currency)
{
    const QString code = currency.toUpper();
    QList<AssetID> parsed;
    for (const QString& id : coinIds)
        if (const auto asset = AssetID::parse(id))
            parsed.push_back(*asset);
    const QList<AssetID> assets = uniqued(parsed);
    if (assets.isEmpty())
        co_return QList<CryptoPrice>{};
    QList<AssetID> request = assets;
    if (code == QLatin1String("BTC") && !assets.contains(bitcoin()))
        request.push_back(bitcoin());
    auto quotes = co_await fetchQuotes(request);
    if (!quotes)
        co_return unexpected(quotes.error());
    std::optional<FXRateSet> rates;
    if (code != QLatin1String("USD") && code != QLatin1String("BTC"))
        rates = co_await m_fx.currentRates();
    QList<CryptoPrice> result;
    for (const AssetID& asset : assets)
        if (auto price = makeCryptoPrice(asset, *quotes, code, rates))
            result.push_back(std::move(*price));
    if (result.isEmpty() && !quotes->isEmpty())
        co_return marketFailure(MarketDataError::unavailable(0));
    co_return result;
}

Task<std::optional<double>> MarketDataRouter::quote(AssetID asset)
{
    if (asset.isDex())
        co_return std::nullopt;
    const auto served = m_servedBy.constFind(asset);
    if (served == m_servedBy.constEnd())
        co_return std::nullopt;
    const MarketProviderID lastId = *served;
    MarketDataProvider* candidate = nullptr;
    for (MarketDataProvider* provider : orderedProviders())
        if (provider->id() != lastId && provider->supports(asset) == true &&
            !hasRecentMark(provider->id(), asset) && isAvailable(provider->id())) {
            candidate = provider;
            break;
        }
    if (!candidate)
        co_return std::nullopt;
    const MarketProviderID id = candidate->id();
    QList<AssetID> single; // (no braced list: g++ 12 mis-compiles one inside a coroutine)
    single.push_back(asset);
    auto answer = co_await candidate->quotes(single);
    if (!answer) {
        if (!isCancellationError(answer.error()) && !isOfflineError(answer.error()))
            recordProviderFailure(id, answer.error());
        co_return std::nullopt;
    }
    for (const MarketQuote& quote : *answer)
        if (quote.asset.isListed() && quote.asset.symbol() == asset.symbol()) {
            m_health.insert(id, Health{});
            co_return quote.priceUSD > 0 ? std::optional<double>(quote.priceUSD) : std::nullopt;
        }
    m_missing[id].insert(asset, m_clock.now());
    co_return std::nullopt;
}

// ---- charts ----

QList<ChartDataPoint> MarketDataRouter::chartInBitcoin(const QList<ChartDataPoint>& coin,
                                                       const QList<ChartDataPoint>& bitcoin)
{
    QList<ChartDataPoint> result;
    if (coin.isEmpty() || bitcoin.isEmpty())
        return result;
    const auto distance = [](const ChartDataPoint& a, const ChartDataPoint& b) {
        return std::abs(a.timestamp.msecsTo(b.timestamp));
    };
    qsizetype j = 0;
    for (const ChartDataPoint& point : coin) {
        while (j + 1 < bitcoin.size() && distance(bitcoin[j + 1], point) <= distance(bitcoin[j], point))
            ++j;
        if (bitcoin[j].price > 0) {
            ChartDataPoint ratio;
            ratio.timestamp = point.timestamp;
            ratio.price = point.price / bitcoin[j].price;
            result.push_back(ratio);
        }
    }
    return result;
}

void MarketDataRouter::storeChart(const QList<ChartDataPoint>& points, const QString& key)
{
    m_charts.removeIf([&](const auto& entry) {
        return !(secondsSince(entry.value().fetchedAt) < m_policy.chartCacheLifetime);
    });
    m_charts.insert(key, CachedChart{points, m_clock.now()});
}

Task<MarketResult<QList<ChartDataPoint>>> MarketDataRouter::cachedChart(AssetID asset, TimeRange range)
{
    const QString key = chartKey(asset, range);
    if (const auto it = m_charts.constFind(key);
        it != m_charts.constEnd() && secondsSince(it->fetchedAt) < m_policy.chartCacheLifetime)
        co_return it->points;

    QList<MarketDataProvider*> candidates;
    for (MarketDataProvider* provider : orderedProviders())
        if (provider->supportsCharts() && provider->supports(asset) == true &&
            !hasRecentMark(provider->id(), asset))
            candidates.push_back(provider);
    if (const auto served = m_servedBy.constFind(asset); served != m_servedBy.constEnd()) {
        const auto it = std::find_if(candidates.begin(), candidates.end(),
                                     [&](MarketDataProvider* p) { return p->id() == *served; });
        if (it != candidates.end()) {
            MarketDataProvider* first = *it;
            candidates.erase(it);
            candidates.prepend(first);
        }
    }

    FetchError lastError = FetchError::from(MarketDataError::chartUnavailable());
    bool someUnusable = false;
    for (MarketDataProvider* provider : candidates) {
        const MarketProviderID id = provider->id();
        if (!isAvailable(id)) {
            someUnusable = true;
            continue;
        }
        auto answer = co_await provider->chart(asset, range);
        if (answer) {
            if (answer->size() >= 2) {
                storeChart(*answer, key);
                co_return *answer;
            }
            continue;
        }
        const FetchError error = answer.error();
        if (error.is(MarketDataError::Kind::ChartUnavailable))
            continue;
        if (isCancellationError(error))
            co_return unexpected(error);
        if (isOfflineError(error)) {
            lastError = error;
            someUnusable = true;
            if (id == MarketProviderID::relay())
                continue;
            break;
        }
        recordProviderFailure(id, error);
        lastError = error;
        someUnusable = true;
    }
    if (!someUnusable)
        co_return unexpected(lastError);

    MarketDataProvider* relay = m_policy.providerOrder.contains(MarketProviderID::relay())
                                    ? nullptr
                                    : m_providers.value(MarketProviderID::relay());
    if (relay && isAvailable(relay->id()) && relay->supports(asset) == true) {
        auto answer = co_await relay->chart(asset, range);
        if (answer) {
            m_health.insert(relay->id(), Health{});
            if (answer->size() >= 2) {
                storeChart(*answer, key);
                co_return *answer;
            }
        } else if (isCancellationError(answer.error())) {
            co_return unexpected(answer.error());
        } else if (!isOfflineError(answer.error()) &&
                   !answer.error().is(MarketDataError::Kind::ChartUnavailable)) {
            recordProviderFailure(relay->id(), answer.error());
        }
    }
    if (lastError.is(MarketDataError::Kind::ChartUnavailable))
        co_return marketFailure(MarketDataError::unavailable(0));
    co_return unexpected(lastError);
}

Task<MarketResult<QList<ChartDataPoint>>> MarketDataRouter::chart(QString coinId, TimeRange range,
                                                                  QString currency)
{
    const auto asset = AssetID::parse(coinId);
    if (!asset)
        co_return marketFailure(MarketDataError::chartUnavailable());
    auto usd = co_await cachedChart(*asset, range);
    if (!usd)
        co_return unexpected(usd.error());
    const QString code = currency.toUpper();
    if (code == QLatin1String("USD"))
        co_return *usd;
    if (code == QLatin1String("BTC")) {
        if (asset->isListed() && asset->symbol() == QLatin1String("BTC"))
            co_return repriced(*usd, [](double) { return 1.0; });
        auto btc = co_await cachedChart(bitcoin(), range);
        if (!btc)
            co_return unexpected(btc.error());
        co_return chartInBitcoin(*usd, *btc);
    }
    const FXRateSet rates = co_await m_fx.currentRates();
    const auto rate = rates.rate(code);
    if (!rate)
        co_return marketFailure(MarketDataError::chartUnavailable());
    const double multiplier = *rate;
    co_return repriced(*usd, [multiplier](double price) { return price * multiplier; });
}

// ---- search ----

QList<MarketListing> MarketDataRouter::rankListings(const QList<MarketListing>& listings,
                                                    const QString& query)
{
    const QString q = query.toUpper();
    struct Match {
        int rank;
        const MarketListing* listing;
    };
    QList<Match> matches;
    for (const MarketListing& listing : listings) {
        const QString s = listing.symbol.toUpper();
        const QString n = listing.name.toUpper();
        int rank = -1;
        if (s == q)
            rank = 0;
        else if (n == q)
            rank = 1;
        else if (s.startsWith(q))
            rank = 2;
        else if (n.startsWith(q))
            rank = 3;
        else if (n.contains(q) || s.contains(q))
            rank = 4;
        if (rank >= 0)
            matches.push_back({rank, &listing});
    }
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        const qsizetype lengthA = a.listing->symbol.toUcs4().size();
        const qsizetype lengthB = b.listing->symbol.toUcs4().size();
        if (lengthA != lengthB)
            return lengthA < lengthB;
        return a.listing->symbol < b.listing->symbol;
    });
    QList<MarketListing> result;
    for (const Match& match : matches)
        result.push_back(*match.listing);
    return result;
}

Task<MarketResult<QList<CoinSearchResult>>> MarketDataRouter::search(QString query)
{
    const QString trimmed = query.trimmed();
    if (trimmed.size() < 2)
        co_return QList<CoinSearchResult>{};
    QSet<QString> seen;
    QList<MarketListing> gathered;
    std::optional<FetchError> listingError;
    const auto merge = [&](const QList<MarketListing>& listings) {
        for (const MarketListing& listing : listings)
            if (!seen.contains(listing.asset)) {
                seen.insert(listing.asset);
                gathered.push_back(listing);
            }
    };
    for (MarketDataProvider* provider : orderedProviders()) {
        const bool isRelay = provider->id() == MarketProviderID::relay();
        auto listings = co_await provider->listings();
        if (listings) {
            merge(*listings);
            if (isRelay)
                break;
            continue;
        }
        if (isCancellationError(listings.error()))
            co_return unexpected(listings.error());
        if (!isRelay)
            listingError = listings.error();
    }
    if (listingError) {
        if (MarketDataProvider* relay = backupRelay()) {
            auto listings = co_await relay->listings();
            if (listings) {
                merge(*listings);
                listingError.reset();
            } else if (isCancellationError(listings.error())) {
                co_return unexpected(listings.error());
            }
        }
    }
    QList<MarketListing> hits = rankListings(gathered, trimmed);
    const int limit = std::max(0, m_policy.maxSearchResults);
    if (hits.size() < limit) {
        QSet<QString> symbols;
        for (const MarketListing& listing : gathered)
            symbols.insert(listing.symbol.toUpper());
        for (MarketDataProvider* provider : orderedProviders()) {
            if (!isAvailable(provider->id()))
                continue;
            auto found = co_await provider->search(trimmed);
            if (!found) {
                const FetchError error = found.error();
                if (isCancellationError(error))
                    co_return unexpected(error);
                if (error.is(MarketDataError::Kind::RateLimited))
                    recordProviderFailure(provider->id(), error);
                if (hits.isEmpty())
                    co_return unexpected(error);
                continue;
            }
            for (const MarketListing& listing : *found) {
                if (symbols.contains(listing.symbol.toUpper()) || seen.contains(listing.asset))
                    continue;
                seen.insert(listing.asset);
                hits.push_back(listing);
            }
        }
    }
    if (hits.isEmpty() && listingError)
        co_return unexpected(*listingError);
    QList<CoinSearchResult> results;
    for (const MarketListing& listing : hits.mid(0, limit))
        results.push_back(CoinSearchResult{listing.asset, listing.name, listing.symbol, listing.detail,
                                           listing.imageURL, listing.volume24hUSD, listing.liquidityUSD,
                                           listing.isEstablished});
    co_return results;
}

} // namespace lumrik
