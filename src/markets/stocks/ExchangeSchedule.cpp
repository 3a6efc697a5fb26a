#include "markets/stocks/ExchangeSchedule.h"

#include <QHash>

#include <algorithm>

namespace lumrik {

namespace {
using Table = QHash<QString, ExchangeSchedule>;

// A time zone by name; one the system does not know reads as UTC.
QTimeZone zone(const char* name)
{
    const QTimeZone timeZone{QByteArray(name)};
    return timeZone.isValid() ? timeZone : QTimeZone::utc();
}

Table makeTable()
{
    Table table;
    const auto add = [&table](std::initializer_list<const char*> codes, const char* zoneName, int open,
                              int close, std::optional<std::pair<int, int>> lunch = std::nullopt) {
        const ExchangeSchedule schedule{zone(zoneName), open, close, lunch};
        for (const char* code : codes)
            table.insert(QLatin1String(code), schedule);
    };
    add({"NMS", "NGM", "NCM", "NAS", "NYQ", "NYS", "ASE", "PCX", "BTS", "PNK", "OQB", "OQX", "SNP", "DJI",
         "NIM", "WCB", "CBO"},
        "America/New_York", 570, 960);
    add({"AMS", "PAR", "BRU", "LIS", "ENX"}, "Europe/Paris", 540, 1050);
    add({"HKG"}, "Asia/Hong_Kong", 570, 960, std::pair{720, 780});
    add({"JPX"}, "Asia/Tokyo", 540, 930, std::pair{690, 750});
    add({"SHH", "SHZ"}, "Asia/Shanghai", 570, 900, std::pair{690, 780});
    add({"SES"}, "Asia/Singapore", 540, 1020, std::pair{720, 780});
    add({"TAI", "TWO"}, "Asia/Taipei", 540, 810);
    add({"KSC", "KOE"}, "Asia/Seoul", 540, 930);
    add({"NSI", "BSE"}, "Asia/Kolkata", 555, 930);
    add({"ASX"}, "Australia/Sydney", 600, 960);
    add({"LSE", "IOB"}, "Europe/London", 480, 990);
    add({"GER"}, "Europe/Berlin", 540, 1050);
    add({"FRA"}, "Europe/Berlin", 480, 1200);
    add({"EBS"}, "Europe/Zurich", 540, 1050);
    add({"MIL"}, "Europe/Rome", 540, 1050);
    add({"MCE"}, "Europe/Madrid", 540, 1050);
    add({"STO"}, "Europe/Stockholm", 540, 1050);
    add({"CPH"}, "Europe/Copenhagen", 540, 1020);
    add({"HEL"}, "Europe/Helsinki", 600, 1110);
    add({"OSL"}, "Europe/Oslo", 540, 980);
    add({"IST"}, "Europe/Istanbul", 600, 1080);
    add({"TOR", "VAN"}, "America/Toronto", 570, 960);
    add({"SAO"}, "America/Sao_Paulo", 600, 1020);
    return table;
}

const Table& table()
{
    static const Table instance = makeTable();
    return instance;
}

bool inLunch(const ExchangeSchedule& schedule, const ExchangeSchedule::LocalClock& clock)
{
    return schedule.lunch && clock.weekday && clock.minute >= schedule.lunch->first &&
           clock.minute < schedule.lunch->second;
}

// The moment the market stopped: the start of the lunch break the moment lies in (when the quote's
// regular session, if any, covers it), else the end of a regular session that is over.
std::optional<QDateTime> stopMoment(const StockQuote& quote, const QDateTime& now,
                                    const std::optional<ExchangeSchedule>& schedule)
{
    if (schedule) {
        if (const auto lunch = schedule->lunchStart(now);
            lunch && (!quote.session || quote.session->regular.contains(now)))
            return lunch;
    }
    if (quote.session && now >= quote.session->regular.end)
        return quote.session->regular.end;
    return std::nullopt;
}

double secondsBetween(const QDateTime& from, const QDateTime& to)
{
    return static_cast<double>(from.msecsTo(to)) / 1000.0;
}
} // namespace

std::optional<ExchangeSchedule> ExchangeSchedule::forExchange(const QString& code)
{
    const auto it = table().constFind(code.toUpper());
    if (it == table().constEnd())
        return std::nullopt;
    return *it;
}

ExchangeSchedule::LocalClock ExchangeSchedule::localClock(const QDateTime& moment) const
{
    const QDateTime local = moment.toTimeZone(timeZone);
    if (!local.isValid())
        return {};
    const QTime time = local.time();
    // Qt counts Monday as 1 and Sunday as 7: Monday to Friday are 1 to 5.
    const int day = local.date().dayOfWeek();
    return {time.hour() * 60 + time.minute(), day >= 1 && day <= 5};
}

std::optional<QDateTime> ExchangeSchedule::lunchStart(const QDateTime& moment) const
{
    const LocalClock clock = localClock(moment);
    if (!inLunch(*this, clock))
        return std::nullopt;
    const QDate day = moment.toTimeZone(timeZone).date();
    const QDateTime start =
        QDateTime(day, QTime(0, 0), timeZone).addSecs(static_cast<qint64>(lunch->first) * 60);
    if (!start.isValid())
        return std::nullopt;
    return start.toUTC();
}

MarketPhase ExchangeSchedule::phase(const QDateTime& moment, const std::optional<StockSession>& session,
                                    const std::optional<ExchangeSchedule>& schedule)
{
    if (session && moment < session->regular.end) {
        if (moment < session->regular.start)
            return {MarketPhase::Kind::Closed, false};
        if (schedule && inLunch(*schedule, schedule->localClock(moment)))
            return {MarketPhase::Kind::Lunch, false};
        return {MarketPhase::Kind::Open, false};
    }
    if (!schedule)
        return {MarketPhase::Kind::Closed, false};
    const LocalClock clock = schedule->localClock(moment);
    if (!clock.weekday || clock.minute < schedule->open || clock.minute >= schedule->close)
        return {MarketPhase::Kind::Closed, false};
    if (inLunch(*schedule, clock))
        return {MarketPhase::Kind::Lunch, false};
    return {MarketPhase::Kind::Open, true};
}

const QSet<QString>& realTimeExchangeCodes()
{
    static const QSet<QString> codes{
        QStringLiteral("NMS"), QStringLiteral("NGM"), QStringLiteral("NCM"), QStringLiteral("NAS"),
        QStringLiteral("NYQ"), QStringLiteral("NYS"), QStringLiteral("ASE"), QStringLiteral("PCX"),
        QStringLiteral("BTS"), QStringLiteral("OQB"), QStringLiteral("OQX"), QStringLiteral("SNP"),
        QStringLiteral("DJI"), QStringLiteral("NIM"), QStringLiteral("WCB"), QStringLiteral("CBO")};
    return codes;
}

StockQuoteStatus StockStatus::evaluate(const StockQuote& quote, const QDateTime& now, double interval)
{
    const auto schedule = ExchangeSchedule::forExchange(quote.exchangeCode);
    const MarketPhase phase = ExchangeSchedule::phase(now, quote.session, schedule);
    const double threshold = std::max(2 * interval, interval + 120);
    if (phase.kind == MarketPhase::Kind::Open) {
        if (phase.fromSchedule)
            return StockQuoteStatus::closed();
        if (secondsBetween(quote.fetchedAt, now) > threshold)
            return StockQuoteStatus::stale(quote.marketTime);
        return StockQuoteStatus::live();
    }
    const StockQuoteStatus plain =
        phase.kind == MarketPhase::Kind::Lunch ? StockQuoteStatus::lunchBreak() : StockQuoteStatus::closed();
    const auto stop = stopMoment(quote, now, schedule);
    if (stop && quote.fetchedAt < stop->addSecs(120) && secondsBetween(*stop, now) > threshold + 120)
        return StockQuoteStatus::stale(quote.marketTime);
    return plain;
}

StockRefreshNeed evaluateRefreshNeed(const std::optional<StockQuote>& quote, const QDateTime& now)
{
    if (!quote || !quote->session)
        return StockRefreshNeed::Quote;
    const auto schedule = ExchangeSchedule::forExchange(quote->exchangeCode);
    const MarketPhase phase = ExchangeSchedule::phase(now, quote->session, schedule);
    if (phase.kind == MarketPhase::Kind::Open) {
        if (!phase.fromSchedule)
            return StockRefreshNeed::Spark;
        return secondsBetween(quote->fetchedAt, now) >= 1800 ? StockRefreshNeed::Quote
                                                             : StockRefreshNeed::None;
    }
    if (const auto stop = stopMoment(*quote, now, schedule);
        stop && now >= stop->addSecs(120) && quote->fetchedAt < stop->addSecs(120))
        return StockRefreshNeed::Quote;
    if (schedule)
        return StockRefreshNeed::None;
    if (now >= quote->session->regular.end && secondsBetween(quote->fetchedAt, now) >= 10800)
        return StockRefreshNeed::Quote;
    return StockRefreshNeed::None;
}

} // namespace lumrik
