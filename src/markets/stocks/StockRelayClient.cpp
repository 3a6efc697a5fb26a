/*
 * Fetches quotes, charts and search results from the stock relay and decodes them into the stock
 * records. Each public request follows one path: fetch builds the address with url and awaits the
 * body, then the matching decode method checks it through versionOne and reads the fields. An
 * error from fetching is passed on as it is, while a decoding error goes through marketFailure.
 * The decoders refuse a reply whose structure is wrong, but leave out single values that are well
 * formed and unusable.
 */
#include "markets/stocks/StockRelayClient.h"

#include "markets/stocks/StockCatalog.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {

// Relay times count seconds from 1970 in UTC, unlike the stored records, which count from 2001, so
// the two conversions must not be mixed. Fractions are kept to the millisecond: 1.5 becomes 1500
// ms.
QDateTime epochTime(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000.0)),
                                          QTimeZone::utc());
}

// The body as an object of format version 1.
std::optional<QJsonObject> versionOne(const QByteArray& body, bool& malformed)
{
    // Text that is not valid JSON yields a null document, which fails the same isObject test as a
    // top-level array.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    malformed = !document.isObject();
    if (malformed)
        return std::nullopt;
    WireFields f;
    const auto version = f.integer(document.object(), "v");
    malformed = !f.ok || !version;
    // For a readable body of another version, malformed stays false and the result is still
    // nothing.
    if (malformed || *version != 1)
        return std::nullopt;
    return document.object();
}

// Points of [time, close] entries: an entry with fewer than two numbers or an unusable close is skipped;
// anything but numbers inside an entry spoils the body.
std::optional<std::vector<StockChartPoint>> points(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    std::vector<StockChartPoint> result;
    for (const QJsonValue& entry : value.toArray()) {
        if (!entry.isArray())
            return std::nullopt;
        const QJsonArray pair = entry.toArray();
        // Types are checked before the length, so ["x"] spoils the body while [20] is only
        // skipped. A null counts as a wrong type too. Thus [[20,5],[10,6],[30]] gives two points,
        // at 10 and then 20 after sorting.
        for (const QJsonValue& number : pair)
            if (!number.isDouble())
                return std::nullopt;
        if (pair.size() < 2)
            continue;
        const double time = pair.at(0).toDouble();
        const double close = pair.at(1).toDouble();
        if (!isPlausiblePrice(close) || !std::isfinite(time))
            continue;
        result.push_back({epochTime(time), close});
    }
    sortByTime(result);
    return result;
}

// Has three outcomes besides a filled interval. An absent period gives nothing, a missing start or
// end also clears ok and so spoils the reply, and an empty or reversed span gives nothing but
// leaves ok alone.
std::optional<DateInterval> period(const QJsonObject& parent, const char* key, WireFields& f)
{
    const auto object = f.object(parent, key);
    if (!object)
        return std::nullopt;
    const auto start = f.number(*object, "start");
    const auto end = f.number(*object, "end");
    if (!start || !end) {
        f.ok = false;
        return std::nullopt;
    }
    if (!(*start < *end))
        return std::nullopt;
    return DateInterval{epochTime(*start), epochTime(*end)};
}

} // namespace

// Appends the segments to the origin's own path, so an origin path of "/api/" leads to
// "/api/px/stocks/quote/ABC". Any query on the origin is dropped.
std::optional<QUrl> StockRelayClient::url(const QStringList& segments) const
{
    if (m_origin.isEmpty())
        return std::nullopt;
    QString path = m_origin.path(QUrl::FullyEncoded);
    if (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    path += QLatin1String("/px/stocks");
    for (const QString& segment : segments) {
        // Percent-encoding leaves dots as they are, so "." and ".." would act as path steps and
        // change which address is asked for. An empty segment would leave a gap in the path.
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return std::nullopt;
        // A slash inside a segment is encoded too: "A/B" becomes "A%2FB" and remains one segment.
        path += QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    QUrl result = m_origin;
    // The path is already encoded. The default decoded mode would encode its percent signs again,
    // turning "%2F" into "%252F".
    result.setPath(path, QUrl::StrictMode);
    result.setQuery(QString());
    return result;
}

// The parameters are taken by value so that the coroutine owns them while it is suspended. A
// refused address ends here with badURL, before any request is made.
Task<MarketResult<QByteArray>> StockRelayClient::fetch(QStringList segments, QString label)
{
    const auto address = url(segments);
    if (!address)
        co_return unexpected(FetchError::badURL());
    MarketResult<QByteArray> body = co_await fetchMarketData(*address, m_http, label);
    co_return body;
}

// The given time becomes the quote's fetchedAt, so it marks the moment the caller chose, not the
// arrival of the reply.
Task<MarketResult<StockQuoteUpdate>> StockRelayClient::quote(QString symbol, QDateTime now)
{
    const QStringList segments{QStringLiteral("quote"), symbol};
    MarketResult<QByteArray> body = co_await fetch(segments, QStringLiteral("Lumrik stock relay quote"));
    if (!body)
        co_return unexpected(body.error());
    auto decoded = decodeQuote(*body, now);
    if (!decoded)
        co_return marketFailure(decoded.error());
    co_return std::move(*decoded);
}

Task<MarketResult<std::vector<StockChartPoint>>> StockRelayClient::chart(QString symbol, TimeRange range)
{
    const QStringList segments{QStringLiteral("chart"), symbol, TimeRanges::rawValue(range)};
    MarketResult<QByteArray> body = co_await fetch(segments, QStringLiteral("Lumrik stock relay chart"));
    if (!body)
        co_return unexpected(body.error());
    auto decoded = decodeChart(*body);
    if (!decoded)
        co_return marketFailure(decoded.error());
    co_return std::move(*decoded);
}

// The query travels as a path segment, so an empty one is refused by url and ends as badURL.
Task<MarketResult<std::vector<StockSearchResult>>> StockRelayClient::search(QString query)
{
    const QStringList segments{QStringLiteral("search"), query};
    MarketResult<QByteArray> body = co_await fetch(segments, QStringLiteral("Lumrik stock relay search"));
    if (!body)
        co_return unexpected(body.error());
    auto decoded = decodeSearch(*body);
    if (!decoded)
        co_return marketFailure(decoded.error());
    co_return std::move(*decoded);
}

Expected<StockQuoteUpdate, MarketDataError> StockRelayClient::decodeQuote(const QByteArray& body,
                                                                          const QDateTime& now)
{
    bool malformed = false;
    const auto object = versionOne(body, malformed);
    if (!object)
        return unexpected(MarketDataError::badResponse());
    WireFields f;
    StockQuote q;
    const auto symbol = f.text(*object, "symbol");
    const auto price = f.number(*object, "price");
    const auto currency = f.text(*object, "currency");
    const auto exchange = f.text(*object, "exchange");
    const auto marketTime = f.number(*object, "marketTime");
    const auto previousClose = f.number(*object, "previousClose");
    q.exchangeName = f.text(*object, "exchangeName");
    q.timeZone = f.text(*object, "timeZone");
    q.name = f.text(*object, "name");
    const auto type = f.text(*object, "type");
    q.dayHigh = plausiblePrice(f.number(*object, "dayHigh"));
    q.dayLow = plausiblePrice(f.number(*object, "dayLow"));
    q.volume = f.number(*object, "volume");
    if (const auto session = f.object(*object, "session")) {
        const auto regular = period(*session, "regular", f);
        const auto pre = period(*session, "pre", f);
        const auto post = period(*session, "post", f);
        // period gives nothing both for a missing regular period and for an empty span. This test
        // separates them: a session without the key, or with null, spoils the reply, while an
        // empty span only costs the quote its session.
        if (!session->contains(QLatin1String("regular")) || session->value(QLatin1String("regular")).isNull())
            f.ok = false;
        // Pre and post are dropped along with an unusable regular period, because a StockSession
        // cannot exist without one.
        if (regular)
            q.session = StockSession{pre, *regular, post};
    }
    std::vector<StockChartPoint> dayPoints;
    const QJsonValue pointsValue = object->value(QLatin1String("points"));
    // Points are optional in a quote: absent or null leaves dayPoints empty, but anything else
    // must decode.
    if (!pointsValue.isUndefined() && !pointsValue.isNull()) {
        auto parsed = points(pointsValue);
        if (!parsed)
            f.ok = false;
        else
            dayPoints = std::move(*parsed);
    }
    if (!f.ok || !symbol || !price || !currency || !exchange || !marketTime)
        return unexpected(MarketDataError::badResponse());
    // The quote carries the normalized symbol, not the relay's spelling, and a symbol that cannot
    // be normalized rejects the reply.
    const auto normalized = StockCatalog::normalizedSymbol(*symbol);
    if (!normalized || !isPlausiblePrice(*price) || !std::isfinite(*marketTime))
        return unexpected(MarketDataError::badResponse());
    q.symbol = *normalized;
    q.price = *price;
    q.previousClose = plausiblePrice(previousClose);
    q.currency = *currency;
    q.exchangeCode = *exchange;
    q.marketTime = epochTime(*marketTime);
    // A missing or unknown type does not fail the quote; it becomes Other.
    q.kind = StockKinds::fromTypeCode(type);
    q.fetchedAt = now;
    return StockQuoteUpdate{std::move(q), std::move(dayPoints)};
}

Expected<std::vector<StockChartPoint>, MarketDataError> StockRelayClient::decodeChart(const QByteArray& body)
{
    bool malformed = false;
    const auto object = versionOne(body, malformed);
    if (!object)
        return unexpected(MarketDataError::badResponse());
    // Here the points are required: a missing key reads as undefined, which is not an array, and
    // ends as badResponse. An empty array is a valid chart with no points.
    auto parsed = points(object->value(QLatin1String("points")));
    if (!parsed)
        return unexpected(MarketDataError::badResponse());
    return std::move(*parsed);
}

Expected<std::vector<StockSearchResult>, MarketDataError>
StockRelayClient::decodeSearch(const QByteArray& body)
{
    bool malformed = false;
    const auto object = versionOne(body, malformed);
    if (!object)
        return unexpected(MarketDataError::badResponse());
    const QJsonValue results = object->value(QLatin1String("results"));
    if (!results.isArray())
        return unexpected(MarketDataError::badResponse());
    std::vector<StockSearchResult> found;
    for (const QJsonValue& value : results.toArray()) {
        if (!value.isObject())
            return unexpected(MarketDataError::badResponse());
        // A wrong type or a missing symbol in one entry fails the whole search, while a symbol
        // that is present but cannot be normalized only drops its entry.
        WireFields f;
        const QJsonObject result = value.toObject();
        const auto symbol = f.text(result, "s");
        const auto name = f.text(result, "n");
        const auto exchange = f.text(result, "ex");
        const auto type = f.text(result, "t");
        if (!f.ok || !symbol)
            return unexpected(MarketDataError::badResponse());
        const auto normalized = StockCatalog::normalizedSymbol(*symbol);
        if (!normalized)
            continue;
        // An entry without a name shows its normalized symbol instead, and a missing exchange
        // becomes an empty text. Results keep the relay's order.
        found.push_back(
            StockSearchResult{StockInfo{*normalized, name.value_or(*normalized), exchange.value_or(QString()),
                                        StockKinds::fromTypeCode(type)}});
    }
    return found;
}

} // namespace lumrik
