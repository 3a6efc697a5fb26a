#pragma once

#include "markets/data/ChartRecords.h"
#include "platform/Observation.h"

#include <QDateTime>
#include <QLocale>
#include <QPointF>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace lumrik {

// The chart point under the pointer: its place in the track, where it sits on the drawn curve (chart
// coordinates, origin top left), and its price and time.
struct ChartScrubPoint {
    int index = 0;
    QPointF location;
    double price = 0;
    QDateTime timestamp;
    bool operator==(const ChartScrubPoint&) const = default;
};

// The point under the pointer on one page's hero chart: the chart writes it, the price readout and the
// chart's marker read it. Storing an equal value tells nobody. GUI thread only.
class ChartScrubState {
public:
    const std::optional<ChartScrubPoint>& point() const { return m_point.get(); }
    void setPoint(std::optional<ChartScrubPoint> point) { m_point.set(std::move(point)); }

private:
    ObservationRegistrar m_registrar;
    Observed<std::optional<ChartScrubPoint>> m_point{m_registrar};
};

// Maps a pointer's x to the nearest drawn chart point.
struct ChartScrubTrack {
    std::vector<QPointF> locations;        // on-curve positions, by increasing x
    std::vector<ChartDataPoint> chartData; // index for index with locations

    // The positions the smoothed line passes over: interior y become 1/8, 3/4, 1/8 of their neighbours
    // and themselves; the ends and every x stay.
    static std::vector<QPointF> smoothedLocations(const std::vector<QPointF>& points);
    // The nearest location by x (halfway picks the left one); nothing without locations.
    std::optional<int> nearestIndex(double x) const;
    // The point at x; nothing without locations or when the two lists differ in length.
    std::optional<ChartScrubPoint> point(double x) const;
};

// The time of a scrubbed point as the range reads it: the time for 1H and 1D, weekday and time for 1W,
// month and day up to 6M, month, day and year for 1Y and ALL, in the locale's own pattern.
QString scrubTimeText(const QDateTime& time, TimeRange range, const QLocale& locale = QLocale(),
                      const QTimeZone& zone = QTimeZone::systemTimeZone());

} // namespace lumrik
