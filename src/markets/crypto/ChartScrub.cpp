/*
 * Finds the drawn chart point nearest to a pointer's x and words its time. A binary search over
 * the sorted locations gives an index, and the price and time are then read at that same index in
 * chartData. The time text is independent of the track: the range picks an ICU skeleton, with Qt's
 * short format as the fallback.
 */
#include "markets/crypto/ChartScrub.h"

#include "common/IcuDateText.h"

#include <algorithm>

namespace lumrik {

std::vector<QPointF> ChartScrubTrack::smoothedLocations(const std::vector<QPointF>& points)
{
    if (points.size() < 3)
        return points;
    std::vector<QPointF> result = points;
    // Reads the neighbours from points, not from result, so no smoothed value feeds the next one.
    // Heights 0, 8, 0 give 6 in the middle.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        result[i].setY(0.125 * points[i - 1].y() + 0.75 * points[i].y() + 0.125 * points[i + 1].y());
    return result;
}

std::optional<int> ChartScrubTrack::nearestIndex(double x) const
{
    if (locations.empty())
        return std::nullopt;
    const auto it =
        std::lower_bound(locations.begin(), locations.end(), x,
                         [](const QPointF& location, double value) { return location.x() < value; });
    const int count = static_cast<int>(locations.size());
    const int low = static_cast<int>(it - locations.begin());
    if (low == 0)
        return 0;
    if (low == count)
        return count - 1;
    // low is the first location at or right of x and has a left neighbour. Between 10 and 20, x =
    // 15 ties and takes the left one, x = 16 the right.
    const double right = locations[static_cast<size_t>(low)].x() - x;
    const double left = x - locations[static_cast<size_t>(low - 1)].x();
    return right >= left ? low - 1 : low;
}

std::optional<ChartScrubPoint> ChartScrubTrack::point(double x) const
{
    if (locations.empty() || locations.size() != chartData.size())
        return std::nullopt;
    const auto index = nearestIndex(x);
    if (!index)
        return std::nullopt;
    const auto i = static_cast<size_t>(*index);
    return ChartScrubPoint{*index, locations[i], chartData[i].price, chartData[i].timestamp};
}

namespace {

const char16_t* skeletonFor(TimeRange range)
{
    switch (range) {
    case TimeRange::OneHour:
    case TimeRange::OneDay:
        // In an ICU skeleton j is the hour in the locale's preferred cycle, 12 or 24 hours.
        return u"jmm";
    case TimeRange::OneWeek:
        return u"EEEjmm";
    case TimeRange::OneMonth:
    case TimeRange::ThreeMonths:
    case TimeRange::SixMonths:
        return u"MMMd";
    case TimeRange::OneYear:
    case TimeRange::All:
        break;
    }
    return u"yMMMd";
}

} // namespace

QString scrubTimeText(const QDateTime& time, TimeRange range, const QLocale& locale, const QTimeZone& zone)
{
    if (!time.isValid())
        return {};
    return icuDateText(time, skeletonFor(range), locale, zone)
        .value_or(locale.toString(time.toTimeZone(zone), QLocale::ShortFormat));
}

} // namespace lumrik
