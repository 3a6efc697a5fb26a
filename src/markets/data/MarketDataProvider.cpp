/*
 * Gives providers default answers for optional calls, and thins and sorts chart points. By default
 * chart fails with an error, while listings and search succeed with an empty list.
 */
#include "markets/data/MarketDataProvider.h"

#include <algorithm>

namespace lumrik {

Task<MarketResult<QList<ChartDataPoint>>> MarketDataProvider::chart(AssetID, TimeRange)
{
    co_return marketFailure(MarketDataError::chartUnavailable());
}

Task<MarketResult<QList<MarketListing>>> MarketDataProvider::listings()
{
    co_return QList<MarketListing>{};
}

Task<MarketResult<QList<MarketListing>>> MarketDataProvider::search(QString)
{
    co_return QList<MarketListing>{};
}

QList<ChartDataPoint> thinnedChartPoints(const QList<ChartDataPoint>& points, int maxCount)
{
    const qsizetype count = points.size();
    if (maxCount <= 1 || count <= maxCount)
        return points;
    // Rounded up so that the result fits: 11 points with a maximum of 4 give a step of 3.
    const qsizetype step = (count + maxCount - 1) / maxCount;
    QList<ChartDataPoint> result;
    result.reserve(maxCount);
    // Starting at the remainder makes the last stride land on the final point: 10 % 3 = 1 picks 1,
    // 4, 7 and 10.
    for (qsizetype index = (count - 1) % step; index < count; index += step)
        result.push_back(points[index]);
    return result;
}

void sortChartPoints(QList<ChartDataPoint>& points)
{
    std::stable_sort(points.begin(), points.end(), [](const ChartDataPoint& a, const ChartDataPoint& b) {
        return a.timestamp < b.timestamp;
    });
}

} // namespace lumrik
