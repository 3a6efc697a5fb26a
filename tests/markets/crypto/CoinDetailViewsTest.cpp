#include "common/Palette.h"
#include "common/ui/LayerLookEffect.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/ui/CryptoDetailView.h"
#include "markets/crypto/ui/CryptoEmptyListView.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/crypto/ui/CryptoHeroPrice.h"
#include "markets/crypto/ui/DetailPageBlocks.h"
#include "markets/crypto/ui/TimeRangeSelector.h"
#include "markets/pages/StockBand.h"
#include "markets/stocks/StockCatalog.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "settings/SettingsRouter.h"

#include "markets/MarketsTestSupport.h"
#include "support/TestMarketLogos.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace lumrik;

namespace {

// A hero chart on its own, shown offscreen, moved by a manual clock and scheduler.
class HeroChartTest : public ::testing::Test {
protected:
    CryptoHeroChart& show(std::vector<ChartDataPoint> data, const QString& key, bool reduceMotion = false,
                          bool hasPlayed = false)
    {
        chart = std::make_unique<CryptoHeroChart>(scrub, clock, scheduler, reduceMotion);
        chart->resize(190, 58);
        chart->setInputs(inputs(std::move(data), key, hasPlayed));
        chart->show();
        return *chart;
    }
    CryptoHeroChart::Inputs inputs(std::vector<ChartDataPoint> data, const QString& key,
                                   bool hasPlayed = false)
    {
        CryptoHeroChart::Inputs in;
        in.data = std::move(data);
        in.lineColor = Palette::marketUp;
        in.scrubColor = Palette::marketUp;
        in.replayKey = key;
        in.hasPlayed = hasPlayed;
        in.didPlay = [this](const QString& played) { reports.push_back(played); };
        in.memory = &memory;
        return in;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    ChartScrubState scrub;
    ChartLineMemory memory;
    std::vector<QString> reports;
    std::unique_ptr<CryptoHeroChart> chart;
};

int colouredPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.green() > 120 && c.green() - c.red() > 40)
                ++count;
        }
    return count;
}

} // namespace

TEST_F(HeroChartTest, DrawsInThenPingsOnceAndStopsItsFrames)
{
    auto& c = show(test::makePoints(30), QStringLiteral("A-1D-fiat-true"));
    EXPECT_EQ(c.progress(), 0);
    EXPECT_TRUE(reports.empty());
    scheduler.advance(0.031);
    EXPECT_EQ(reports, std::vector<QString>{QStringLiteral("A-1D-fiat-true")}); // as the draw-in starts
    scheduler.advance(0.1);
    EXPECT_GT(c.progress(), 0);
    EXPECT_LT(c.progress(), 1);
    ASSERT_TRUE(memory.line);
    EXPECT_EQ(memory.line->key, QStringLiteral("A-1D-fiat-true"));
    scheduler.advance(0.84);
    EXPECT_EQ(c.pingCount(), 0);
    scheduler.advance(0.02); // 950 ms after the draw-in started
    EXPECT_EQ(c.pingCount(), 1);
    scheduler.advance(0.06);
    EXPECT_EQ(c.progress(), 1);
    EXPECT_TRUE(c.isPinging());
    scheduler.advance(1.0);
    EXPECT_FALSE(c.isMoving());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_EQ(c.pingCount(), 1);
    // Drawn: the line's colour is on screen, and the dot on the last point whole within the chart.
    EXPECT_GT(colouredPixels(c.grab().toImage()), 100);
    EXPECT_FALSE(c.lastPointDot().isEmpty());
    EXPECT_TRUE(QRectF(c.rect()).contains(c.lastPointDot())) << "the last point's dot is cut by the edge";
}

TEST_F(HeroChartTest, ThePulseRingAtTheLastPointIsDrawnWhole)
{
    // The line ends at its middle height, so only the right edge could cut the ring.
    std::vector<ChartDataPoint> data = test::makePoints(30);
    data.back().price = (data.front().price + data[15].price) / 2;
    auto& c = show(data, QStringLiteral("A-1D-fiat-true"));
    scheduler.advance(0.031 + 0.950);
    ASSERT_TRUE(c.isPinging());
    const double lastX = c.lastPointDot().center().x();
    EXPECT_TRUE(QRectF(c.rect()).contains(c.pingArea())) << "the ring reaches past the chart's edge";
    // The rightmost pixel of the ring's colour in each frame of the pulse, beyond the dot on the point.
    int rightmost = -1;
    while (c.isPinging()) {
        const QImage frame = c.grab().toImage();
        for (int y = 0; y < frame.height(); ++y)
            for (int x = qCeil(lastX + 5); x < frame.width(); ++x) {
                const QColor pixel = frame.pixelColor(x, y);
                if (pixel.alpha() > 12 && pixel.green() > 120 && pixel.green() - pixel.red() > 40)
                    rightmost = std::max(rightmost, x);
            }
        scheduler.advance(0.05);
    }
    EXPECT_GE(rightmost, lastX + 8) << "the ring spreads to the right of the last point";
    EXPECT_LT(rightmost, c.width() - 1) << "the ring is cut at the chart's right edge";
}

// Wherever the line ends (at its highest, its lowest or between), the ring around the last point spreads
// alike upwards, downwards and to the right: no edge of the chart cuts it. The ring is what a frame of the
// pulse adds to the settled chart.
TEST_F(HeroChartTest, ThePulseRingIsDrawnWholeWhereverTheLineEnds)
{
    const struct {
        const char* name;
        double last;
    } cases[] = {{"highest", 130}, {"lowest", 90}, {"middle", 114}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChartDataPoint> data = test::makePoints(30);
        data.back().price = c.last;
        memory.line.reset(); // a new line of its own, not one that replaces the last case's
        auto& shown = show(data, QString::fromLatin1(c.name));
        scheduler.advance(0.031 + 1.1); // the line is in; its ring has just left the last point
        ASSERT_TRUE(shown.isPinging());
        ASSERT_EQ(shown.progress(), 1);
        EXPECT_TRUE(QRectF(shown.rect()).contains(shown.pingArea())) << "the ring reaches past an edge";
        std::vector<QImage> frames;
        while (shown.isPinging()) {
            frames.push_back(shown.grab().toImage().convertToFormat(QImage::Format_ARGB32));
            scheduler.advance(0.05);
        }
        const QImage settled = shown.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QRect ring;
        for (const QImage& frame : frames)
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const QColor a = frame.pixelColor(x, y);
                    const QColor b = settled.pixelColor(x, y);
                    if (std::abs(a.alpha() - b.alpha()) + std::abs(a.green() - b.green()) > 24)
                        ring |= QRect(x, y, 1, 1);
                }
        const QPointF centre = shown.lastPointDot().center();
        ASSERT_FALSE(ring.isEmpty());
        const double up = centre.y() - ring.top();
        const double down = ring.bottom() + 1 - centre.y();
        const double right = ring.right() + 1 - centre.x();
        EXPECT_GT(up, 10);
        EXPECT_NEAR(up, down, 2) << "the ring is cut at the top or the bottom";
        EXPECT_NEAR(right, down, 2) << "the ring is cut at the right";
        EXPECT_GT(ring.top(), 0);
        EXPECT_LT(ring.bottom(), shown.height() - 1);
    }
}

// The dashed grid: ten lines from the left edge to the right one, both drawn in full.
TEST_F(HeroChartTest, TheGridShowsTenLinesFromEdgeToEdge)
{
    auto& shown = show({}, QStringLiteral("none"), true);
    scheduler.advance(1);
    // An empty chart draws the substitute line: the grid is what the top rows hold above it.
    const QImage image = shown.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        bool lit = false;
        for (int y = 0; y < 4 && !lit; ++y)
            lit = qAlpha(image.pixel(x, y)) > 0 || qGray(image.pixel(x, y)) > 0;
        if (lit)
            columns.push_back(x);
    }
    std::vector<int> lines;
    for (const int x : columns)
        if (lines.empty() || x > lines.back() + 1)
            lines.push_back(x);
    ASSERT_EQ(lines.size(), 10u) << "columns lit: " << ::testing::PrintToString(columns);
    EXPECT_EQ(lines.front(), 0);
    EXPECT_EQ(columns.back(), image.width() - 1) << "the last line is not drawn at the right edge";
}

// The draw-in and the ping repaint only the part of the chart that a frame changes. What those partial
// repaints leave in the window, over the black of the notch, is what a whole repaint draws: exactly once
// the line is in and the ping gone; meanwhile off by at most the dot's last fraction of a pixel (steps
// that small are not drawn).
TEST_F(HeroChartTest, FramesRepaintOnlyWhatTheyChange)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(Qt::black));
    window.resize(210, 70);
    std::vector<ChartDataPoint> data;
    for (int i = 0; i < 40; ++i) // a zigzag: the dot moves up and down as it rides the line
        data.emplace_back(QDateTime::fromSecsSinceEpoch(1700000000 + i * 60, Qt::UTC), 100 + (i % 5) * 3 + i);
    auto* hero = new CryptoHeroChart(scrub, clock, scheduler, false, &window);
    hero->setGeometry(10, 6, 190, 58);
    hero->setInputs(inputs(data, QStringLiteral("A-1D-fiat-true")));
    window.show();
    QCoreApplication::processEvents();
    // The chart's paints into the window (a grab paints it too, and is not counted).
    struct PaintLog final : QObject {
        bool counting = false;
        qint64 painted = 0;
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (counting && event->type() == QEvent::Paint) {
                for (const QRect& r : static_cast<QPaintEvent*>(event)->region())
                    painted += qint64(r.width()) * r.height();
                ++paints;
            }
            return false;
        }
    } log;
    hero->installEventFilter(&log);
    const auto onScreen = [&] {
        log.counting = true;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        log.counting = false;
        return static_cast<QImage*>(window.backingStore()->paintDevice())
            ->copy(window.rect())
            .convertToFormat(QImage::Format_ARGB32);
    };
    const auto fresh = [&] { return window.grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    // Pixels that differ, in the chart's coordinates.
    const auto differing = [&](const QImage& a, const QImage& b) {
        std::vector<QPoint> points;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    points.push_back(QPoint(x, y) - hero->pos());
        return points;
    };
    onScreen();
    log.painted = log.paints = 0;
    for (int frame = 0; frame < 150 && hero->isMoving(); ++frame) {
        scheduler.advance(1.0 / 60);
        const QImage shown = onScreen();
        // What may still differ: the dot and the reveal's edge where they are now (a pixel's slack).
        const QRectF slack = hero->revealChange(hero->progress(), hero->progress()).adjusted(-1, -1, 1, 1);
        for (const QPoint& p : differing(shown, fresh()))
            ASSERT_TRUE(slack.contains(p))
                << "frame " << frame << ": stale pixel at " << p.x() << "," << p.y();
    }
    ASSERT_FALSE(hero->isMoving());
    EXPECT_EQ(hero->pingCount(), 1);
    EXPECT_TRUE(differing(onScreen(), fresh()).empty());
    // Some sixty frames drew, each a small part of the chart.
    ASSERT_GT(log.paints, 40);
    EXPECT_LT(double(log.painted) / log.paints, 0.25 * 190 * 58);
}

// A chart made anew (the markets page is made at each opening) draws the picture a chart before it rendered
// for the same line; the same key with other prices, or another colour, is a picture of its own.
TEST_F(HeroChartTest, AChartMadeAnewReusesAPictureOnlyForTheSameLine)
{
    const auto rest = [this](std::vector<ChartDataPoint> data, QColor colour) {
        chart = std::make_unique<CryptoHeroChart>(scrub, clock, scheduler, /*reduceMotion=*/true);
        chart->resize(190, 58);
        CryptoHeroChart::Inputs in = inputs(std::move(data), QStringLiteral("B-1D-fiat-true"));
        in.lineColor = colour;
        chart->setInputs(in);
        chart->show();
        scheduler.advance(3);
        return chart->grab().toImage();
    };
    std::vector<ChartDataPoint> falling = test::makePoints(30);
    for (size_t i = 0; i < falling.size(); ++i)
        falling[i].price = 200 - static_cast<double>(i);

    const QImage first = rest(test::makePoints(30), Palette::marketUp);
    EXPECT_GT(colouredPixels(first), 100);
    EXPECT_EQ(rest(test::makePoints(30), Palette::marketUp), first);
    const QImage other = rest(falling, Palette::marketUp);
    EXPECT_NE(other, first);
    EXPECT_GT(colouredPixels(other), 100);
    EXPECT_EQ(colouredPixels(rest(test::makePoints(30), Palette::marketDown)), 0);
    EXPECT_EQ(rest(test::makePoints(30), Palette::marketUp), first);
}

TEST_F(HeroChartTest, ReplacingALineCrossFadesWithoutAPing)
{
    memory.line =
        ChartLineMemory::Line{QStringLiteral("B-1D-fiat-true"), test::makePoints(10), Palette::marketDown, 1};
    auto& c = show(test::makePoints(30), QStringLiteral("A-1D-fiat-true"));
    EXPECT_EQ(c.progress(), 1);
    EXPECT_EQ(c.fade(), 0);
    EXPECT_TRUE(c.hasOutgoing());
    scheduler.advance(0.290);
    EXPECT_TRUE(c.hasOutgoing());
    scheduler.advance(0.0065);
    EXPECT_FALSE(c.hasOutgoing()); // gone 296 ms after the start
    EXPECT_EQ(c.fade(), 1);
    EXPECT_EQ(reports.size(), 1u);
    scheduler.advance(2);
    EXPECT_EQ(c.pingCount(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(HeroChartTest, ReduceMotionJumpsAndAPlayedLineShowsAtOnce)
{
    auto& c = show(test::makePoints(30), QStringLiteral("A"), true);
    EXPECT_EQ(c.progress(), 1);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(scheduler.pendingCount(), 0);

    reports.clear();
    auto& played = show(test::makePoints(30), QStringLiteral("A"), false, true);
    EXPECT_EQ(played.progress(), 1);
    EXPECT_EQ(reports, std::vector<QString>{QStringLiteral("A")});
    scheduler.advance(2);
    EXPECT_EQ(played.pingCount(), 0);
}

TEST_F(HeroChartTest, ALoadingRangeDimsTheOldLineAndKeepsIt)
{
    memory.line =
        ChartLineMemory::Line{QStringLiteral("A-1D-fiat-true"), test::makePoints(10), Palette::marketUp, 1};
    auto& c = show({}, QStringLiteral("A-1W-fiat-false"));
    scheduler.advance(0.3);
    EXPECT_TRUE(c.hasOutgoing());
    EXPECT_DOUBLE_EQ(c.outgoingOpacity(), 0.35);
    EXPECT_DOUBLE_EQ(memory.line->opacity, 0.35);
    EXPECT_TRUE(reports.empty());
    // The data arrives: the new key fades in from the dimmed line.
    c.setInputs(inputs(test::makePoints(20), QStringLiteral("A-1W-fiat-true")));
    EXPECT_DOUBLE_EQ(c.outgoingOpacity(), 0.35);
    scheduler.advance(0.3);
    EXPECT_FALSE(c.hasOutgoing());
}

TEST_F(HeroChartTest, HidingStopsEveryFrameAndClearsTheScrubPoint)
{
    auto& c = show(test::makePoints(30), QStringLiteral("A"));
    scheduler.advance(0.1);
    scrub.setPoint(ChartScrubPoint{1, {1, 1}, 1, {}});
    c.hide();
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_FALSE(scrub.point());
}

TEST_F(HeroChartTest, PointerMovesScrubTheReadoutAndLeavingRestoresIt)
{
    auto& c = show(test::makePoints(30), QStringLiteral("A"));
    scheduler.advance(2);
    CryptoHeroPrice readout(scrub);
    CryptoHeroPrice::Inputs in;
    in.priceText = QStringLiteral("$129");
    in.currencyCode = QStringLiteral("USD");
    in.isStale = true;
    in.scrubColor = Palette::marketUp;
    readout.setInputs(in);
    EXPECT_EQ(readout.displayedPriceOpacity(), 0.5);

    QMouseEvent move(QEvent::MouseMove, QPointF(0, 20), c.mapToGlobal(QPointF(0, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&c, &move);
    ASSERT_TRUE(scrub.point());
    EXPECT_EQ(scrub.point()->index, 0);
    EXPECT_EQ(readout.displayedPrice(), QStringLiteral("$100"));
    EXPECT_EQ(readout.displayedPriceColor(), Palette::marketUp);
    EXPECT_EQ(readout.displayedPriceOpacity(), 1);
    EXPECT_FALSE(readout.scrubTimeLabel().isEmpty());
    QMouseEvent right(QEvent::MouseMove, QPointF(190, 20), c.mapToGlobal(QPointF(190, 20)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&c, &right);
    EXPECT_EQ(scrub.point()->index, 29);
    // The guide spans the chart; the dot is centred on the point.
    const auto [guide, dot] = ChartScrubMarker::shapes(*scrub.point(), 58);
    EXPECT_EQ(guide.height(), 58);
    EXPECT_EQ(dot.center(), scrub.point()->location);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&c, &leave);
    EXPECT_FALSE(scrub.point());
    EXPECT_EQ(readout.displayedPrice(), QStringLiteral("$129"));
}

// The detail page and the empty list over a real view model and price store.
class CoinPageTest : public ::testing::Test, public test::PriceStoreHarness {
protected:
    CoinPageTest()
    {
        makeStore();
        CryptoViewModel::Environment env{
            .settings = settings,
            .hasNowPlaying = [&m = music] { return m.nowPlaying().has_value(); },
            .showsNowPlayingExpansion = [&m = music] { return m.showNowPlayingExpansion(); },
            .stocks = stocks,
            .selection = selection};
        env.runInBackground = [](std::function<void()> work, std::function<void()> then) {
            work();
            then();
        };
        env.runDetached = [](std::function<void()> work) { work(); };
        model = std::make_unique<CryptoViewModel>(QStringLiteral("screen-0-0-1920x1080"), *store, focus,
                                                  std::nullopt, env);
    }
    CryptoHeroBand::Services services()
    {
        return {clock, scheduler, logos, customCoins, stockCatalog, false, true};
    }
    CoinAlertLinks coinAlerts() { return {settings, alerts, {}, {}}; }

    MusicPlayerManager music;
    StockQuoteStore stocks;
    MarketsSelection selection{stocks};
    WatchlistFocusRequest focus;
    test::TestMarketLogos logos;
    CustomCoinStore customCoins{*defaults};
    StockCatalog stockCatalog{*defaults};
    std::unique_ptr<CryptoViewModel> model;
};

TEST_F(CoinPageTest, SteppingWrapsAtBothEnds)
{
    showPrices({"A", "B", "C"});
    const auto& list = store->cryptos();
    ASSERT_EQ(list.size(), 3u);
    CryptoDetailView page(list[2], *model, services(), coinAlerts());
    page.step(1);
    EXPECT_EQ(model->selectedCryptoId(), QStringLiteral("A"));
    CryptoDetailView first(list[0], *model, services(), coinAlerts());
    first.step(-1);
    EXPECT_EQ(model->selectedCryptoId(), QStringLiteral("C"));
    // A coin no longer listed steps from the first place.
    CryptoDetailView gone(test::makePrice(QStringLiteral("Z"), 1), *model, services(), coinAlerts());
    EXPECT_EQ(gone.currentIndex(), 0);
    gone.step(1);
    EXPECT_EQ(model->selectedCryptoId(), QStringLiteral("B"));
}

// The previous and next buttons shrink to 0.9 while pressed on a quick spring (response 0.18 s, damping
// 0.85), which passes its end a little before it settles, and grow back once let go.
TEST_F(CoinPageTest, StepButtonsPressOnASpring)
{
    showPrices({"A", "B"});
    CryptoDetailView page(store->cryptos()[0], *model, services(), coinAlerts());
    page.resize(540, 160);
    page.show();
    CoinStepButton* next = page.band()->findChildren<CoinStepButton*>().value(1);
    ASSERT_NE(next, nullptr);
    QTest::mousePress(next, Qt::LeftButton, {}, QPoint(16, 16));
    double lowest = 1;
    for (int frame = 0; frame < 60; ++frame) {
        scheduler.advance(1.0 / 60);
        lowest = std::min(lowest, next->pressScale());
    }
    EXPECT_LT(lowest, CoinStepButton::kPressedScale - 1e-5) << "a spring passes its end";
    EXPECT_NEAR(next->pressScale(), CoinStepButton::kPressedScale, 1e-3);
    QTest::mouseRelease(next, Qt::LeftButton, {}, QPoint(16, 16));
    EXPECT_EQ(model->selectedCryptoId(), QStringLiteral("B"));
    scheduler.advance(1);
    EXPECT_NEAR(next->pressScale(), 1, 1e-3);
}

TEST_F(CoinPageTest, BandShowsTheChartOrWhyNot)
{
    showPrices({"A", "B"});
    const CryptoPrice coin = store->cryptos()[0];
    CryptoDetailView page(coin, *model, services(), coinAlerts());
    page.resize(540, 160);
    page.show();
    CryptoHeroBand& band = *page.band();
    // No data, nothing loading: the substitute line.
    EXPECT_EQ(band.chartArea(), HeroBandRules::ChartArea::Chart);
    EXPECT_EQ(band.replayKey(), QStringLiteral("A-1D-fiat-false"));
    model->markChartOffline(model->chartKey(coin, TimeRange::OneDay));
    EXPECT_EQ(band.chartArea(), HeroBandRules::ChartArea::Offline);

    CryptoDetailData detail;
    detail.chartData = test::makePoints(40);
    detail.timeRange = TimeRange::OneDay;
    detail.quoteCurrency = QStringLiteral("USD");
    detail.fetchedAt = clock.now();
    model->setChartData(detail, model->chartKey(coin, TimeRange::OneDay));
    EXPECT_EQ(band.chartArea(), HeroBandRules::ChartArea::Chart);
    EXPECT_EQ(band.replayKey(), QStringLiteral("A-1D-fiat-true"));
    EXPECT_EQ(band.bandColor(), Palette::marketUp);
    scheduler.advance(2.5);
    EXPECT_EQ(model->playedChartKey(), QStringLiteral("A-1D-fiat-true"));
    EXPECT_EQ(band.caption(), QStringLiteral("A \u2192 USD"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(band.chartColumn())->text(QAccessible::Description),
              QStringLiteral("A in USD"))
        << "the caption in words";
    EXPECT_GT(colouredPixels(page.grab().toImage()), 100);

    detail.isUnavailable = true;
    model->setChartData(detail, model->chartKey(coin, TimeRange::OneDay));
    EXPECT_EQ(band.chartArea(), HeroBandRules::ChartArea::Unavailable);

    // Range buttons go to the view model; they show while the pointer is over the column.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(band.chartColumn(), &enter);
    EXPECT_TRUE(band.isHoveringColumn());
    scheduler.advance(0.2);
    ASSERT_TRUE(band.rangeSelector()->isVisible());
    const QPoint third = band.rangeSelector()->buttonRect(2).center().toPoint();
    QTest::mouseClick(band.rangeSelector(), Qt::LeftButton, {}, third);
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::OneWeek);
    EXPECT_EQ(band.rangeSelector()->selectedRange(), TimeRange::OneWeek);
    EXPECT_EQ(band.rangeSelector()->opacities(2), (std::pair<double, double>{1.0, 0.10}));
    page.hide();
    scheduler.advance(1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// Under the pointer the range bar fades in over 0.18 s as the caption fades out, and fades out again after.
TEST_F(CoinPageTest, TheRangeBarFadesInUnderThePointer)
{
    showPrices({"A"});
    CryptoDetailView page(store->cryptos()[0], *model, services(), coinAlerts());
    page.resize(540, 160);
    page.show();
    CryptoHeroBand& band = *page.band();
    EXPECT_FALSE(band.rangeSelector()->isVisible());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(band.chartColumn(), &enter);
    scheduler.advance(0.05);
    ASSERT_TRUE(band.rangeSelector()->isVisible());
    const double coming = LayerLookEffect::lookOf(band.rangeSelector()).opacity;
    EXPECT_GT(coming, 0);
    EXPECT_LT(coming, 1);
    scheduler.advance(0.2);
    EXPECT_TRUE(LayerLookEffect::lookOf(band.rangeSelector()).isIdentity());

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(band.chartColumn(), &leave);
    scheduler.advance(0.05);
    EXPECT_TRUE(band.rangeSelector()->isVisible()) << "it fades out before it goes";
    EXPECT_LT(LayerLookEffect::lookOf(band.rangeSelector()).opacity, 1);
    scheduler.advance(0.2);
    EXPECT_FALSE(band.rangeSelector()->isVisible());
}

TEST_F(CoinPageTest, AssistiveToolsStepTheChartRange)
{
    showPrices({"A"});
    CryptoDetailView page(store->cryptos()[0], *model, services(), coinAlerts());
    page.resize(540, 160);
    page.show();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(page.band()->chart());
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(chart->valueInterface(), nullptr);
    ASSERT_NE(chart->actionInterface(), nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), QStringLiteral("Price chart"));
    EXPECT_TRUE(chart->text(QAccessible::Value).startsWith(QStringLiteral("1D, ")));
    EXPECT_EQ(chart->childCount(), 0) << "the scrub marker is no element of its own";

    const auto increase = [chart] {
        chart->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    };
    const auto decrease = [chart] {
        chart->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    };
    model->selectTimeRange(TimeRange::OneYear);
    EXPECT_EQ(chart->valueInterface()->currentValue().toInt(), 6);
    increase();
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::All);
    EXPECT_EQ(chart->valueInterface()->currentValue().toInt(), 7);
    increase();
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::All) << "nothing beyond the longest range";
    decrease();
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::OneYear);

    chart->valueInterface()->setCurrentValue(0);
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::OneHour);
    decrease();
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::OneHour) << "nothing below the shortest range";
    chart->valueInterface()->setCurrentValue(99);
    EXPECT_EQ(model->chosenTimeRange(), TimeRange::All);
}

// The price column is one heading: the coin's name (its ticker when unknown), its price and its change.
TEST_F(CoinPageTest, ThePriceColumnIsOneHeading)
{
    showPrices({"BTC", "ZZZ"});
    for (const auto& [index, name] : std::vector<std::pair<int, QString>>{{0, QStringLiteral("Bitcoin, ")},
                                                                          {1, QStringLiteral("ZZZ, ")}}) {
        CryptoDetailView page(store->cryptos()[size_t(index)], *model, services(), coinAlerts());
        page.resize(540, 160);
        page.show();
        QAccessibleInterface* price = QAccessible::queryAccessibleInterface(page.band()->price());
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->role(), QAccessible::Heading);
        EXPECT_EQ(price->childCount(), 0);
        const QString label = price->text(QAccessible::Name);
        EXPECT_TRUE(label.startsWith(name)) << label.toStdString();
        EXPECT_EQ(label.count(QStringLiteral(", ")), 2) << label.toStdString();
    }
}

TEST_F(CoinPageTest, EmptyListStatesAndAddCoins)
{
    settings.trackedCryptoIds.set({});
    SettingsRouter router;
    QSignalSpy settingsRequests(&router, &SettingsRouter::windowRequested);
    CryptoEmptyListView view(*model, settings, router, scheduler);
    EXPECT_EQ(view.state(), CryptoEmptyListView::State::NoCoins);
    EXPECT_EQ(CryptoEmptyListView::state(true, true), CryptoEmptyListView::State::NoCoins);
    EXPECT_EQ(CryptoEmptyListView::state(false, true), CryptoEmptyListView::State::Unavailable);
    EXPECT_EQ(CryptoEmptyListView::state(false, false), CryptoEmptyListView::State::Loading);
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    EXPECT_EQ(view.state(), CryptoEmptyListView::State::Loading);
    EXPECT_EQ(view.title(), QStringLiteral("Loading prices\u2026"));
    // Offline, the page says it in the words of the markets page and of the offline banner.
    store->refresh();
    fail(offline());
    EXPECT_EQ(view.state(), CryptoEmptyListView::State::Unavailable);
    EXPECT_EQ(view.title(), QStringLiteral("Prices are offline"));
    EXPECT_EQ(view.detail(), QStringLiteral("Lumrik will keep trying."));
    EXPECT_EQ(view.title() + QStringLiteral(". ") + view.detail(),
              StockBand::emptyState(true, false, true, true).title);
    settings.trackedCryptoIds.set({});
    EXPECT_EQ(view.addButton()->focusPolicy(), Qt::NoFocus);

    model->expand();
    view.openCryptoSettings();
    EXPECT_EQ(model->presentation(), NotchPresentation::Collapsed);
    EXPECT_EQ(router.pendingSection(), SettingsSection::Crypto);
    scheduler.advance(0.29);
    EXPECT_EQ(settingsRequests.count(), 0);
    scheduler.advance(0.02);
    EXPECT_EQ(settingsRequests.count(), 1);
}
