/*
 * Turns stock records into their stored JSON form and back, and holds the small operations on
 * them: naming a kind, merging a spark update into a quote, ordering points. Writing and reading
 * mirror each other key by key, so a key or unit changed on one side has to change on the other.
 * Required data is all or nothing in both directions: a part that fails, such as the session
 * inside a quote, makes the whole record come back as nothing. The readers collect type errors in
 * a WireFields object and test its ok flag after a run of reads.
 */
#include "markets/stocks/StockRecords.h"

#include "markets/data/CryptoPrice.h"
#include "net/WireFields.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace StockKinds {

// These texts are the stored form. Changing one makes records written earlier unreadable, because
// fromRawValue no longer finds the old text and the readers refuse an unknown kind.
QString rawValue(StockKind kind)
{
    switch (kind) {
    case StockKind::Equity:
        return QStringLiteral("equity");
    case StockKind::Etf:
        return QStringLiteral("etf");
    case StockKind::Index:
        return QStringLiteral("index");
    case StockKind::Fund:
        return QStringLiteral("fund");
    case StockKind::Other:
        break;
    }
    return QStringLiteral("other");
}

// The inverse of rawValue, found by trying each kind, so the texts stand in one place. The match
// is exact: "etf" gives Etf, "ETF" gives nothing. There is no fallback to Other, which lets a
// reader tell a spoilt record from a security of another kind.
std::optional<StockKind> fromRawValue(const QString& raw)
{
    // A kind left out of this list could be written but not read back, so a new enumerator has to
    // be added here too.
    for (StockKind kind :
         {StockKind::Equity, StockKind::Etf, StockKind::Index, StockKind::Fund, StockKind::Other})
        if (raw == rawValue(kind))
            return kind;
    return std::nullopt;
}

// Provider codes are a different vocabulary from the stored texts: "mutualfund" gives Fund, while
// the stored text "fund" gives Other here.
StockKind fromTypeCode(const std::optional<QString>& code)
{
    if (!code)
        return StockKind::Other;
    const QString upper = code->toUpper();
    if (upper == QLatin1String("EQUITY"))
        return StockKind::Equity;
    if (upper == QLatin1String("ETF"))
        return StockKind::Etf;
    if (upper == QLatin1String("INDEX"))
        return StockKind::Index;
    if (upper == QLatin1String("MUTUALFUND"))
        return StockKind::Fund;
    return StockKind::Other;
}

// The translation is looked up at each call by the context "StockKind" and the English source
// text, so changing either one loses the existing translations.
QString displayName(StockKind kind)
{
    switch (kind) {
    case StockKind::Equity:
        //: Stocks search: the kind of security
        return QCoreApplication::translate("StockKind", "Stock");
    case StockKind::Etf:
        //: Stocks search: the kind of security (exchange-traded fund)
        return QCoreApplication::translate("StockKind", "ETF");
    case StockKind::Index:
        //: Stocks search: the kind of security (a market index such as the S&P 500)
        return QCoreApplication::translate("StockKind", "Index");
    case StockKind::Fund:
        //: Stocks search: the kind of security (mutual fund)
        return QCoreApplication::translate("StockKind", "Fund");
    case StockKind::Other:
        break;
    }
    return {};
}

} // namespace StockKinds

// Works on a copy, so the quote it is called on stays as it was. Fields a spark does not carry,
// such as currency, session and volume, pass through unchanged. The price is taken even when the
// spark's market time is older; only marketTime is held back then.
StockQuote StockQuote::applying(const StockSparkUpdate& spark, const QDateTime& fetched) const
{
    StockQuote copy = *this;
    copy.price = spark.price;
    if (spark.previousClose)
        copy.previousClose = spark.previousClose;
    if (spark.marketTime >= copy.marketTime)
        copy.marketTime = spark.marketTime;
    if (!spark.points.empty()) {
        const auto [low, high] = std::minmax_element(
            spark.points.begin(), spark.points.end(),
            [](const StockChartPoint& a, const StockChartPoint& b) { return a.close < b.close; });
        // The range can only widen. With a stored range of 99 to 105 and closes from 101 to 107,
        // the high becomes 107 and the low stays 99. With no stored range, the closes alone set
        // it, giving 101 to 107.
        copy.dayHigh = copy.dayHigh ? std::max(high->close, *copy.dayHigh) : high->close;
        copy.dayLow = copy.dayLow ? std::min(low->close, *copy.dayLow) : low->close;
    }
    copy.fetchedAt = fetched;
    return copy;
}

std::vector<ChartDataPoint> StockChart::chartPoints() const
{
    std::vector<ChartDataPoint> result;
    result.reserve(points.size());
    for (const StockChartPoint& point : points)
        result.emplace_back(point.time, point.close);
    return result;
}

// Points with equal times all stay; nothing is merged or dropped.
void sortByTime(std::vector<StockChartPoint>& points)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const StockChartPoint& a, const StockChartPoint& b) { return a.time < b.time; });
}

namespace StockJson {

namespace {
// An absent value passes, since its key is simply left out. Plain doubles such as the price
// convert to a filled optional, so required and optional numbers share one list.
bool allFinite(std::initializer_list<std::optional<double>> values)
{
    return std::all_of(values.begin(), values.end(),
                       [](const std::optional<double>& v) { return !v || std::isfinite(*v); });
}

// A date as reference seconds; nothing for an invalid date.
std::optional<double> dateValue(const QDateTime& time)
{
    if (!time.isValid())
        return std::nullopt;
    return referenceSeconds(time);
}

std::optional<QJsonObject> intervalJson(const DateInterval& interval)
{
    const auto start = dateValue(interval.start);
    const double duration = interval.duration();
    // The end needs its own test: msecsTo gives 0 when either date is invalid, so an invalid end
    // would otherwise be stored as a period of zero length.
    if (!start || !interval.end.isValid() || !std::isfinite(duration))
        return std::nullopt;
    return QJsonObject{{QStringLiteral("start"), *start}, {QStringLiteral("duration"), duration}};
}

// Has its own WireFields, so a failure in here does not reach the caller's ok flag by itself;
// optionalInterval carries it over.
std::optional<DateInterval> intervalFromJson(const QJsonObject& object)
{
    WireFields fields;
    const auto start = fields.number(object, "start");
    const auto duration = fields.number(object, "duration");
    if (!fields.ok || !start || !duration)
        return std::nullopt;
    const QDateTime from = fromReferenceSeconds(*start);
    // The end is rebuilt from the length: 2.5 seconds puts it 2500 ms after the start. Rounding
    // matters because a product may land just under a whole number; 1000.9999 becomes 1001, where
    // a plain cast would give 1000.
    return DateInterval{from, from.addMSecs(static_cast<qint64>(std::llround(*duration * 1000.0)))};
}

// Reads an optional interval member: ok is cleared when it is present and unreadable.
std::optional<DateInterval> optionalInterval(const QJsonObject& parent, const char* key, WireFields& fields)
{
    const auto object = fields.object(parent, key);
    if (!object)
        return std::nullopt;
    auto interval = intervalFromJson(*object);
    if (!interval)
        fields.ok = false;
    return interval;
}

// The regular period is required, pre and post are left out when absent. A present one that cannot
// be written fails the session instead of vanishing from the stored record.
std::optional<QJsonObject> sessionJson(const StockSession& session)
{
    QJsonObject object;
    const auto regular = intervalJson(session.regular);
    if (!regular)
        return std::nullopt;
    object.insert(QStringLiteral("regular"), *regular);
    // Each pair holds a pointer to the optional member, so *part is the optional and **part the
    // interval inside it.
    for (const auto& [key, part] : {std::pair{"pre", &session.pre}, std::pair{"post", &session.post}}) {
        if (!*part)
            continue;
        const auto json = intervalJson(**part);
        if (!json)
            return std::nullopt;
        object.insert(QLatin1String(key), *json);
    }
    return object;
}

std::optional<StockSession> sessionFromJson(const QJsonObject& object)
{
    WireFields fields;
    StockSession session;
    const auto regular = optionalInterval(object, "regular", fields);
    session.pre = optionalInterval(object, "pre", fields);
    session.post = optionalInterval(object, "post", fields);
    // An absent regular period leaves ok set, so it has to be tested separately from unreadable
    // ones.
    if (!fields.ok || !regular)
        return std::nullopt;
    session.regular = *regular;
    return session;
}

// Leaves the key out instead of writing null. The overload for numbers does not test for finite
// values; toJson does that before it gets here.
void insertOptional(QJsonObject& object, const char* key, const std::optional<QString>& value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}
void insertOptional(QJsonObject& object, const char* key, const std::optional<double>& value)
{
    if (value)
        object.insert(QLatin1String(key), *value);
}
} // namespace

// Everything that can fail is checked before it is inserted, so a caller gets a complete object or
// nothing.
std::optional<QJsonObject> toJson(const StockQuote& q)
{
    if (!allFinite({q.price, q.previousClose, q.dayHigh, q.dayLow, q.volume}))
        return std::nullopt;
    const auto marketTime = dateValue(q.marketTime);
    const auto fetchedAt = dateValue(q.fetchedAt);
    if (!marketTime || !fetchedAt)
        return std::nullopt;
    QJsonObject object{
        {QStringLiteral("symbol"), q.symbol},        {QStringLiteral("price"), q.price},
        {QStringLiteral("currency"), q.currency},    {QStringLiteral("exchangeCode"), q.exchangeCode},
        {QStringLiteral("marketTime"), *marketTime}, {QStringLiteral("kind"), StockKinds::rawValue(q.kind)},
        {QStringLiteral("fetchedAt"), *fetchedAt}};
    insertOptional(object, "previousClose", q.previousClose);
    insertOptional(object, "exchangeName", q.exchangeName);
    insertOptional(object, "timeZone", q.timeZone);
    insertOptional(object, "name", q.name);
    insertOptional(object, "dayHigh", q.dayHigh);
    insertOptional(object, "dayLow", q.dayLow);
    insertOptional(object, "volume", q.volume);
    if (q.session) {
        const auto session = sessionJson(*q.session);
        if (!session)
            return std::nullopt;
        object.insert(QStringLiteral("session"), *session);
    }
    return object;
}

// Reads all fields first and judges them together, then fills the quote only once the required
// ones are known to be present.
std::optional<StockQuote> quoteFromJson(const QJsonObject& object)
{
    WireFields fields;
    StockQuote q;
    const auto symbol = fields.text(object, "symbol");
    const auto price = fields.number(object, "price");
    const auto currency = fields.text(object, "currency");
    const auto exchangeCode = fields.text(object, "exchangeCode");
    const auto marketTime = fields.number(object, "marketTime");
    const auto kind = fields.text(object, "kind");
    const auto fetchedAt = fields.number(object, "fetchedAt");
    // Optional prices go through plausiblePrice and their results are not tested below, so only
    // the main price can reject the record for being implausible. Volume is not a price and is
    // taken as read.
    q.previousClose = plausiblePrice(fields.number(object, "previousClose"));
    q.exchangeName = fields.text(object, "exchangeName");
    q.timeZone = fields.text(object, "timeZone");
    q.name = fields.text(object, "name");
    q.dayHigh = plausiblePrice(fields.number(object, "dayHigh"));
    q.dayLow = plausiblePrice(fields.number(object, "dayLow"));
    q.volume = fields.number(object, "volume");
    const auto session = fields.object(object, "session");
    if (!fields.ok || !symbol || !price || !currency || !exchangeCode || !marketTime || !kind || !fetchedAt)
        return std::nullopt;
    const auto stockKind = StockKinds::fromRawValue(*kind);
    // A price no market could quote is not ours: such a record was planted or spoilt.
    if (!stockKind || !isPlausiblePrice(*price))
        return std::nullopt;
    // An absent session leaves q.session empty and the quote valid, but a present one that cannot
    // be read rejects the whole quote.
    if (session) {
        q.session = sessionFromJson(*session);
        if (!q.session)
            return std::nullopt;
    }
    q.symbol = *symbol;
    q.price = *price;
    q.currency = *currency;
    q.exchangeCode = *exchangeCode;
    q.marketTime = fromReferenceSeconds(*marketTime);
    q.kind = *stockKind;
    q.fetchedAt = fromReferenceSeconds(*fetchedAt);
    return q;
}

// One point with an invalid time or a close that is not finite stops the whole chart from being
// written. A chart without points is written with an empty array, because chartFromJson requires
// the key.
std::optional<QJsonObject> toJson(const StockChart& chart)
{
    const auto fetchedAt = dateValue(chart.fetchedAt);
    if (!fetchedAt)
        return std::nullopt;
    QJsonArray points;
    for (const StockChartPoint& point : chart.points) {
        const auto time = dateValue(point.time);
        if (!time || !std::isfinite(point.close))
            return std::nullopt;
        points.append(QJsonObject{{QStringLiteral("time"), *time}, {QStringLiteral("close"), point.close}});
    }
    return QJsonObject{{QStringLiteral("symbol"), chart.symbol},
                       {QStringLiteral("range"), chart.range},
                       {QStringLiteral("points"), points},
                       {QStringLiteral("fetchedAt"), *fetchedAt}};
}

// Points keep their stored order; nothing is sorted here. A malformed point rejects the chart,
// whereas a readable one with an implausible close is merely skipped, so the result may hold fewer
// points than the array.
std::optional<StockChart> chartFromJson(const QJsonObject& object)
{
    WireFields fields;
    const auto symbol = fields.text(object, "symbol");
    const auto range = fields.text(object, "range");
    const auto fetchedAt = fields.number(object, "fetchedAt");
    const QJsonValue points = object.value(QLatin1String("points"));
    if (!fields.ok || !symbol || !range || !fetchedAt || !points.isArray())
        return std::nullopt;
    StockChart chart{*symbol, *range, {}, fromReferenceSeconds(*fetchedAt)};
    const QJsonArray array = points.toArray();
    // An upper bound, since points may be skipped below.
    chart.points.reserve(static_cast<size_t>(array.size()));
    for (const QJsonValue& value : array) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject point = value.toObject();
        const auto time = fields.number(point, "time");
        const auto close = fields.number(point, "close");
        if (!fields.ok || !time || !close)
            return std::nullopt;
        if (isPlausiblePrice(*close))
            chart.points.push_back({fromReferenceSeconds(*time), *close});
    }
    return chart;
}

// Returns a plain object, not an optional: the record has no number or date that could fail to be
// stored.
QJsonObject toJson(const StockInfo& info)
{
    return QJsonObject{{QStringLiteral("symbol"), info.symbol},
                       {QStringLiteral("name"), info.name},
                       {QStringLiteral("exchange"), info.exchange},
                       {QStringLiteral("kind"), StockKinds::rawValue(info.kind)}};
}

// Each of the four keys is required, and the kind must be one that rawValue writes.
std::optional<StockInfo> infoFromJson(const QJsonObject& object)
{
    WireFields fields;
    const auto symbol = fields.text(object, "symbol");
    const auto name = fields.text(object, "name");
    const auto exchange = fields.text(object, "exchange");
    const auto kind = fields.text(object, "kind");
    if (!fields.ok || !symbol || !name || !exchange || !kind)
        return std::nullopt;
    const auto stockKind = StockKinds::fromRawValue(*kind);
    if (!stockKind)
        return std::nullopt;
    return StockInfo{*symbol, *name, *exchange, *stockKind};
}

} // namespace StockJson

} // namespace lumrik
