/*
 * Checks the rules behind the price chart and the texts around it: how a series is cleaned,
 * thinned and placed in a rectangle, how a pointer finds its nearest point, and how prices,
 * changes and ages read. Built charts sit in one static cache shared by all the tests, so a test
 * that depends on its exact content clears it first. Vertical positions grow downward, which puts
 * the highest price at the smallest y. Most rules are plain functions of their arguments, so
 * tables of cases cover their limits.
 */
#include "common/MarketDirection.h"
#include "common/Palette.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/DetailFormatting.h"
#include "markets/crypto/HeroBandRules.h"
#include "markets/crypto/HeroChartPathCache.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/data/KrakenProvider.h"
#include "markets/stocks/StockFormatting.h"

#include "markets/MarketsTestSupport.h"
#include "support/HttpTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cmath>
#include <limits>

using namespace lumrik;

namespace {

// Sets the default locale for one test.
class LocaleScope {
public:
    explicit LocaleScope(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~LocaleScope() { QLocale::setDefault(m_previous); }

private:
    // Initialised before the constructor body runs. A default-constructed QLocale takes the
    // current default, so this keeps the one from before setDefault, and the destructor puts it
    // back.
    QLocale m_previous;
};

// With 6 kept free above and 10 below, a height of 58 leaves 42 for the prices: the highest lands
// at y 6 and the lowest at 48.
const QSizeF kChart(190, 58);

} // namespace

TEST(HeroChartPathCache, EmptyAndShortDataDrawThePlaceholderLine)
{
    HeroChartPathCache::clear();
    for (int count : {0, 1}) {
        const auto& built = HeroChartPathCache::built(test::makePoints(count), QStringLiteral("a"), kChart);
        EXPECT_EQ(built.data.size(), static_cast<size_t>(count));
        // Nine fixed fractions replace a series too short to draw, and they are scaled like
        // prices. The data itself is not padded and keeps its 0 or 1 points.
        ASSERT_EQ(built.points.size(), 9u);
        EXPECT_DOUBLE_EQ(built.points[3].y(), 6);         // 0.74, the highest
        EXPECT_DOUBLE_EQ(built.points[8].y(), 58 - 10.0); // 0.22, the lowest
        EXPECT_DOUBLE_EQ(built.points.front().x(), 0);
        EXPECT_DOUBLE_EQ(built.points.back().x(), 190);
        EXPECT_FALSE(built.line.isEmpty());
        // The path is not empty, yet there is no real line. Code that needs a real series has to
        // ask hasLine and not look at the path.
        EXPECT_FALSE(built.hasLine());
    }
}

TEST(HeroChartPathCache, ThinsToOneHundredTwentyKeepingBothEnds)
{
    // One point over the limit is the tightest case: a single point has to go, and it may be
    // neither the first nor the last.
    const auto points = test::makePoints(121);
    const auto thinned = HeroChartPathCache::downsample(points, 120);
    ASSERT_EQ(thinned.size(), 120u);
    EXPECT_EQ(thinned.front().timestamp, points.front().timestamp);
    EXPECT_EQ(thinned.back().timestamp, points.back().timestamp);
    // Exactly 120 points are within the limit and pass through without loss.
    EXPECT_EQ(HeroChartPathCache::downsample(test::makePoints(120), 120).size(), 120u);

    const auto candles =
        KrakenProvider::decodeCandles(test::wireSample(QStringLiteral("kraken-ohlc-recorded.json")));
    ASSERT_TRUE(candles);
    std::vector<ChartDataPoint> recorded;
    for (const auto& candle : *candles)
        recorded.emplace_back(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(candle.time)), candle.close);
    ASSERT_EQ(recorded.size(), 721u);
    QElapsedTimer timer;
    timer.start();
    const auto& built = HeroChartPathCache::built(recorded, QStringLiteral("recorded"), kChart);
    EXPECT_EQ(built.data.size(), 120u);
    EXPECT_EQ(built.points.size(), 120u);
    // The last price survives thinning from 721 points to 120, so the end of the line still
    // matches the latest close.
    EXPECT_EQ(built.data.back().price, recorded.back().price);
    // Positions stay inside the rectangle and keep 6 points above and 10 below.
    for (const QPointF& p : built.points) {
        // The small tolerance covers rounding in the scaling and does not permit a visible
        // overshoot.
        EXPECT_GE(p.y(), 6 - 1e-9);
        EXPECT_LE(p.y(), 48 + 1e-9);
    }
    EXPECT_LT(timer.elapsed(), 200); // generous for sanitizer builds on a loaded machine
}

TEST(HeroChartPathCache, DropsPricesThatAreNotNumbersAndBuildsHugeSeries)
{
    auto points = test::makePoints(5);
    // Such prices have to go before the scale is computed. A single infinity would make the price
    // span infinite and spoil the height of every other point.
    points[2].price = std::numeric_limits<double>::quiet_NaN();
    points[3].price = std::numeric_limits<double>::infinity();
    const auto& built = HeroChartPathCache::built(points, QStringLiteral("nan"), kChart);
    ASSERT_EQ(built.data.size(), 3u);
    for (const QPointF& p : built.points)
        EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
    // A series of 100000 points ends up with the same 120 positions as any other long one.
    const auto& huge = HeroChartPathCache::built(test::makePoints(100000), QStringLiteral("huge"), kChart);
    EXPECT_EQ(huge.points.size(), 120u);
}

TEST(HeroChartPathCache, TwoPointsAndFlatPrices)
{
    const auto two = HeroChartPathCache::layout({1, 2}, kChart);
    // The lower price sits at the bottom, 58 - 10 = 48, and the higher one at the top margin, 6.
    // The x values span the full width.
    EXPECT_EQ(two, (std::vector<QPointF>{{0, 48}, {190, 6}}));
    // Equal prices have a span of zero. They must lie on the bottom line instead of turning into a
    // division by zero.
    const auto flat = HeroChartPathCache::layout({5, 5, 5}, kChart);
    for (const QPointF& p : flat)
        EXPECT_DOUBLE_EQ(p.y(), 48);
    // A height of 17 less 6 and 10 leaves 1, so the lowest price lands at 6 + 1 = 7.
    EXPECT_DOUBLE_EQ(HeroChartPathCache::layout({1, 2}, QSizeF(10, 17))[0].y(), 7); // usable is 1
    const QPainterPath path = HeroChartPathCache::smoothPath(two);
    EXPECT_EQ(path.currentPosition(), QPointF(190, 6));
    // A curve needs at least two points; a single one gives an empty path.
    EXPECT_TRUE(HeroChartPathCache::smoothPath({{1, 1}}).isEmpty());
}

// Room around the last position (kChart is 58 high): taken from the edge it ends near, the far edge kept,
// and only when the line ends nearer an edge than that.
TEST(HeroChartPathCache, TheLastPositionKeepsItsClearanceFromTopAndBottom)
{
    const struct {
        std::vector<double> prices;
        double lastY, firstY;
    } cases[] = {
        {{1, 2}, 14, 48},    // ends at the highest: the top comes down to 14, the bottom stays at 48
        {{2, 1}, 44, 6},     // ends at the lowest: the bottom comes up to 58 - 14, the top stays
        {{1, 3, 2}, 27, 48}, // ends in the middle: nothing moves
        {{1, 9, 1}, 44, 44}, // ends as low as it began: both come up
    };
    for (const auto& c : cases) {
        const auto points = HeroChartPathCache::layout(c.prices, kChart, 14);
        EXPECT_DOUBLE_EQ(points.back().y(), c.lastY) << ::testing::PrintToString(c.prices);
        EXPECT_DOUBLE_EQ(points.front().y(), c.firstY) << ::testing::PrintToString(c.prices);
    }
    // The last price is at 27, farther than 14 from both 0 and 58. The whole layout stays the
    // same, including the peak, which is nearer the top than 14.
    EXPECT_EQ(HeroChartPathCache::layout({1, 3, 2}, kChart, 14),
              HeroChartPathCache::layout({1, 3, 2}, kChart));
}

TEST(HeroChartPathCache, HoldsSixteenEntriesFirstInFirstOut)
{
    HeroChartPathCache::clear();
    const auto points = test::makePoints(3);
    // Seventeen entries go in and sixteen stay, so the oldest, 0, is gone and 1 is next in line.
    for (int i = 0; i < 17; ++i)
        HeroChartPathCache::built(points, QString::number(i), kChart);
    EXPECT_EQ(HeroChartPathCache::cachedCount(), 16);
    EXPECT_FALSE(HeroChartPathCache::contains(points, QStringLiteral("0"), kChart));
    EXPECT_TRUE(HeroChartPathCache::contains(points, QStringLiteral("1"), kChart));
    // Reading an entry does not keep it: rebuilding the first evicts the second.
    HeroChartPathCache::built(points, QStringLiteral("1"), kChart);
    // Had the read above renewed entry 1, this insertion would push out 2 instead.
    HeroChartPathCache::built(points, QStringLiteral("0"), kChart);
    EXPECT_FALSE(HeroChartPathCache::contains(points, QStringLiteral("1"), kChart));
    // Another width is another entry.
    HeroChartPathCache::built(points, QStringLiteral("0"), QSizeF(100, 58));
    // The entry of the other width takes a place of its own and pushes out 2, by now the oldest.
    // The one for the same series at kChart stays.
    EXPECT_TRUE(HeroChartPathCache::contains(points, QStringLiteral("0"), kChart));
    EXPECT_EQ(HeroChartFingerprint(std::vector<ChartDataPoint>{}),
              HeroChartFingerprint(std::vector<ChartDataPoint>{}));
}

TEST(ChartScrub, NearestIndexAndPoint)
{
    ChartScrubTrack track;
    // A track without locations has no nearest index, so callers have to handle an empty result.
    EXPECT_FALSE(track.nearestIndex(5));
    track.locations = {{0, 0}, {10, 0}, {20, 0}};
    // Positions outside the track clamp to its ends. A tie goes to the lower index: 5 lies midway
    // between 0 and 10 and gives 0, while 5.001 gives 1.
    const struct {
        double x;
        int index;
    } cases[] = {{-5, 0}, {0, 0}, {4.9, 0}, {5, 0}, {5.001, 1}, {15, 1}, {20, 2}, {99, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(track.nearestIndex(c.x), c.index) << c.x;
    EXPECT_FALSE(track.point(3)); // no data beside the locations
    track.chartData = test::makePoints(3);
    const auto point = track.point(11);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->index, 1);
    EXPECT_EQ(point->price, 101);
    // With one location, any position leads to index 0, however far away it is.
    ChartScrubTrack one{{{7, 3}}, test::makePoints(1)};
    EXPECT_EQ(one.point(-100)->index, 0);
    EXPECT_EQ(one.point(100)->index, 0);
}

TEST(ChartScrub, SmoothingMovesOnlyInteriorHeights)
{
    const std::vector<QPointF> two{{0, 10}, {5, 20}};
    EXPECT_EQ(ChartScrubTrack::smoothedLocations(two), two);
    // The middle height becomes 1 + 12 + 0 = 13, one eighth of each neighbour plus three quarters
    // of its own. The ends keep their heights, and x never moves, so nearest-index lookups are
    // unaffected.
    const auto three = ChartScrubTrack::smoothedLocations({{0, 8}, {5, 16}, {10, 0}});
    EXPECT_EQ(three[0], QPointF(0, 8));
    EXPECT_EQ(three[2], QPointF(10, 0));
    EXPECT_DOUBLE_EQ(three[1].x(), 5);
    EXPECT_DOUBLE_EQ(three[1].y(), 0.125 * 8 + 0.75 * 16 + 0.125 * 0);
}

TEST(ChartScrub, EqualPointsNotifyNobody)
{
    ChartScrubState state;
    int reads = 0;
    Observer observer([&] {
        (void)state.point();
        ++reads;
    });
    const ChartScrubPoint point{1, {2, 3}, 4, QDateTime::fromSecsSinceEpoch(5)};
    state.setPoint(point);
    state.setPoint(point);
    state.setPoint(std::nullopt);
    state.setPoint(std::nullopt);
    // One read on creation, one for the new point and one for clearing it. The repeated calls in
    // between add none.
    EXPECT_EQ(reads, 3);
}

TEST(ChartScrub, TimeLabelsFollowTheRange)
{
    const QDateTime time(QDate(2024, 3, 5), QTime(15, 5), QTimeZone::utc());
    const QLocale us(QStringLiteral("en_US"));
    const QTimeZone utc = QTimeZone::utc();
    // The US format separates the time from PM with a narrow no-break space, which an ordinary
    // space would not match.
    const QString pm = QStringLiteral("\u202FPM");
    EXPECT_EQ(scrubTimeText(time, TimeRange::OneHour, us, utc), QStringLiteral("3:05") + pm);
    EXPECT_EQ(scrubTimeText(time, TimeRange::OneDay, us, utc), QStringLiteral("3:05") + pm);
    EXPECT_EQ(scrubTimeText(time, TimeRange::OneWeek, us, utc), QStringLiteral("Tue 3:05") + pm);
    for (TimeRange range : {TimeRange::OneMonth, TimeRange::ThreeMonths, TimeRange::SixMonths})
        EXPECT_EQ(scrubTimeText(time, range, us, utc), QStringLiteral("Mar 5"));
    for (TimeRange range : {TimeRange::OneYear, TimeRange::All})
        EXPECT_EQ(scrubTimeText(time, range, us, utc), QStringLiteral("Mar 5, 2024"));
    // The German locale uses the 24-hour clock, so the same moment has no suffix.
    EXPECT_EQ(scrubTimeText(time, TimeRange::OneDay, QLocale(QStringLiteral("de_DE")), utc),
              QStringLiteral("15:05"));
}

TEST(HeroPrice, TextsByMagnitudeAndLocale)
{
    const QLocale us(QStringLiteral("en_US"));
    const QString usd = QStringLiteral("USD");
    // Decimals grow as the price shrinks: none from 100 up, two from 1 up, then four, six or eight
    // below 1. The limits belong to the upper group, so 100 has no decimals and 1 has two.
    const struct {
        double value;
        const char* text;
    } cases[] = {{43250.4, "$43,250"},
                 {100, "$100"},
                 {1.5, "$1.50"},
                 {1, "$1.00"},
                 {0.0123, "$0.0123"},
                 {0.00012, "$0.000120"},
                 {0.00000123, "$0.00000123"},
                 {-2.5, "-$2.50"}};
    for (const auto& c : cases)
        EXPECT_EQ(heroPriceText(c.value, usd, us), QString::fromUtf8(c.text)) << c.value;
    // The locale changes the grouping sign, but the currency symbol stays in front of the number.
    EXPECT_EQ(heroPriceText(43250, QStringLiteral("EUR"), QLocale(QStringLiteral("de_DE"))),
              QStringLiteral("\u20AC43.250"));
    // A price that is not a number keeps its symbol and shows a dash.
    EXPECT_EQ(heroPriceText(std::nan(""), usd, us), QStringLiteral("$\u2014"));
    // A code without a known symbol stands for itself.
    EXPECT_EQ(StockFormatting::currencySymbol(QStringLiteral("XYZ"), us), QStringLiteral("XYZ"));
    // The direction matches the change as shown with two decimals: 0.004 would read 0.00 and is
    // flat, while -0.006 would read -0.01 and is down.
    EXPECT_EQ(heroChangeDirection(0.004), MarketDirection::flat);
    EXPECT_EQ(heroChangeDirection(-0.006), MarketDirection::down);
    EXPECT_EQ(heroChangeDirection(2.5), MarketDirection::up);
}

TEST(DayFigures, CompactAmountsAndItems)
{
    // compactCurrencyText takes no locale argument, so the default is set for this test.
    LocaleScope locale("en_US");
    const QString usd = QStringLiteral("USD");
    EXPECT_EQ(compactCurrencyText(999.99, usd), QStringLiteral("$999.99"));
    EXPECT_EQ(compactCurrencyText(1000, usd), QStringLiteral("$1.00K"));
    EXPECT_EQ(compactCurrencyText(1234567, usd), QStringLiteral("$1.23M"));
    EXPECT_EQ(compactCurrencyText(2.5e9, usd), QStringLiteral("$2.50B"));
    EXPECT_EQ(compactCurrencyText(3e12, usd), QStringLiteral("$3.00T"));
    EXPECT_EQ(compactCurrencyText(2e6, QStringLiteral("QQQ")), QStringLiteral("QQQ2.00M"));

    CryptoPrice coin = test::makePrice(QStringLiteral("BTC"), 1);
    const std::vector<DayStatKind> all{DayStatKind::Volume, DayStatKind::High, DayStatKind::Low,
                                       DayStatKind::MarketCap, DayStatKind::WeeklyChange};
    // Figures the coin does not have are left out, so the result can be empty.
    EXPECT_TRUE(dayFigureItems(coin, usd, all).empty());
    coin.high24h = 65432.1;
    coin.low24h = 0.005;
    coin.marketCap = 1e12;
    const auto items = dayFigureItems(coin, QStringLiteral("usd"), all);
    // Volume is still missing, and setting the market cap adds no item, so High and Low are all
    // there is. The currency code may be in lower case.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (DayFigure{QStringLiteral("High"), QStringLiteral("$65,432")}));
    EXPECT_EQ(items[1], (DayFigure{QStringLiteral("Low"), QStringLiteral("$0.005000")}));
    coin.high24h = 1.5;
    coin.low24h = 0.5;
    coin.volume24h = 1.23e9;
    const auto more = dayFigureItems(coin, usd, all);
    ASSERT_EQ(more.size(), 3u);
    // Volume uses the compact form, while High and Low are written out as prices.
    EXPECT_EQ(more[0].value, QStringLiteral("$1.23B"));
    EXPECT_EQ(more[1].value, QStringLiteral("$1.50"));
    EXPECT_EQ(more[2].value, QStringLiteral("$0.5000"));
}

TEST(HeroBand, WidthsChangeColourAndWidestPrice)
{
    // At 508 the chart and its two sides take 190 + 2 × 149 = 488, which leaves 20 over.
    EXPECT_DOUBLE_EQ(HeroBandRules::widths(508).chart, 190);
    EXPECT_DOUBLE_EQ(HeroBandRules::widths(508).side, 149);
    // Here both are at their minimum: 154 + 2 × 96 = 346 is more than the 300 available, so a
    // narrow band overflows rather than shrinking further.
    EXPECT_DOUBLE_EQ(HeroBandRules::widths(300).chart, 154);
    EXPECT_DOUBLE_EQ(HeroBandRules::widths(300).side, 96);
    EXPECT_DOUBLE_EQ(HeroBandRules::widths(0).chart, 154);

    // One point has no change of its own, so the value passed in is used.
    EXPECT_DOUBLE_EQ(HeroBandRules::chartChangePercent(test::makePoints(1), 3), 3);
    std::vector<ChartDataPoint> fall{{QDateTime::fromSecsSinceEpoch(1), 100},
                                     {QDateTime::fromSecsSinceEpoch(2), 90}};
    EXPECT_DOUBLE_EQ(HeroBandRules::chartChangePercent(fall, 3), -10);
    // The coin band over a day shows the coin's own change, as its closed-notch row does; longer ranges the
    // chart's.
    EXPECT_DOUBLE_EQ(HeroBandRules::coinBandChangePercent(fall, 0.3, TimeRange::OneDay), 0.3);
    EXPECT_DOUBLE_EQ(HeroBandRules::coinBandChangePercent(fall, 0.3, TimeRange::OneWeek), -10);
    // A first price of zero cannot be divided by, so the value passed in is used again.
    fall.front().price = 0;
    EXPECT_DOUBLE_EQ(HeroBandRules::chartChangePercent(fall, 3), 3);
    EXPECT_EQ(HeroBandRules::bandColor(-10, true), Palette::marketDown);
    // A change too small to show counts as flat, and flat takes the rising colour, not the neutral
    // one.
    EXPECT_EQ(HeroBandRules::bandColor(-0.004, true), Palette::marketUp);
    EXPECT_EQ(HeroBandRules::bandColor(-10, false), Palette::marketNeutral);

    const QLocale us(QStringLiteral("en_US"));
    // The widest text need not belong to the highest price: 250 reads $250, which is shorter than
    // $1.23. An empty list returns the text passed in.
    const std::vector<CryptoPrice> list{test::makePrice(QStringLiteral("stock:AAPL"), 250),
                                        test::makePrice(QStringLiteral("X"), 1.23)};
    EXPECT_EQ(HeroBandRules::widestPriceText(list, QStringLiteral("shown"), QStringLiteral("USD"), us),
              QStringLiteral("$1.23"));
    EXPECT_EQ(HeroBandRules::widestPriceText({}, QStringLiteral("shown"), QStringLiteral("USD"), us),
              QStringLiteral("shown"));
}

TEST(HeroBand, ReplayKeyChartAreaAndAdjacentRanges)
{
    // Fiat currencies share one key, so going from EUR to USD does not alter it, whereas BTC gets
    // its own and is written in upper case. The last part becomes true for 2 and false for 1.
    EXPECT_EQ(HeroBandRules::replayKey(QStringLiteral("BTC"), TimeRange::OneWeek, QStringLiteral("EUR"), 2),
              QStringLiteral("BTC-1W-fiat-true"));
    EXPECT_EQ(HeroBandRules::replayKey(QStringLiteral("ETH"), TimeRange::All, QStringLiteral("btc"), 1),
              QStringLiteral("ETH-ALL-BTC-false"));
    using Area = HeroBandRules::ChartArea;
    // The states have a fixed precedence. Unavailable wins even over five points, and one point is
    // too few to keep the chart from reading as offline, whereas five are enough.
    EXPECT_EQ(HeroBandRules::chartArea(true, 5, true, true, false), Area::Unavailable);
    EXPECT_EQ(HeroBandRules::chartArea(false, 1, true, true, false), Area::Offline);
    EXPECT_EQ(HeroBandRules::chartArea(false, 5, true, false, false), Area::Chart);
    EXPECT_EQ(HeroBandRules::chartArea(false, 0, false, true, false), Area::Loading);
    // The last flag turns what would be Loading into Chart, even without any points.
    EXPECT_EQ(HeroBandRules::chartArea(false, 0, false, true, true), Area::Chart);
    EXPECT_EQ(HeroBandRules::chartArea(false, 0, false, false, false), Area::Chart);
    // Stepping past either end gives no range; it does not wrap around.
    EXPECT_EQ(HeroBandRules::adjacentRange(TimeRange::OneYear, 1), TimeRange::All);
    EXPECT_FALSE(HeroBandRules::adjacentRange(TimeRange::All, 1));
    EXPECT_FALSE(HeroBandRules::adjacentRange(TimeRange::OneHour, -1));
}

// The chart reads its range and change, and while its data is stale how old that data is.
TEST(HeroBand, ChartValueEndsWithTheAgeOfStaleData)
{
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const QString fresh = HeroBandRules::chartAccessibilityValue(TimeRange::OneWeek, 2.5, std::nullopt, now);
    EXPECT_EQ(fresh, QStringLiteral("1W, ") + accessibilityPercentChange(2.5, 2));
    // The current time is an argument, so the age is exact: 600 s is 10 minutes. It is added after
    // the text for fresh data, which stays unchanged.
    EXPECT_EQ(HeroBandRules::chartAccessibilityValue(TimeRange::OneWeek, 2.5, now.addSecs(-600), now),
              fresh + QStringLiteral(", 10 min. ago"));
}

TEST(HeroChart, TipRidesTheStraightSegments)
{
    const std::vector<QPointF> points{{0, 10}, {10, 20}, {20, 0}};
    EXPECT_FALSE(CryptoHeroChart::tipPoint({}, 0.5));
    EXPECT_EQ(CryptoHeroChart::tipPoint(points, 1), QPointF(20, 0));
    EXPECT_EQ(CryptoHeroChart::tipPoint(points, 0), QPointF(0, 10));
    // With two equal steps in x, 0.25 is half of the first segment, from (0, 10) to (10, 20),
    // which gives (5, 15).
    EXPECT_EQ(CryptoHeroChart::tipPoint(points, 0.25), QPointF(5, 15));
    EXPECT_EQ(CryptoHeroChart::tipPoint(points, 0.75), QPointF(15, 10));
    // Progress beyond 1 stays on the last point and does not run off the line.
    EXPECT_EQ(CryptoHeroChart::tipPoint(points, 7), QPointF(20, 0));
}
