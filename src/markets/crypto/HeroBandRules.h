#pragma once

#include "markets/data/ChartRecords.h"
#include "markets/data/CryptoPrice.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

// The rules of the coin page's hero band that need no widget: column widths, the change and its colour,
// the widest price, the chart's replay key and what the chart area shows.
namespace HeroBandRules {

inline constexpr double kHeight = 96;
inline constexpr double kColumnHeight = 92;
inline constexpr double kChartHeight = 58;
inline constexpr double kSpacing = 10;

struct Widths {
    double chart = 0;
    double side = 0;
};
// The chart column takes 42 % of the band, 154 to 190 points; the side columns share the rest equally,
// at least 96 each.
Widths widths(double bandWidth);

// The change over the points in percent, or the coin's own change with fewer than two points or a first
// price of 0 or below.
double chartChangePercent(const std::vector<ChartDataPoint>& points, double coinChange);
// The coin band's change: over a day the coin's own change, the one its closed-notch row shows at the same
// moment (a day's chart starts a few minutes off the price service's 24 hours and ends at its last point, so
// the two would differ); over a longer range the chart's.
double coinBandChangePercent(const std::vector<ChartDataPoint>& points, double coinChange, TimeRange range);
// White while price colours are off; otherwise the down colour for a change that rounds below zero and
// the up colour for the rest.
QColor bandColor(double change, bool colorsPriceChanges);
// The longest price text of the coins (stocks skipped); the shown coin's own text when none remains.
QString widestPriceText(const std::vector<CryptoPrice>& widestOf, const QString& shownPriceText,
                        const QString& currencyCode, const QLocale& locale = QLocale());
// coin-range-(BTC|fiat)-(true|false): another coin, range, currency class or the arrival of data is
// another line.
QString replayKey(const QString& coinId, TimeRange range, const QString& displayCurrencyCode,
                  size_t pointCount);

enum class ChartArea { Unavailable, Offline, Loading, Chart };
ChartArea chartArea(bool unavailable, size_t pointCount, bool offline, bool loading, bool memoryHoldsLine);

// What the chart reads as its value: the range's short label and the change ("1W, up 2.50 percent"), and
// while the shown data is stale, how long ago it was fetched.
QString chartAccessibilityValue(TimeRange range, double change, const std::optional<QDateTime>& staleSince,
                                const QDateTime& now);

// The next longer (step +1) or shorter (-1) range; nothing beyond either end.
std::optional<TimeRange> adjacentRange(TimeRange range, int step);

} // namespace HeroBandRules

} // namespace lumrik
