/*
 * Judges how old coin prices are, when a run of failed updates deserves a notice, and how an age
 * reads in words. mergePrices and markStalePrices share one age test, which uses the caller's
 * fallback time for a price that has no time of its own. The current time comes in as an argument
 * and no clock is read here, so the same input gives the same answer. Only PriceOutageMonitor
 * carries state from call to call: failures raise its count until a success clears it.
 */
#include "markets/crypto/StalePrices.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace lumrik {

void PriceOutageMonitor::recordSuccess()
{
    // Both fields go back together: with hasNotified left set, the next outage would stay silent.
    failuresInARow = 0;
    hasNotified = false;
}

bool PriceOutageMonitor::recordFailure(PriceFailureKind kind, bool hasPrices)
{
    // Returns before the count, so a rate limit neither brings the notice nearer nor ends the run:
    // Offline, RateLimited, Offline gives the notice at the third call.
    if (kind == PriceFailureKind::RateLimited)
        return false;
    ++failuresInARow;
    if (hasNotified)
        return false;
    const bool due = failuresInARow >= 2 || (kind == PriceFailureKind::Other && !hasPrices);
    if (due)
        hasNotified = true;
    return due;
}

namespace {

bool isStaleByAge(const CryptoPrice& price, const std::optional<QDateTime>& fallback, const QDateTime& now)
{
    // With neither a time of its own nor a fallback the price is taken as made now, so its age is
    // 0 and it does not go stale here.
    const QDateTime time = price.asOf ? *price.asOf : fallback.value_or(now);
    // A time ahead of now would give a negative age and is held at 0. Milliseconds keep the
    // fraction: 120.5 seconds is stale, exactly 120 is not.
    const double age = std::max(0.0, static_cast<double>(time.msecsTo(now)) / 1000.0);
    return age > StalePrices::kThresholdSeconds;
}

// The index points into the vector it was given, which must outlive it and stay unchanged
// meanwhile. Of entries with the same id the first one counts.
QHash<QString, const CryptoPrice*> firstById(const std::vector<CryptoPrice>& prices)
{
    QHash<QString, const CryptoPrice*> index;
    for (const CryptoPrice& price : prices) {
        if (!index.contains(price.coinId))
            index.insert(price.coinId, &price);
    }
    return index;
}

} // namespace

std::vector<CryptoPrice> mergePrices(const std::vector<CryptoPrice>& fresh,
                                     const std::vector<CryptoPrice>& previous, const QStringList& order,
                                     const std::optional<QDateTime>& fallback, const QDateTime& now)
{
    const auto freshIndex = firstById(fresh);
    const auto previousIndex = firstById(previous);
    QSet<QString> seen;
    std::vector<CryptoPrice> merged;
    for (const QString& id : order) {
        // An id repeated in the order gives one entry, at its first place.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        if (const CryptoPrice* price = freshIndex.value(id)) {
            CryptoPrice entry = *price;
            // Both must hold: a fresh price that arrives flagged loses the flag when it is 120
            // seconds old or less.
            entry.isStale = entry.isStale && isStaleByAge(entry, fallback, now);
            merged.push_back(std::move(entry));
        } else if (const CryptoPrice* old = previousIndex.value(id)) {
            CryptoPrice entry = *old;
            // Here either is enough, so an old price does not turn current again by being carried
            // over.
            entry.isStale = entry.isStale || isStaleByAge(entry, fallback, now);
            merged.push_back(std::move(entry));
        }
    }
    return merged;
}

std::vector<CryptoPrice> markStalePrices(std::vector<CryptoPrice> prices,
                                         const std::optional<QDateTime>& fallback, const QDateTime& now)
{
    for (CryptoPrice& price : prices)
        price.isStale = price.isStale || isStaleByAge(price, fallback, now);
    return prices;
}

QString relativeAgeText(const QDateTime& date, const QDateTime& now)
{
    const qint64 seconds = std::max<qint64>(0, date.secsTo(now));
    // Whole days, rounded down as the other units are: 13 days reads as 1 wk., 30 days as 4 wk.
    // and 400 days as 1 yr.
    const qint64 days = seconds / 86400;
    // Counts as int for the plural forms (the translation tools read only a plain argument).
    const int n = static_cast<int>(seconds < 60      ? seconds
                                   : seconds < 3600  ? seconds / 60
                                   : seconds < 86400 ? seconds / 3600
                                   : days < 7        ? days
                                   : days < 31       ? days / 7
                                   : days < 365      ? days / 30
                                                     : days / 365);
    // The limits from here on must stay the same as those that chose n, or a count would appear
    // with the wrong unit.
    if (seconds < 1)
        return QCoreApplication::translate("StalePrices", "now");
    if (seconds < 60)
        return QCoreApplication::translate("StalePrices", "%n sec. ago", nullptr, n);
    if (seconds < 3600)
        return QCoreApplication::translate("StalePrices", "%n min. ago", nullptr, n);
    if (seconds < 86400)
        return QCoreApplication::translate("StalePrices", "%n hr. ago", nullptr, n);
    // This means 24 to under 48 hours, not the calendar day: 23:00 seen at 01:00 reads as 2 hr.
    // ago.
    if (days == 1)
        return QCoreApplication::translate("StalePrices", "yesterday");
    if (days < 7)
        return QCoreApplication::translate("StalePrices", "%n days ago", nullptr, n);
    if (days < 31)
        return QCoreApplication::translate("StalePrices", "%n wk. ago", nullptr, n);
    if (days < 365)
        return QCoreApplication::translate("StalePrices", "%n mo. ago", nullptr, n);
    return QCoreApplication::translate("StalePrices", "%n yr. ago", nullptr, n);
}

} // namespace lumrik
