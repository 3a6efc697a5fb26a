#pragma once

#include "markets/data/ChartRecords.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The kind of a security, stored as its raw value ("equity", "etf", "index", "fund", "other").
enum class StockKind { Equity, Etf, Index, Fund, Other };

namespace StockKinds {
QString rawValue(StockKind kind);
std::optional<StockKind> fromRawValue(const QString& raw);
// From a provider's security-type text: EQUITY, ETF, INDEX, MUTUALFUND in any letter case; else Other.
StockKind fromTypeCode(const std::optional<QString>& code);
// "Stock", "ETF", "Index", "Fund"; empty for Other.
QString displayName(StockKind kind);
} // namespace StockKinds

// A span of time; stored as its start and its length in seconds.
struct DateInterval {
    QDateTime start;
    QDateTime end;
    double duration() const { return static_cast<double>(start.msecsTo(end)) / 1000.0; }
    bool contains(const QDateTime& t) const { return t >= start && t <= end; }
    bool operator==(const DateInterval&) const = default;
};

// The trading periods of one day; the status rules read only the regular session.
struct StockSession {
    std::optional<DateInterval> pre;
    DateInterval regular;
    std::optional<DateInterval> post;
    bool operator==(const StockSession&) const = default;
};

struct StockChartPoint {
    QDateTime time;
    double close = 0;
    bool operator==(const StockChartPoint&) const = default;
};

struct StockSparkUpdate;

// One security's quote, in its own currency units. An unknown currency stays empty: such prices are
// shown without a currency sign, never as dollars.
struct StockQuote {
    QString symbol;
    double price = 0;
    std::optional<double> previousClose;
    QString currency;
    QString exchangeCode;
    std::optional<QString> exchangeName;
    std::optional<QString> timeZone;
    QDateTime marketTime;
    std::optional<StockSession> session;
    std::optional<QString> name;
    std::optional<double> dayHigh;
    std::optional<double> dayLow;
    std::optional<double> volume;
    StockKind kind = StockKind::Other;
    QDateTime fetchedAt; // our own clock, not the source's

    bool operator==(const StockQuote&) const = default;

    // A copy brought up to date by a spark update (the caller pairs the symbols): the price, a present
    // previous close, a market time that does not go back, the day range widened by the spark's closes.
    StockQuote applying(const StockSparkUpdate& spark, const QDateTime& fetched) const;
};

// One chart of one symbol; range is a TimeRange raw value ("1D", ...).
struct StockChart {
    QString symbol;
    QString range;
    std::vector<StockChartPoint> points;
    QDateTime fetchedAt;
    bool operator==(const StockChart&) const = default;

    std::vector<ChartDataPoint> chartPoints() const;
};

struct StockInfo {
    QString symbol;
    QString name;
    QString exchange;
    StockKind kind = StockKind::Other;
    bool operator==(const StockInfo&) const = default;
};

struct StockSearchResult {
    StockInfo info;
    const QString& id() const { return info.symbol; }
    bool operator==(const StockSearchResult&) const = default;
};

struct StockSparkUpdate {
    QString symbol;
    double price = 0;
    std::optional<double> previousClose;
    QDateTime marketTime;
    std::vector<StockChartPoint> points;
    bool operator==(const StockSparkUpdate&) const = default;
};

struct StockQuoteUpdate {
    StockQuote quote;
    std::vector<StockChartPoint> dayPoints;
    bool operator==(const StockQuoteUpdate&) const = default;
};

// How a quote is shown; computed by the exchange rules.
struct StockQuoteStatus {
    enum class Kind { Stale, Live, Closed, LunchBreak };
    Kind kind = Kind::Closed;
    QDateTime asOf; // Stale only: the quote's market time

    static StockQuoteStatus stale(QDateTime asOf) { return {Kind::Stale, std::move(asOf)}; }
    static StockQuoteStatus live() { return {Kind::Live, {}}; }
    static StockQuoteStatus closed() { return {Kind::Closed, {}}; }
    static StockQuoteStatus lunchBreak() { return {Kind::LunchBreak, {}}; }
    bool operator==(const StockQuoteStatus& other) const
    {
        return kind == other.kind && (kind != Kind::Stale || asOf == other.asOf);
    }
};

// The stored JSON form of the records: dates as seconds since 2001-01-01 UTC, absent optionals left
// out. toJson gives nothing when a number is not finite (such a record is never written); fromJson gives
// nothing when a required key is missing or null, a value has the wrong type or the kind is unknown.
namespace StockJson {
std::optional<QJsonObject> toJson(const StockQuote& quote);
std::optional<StockQuote> quoteFromJson(const QJsonObject& object);
std::optional<QJsonObject> toJson(const StockChart& chart);
std::optional<StockChart> chartFromJson(const QJsonObject& object);
QJsonObject toJson(const StockInfo& info);
std::optional<StockInfo> infoFromJson(const QJsonObject& object);
} // namespace StockJson

// Points sorted by time (stable: equal times keep their order).
void sortByTime(std::vector<StockChartPoint>& points);

} // namespace lumrik
