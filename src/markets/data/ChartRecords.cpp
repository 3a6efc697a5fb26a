/*
 * Converts chart ranges to and from their text and works out how long to wait before a chart
 * retry.
 */
#include "markets/data/ChartRecords.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// Indexed by the enum's numeric value, so the order must match TimeRange.
constexpr std::array<const char*, 8> kRawValues{"1H", "1D", "1W", "1M", "3M", "6M", "1Y", "ALL"};
}

QString TimeRanges::rawValue(TimeRange range)
{
    return QString::fromLatin1(kRawValues.at(static_cast<size_t>(range)));
}

std::optional<TimeRange> TimeRanges::fromRawValue(const QString& raw)
{
    for (TimeRange range : allCases) {
        if (raw == QLatin1String(kRawValues.at(static_cast<size_t>(range))))
            return range;
    }
    return std::nullopt;
}

QString TimeRanges::shortLabel(TimeRange range)
{
    if (range == TimeRange::All) {
        //: Chart range button: a coin's whole price history. As short as "1Y" (e.g. Max, 全部).
        return QCoreApplication::translate("TimeRange", "ALL");
    }
    return rawValue(range);
}

double ChartRetryPolicy::defaultUnitRandom()
{
    // A whole number in [0, 2^53] times 2^-53: both ends can come up.
    constexpr quint64 kSteps = quint64(1) << 53;
    // The upper bound of bounded() is exclusive, hence the added one.
    const quint64 draw = QRandomGenerator::global()->bounded(kSteps + 1);
    return static_cast<double>(draw) / static_cast<double>(kSteps);
}

double ChartRetryPolicy::delay(int attempt, double baseSeconds, double capSeconds) const
{
    if (attempt <= 0)
        return 0;
    // Without a random source the full wait is used.
    const double r = unitRandom ? unitRandom() : 1.0;
    // A negative or NaN draw fails the comparison and takes the lowest factor, 0.5.
    const double factor = r >= 0 ? 0.5 + 0.5 * std::min(r, 1.0) : 0.5;
    // With base 2 and cap 4, attempt 3 gives 2 * 4 = 8, capped to 4, so the wait lies between 2
    // and 4 seconds.
    const double raw = std::max(baseSeconds, 0.0) * std::pow(2.0, std::min(attempt, 31) - 1);
    const double wait = factor * std::min(raw, capSeconds);
    return wait > 0 ? wait : 0.0;
}

} // namespace lumrik
