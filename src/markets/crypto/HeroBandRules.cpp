/*
 * Works out what the hero band shows from the values passed in, keeping no state between calls.
 * coinBandChangePercent picks the percentage, falling back on chartChangePercent, and bandColor
 * and chartAccessibilityValue take such a percentage as input. replayKey and chartArea both treat
 * two points as the least that make a line.
 */
#include "markets/crypto/HeroBandRules.h"

#include "common/MarketDirection.h"
#include "markets/crypto/DetailFormatting.h"
#include "markets/crypto/StalePrices.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace HeroBandRules {

QString chartAccessibilityValue(TimeRange range, double change, const std::optional<QDateTime>& staleSince,
                                const QDateTime& now)
{
    QStringList parts{TimeRanges::shortLabel(range), accessibilityPercentChange(change, 2)};
    if (staleSince)
        parts.append(relativeAgeText(*staleSince, now));
    return parts.join(QStringLiteral(", "));
}

Widths widths(double bandWidth)
{
    Widths result;
    // The comparison is also false for NaN, so a width that is unset or not a number gives the
    // minimum columns.
    const double width = bandWidth >= 1 ? bandWidth : 1;
    result.chart = bandWidth >= 1 ? std::clamp(width * 0.42, 154.0, 190.0) : 154.0;
    // A band of 400 gives a chart of 168 and sides of (400 - 168 - 20) / 2 = 106. Because of the
    // minimums the columns and gaps never total less than 366, so they exceed a narrower band.
    result.side = std::max(96.0, (width - result.chart - 2 * kSpacing) / 2);
    return result;
}

double chartChangePercent(const std::vector<ChartDataPoint>& points, double coinChange)
{
    // The first price is the divisor, hence the test above zero. The finite check below catches a
    // last price that is NaN or infinite.
    if (points.size() >= 2 && points.front().price > 0) {
        const double change = (points.back().price - points.front().price) / points.front().price * 100;
        if (std::isfinite(change))
            return change;
    }
    return coinChange;
}

double coinBandChangePercent(const std::vector<ChartDataPoint>& points, double coinChange, TimeRange range)
{
    if (range == TimeRange::OneDay && std::isfinite(coinChange))
        return coinChange;
    return chartChangePercent(points, coinChange);
}

QColor bandColor(double change, bool colorsPriceChanges)
{
    // A flat change takes the up colour, as only a rounded fall counts as down.
    return MarketDirections::color(
        heroChangeDirection(change) == MarketDirection::down ? MarketDirection::down : MarketDirection::up,
        colorsPriceChanges);
}

// Length is counted in characters, not measured in pixels, and the first of equally long texts
// wins.
QString widestPriceText(const std::vector<CryptoPrice>& widestOf, const QString& shownPriceText,
                        const QString& currencyCode, const QLocale& locale)
{
    QString widest;
    bool any = false;
    for (const CryptoPrice& coin : widestOf) {
        if (coin.coinId.startsWith(QLatin1String("stock:")))
            continue;
        const QString text = heroPriceText(coin.price, currencyCode, locale);
        if (!any || text.size() > widest.size())
            widest = text;
        any = true;
    }
    return any ? widest : shownPriceText;
}

// Switching between two fiat currencies leaves the key as it was; switching to or from BTC, in
// either letter case, changes it.
QString replayKey(const QString& coinId, TimeRange range, const QString& displayCurrencyCode,
                  size_t pointCount)
{
    const QLatin1Char dash('-');
    return coinId + dash + TimeRanges::rawValue(range) + dash +
           (displayCurrencyCode.toUpper() == QLatin1String("BTC") ? QStringLiteral("BTC")
                                                                  : QStringLiteral("fiat")) +
           dash + (pointCount >= 2 ? QStringLiteral("true") : QStringLiteral("false"));
}

// The order of the tests sets the priority: offline wins over loading, and a line held in memory
// suppresses Loading but not Offline. With two or more points the chart stays, even offline.
ChartArea chartArea(bool unavailable, size_t pointCount, bool offline, bool loading, bool memoryHoldsLine)
{
    if (unavailable)
        return ChartArea::Unavailable;
    if (pointCount < 2 && offline)
        return ChartArea::Offline;
    if (pointCount < 2 && loading && !memoryHoldsLine)
        return ChartArea::Loading;
    return ChartArea::Chart;
}

std::optional<TimeRange> adjacentRange(TimeRange range, int step)
{
    const auto& all = TimeRanges::allCases;
    const auto it = std::find(all.begin(), all.end(), range);
    // Signed arithmetic lets a step below the first range show up as -1 instead of wrapping round
    // to a huge index.
    const long index = (it - all.begin()) + step;
    if (index < 0 || index >= static_cast<long>(all.size()))
        return std::nullopt;
    return all[static_cast<size_t>(index)];
}

} // namespace HeroBandRules

} // namespace lumrik
