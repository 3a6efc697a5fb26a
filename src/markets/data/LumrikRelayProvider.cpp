/*
 * Serves prices, charts and the coin list from the relay, each from its own path under m_base.
 * Downloaded bodies go to a static decoder, which checks the version, rejects the whole body when
 * a value has the wrong type, and skips entries that are well formed but unusable. quotes answers
 * from a snapshot of all prices and refreshes it once it is too old. chart makes a request on each
 * call, while listings hands a loader to the shared cache.
 */
#include "markets/data/LumrikRelayProvider.h"

#include "markets/data/FXRateSet.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// In seconds, counted from when the snapshot was stored, not from the "asOf" time in the body.
constexpr double kSnapshotLifetime = 30;

// The body as an object whose "v" is the integer 1; nothing otherwise.
std::optional<QJsonObject> versionOne(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("v"));
    // JSON numbers are read as doubles, so 1 and 1.0 both pass, while the string "1" does not.
    if (!version.isDouble() || version.toDouble() != 1.0)
        return std::nullopt;
    return object;
}

MarketResult<QList<ChartDataPoint>> unavailableRelay()
{
    return marketFailure(MarketDataError::unavailable(0));
}
} // namespace

// m_base must stay empty for an empty origin, because isConfigured tests exactly that.
LumrikRelayProvider::LumrikRelayProvider(MarketHTTPClient& http, MarketListingCache& cache,
                                         const Clock& clock, QUrl origin)
    : m_http(http), m_cache(cache), m_clock(clock),
      m_base(origin.isEmpty() ? QUrl() : appendingPath(origin, QStringLiteral("px")))
{}

MarketResult<QHash<AssetID, MarketQuote>> LumrikRelayProvider::decodePrices(const QByteArray& body)
{
    const auto object = versionOne(body);
    if (!object)
        return marketFailure(MarketDataError::badResponse());
    const QJsonValue asOf = object->value(QLatin1String("asOf"));
    const QJsonValue prices = object->value(QLatin1String("prices"));
    // The bound keeps the conversion below in range: 1e13 seconds is 1e16 milliseconds, well under
    // the qint64 limit of about 9.2e18. Casting a double beyond that limit would be undefined
    // behaviour.
    if (!asOf.isDouble() || !prices.isObject() || std::abs(asOf.toDouble()) > 1e13)
        return marketFailure(MarketDataError::badResponse());
    // "asOf" is in seconds and may have a fraction: 1700000000.5 becomes 1700000000500 ms. All
    // quotes of the body share this one time.
    const QDateTime time =
        QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(asOf.toDouble() * 1000.0), QTimeZone::utc());
    const QJsonObject entries = prices.toObject();
    // Every entry must decode before any is used.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (!it.value().isObject())
            return marketFailure(MarketDataError::badResponse());
        const QJsonObject price = it.value().toObject();
        const QJsonValue change = price.value(QLatin1String("chg24h"));
        // "chg24h" may be missing or null, but any other value that is not a number rejects the
        // body.
        if (!price.value(QLatin1String("usd")).isDouble() ||
            (!change.isUndefined() && !change.isNull() && !change.isDouble()))
            return marketFailure(MarketDataError::badResponse());
    }
    QHash<AssetID, MarketQuote> quotes;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const QJsonObject price = it.value().toObject();
        const double usd = price.value(QLatin1String("usd")).toDouble();
        const auto asset = AssetID::fromSymbol(it.key());
        // An unknown symbol or implausible price costs only its own entry, unlike the type faults
        // above.
        if (!asset || !isPlausiblePrice(usd))
            continue;
        const QJsonValue change = price.value(QLatin1String("chg24h"));
        // A missing change is stored as 0, so callers can't tell it from a price that did not
        // move.
        quotes.insert(*asset, MarketQuote{*asset, it.key(), usd, change.isDouble() ? change.toDouble() : 0,
                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt, time,
                                          MarketProviderID::relay(), QStringLiteral("Lumrik relay"), false});
    }
    return quotes;
}

MarketResult<QList<ChartDataPoint>> LumrikRelayProvider::decodeChart(const QByteArray& body)
{
    const auto object = versionOne(body);
    if (!object)
        return marketFailure(MarketDataError::badResponse());
    const QJsonValue points = object->value(QLatin1String("points"));
    if (!points.isArray())
        return marketFailure(MarketDataError::badResponse());
    const QJsonArray rows = points.toArray();
    // Types are checked for all rows before any point is built, so one non-number anywhere rejects
    // the chart.
    for (const QJsonValue& row : rows) {
        if (!row.isArray())
            return marketFailure(MarketDataError::badResponse());
        const QJsonArray numbers = row.toArray();
        if (!std::all_of(numbers.begin(), numbers.end(), [](const QJsonValue& v) { return v.isDouble(); }))
            return marketFailure(MarketDataError::badResponse());
    }
    QList<ChartDataPoint> result;
    for (const QJsonValue& row : rows) {
        const QJsonArray numbers = row.toArray();
        // A row is time in seconds, then price; further numbers are ignored. [1700000000, 42.5]
        // gives a point, while [1700000000] is skipped. The time bound guards the cast to
        // milliseconds, as in decodePrices.
        if (numbers.size() < 2 || !isPlausiblePrice(numbers[1].toDouble()) ||
            std::abs(numbers[0].toDouble()) > 1e13)
            continue;
        ChartDataPoint point;
        point.timestamp = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(numbers[0].toDouble() * 1000.0),
                                                         QTimeZone::utc());
        point.price = numbers[1].toDouble();
        result.push_back(point);
    }
    // The order of the rows in the body is not relied on.
    sortChartPoints(result);
    return result;
}

MarketResult<QList<MarketListing>> LumrikRelayProvider::decodeAssets(const QByteArray& body)
{
    const auto object = versionOne(body);
    if (!object)
        return marketFailure(MarketDataError::badResponse());
    const QJsonValue assets = object->value(QLatin1String("assets"));
    if (!assets.isArray())
        return marketFailure(MarketDataError::badResponse());
    QList<MarketListing> listings;
    for (const QJsonValue& value : assets.toArray()) {
        if (!value.isObject())
            return marketFailure(MarketDataError::badResponse());
        const QJsonObject entry = value.toObject();
        const QJsonValue symbol = entry.value(QLatin1String("s"));
        const QJsonValue name = entry.value(QLatin1String("n"));
        if (!symbol.isString() || (!name.isUndefined() && !name.isNull() && !name.isString()))
            return marketFailure(MarketDataError::badResponse());
        const auto asset = AssetID::fromSymbol(symbol.toString());
        // Fiat currencies are left out so that they don't show up as coins.
        if (!asset || FXRateSet::knownFiatCodes().contains(asset->symbol()))
            continue;
        MarketListing listing;
        listing.asset = listing.symbol = asset->symbol();
        // A missing, null or empty name falls back to the symbol.
        listing.name = name.isString() && !name.toString().isEmpty() ? name.toString() : asset->symbol();
        listing.market = asset->symbol() + QStringLiteral("-USD");
        listings.push_back(std::move(listing));
    }
    return listings;
}

Task<MarketResult<QList<MarketQuote>>> LumrikRelayProvider::quotes(QList<AssetID> assets)
{
    // A snapshot 29.9 seconds old is still used; at 30 seconds it is fetched again.
    const bool fresh =
        m_snapshot &&
        static_cast<double>(m_snapshot->fetchedAt.msecsTo(m_clock.now())) / 1000.0 < kSnapshotLifetime;
    if (!fresh) {
        if (!isConfigured())
            co_return marketFailure(MarketDataError::unavailable(0));
        auto body = co_await fetchMarketData(appendingPath(m_base, QStringLiteral("prices")), m_http,
                                             QStringLiteral("Lumrik relay prices"));
        // A failed refresh returns the error and leaves the old snapshot in place, but does not
        // serve it.
        if (!body)
            co_return unexpected(body.error());
        auto decoded = co_await decodeMarketBody(std::move(*body), &decodePrices);
        if (!decoded)
            co_return unexpected(decoded.error());
        // Replaced only after a successful decode, and as a whole, so prices of two bodies never
        // mix.
        m_snapshot = Snapshot{std::move(*decoded), m_clock.now()};
    }
    // m_snapshot is set by now, either still fresh or just stored. Quotes follow the order of the
    // request, and assets the relay did not price are left out without an error.
    QList<MarketQuote> quotes;
    for (const AssetID& asset : assets)
        if (const auto it = m_snapshot->quotes.constFind(asset); it != m_snapshot->quotes.constEnd())
            quotes.push_back(*it);
    co_return quotes;
}

Task<MarketResult<QList<ChartDataPoint>>> LumrikRelayProvider::chart(AssetID asset, TimeRange range)
{
    // Comes before the configuration check, so these assets get chartUnavailable even when no
    // relay is set.
    if (asset.isDex())
        co_return marketFailure(MarketDataError::chartUnavailable());
    if (!isConfigured())
        co_return unavailableRelay();
    const QUrl address = appendingPath(m_base, QStringLiteral("chart/") + asset.symbol() + QLatin1Char('/') +
                                                   TimeRanges::rawValue(range));
    auto body = co_await fetchMarketData(address, m_http, QStringLiteral("Lumrik relay chart"));
    if (!body) {
        // A 404 is taken to mean that the relay has no such chart, not that the relay failed;
        // other errors pass through unchanged.
        if (body.error().kind == FetchError::Kind::Market &&
            body.error().market == MarketDataError::badRequest(404))
            co_return marketFailure(MarketDataError::chartUnavailable());
        co_return unexpected(body.error());
    }
    auto points = co_await decodeMarketBody(std::move(*body), &decodeChart);
    co_return points;
}

Task<MarketResult<QList<MarketListing>>> LumrikRelayProvider::listings()
{
    // Checked before the cache is asked, so without a relay address not even cached listings are
    // returned.
    if (!isConfigured())
        co_return marketFailure(MarketDataError::unavailable(0));
    const QUrl address = appendingPath(m_base, QStringLiteral("assets"));
    // The loader is a named value: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const MarketListingCache::Loader load = [this, address]() {
        // The address is captured by value, but the loader also uses this object, which must still
        // exist when it runs.
        return fetchListings(address, m_http, QStringLiteral("Lumrik relay assets"), &decodeAssets);
    };
    auto listings = co_await m_cache.listings(id(), m_clock.now(), load);
    co_return listings;
}

} // namespace lumrik
