/*
 * Builds the request addresses for Yahoo's spark, chart and search interfaces and turns the JSON
 * answers into the app's stock records. The address functions share one builder that encodes the
 * query values. Quote and chart decoding both go through readChart, which checks the answer's
 * shape and pairs timestamps with closes; sparks use the same pairing directly. Shape errors are
 * gathered in flags that the helpers clear and the decoders test after a group of reads, so a
 * missing field and a malformed one stay distinct. A malformed answer fails as a whole, while
 * well-formed spark or search entries that are unusable are skipped.
 */
#include "markets/stocks/YahooFinance.h"

#include "common/TestHooks.h"
#include "markets/stocks/StockCatalog.h"
#include "net/WireFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {

// The fallback serves both an empty hook value and one that does not parse as a URL, so the result
// is never an invalid replacement.
QUrl originFromHook(TestHook hook, const QUrl& fallback)
{
    const QString value = TestHooks::value(hook);
    if (value.isEmpty())
        return fallback;
    const QUrl url(value);
    return url.isValid() ? url : fallback;
}

QUrl request(const QUrl& origin, const QString& path, const QList<QPair<QString, QString>>& items)
{
    QUrl url = origin;
    QString base = url.path();
    // Paths passed in start with "/", so an origin path ending in one would give a doubled slash:
    // "/base/" plus "/v8" must become "/base/v8".
    if (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    url.setPath(base + path);
    // Every value fully encoded: a "+" goes out as %2B (a bare one would read as a blank), "&" and "="
    // never start another item.
    QStringList query;
    // The comma is exempt from encoding, so a joined symbol list goes out as "AAA,BBB". Item names
    // are written as they are and must already be valid query text.
    for (const auto& item : items)
        query.append(item.first + QLatin1Char('=') +
                     QString::fromLatin1(QUrl::toPercentEncoding(item.second, QByteArrayLiteral(","))));
    url.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
    return url;
}

// The range and interval asked for each chart range; one hour asks what one day asks.
std::pair<QString, QString> rangeAndInterval(TimeRange range)
{
    switch (range) {
    case TimeRange::OneHour:
    case TimeRange::OneDay:
        return {QStringLiteral("1d"), QStringLiteral("5m")};
    case TimeRange::OneWeek:
        return {QStringLiteral("5d"), QStringLiteral("15m")};
    case TimeRange::OneMonth:
        return {QStringLiteral("1mo"), QStringLiteral("60m")};
    case TimeRange::ThreeMonths:
        return {QStringLiteral("3mo"), QStringLiteral("1d")};
    case TimeRange::SixMonths:
        return {QStringLiteral("6mo"), QStringLiteral("1d")};
    case TimeRange::OneYear:
        return {QStringLiteral("1y"), QStringLiteral("1d")};
    // Leaves the switch so that the return below serves both this choice and a value matching no
    // case.
    case TimeRange::All:
        break;
    }
    return {QStringLiteral("max"), QStringLiteral("1mo")};
}

// Keeps milliseconds, rounding instead of cutting off: 1.5 seconds becomes 1500 ms. The result is
// in UTC, whatever the exchange's time zone.
QDateTime epochTime(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(seconds * 1000.0)),
                                          QTimeZone::utc());
}

// A list of numbers; nulls allowed only when nullable. Nothing (and ok cleared) for any other shape.
std::optional<std::vector<std::optional<double>>> numberList(const QJsonObject& object, const char* key,
                                                             bool nullable, bool& ok)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Absent and null are not errors: ok keeps its value. The flag is only ever cleared here,
    // never set, so a caller can pass the same one to several reads and test it once.
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isArray()) {
        ok = false;
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    std::vector<std::optional<double>> numbers;
    numbers.reserve(static_cast<size_t>(array.size()));
    // An allowed null keeps its slot as an empty optional. Dropping it would shift the later
    // closes against their timestamps, which are matched by index.
    for (const QJsonValue& entry : array) {
        if (entry.isDouble())
            numbers.emplace_back(entry.toDouble());
        else if (nullable && entry.isNull())
            numbers.emplace_back(std::nullopt);
        else {
            ok = false;
            return std::nullopt;
        }
    }
    return numbers;
}

// An optional list of objects; ok cleared when present with another shape.
std::optional<QJsonArray> objectList(const QJsonObject& object, const char* key, bool& ok)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isArray()) {
        ok = false;
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    // One entry of another type rejects the whole list, so callers can use toObject() on each
    // returned entry without testing it again.
    for (const QJsonValue& entry : array)
        if (!entry.isObject()) {
            ok = false;
            return std::nullopt;
        }
    return array;
}

// Pairs the two lists by index up to the shorter length and drops pairs without a plausible price
// or a finite time. Timestamps 100, 200, 300 with closes 10, null give the single point (100, 10),
// provided 10 passes plausiblePrice. If either list is absent the result is empty, which is not an
// error.
std::vector<StockChartPoint> points(const std::optional<std::vector<std::optional<double>>>& timestamps,
                                    const std::optional<std::vector<std::optional<double>>>& closes)
{
    std::vector<StockChartPoint> result;
    if (!timestamps || !closes)
        return result;
    const size_t count = std::min(timestamps->size(), closes->size());
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const auto& close = (*closes)[i];
        const auto& time = (*timestamps)[i];
        if (!plausiblePrice(close) || !time || !std::isfinite(*time))
            continue;
        result.push_back({epochTime(*time), *close});
    }
    // The decoders read back() as the newest point for price and market time, so they depend on
    // this order.
    sortByTime(result);
    return result;
}

struct Period {
    double start = 0;
    double end = 0;
};

// An optional period: start and end required when present.
std::optional<Period> period(const QJsonObject& parent, const char* key, WireFields& fields)
{
    const auto object = fields.object(parent, key);
    if (!object)
        return std::nullopt;
    const auto start = fields.number(*object, "start");
    const auto end = fields.number(*object, "end");
    if (!start || !end) {
        // The flag belongs to the caller's reader, so a period lacking a bound fails all of
        // readMeta, whereas an absent period merely stays empty.
        fields.ok = false;
        return std::nullopt;
    }
    return Period{*start, *end};
}

// Without a regular period there is no session at all, even if the other two are present; an
// unusable pre or post period is dropped on its own. A regular period of zero length is kept, but
// pre and post must last longer than zero: 100 to 100 is accepted as regular and gives nothing as
// pre. The negated comparisons also turn away NaN bounds.
std::optional<StockSession> stockSession(const std::optional<Period>& pre,
                                         const std::optional<Period>& regular,
                                         const std::optional<Period>& post)
{
    if (!regular || !(regular->end >= regular->start))
        return std::nullopt;
    const auto interval = [](const std::optional<Period>& p) -> std::optional<DateInterval> {
        if (!p || !(p->end >= p->start) || !(p->end - p->start > 0))
            return std::nullopt;
        return DateInterval{epochTime(p->start), epochTime(p->end)};
    };
    return StockSession{interval(pre), DateInterval{epochTime(regular->start), epochTime(regular->end)},
                        interval(post)};
}

// One result's description as received, before any plausibility check on its prices. Only the
// symbol is required; the rest stay empty when the answer lacks them.
struct Meta {
    QString symbol;
    std::optional<QString> currency, exchangeName, fullExchangeName, instrumentType, exchangeTimezoneName;
    std::optional<double> regularMarketPrice, regularMarketTime, chartPreviousClose, previousClose;
    std::optional<double> regularMarketDayHigh, regularMarketDayLow, regularMarketVolume;
    std::optional<QString> longName, shortName, range;
    std::optional<StockSession> session;
};

// Reads everything through one WireFields, handing it to period() as well, and judges the outcome
// once at the end. A problem recorded for any field therefore discards the whole record, including
// fields already filled in.
std::optional<Meta> readMeta(const QJsonObject& object)
{
    WireFields f;
    Meta meta;
    const auto symbol = f.text(object, "symbol");
    meta.currency = f.text(object, "currency");
    meta.exchangeName = f.text(object, "exchangeName");
    meta.fullExchangeName = f.text(object, "fullExchangeName");
    meta.instrumentType = f.text(object, "instrumentType");
    meta.exchangeTimezoneName = f.text(object, "exchangeTimezoneName");
    meta.regularMarketPrice = f.number(object, "regularMarketPrice");
    meta.regularMarketTime = f.number(object, "regularMarketTime");
    meta.chartPreviousClose = f.number(object, "chartPreviousClose");
    meta.previousClose = f.number(object, "previousClose");
    meta.regularMarketDayHigh = f.number(object, "regularMarketDayHigh");
    meta.regularMarketDayLow = f.number(object, "regularMarketDayLow");
    meta.regularMarketVolume = f.number(object, "regularMarketVolume");
    meta.longName = f.text(object, "longName");
    meta.shortName = f.text(object, "shortName");
    meta.range = f.text(object, "range");
    if (const auto trading = f.object(object, "currentTradingPeriod")) {
        const auto pre = period(*trading, "pre", f);
        const auto regular = period(*trading, "regular", f);
        const auto post = period(*trading, "post", f);
        meta.session = stockSession(pre, regular, post);
    }
    if (!f.ok || !symbol)
        return std::nullopt;
    meta.symbol = *symbol;
    return meta;
}

struct ChartResult {
    Meta meta;
    std::vector<StockChartPoint> points;
};

// The first result of a chart answer, every result checked for its shape.
Expected<ChartResult, MarketDataError> readChart(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return unexpected(MarketDataError::badResponse());
    WireFields f;
    const auto chart = f.object(document.object(), "chart");
    if (!f.ok || !chart)
        return unexpected(MarketDataError::badResponse());
    const auto results = objectList(*chart, "result", f.ok);
    const auto error = f.object(*chart, "error");
    // The text is not kept; the read matters only for its effect on f.ok, which is tested next.
    if (error)
        f.text(*error, "code");
    if (!f.ok)
        return unexpected(MarketDataError::badResponse());
    // The loop goes on after the first result is stored, because a malformed later result must
    // still fail the answer.
    std::optional<ChartResult> first;
    for (const QJsonValue& value : results.value_or(QJsonArray())) {
        const QJsonObject result = value.toObject();
        const auto metaObject = f.object(result, "meta");
        const auto meta = metaObject ? readMeta(*metaObject) : std::nullopt;
        const auto timestamps = numberList(result, "timestamp", false, f.ok);
        std::optional<std::vector<std::optional<double>>> closes;
        if (const auto indicators = f.object(result, "indicators")) {
            const auto quotes = objectList(*indicators, "quote", f.ok);
            // Every quote entry is read so that a wrong "close" clears f.ok, but only the first
            // entry's closes are used.
            for (qsizetype i = 0; quotes && i < quotes->size(); ++i) {
                auto list = numberList((*quotes)[i].toObject(), "close", true, f.ok);
                if (i == 0)
                    closes = std::move(list);
            }
        }
        // f.ok was also passed to numberList and objectList, so this one test covers the lists and
        // the field reads. A result without a "meta" object fails here too, since meta is then
        // empty.
        if (!f.ok || !meta)
            return unexpected(MarketDataError::badResponse());
        if (!first)
            first = ChartResult{*meta, points(timestamps, closes)};
    }
    // The error object decides only when there is no result to return; beside a usable result it
    // is ignored.
    if (!first)
        return unexpected(error ? MarketDataError::badRequest(404) : MarketDataError::badResponse());
    return std::move(*first);
}

} // namespace

// The default member values act as the fallbacks, so each host can be replaced independently of
// the other.
YahooHosts YahooHosts::fromEnvironment()
{
    YahooHosts hosts;
    hosts.chart = originFromHook(TestHook::yahooChart, hosts.chart);
    hosts.search = originFromHook(TestHook::yahooSearch, hosts.search);
    return hosts;
}

// QUrl::port() returns -1 when the address names no port, so such an origin gives its bare host
// name; host "h" with port 8080 gives "h:8080". Scheme and path play no part, so origins differing
// only in those share a key.
QString YahooHosts::hostKey(const QUrl& origin)
{
    return origin.port() >= 0 ? QStringLiteral("%1:%2").arg(origin.host()).arg(origin.port()) : origin.host();
}

namespace YahooFinance {

// Asks for all symbols in a single request, always for one day in five-minute steps; sparkUpdates
// relies on that when it takes the last close as the price.
QUrl sparkURL(const YahooHosts& hosts, const QStringList& symbols)
{
    return request(hosts.chart, QStringLiteral("/v8/finance/spark"),
                   {{QStringLiteral("symbols"), symbols.join(QLatin1Char(','))},
                    {QStringLiteral("range"), QStringLiteral("1d")},
                    {QStringLiteral("interval"), QStringLiteral("5m")}});
}

QUrl chartURL(const YahooHosts& hosts, const QString& symbol, TimeRange range)
{
    const auto [rangeText, interval] = rangeAndInterval(range);
    // One path segment: a "/" or "?" of the symbol is encoded, never a new segment or query.
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(symbol));
    QUrl url = request(hosts.chart, QStringLiteral("/v8/finance/chart/"),
                       {{QStringLiteral("range"), rangeText}, {QStringLiteral("interval"), interval}});
    // The segment is added after request() because that sets its path as decoded text, where the
    // "%" of an escape would itself be encoded: "^" would go out as "%255E" instead of "%5E".
    // TolerantMode accepts the existing escapes.
    url.setPath(url.path() + segment, QUrl::TolerantMode);
    return url;
}

QUrl searchURL(const YahooHosts& hosts, const QString& query)
{
    return request(hosts.search, QStringLiteral("/v1/finance/search"),
                   {{QStringLiteral("q"), query},
                    {QStringLiteral("quotesCount"), QStringLiteral("8")},
                    {QStringLiteral("newsCount"), QStringLiteral("0")}});
}

// The root object holds one entry per key. A malformed entry fails the batch, but an entry with an
// unusable symbol or no usable points is left out, so callers must expect fewer symbols than they
// asked for.
Expected<QHash<QString, StockSparkUpdate>, MarketDataError> sparkUpdates(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return unexpected(MarketDataError::badResponse());
    const QJsonObject root = document.object();
    QHash<QString, StockSparkUpdate> result;
    bool ok = true;
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (!it.value().isObject())
            return unexpected(MarketDataError::badResponse());
        const QJsonObject entry = it.value().toObject();
        WireFields f;
        const auto symbol = f.text(entry, "symbol");
        const auto timestamps = numberList(entry, "timestamp", false, ok);
        const auto closes = numberList(entry, "close", true, ok);
        const auto previousClose = f.number(entry, "previousClose");
        const auto chartPreviousClose = f.number(entry, "chartPreviousClose");
        if (!ok || !f.ok)
            return unexpected(MarketDataError::badResponse());
        // The entry's own symbol takes precedence over its key. If two entries normalize to the
        // same symbol, the later one replaces the earlier in the hash.
        const auto normalized = StockCatalog::normalizedSymbol(symbol.value_or(it.key()));
        if (!normalized)
            continue;
        auto dayPoints = points(timestamps, closes);
        if (dayPoints.empty())
            continue;
        StockSparkUpdate update;
        update.symbol = *normalized;
        // Price and time come from the same point, the last one with a plausible close: for closes
        // 101, 102, null that is 102, at the second timestamp.
        update.price = dayPoints.back().close;
        update.marketTime = dayPoints.back().time;
        // The fallback is chosen by presence, not plausibility: a previousClose that is present
        // but implausible leaves the field empty instead of bringing in chartPreviousClose.
        update.previousClose = plausiblePrice(previousClose ? previousClose : chartPreviousClose);
        update.points = std::move(dayPoints);
        result.insert(update.symbol, std::move(update));
    }
    return result;
}

// Builds the quote from the meta fields and fills gaps from the day's points. The symbol and a
// plausible price are indispensable and fail the answer; the other fields may stay empty.
Expected<StockQuoteUpdate, MarketDataError> quoteUpdate(const QByteArray& body, const QDateTime& now)
{
    auto chart = readChart(body);
    if (!chart)
        return unexpected(chart.error());
    const Meta& meta = chart->meta;
    const auto symbol = StockCatalog::normalizedSymbol(meta.symbol);
    if (!symbol)
        return unexpected(MarketDataError::badResponse());
    const std::vector<StockChartPoint>& dayPoints = chart->points;
    // The last close stands in only when the market price is absent. A market price that is
    // present but implausible fails the answer below.
    std::optional<double> price = meta.regularMarketPrice;
    if (!price && !dayPoints.empty())
        price = dayPoints.back().close;
    if (!plausiblePrice(price))
        return unexpected(MarketDataError::badResponse());
    // An answer without a range counts as one day. Only a one-day answer may supply
    // chartPreviousClose as the previous close and hand its points on; with range "5d" the update
    // carries a quote and no points.
    const bool dayAnswer = !meta.range || *meta.range == QLatin1String("1d");
    std::optional<double> previousClose = meta.previousClose;
    if (!previousClose && dayAnswer)
        previousClose = meta.chartPreviousClose;

    StockQuote quote;
    quote.symbol = *symbol;
    quote.price = *price;
    quote.previousClose = plausiblePrice(previousClose);
    // A missing currency stays unknown: never taken for dollars.
    quote.currency = meta.currency.value_or(QString());
    quote.exchangeCode = meta.exchangeName.value_or(QString());
    quote.exchangeName = meta.fullExchangeName;
    quote.timeZone = meta.exchangeTimezoneName;
    // Falls back from the reported time to the newest point and last to the caller's clock, so
    // marketTime is set on every path. fetchedAt stays separate and always holds now.
    if (meta.regularMarketTime && std::isfinite(*meta.regularMarketTime))
        quote.marketTime = epochTime(*meta.regularMarketTime);
    else if (!dayPoints.empty())
        quote.marketTime = dayPoints.back().time;
    else
        quote.marketTime = now;
    quote.session = meta.session;
    quote.name = meta.longName ? meta.longName : meta.shortName;
    quote.dayHigh = plausiblePrice(meta.regularMarketDayHigh);
    quote.dayLow = plausiblePrice(meta.regularMarketDayLow);
    quote.volume = meta.regularMarketVolume;
    quote.kind = StockKinds::fromTypeCode(meta.instrumentType);
    quote.fetchedAt = now;
    return StockQuoteUpdate{std::move(quote), dayAnswer ? dayPoints : std::vector<StockChartPoint>()};
}

// Needs no price, unlike quoteUpdate: a well-formed result without usable points succeeds with an
// empty list.
Expected<std::vector<StockChartPoint>, MarketDataError> chartPoints(const QByteArray& body)
{
    auto chart = readChart(body);
    if (!chart)
        return unexpected(chart.error());
    return std::move(chart->points);
}

// Keeps the answer's order. A missing "quotes" list gives an empty success, but a malformed field
// in any entry fails the whole search, even in an entry that would have been skipped.
Expected<std::vector<StockSearchResult>, MarketDataError> searchResults(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return unexpected(MarketDataError::badResponse());
    bool ok = true;
    const auto quotes = objectList(document.object(), "quotes", ok);
    if (!ok)
        return unexpected(MarketDataError::badResponse());
    std::vector<StockSearchResult> results;
    QSet<QString> taken;
    // Trims blanks but not line breaks.
    const auto trimmedName = [](const std::optional<QString>& text) -> std::optional<QString> {
        if (!text)
            return std::nullopt;
        // The range from..to shrinks from both ends and stops at a line break, so blanks in front
        // of a trailing break survive: "  A \n" becomes "A \n".
        qsizetype from = 0;
        qsizetype to = text->size();
        const auto blank = [](QChar c) {
            return c.isSpace() && c != QLatin1Char('\n') && c != QLatin1Char('\r');
        };
        while (from < to && blank(text->at(from)))
            ++from;
        while (to > from && blank(text->at(to - 1)))
            --to;
        // A name of blanks only counts as missing, which lets the next choice of name take its
        // place.
        if (from == to)
            return std::nullopt;
        return text->mid(from, to - from);
    };
    for (const QJsonValue& value : quotes.value_or(QJsonArray())) {
        const QJsonObject quote = value.toObject();
        WireFields f;
        const auto symbol = f.text(quote, "symbol");
        const auto shortName = f.text(quote, "shortname");
        const auto longName = f.text(quote, "longname");
        const auto quoteType = f.text(quote, "quoteType");
        const auto exchange = f.text(quote, "exchange");
        const auto exchDisp = f.text(quote, "exchDisp");
        if (!f.ok)
            return unexpected(MarketDataError::badResponse());
        // Entries of kind Other, or without a symbol, are dropped before duplicates are
        // considered.
        const StockKind kind = StockKinds::fromTypeCode(quoteType);
        if (kind == StockKind::Other || !symbol)
            continue;
        const auto normalized = StockCatalog::normalizedSymbol(*symbol);
        if (!normalized || taken.contains(*normalized))
            continue;
        // Recorded only for entries that are kept, so a skipped one cannot hide a later usable
        // entry with the same symbol. Of several usable ones the first wins.
        taken.insert(*normalized);
        // Prefers the long name, then the short one, then the symbol, so the name is never left
        // blank for lack of text.
        const QString name = trimmedName(longName).value_or(trimmedName(shortName).value_or(*normalized));
        results.push_back(StockSearchResult{
            StockInfo{*normalized, name, exchDisp.value_or(exchange.value_or(QString())), kind}});
    }
    return results;
}

} // namespace YahooFinance

} // namespace lumrik
