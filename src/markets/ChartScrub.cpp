#include "markets/ChartScrub.h"

#include <unicode/udat.h>
#include <unicode/udatpg.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <memory>

namespace lumrik {

std::vector<QPointF> ChartScrubTrack::smoothedLocations(const std::vector<QPointF>& points)
{
    if (points.size() < 3)
        return points;
    std::vector<QPointF> result = points;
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

struct PatternGeneratorCloser {
    void operator()(UDateTimePatternGenerator* generator) const { udatpg_close(generator); }
};
struct DateFormatCloser {
    void operator()(UDateFormat* format) const { udat_close(format); }
};

} // namespace

QString scrubTimeText(const QDateTime& time, TimeRange range, const QLocale& locale, const QTimeZone& zone)
{
    if (!time.isValid())
        return {};
    const QByteArray localeName = locale.name().toUtf8();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDateTimePatternGenerator, PatternGeneratorCloser> generator(
        udatpg_open(localeName.constData(), &status));
    if (U_FAILURE(status))
        return locale.toString(time.toTimeZone(zone), QLocale::ShortFormat);
    std::array<UChar, 128> pattern{};
    const auto* skeleton = reinterpret_cast<const UChar*>(skeletonFor(range));
    const int32_t patternLength = udatpg_getBestPattern(generator.get(), skeleton, -1, pattern.data(),
                                                        static_cast<int32_t>(pattern.size()), &status);
    if (U_FAILURE(status))
        return locale.toString(time.toTimeZone(zone), QLocale::ShortFormat);
    const QString zoneId = QString::fromUtf8(zone.id());
    std::unique_ptr<UDateFormat, DateFormatCloser> format(udat_open(
        UDAT_PATTERN, UDAT_PATTERN, localeName.constData(), reinterpret_cast<const UChar*>(zoneId.utf16()),
        static_cast<int32_t>(zoneId.size()), pattern.data(), patternLength, &status));
    if (U_FAILURE(status))
        return locale.toString(time.toTimeZone(zone), QLocale::ShortFormat);
    std::array<UChar, 128> text{};
    const int32_t length = udat_format(format.get(), static_cast<UDate>(time.toMSecsSinceEpoch()),
                                       text.data(), static_cast<int32_t>(text.size()), nullptr, &status);
    if (U_FAILURE(status))
        return locale.toString(time.toTimeZone(zone), QLocale::ShortFormat);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), length);
}

} // namespace lumrik
