/*
 * Builds the line and area paths of hero charts and keeps the recent ones for reuse. built looks
 * the key up first; on a miss build drops unusable prices, thins the rest with downsample, places
 * them with layout and joins them with smoothPath. The results live in one process-wide queue that
 * built, contains, cachedCount and clear share. built returns a reference into that queue, so a
 * caller must not hold it across later calls that may evict or clear the entry.
 */
#include "markets/crypto/HeroChartPathCache.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace lumrik {

HeroChartFingerprint::HeroChartFingerprint(const std::vector<ChartDataPoint>& data)
    : count(static_cast<int>(data.size()))
{
    // Empty data leaves the three optionals unset; front and back must not be called on it.
    if (data.empty())
        return;
    first = data.front().timestamp;
    last = data.back().timestamp;
    lastPrice = data.back().price;
}

namespace HeroChartPathCache {

namespace {

std::deque<std::pair<Key, Built>>& entries()
{
    // A deque keeps references to its other elements valid when entries are added at the back or
    // removed at the front, which the references returned by built depend on. A vector would move
    // its elements as it grows.
    static std::deque<std::pair<Key, Built>> cache; // in insertion order
    return cache;
}

// The fingerprint is taken from the raw data, before filtering and thinning, so a lookup costs
// none of that work. Data that differs only in a middle price has an equal key and gets the
// drawing already cached.
Key keyFor(const std::vector<ChartDataPoint>& data, const QString& chart, QSizeF size, double endClearance)
{
    return {chart, size.width(), size.height(), endClearance, HeroChartFingerprint(data)};
}

const Built* find(const Key& key)
{
    for (const auto& [entryKey, value] : entries()) {
        if (entryKey == key)
            return &value;
    }
    return nullptr;
}

Built build(const std::vector<ChartDataPoint>& data, QSizeF size, double endClearance)
{
    std::vector<ChartDataPoint> finite;
    finite.reserve(data.size());
    std::copy_if(data.begin(), data.end(), std::back_inserter(finite),
                 [](const ChartDataPoint& point) { return std::isfinite(point.price); });
    Built result;
    result.data = downsample(finite, kSampleLimit);
    std::vector<double> prices;
    // With fewer than two usable points the placeholder shape is laid out instead, while
    // result.data keeps its 0 or 1 points; that is how hasLine tells the two cases apart.
    if (result.data.size() < 2) {
        prices.assign(placeholderPrices.begin(), placeholderPrices.end());
    } else {
        prices.reserve(result.data.size());
        for (const ChartDataPoint& point : result.data)
            prices.push_back(point.price);
    }
    result.points = layout(prices, size, endClearance);
    result.line = smoothPath(result.points);
    result.area = result.line;
    if (result.points.size() >= 2) {
        // The area follows the line, drops to the bottom edge below the last position, runs back
        // to below the first and closes.
        result.area.lineTo(result.points.back().x(), size.height());
        result.area.lineTo(result.points.front().x(), size.height());
        result.area.closeSubpath();
    }
    return result;
}

} // namespace

const Built& built(const std::vector<ChartDataPoint>& data, const QString& chart, QSizeF size,
                   double endClearance)
{
    Key key = keyFor(data, chart, size, endClearance);
    // A hit does not move the entry, so eviction goes by age of building and not by last use.
    if (const Built* hit = find(key))
        return *hit;
    auto& cache = entries();
    cache.emplace_back(std::move(key), build(data, size, endClearance));
    // The new entry sits at the back, so trimming the front cannot remove the one about to be
    // returned. It stays until sixteen newer drawings have been added or clear is called.
    if (static_cast<int>(cache.size()) > kCapacity)
        cache.pop_front();
    return cache.back().second;
}

bool contains(const std::vector<ChartDataPoint>& data, const QString& chart, QSizeF size, double endClearance)
{
    return find(keyFor(data, chart, size, endClearance)) != nullptr;
}

int cachedCount()
{
    return static_cast<int>(entries().size());
}

void clear()
{
    entries().clear();
}

std::vector<ChartDataPoint> downsample(const std::vector<ChartDataPoint>& data, int threshold)
{
    const int n = static_cast<int>(data.size());
    // A threshold below 3 would leave no bucket between the two ends and make the divisor below
    // zero or negative.
    if (threshold < 3 || n <= threshold)
        return data;
    std::vector<ChartDataPoint> result;
    result.reserve(static_cast<size_t>(threshold));
    // The points between the ends are split into threshold - 2 buckets. With 10 points and a
    // threshold of 4, every is 4: the buckets are indexes 1 to 4 and 5 to 8, and one point of each
    // joins the first and the last.
    const double every = static_cast<double>(n - 2) / static_cast<double>(threshold - 2);
    result.push_back(data.front());
    int a = 0;
    for (int i = 0; i <= threshold - 3; ++i) {
        // The range averaged is the next bucket, which stands in for the third corner of the
        // triangle. For the final bucket it shrinks to the last point alone.
        const int avgStart = std::min(n - 1, static_cast<int>(std::trunc((i + 1) * every)) + 1);
        const int avgEnd = std::min(n, static_cast<int>(std::trunc((i + 2) * every)) + 1);
        const int avgLen = std::max(1, avgEnd - avgStart);
        double sumX = 0;
        double sumY = 0;
        for (int k = avgStart; k < std::max(avgStart + 1, avgEnd) && k < n; ++k) {
            sumX += k;
            sumY += data[static_cast<size_t>(k)].price;
        }
        const double avgX = sumX / avgLen;
        const double avgY = sumY / avgLen;
        const int bucketStart = static_cast<int>(std::trunc(i * every)) + 1;
        const double priceA = data[static_cast<size_t>(a)].price;
        int best = bucketStart;
        // Starting below zero lets the first candidate win even when all areas are 0, as on a flat
        // stretch.
        double bestArea = -1;
        for (int k = bucketStart; k < std::max(bucketStart + 1, avgStart) && k < n - 1; ++k) {
            // Twice the area of the triangle between the point kept last, this candidate and the
            // next bucket's average. The index serves as x, so uneven timestamps have no effect.
            const double area = std::abs((data[static_cast<size_t>(k)].price - priceA) * (a - avgX) -
                                         (a - k) * (avgY - priceA));
            if (area > bestArea) {
                bestArea = area;
                best = k;
            }
        }
        best = std::min(best, n - 2);
        result.push_back(data[static_cast<size_t>(best)]);
        a = best;
    }
    result.push_back(data.back());
    return result;
}

std::vector<QPointF> layout(const std::vector<double>& prices, QSizeF size, double endClearance)
{
    const size_t m = prices.size();
    if (m == 0)
        return {};
    const auto [lowest, highest] = std::minmax_element(prices.begin(), prices.end());
    const double lo = *lowest;
    // The floor avoids dividing by zero when all prices are equal; such a line lies at the bottom
    // of the usable height.
    const double span = std::max(0.0001, *highest - lo);
    constexpr double kTopInset = 6;
    constexpr double kBottomInset = 10;
    const double height = size.height();
    double top = kTopInset;
    double usable = std::max(1.0, height - kTopInset - kBottomInset);
    // The last price's place in the range: 1 at the highest, 0 at the lowest.
    const double end = (prices.back() - lo) / span;
    const double endY = top + (1 - end) * usable;
    if (endClearance > 0 && endY < endClearance && end > 0) {
        // Too near the top: the bottom stays, the top comes down until the end has its room.
        usable = std::clamp((height - kBottomInset - endClearance) / end, 1.0, usable);
        top = height - kBottomInset - usable;
    } else if (endClearance > 0 && endY > height - endClearance && end < 1) {
        // Too near the bottom: the top stays, the bottom comes up.
        usable = std::clamp((height - endClearance - kTopInset) / (1 - end), 1.0, usable);
    }
    std::vector<QPointF> points;
    points.reserve(m);
    for (size_t i = 0; i < m; ++i) {
        const double x =
            m == 1 ? size.width() * 0.5 : static_cast<double>(i) * size.width() / static_cast<double>(m - 1);
        // Screen y grows downwards, so the share is inverted to put the highest price at top. A
        // lone price is centred, as m - 1 would be zero.
        points.emplace_back(x, (1 - (prices[i] - lo) / span) * usable + top);
    }
    return points;
}

QPainterPath smoothPath(const std::vector<QPointF>& points)
{
    QPainterPath path;
    if (points.size() < 2)
        return path;
    path.moveTo(points.front());
    // Each curve ends at a midpoint and bends towards the earlier position, so inner positions are
    // approached, not touched, and neighbouring curves meet without a corner. The first control
    // point is the start itself, which makes that piece straight.
    for (size_t i = 1; i < points.size(); ++i)
        path.quadTo(points[i - 1], (points[i - 1] + points[i]) / 2);
    path.quadTo(points.back(), points.back());
    return path;
}

} // namespace HeroChartPathCache

} // namespace lumrik
