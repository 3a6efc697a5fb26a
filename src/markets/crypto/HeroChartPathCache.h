#pragma once

#include "markets/data/ChartRecords.h"

#include <QDateTime>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace lumrik {

// What a hero chart needs to tell that its data changed without comparing the whole series: the count,
// both end times and the last price.
struct HeroChartFingerprint {
    int count = 0;
    std::optional<QDateTime> first;
    std::optional<QDateTime> last;
    std::optional<double> lastPrice;

    HeroChartFingerprint() = default;
    explicit HeroChartFingerprint(const std::vector<ChartDataPoint>& data);
    bool operator==(const HeroChartFingerprint&) const = default;
};

// The built drawing of a hero chart (thinned points, their positions, the smoothed line and the area
// under it), cached by the chart's replay key, its size and the fingerprint of its data: 16 entries at
// most, evicted first in, first out. Prices that are not finite are dropped before anything is built.
// GUI thread only (the cache has no lock).
namespace HeroChartPathCache {

inline constexpr int kCapacity = 16;
inline constexpr int kSampleLimit = 120;
// The substitute line drawn while there is no data.
inline constexpr std::array<double, 9> placeholderPrices{0.45, 0.31, 0.36, 0.74, 0.42,
                                                         0.28, 0.68, 0.33, 0.22};

struct Key {
    QString chart;
    double width = 0;
    double height = 0;
    double endClearance = 0;
    HeroChartFingerprint fingerprint;
    bool operator==(const Key&) const = default;
};

struct Built {
    std::vector<ChartDataPoint> data; // thinned; fewer than 2 when there was no real data
    std::vector<QPointF> points;      // one per data point, or the nine placeholder positions
    QPainterPath line;
    QPainterPath area;

    bool hasLine() const { return data.size() >= 2; }
};

// The cached drawing for the data, the chart's replay key, the size and the end clearance (see layout);
// built on a miss.
const Built& built(const std::vector<ChartDataPoint>& data, const QString& chart, QSizeF size,
                   double endClearance = 0);
// Whether the drawing is cached (for tests).
bool contains(const std::vector<ChartDataPoint>& data, const QString& chart, QSizeF size,
              double endClearance = 0);
int cachedCount();
void clear();

// Largest-triangle-three-buckets thinning to threshold points, the ends kept; shorter input unchanged.
std::vector<ChartDataPoint> downsample(const std::vector<ChartDataPoint>& data, int threshold);
// Positions for prices: evenly spaced by index across the width, 6 points of inset above the highest
// price and 10 below the lowest. With an end clearance the last position keeps at least that much room
// from the top and the bottom edge (what is drawn around it stays whole): the vertical scale shrinks,
// towards the far edge, only as far as that takes, and only when the line ends near an edge.
std::vector<QPointF> layout(const std::vector<double>& prices, QSizeF size, double endClearance = 0);
// Quadratic curves through the midpoints of successive positions, a straight finish to the last.
QPainterPath smoothPath(const std::vector<QPointF>& points);

} // namespace HeroChartPathCache

} // namespace lumrik
