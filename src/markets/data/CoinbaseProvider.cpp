/*
 * Fetches prices, candles and the list of tradable products from Coinbase's public market
 * endpoints and turns the JSON into the program's own records. Each request follows the same path:
 * build the address, fetch the body, then hand it to a static decoder that needs no provider
 * object. The decoders fail on a body of the wrong shape but merely skip single entries with
 * unusable values. Prices are asked for in batches and charts in time windows, and the first
 * failed request or decode ends the whole call with an error.
 */
#include "markets/data/CoinbaseProvider.h"

#include "markets/data/FXRateSet.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUrlQuery>

#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// The most product ids put into one price request; 120 symbols go out as 50, 50 and 20.
constexpr int kBatchSize = 50;

struct Product {
    QString productId;
    std::optional<QString> price, change, volume, high, low, baseId, quoteId, baseName, status;
    std::optional<bool> tradingDisabled;
};

// Every field is a string (or a boolean for trading_disabled); any other type spoils the whole body.
std::optional<QList<Product>> readProducts(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonValue products = document.object().value(QLatin1String("products"));
    if (!products.isArray())
        return std::nullopt;
    QList<Product> result;
    for (const QJsonValue& value : products.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        Product product;
        // The product id is mandatory and checked on its own, while the fields read below may be
        // absent.
        const QJsonValue id = object.value(QLatin1String("product_id"));
        if (!id.isString())
            return std::nullopt;
        product.productId = id.toString();
        // A fresh reader for each product; its ok flag is tested once, after the last field has
        // been read.
        WireFields fields;
        product.price = fields.text(object, "price");
        product.change = fields.text(object, "price_percentage_change_24h");
        product.volume = fields.text(object, "approximate_quote_24h_volume");
        product.high = fields.text(object, "high_24h");
        product.low = fields.text(object, "low_24h");
        product.baseId = fields.text(object, "base_currency_id");
        product.quoteId = fields.text(object, "quote_currency_id");
        product.baseName = fields.text(object, "base_name");
        product.status = fields.text(object, "status");
        product.tradingDisabled = fields.boolean(object, "trading_disabled");
        if (!fields.ok)
            return std::nullopt;
        result.push_back(std::move(product));
    }
    return result;
}

// A missing quote currency or status compares unequal and rejects the product, whereas a missing
// trading_disabled counts as not disabled. The last condition lets callers dereference baseId
// without another check.
bool isTradableUSD(const Product& product)
{
    return product.quoteId == QStringLiteral("USD") && product.status == QStringLiteral("online") &&
           !product.tradingDisabled.value_or(false) && product.baseId.has_value();
}

// How far back a range reaches, the candle size, and how much time one request covers, with both
// times in seconds. Each length equals 300 candles of its size: 18000 / 60 for one minute,
// 25920000 / 86400 for one day. Changing a granularity therefore means changing its length too.
struct RangeWindows {
    qint64 span;
    const char* granularity;
    qint64 length;
};

RangeWindows windowsFor(TimeRange range)
{
    switch (range) {
    case TimeRange::OneHour:
        return {3600, "ONE_MINUTE", 18000};
    case TimeRange::OneDay:
        return {86400, "FIFTEEN_MINUTE", 270000};
    case TimeRange::OneWeek:
        return {604800, "ONE_HOUR", 1080000};
    case TimeRange::OneMonth:
        return {2592000, "SIX_HOUR", 6480000};
    case TimeRange::ThreeMonths:
        return {7776000, "ONE_DAY", 25920000};
    case TimeRange::SixMonths:
        return {15724800, "ONE_DAY", 25920000};
    case TimeRange::OneYear:
        return {31536000, "ONE_DAY", 25920000};
    case TimeRange::All:
        // 7300 days, or twenty years of 365 days, stands in for the whole history; chart() stops
        // asking once a window comes back empty.
        return {630720000, "ONE_DAY", 25920000};
    }
    // Reached only by a value outside the enum, which is treated like one hour.
    return {3600, "ONE_MINUTE", 18000};
}
} // namespace

// The HTTP client, cache and clock are held by reference, so they must outlive the provider.
CoinbaseProvider::CoinbaseProvider(MarketHTTPClient& http, MarketListingCache& cache, const Clock& clock,
                                   QUrl origin)
    : m_http(http), m_cache(cache), m_clock(clock),
      m_base(appendingPath(origin, QStringLiteral("api/v3/brokerage/market")))
{}

QUrl CoinbaseProvider::url(const QString& path) const
{
    return appendingPath(m_base, path);
}

// The caller supplies the time, and every quote of the body carries the same one.
MarketResult<QList<MarketQuote>> CoinbaseProvider::decodeQuotes(const QByteArray& body, const QDateTime& time)
{
    const auto products = readProducts(body);
    if (!products)
        return marketFailure(MarketDataError::badResponse());
    QList<MarketQuote> quotes;
    for (const Product& product : *products) {
        if (!isTradableUSD(product))
            continue;
        const auto asset = AssetID::fromSymbol(*product.baseId);
        const auto price = plausiblePrice(finiteNumber(product.price));
        // A product without a usable symbol or price is skipped. The other numbers are optional: a
        // missing change becomes 0, while high, low and volume stay empty.
        if (!asset || !price)
            continue;
        MarketQuote quote{*asset,
                          asset->symbol(),
                          *price,
                          finiteNumber(product.change).value_or(0),
                          plausiblePrice(finiteNumber(product.high)),
                          plausiblePrice(finiteNumber(product.low)),
                          finiteNumber(product.volume),
                          std::nullopt,
                          time,
                          MarketProviderID::coinbase(),
                          QStringLiteral("Coinbase"),
                          false};
        quotes.push_back(std::move(quote));
    }
    return quotes;
}

MarketResult<QList<MarketListing>> CoinbaseProvider::decodeListings(const QByteArray& body)
{
    const auto products = readProducts(body);
    if (!products)
        return marketFailure(MarketDataError::badResponse());
    QList<MarketListing> listings;
    for (const Product& product : *products) {
        if (!isTradableUSD(product))
            continue;
        const auto asset = AssetID::fromSymbol(*product.baseId);
        // Currencies traded against the dollar also pass the USD test, so they are filtered out
        // here to leave crypto assets only.
        if (!asset || FXRateSet::knownFiatCodes().contains(asset->symbol()))
            continue;
        MarketListing listing;
        listing.asset = asset->description();
        listing.symbol = asset->symbol();
        // Falls back to the base currency id when the name is missing or empty, so the listing
        // still has something to show.
        listing.name =
            (product.baseName && !product.baseName->isEmpty()) ? *product.baseName : *product.baseId;
        listing.market = product.productId;
        listings.push_back(std::move(listing));
    }
    return listings;
}

MarketResult<QList<ChartDataPoint>> CoinbaseProvider::decodeCandles(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return marketFailure(MarketDataError::badResponse());
    const QJsonValue candles = document.object().value(QLatin1String("candles"));
    if (!candles.isArray())
        return marketFailure(MarketDataError::badResponse());
    QList<ChartDataPoint> points;
    for (const QJsonValue& value : candles.toArray()) {
        if (!value.isObject())
            return marketFailure(MarketDataError::badResponse());
        const QJsonObject candle = value.toObject();
        const QJsonValue start = candle.value(QLatin1String("start"));
        const QJsonValue close = candle.value(QLatin1String("close"));
        // Both values must arrive as strings; a JSON number here fails the whole body, not just
        // this candle.
        if (!start.isString() || !close.isString())
            return marketFailure(MarketDataError::badResponse());
        const auto startSeconds = finiteNumber(start.toString());
        const auto closePrice = plausiblePrice(finiteNumber(close.toString()));
        // The bound on the start time keeps the conversion below in range: 1e13 seconds are 1e16
        // milliseconds, which still fits a 64-bit integer. Casting a double too large for it would
        // be undefined.
        if (!startSeconds || !closePrice || std::abs(*startSeconds) > 1e13)
            continue;
        ChartDataPoint point;
        point.timestamp =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(*startSeconds * 1000.0), QTimeZone::utc());
        point.price = *closePrice;
        points.push_back(point);
    }
    sortChartPoints(points);
    return points;
}

QString CoinbaseProvider::granularity(TimeRange range)
{
    return QString::fromLatin1(windowsFor(range).granularity);
}

QList<CoinbaseProvider::Window> CoinbaseProvider::candleWindows(TimeRange range, qint64 now)
{
    const RangeWindows table = windowsFor(range);
    QList<Window> windows;
    // Windows run from oldest to newest without gaps, and the last is cut off at now. One year
    // gives two: 300 days, then the remaining 65.
    for (qint64 start = now - table.span; start < now; start += table.length)
        windows.push_back({start, std::min(start + table.length, now)});
    // The whole history is walked from the newest window back, so that an empty window can end the
    // search. Its 7300 days make 25 windows, and the first one requested is the short one of 100
    // days.
    if (range == TimeRange::All)
        std::reverse(windows.begin(), windows.end());
    return windows;
}

Task<MarketResult<QList<MarketQuote>>> CoinbaseProvider::quotes(QList<AssetID> assets)
{
    // Tokens are left out without an error. If no listed asset remains, the loop sends no request
    // and the result is an empty list.
    QStringList symbols;
    for (const AssetID& asset : assets)
        if (asset.isListed())
            symbols.push_back(asset.symbol());
    QList<MarketQuote> quotes;
    for (qsizetype first = 0; first < symbols.size(); first += kBatchSize) {
        QUrl address = url(QStringLiteral("products"));
        QUrlQuery query;
        for (qsizetype i = first; i < std::min<qsizetype>(first + kBatchSize, symbols.size()); ++i)
            query.addQueryItem(QStringLiteral("product_ids"), symbols[i] + QStringLiteral("-USD"));
        address.setQuery(query);
        auto body = co_await fetchMarketData(address, m_http, QStringLiteral("Coinbase prices"));
        if (!body)
            co_return unexpected(body.error());
        // Read after the body has arrived, so the quotes are stamped with the time of receipt
        // rather than of the request.
        const QDateTime now = m_clock.now();
        const auto decode = [now](const QByteArray& bytes) { return decodeQuotes(bytes, now); };
        auto batch = co_await decodeMarketBody(std::move(*body), decode);
        // An error here also discards the quotes of earlier batches; the caller gets either all
        // batches or none.
        if (!batch)
            co_return unexpected(batch.error());
        quotes += *batch;
    }
    co_return quotes;
}

Task<MarketResult<QList<ChartDataPoint>>> CoinbaseProvider::chart(AssetID asset, TimeRange range)
{
    if (!asset.isListed())
        co_return marketFailure(MarketDataError::chartUnavailable());
    // Read once, so that all windows share the same end even if the requests take a while.
    const qint64 now = m_clock.now().toSecsSinceEpoch();
    QList<ChartDataPoint> points;
    for (const Window& window : candleWindows(range, now)) {
        QUrl address = url(QStringLiteral("products/") + asset.symbol() + QStringLiteral("-USD/candles"));
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("start"), QString::number(window.start));
        query.addQueryItem(QStringLiteral("end"), QString::number(window.end));
        query.addQueryItem(QStringLiteral("granularity"), granularity(range));
        address.setQuery(query);
        auto body = co_await fetchMarketData(address, m_http, QStringLiteral("Coinbase chart"));
        if (!body) {
            // A rejected request is reported as a chart that does not exist for this asset; other
            // errors pass through unchanged.
            if (body.error().is(MarketDataError::Kind::BadRequest))
                co_return marketFailure(MarketDataError::chartUnavailable());
            co_return unexpected(body.error());
        }
        auto windowPoints = co_await decodeMarketBody(std::move(*body), &decodeCandles);
        if (!windowPoints)
            co_return unexpected(windowPoints.error());
        // Going backwards, an empty window is taken as the start of the coin's history, which
        // spares the requests for older ones. In the other ranges an empty window adds nothing and
        // the loop goes on.
        if (windowPoints->isEmpty() && range == TimeRange::All)
            break;
        points += *windowPoints;
    }
    // Each window is sorted by itself, but for the whole history the windows were appended newest
    // first, so the joined list has to be sorted again.
    sortChartPoints(points);
    QList<ChartDataPoint> unique;
    // One window ends at the very second the next begins, so a candle on that boundary can arrive
    // twice. The first point for each timestamp is kept.
    QSet<qint64> seen;
    for (const ChartDataPoint& point : points)
        if (!seen.contains(point.timestamp.toMSecsSinceEpoch())) {
            seen.insert(point.timestamp.toMSecsSinceEpoch());
            unique.push_back(point);
        }
    // Thinning comes last, so that repeated points do not count towards the 720.
    if (range == TimeRange::All)
        unique = thinnedChartPoints(unique, 720);
    co_return unique;
}

Task<MarketResult<QList<MarketListing>>> CoinbaseProvider::listings()
{
    QUrl address = url(QStringLiteral("products"));
    address.setQuery(QStringLiteral("product_type=SPOT"));
    // The loader is a named value: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const MarketListingCache::Loader load = [this, address]() {
        // The request sits inside the loader, and it is the cache that gets to call it. The loader
        // holds this, so the provider must still exist whenever it runs; the address is captured
        // by value.
        return fetchListings(address, m_http, QStringLiteral("Coinbase products"), &decodeListings);
    };
    auto listings = co_await m_cache.listings(id(), m_clock.now(), load);
    co_return listings;
}

} // namespace lumrik
