/*
 * Maps each chart range to its short fixed text.
 */
#include "markets/MarketRecords.h"

namespace lumrik {

QString timeRangeRawValue(TimeRange range)
{
    switch (range) {
    case TimeRange::OneHour:
        return QStringLiteral("1H");
    case TimeRange::OneDay:
        return QStringLiteral("1D");
    case TimeRange::OneWeek:
        return QStringLiteral("1W");
    case TimeRange::OneMonth:
        return QStringLiteral("1M");
    case TimeRange::ThreeMonths:
        return QStringLiteral("3M");
    case TimeRange::SixMonths:
        return QStringLiteral("6M");
    case TimeRange::OneYear:
        return QStringLiteral("1Y");
    case TimeRange::All:
        return QStringLiteral("ALL");
    }
    // Reached only by a value outside the enumerators, which gives a null string. Without a
    // default case, compilers can warn when a new range is not handled above.
    return {};
}

} // namespace lumrik
