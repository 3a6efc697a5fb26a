#pragma once

#include "markets/stocks/StockRecords.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace lumrik {

// Where a market stands at a moment; fromSchedule (read only with Open) says that the open verdict came
// from the exchange table alone, outside the quote's regular session.
struct MarketPhase {
    enum class Kind { Open, Lunch, Closed };
    Kind kind = Kind::Closed;
    bool fromSchedule = false;
    bool operator==(const MarketPhase&) const = default;
};

// One exchange's regular trading day: Monday to Friday in its time zone, minutes after local midnight
// (open inclusive, close exclusive), an optional midday break. No holidays, no half days.
struct ExchangeSchedule {
    QTimeZone timeZone;
    int open = 0;
    int close = 0;
    std::optional<std::pair<int, int>> lunch; // [lower, upper)

    bool operator==(const ExchangeSchedule&) const = default;

    // The schedule of an exchange code (any letter case), or nothing for a code without a row.
    static std::optional<ExchangeSchedule> forExchange(const QString& code);

    struct LocalClock {
        int minute = 0;
        bool weekday = false;
    };
    LocalClock localClock(const QDateTime& moment) const;
    // When the lunch break that the moment lies in began.
    std::optional<QDateTime> lunchStart(const QDateTime& moment) const;

    static MarketPhase phase(const QDateTime& moment, const std::optional<StockSession>& session,
                             const std::optional<ExchangeSchedule>& schedule);
};

// The exchange codes whose prices are real time (the US codes of the table but PNK).
const QSet<QString>& realTimeExchangeCodes();

namespace StockStatus {
// The status a quote is shown in at now, for a refresh interval in seconds.
StockQuoteStatus evaluate(const StockQuote& quote, const QDateTime& now, double interval);
} // namespace StockStatus

// What the next refresh has to fetch for one symbol.
enum class StockRefreshNeed { Spark, Quote, None };
StockRefreshNeed evaluateRefreshNeed(const std::optional<StockQuote>& quote, const QDateTime& now);

} // namespace lumrik
