#include "common/AppLanguage.h"
#include "common/ui/LayerLookEffect.h"
#include "common/ui/MotionSurface.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedButton.h"
#include "common/ui/WindowStorePresenter.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistEditing.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/ui/AddCoinSheet.h"
#include "markets/crypto/ui/CoinStripView.h"
#include "markets/crypto/ui/CoinTickerView.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/crypto/ui/CryptoDetailView.h"
#include "markets/crypto/ui/NotchSearchPanel.h"
#include "markets/crypto/ui/WatchlistSettingsGroup.h"
#include "music/MusicPlayerManager.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/RearrangeDoneButton.h"

#include "markets/MarketsTestSupport.h"
#include "markets/stocks/StockCatalog.h"
#include "notch/NotchTestSupport.h"
#include "support/TestMarketLogos.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFontMetricsF>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRegularExpression>

using namespace lumrik;

namespace {

class CoinViewsTest : public ::testing::Test, public test::NotchModelsHarness {
protected:
    CoinViewsTest() : model(makeViewModel(QStringLiteral("screen-0-0-1920x1080"))) {}

    // A coin search that finds nothing.
    static WatchlistSearchModel::Search noCoins()
    {
        return [](QString) -> Task<MarketResult<QList<CoinSearchResult>>> {
            co_return QList<CoinSearchResult>{};
        };
    }

    std::unique_ptr<CompactCryptoView> makeCompact()
    {
        auto view = std::make_unique<CompactCryptoView>(
            *model, false,
            CompactCryptoView::Environment{settings, clock, scheduler, logos, peers.customCoins,
                                           [this] { return sessionSuspended(); }});
        view->resize(400, 32);
        view->setHousingWidth(180);
        view->show();
        return view;
    }

    test::TestMarketLogos logos;
    StockCatalog stockCatalog{*defaults};
    std::unique_ptr<CryptoViewModel> model;
    test::ObservedValue<bool> sessionSuspended;
};

// Counts the paint events of the widgets it watches.
struct PaintCounter final : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }
};

// A closed-notch row of a coin at a price, as the ticker shows it in the full fit.
CompactCoinRow tickerRow(const char* id, double price)
{
    return CompactCoinRow{
        test::makePrice(QString::fromLatin1(id), price), false, false, ClosedWingFit::Full, {}};
}

} // namespace

TEST_F(CoinViewsTest, TickerRotatesEachIntervalOnlyWhileItMay)
{
    showPrices({"BTC", "ETH", "SOL"});
    settings.cryptoCycleInterval.set(0.2); // counts as one second
    auto view = makeCompact();
    ASSERT_TRUE(view->shownItem());
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("BTC"));
    EXPECT_TRUE(view->isRotating());

    scheduler.advance(0.99);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("BTC"));
    scheduler.advance(0.01);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    EXPECT_EQ(view->tickerIndex(), 1);
    // The roll moves on frames and then rests: the old row hidden, nothing scheduled but the next step.
    EXPECT_TRUE(view->ticker()->isMoving());
    scheduler.advance(0.5);
    EXPECT_FALSE(view->ticker()->isMoving());
    EXPECT_TRUE(view->ticker()->back().hidden);
    EXPECT_DOUBLE_EQ(view->ticker()->front().opacity, 1);
    scheduler.advance(0.5);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("SOL"));

    // Tucked: no timer; untucked: a full interval again.
    view->setTucked(true);
    EXPECT_FALSE(view->isRotating());
    view->setTucked(false);
    EXPECT_TRUE(view->isRotating());

    // A suspended session stops the rotation when the activity says so.
    sessionSuspended.set(true);
    EXPECT_FALSE(view->isRotating());
    sessionSuspended.set(false);
    EXPECT_TRUE(view->isRotating());

    settings.cryptoAutoCycle.set(false);
    EXPECT_FALSE(view->isRotating());
}

// The closed notch names the coin it shows, and names it anew when the price changes or the coin rolls on.
// A coin chosen while the notch is closed (an alert's, one picked on a page) rolls into the wings on its
// spring of response 0.45 s and damping 0.85, which passes its end a little, and the rotation goes on from
// it; with reduced motion it is simply there.
TEST_F(CoinViewsTest, AChosenCoinRollsInOnItsSpringWhileClosed)
{
    showPrices({"BTC", "ETH", "SOL"});
    settings.cryptoCycleInterval.set(5);
    auto view = makeCompact();
    scheduler.advance(5);
    ASSERT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    scheduler.advance(0.5);
    ASSERT_FALSE(view->ticker()->isMoving());

    model->showCoin(store->cryptos()[2]);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("SOL"));
    EXPECT_EQ(view->tickerIndex(), 2);
    ASSERT_TRUE(view->ticker()->isMoving());
    const NotchAnimation spring = NotchAnimation::spring(0.45, 0.85);
    double lowest = 4;
    double elapsed = 0;
    while (view->ticker()->isMoving() && elapsed < 2) {
        lowest = std::min(lowest, view->ticker()->front().translation);
        scheduler.advance(FrameTween::kFrameInterval);
        elapsed += FrameTween::kFrameInterval;
    }
    EXPECT_GT(elapsed, 0.35) << "longer than the rotation's 0.3 s ease";
    EXPECT_NEAR(elapsed, spring.settleTime(), 0.05) << spring.settleTime();
    EXPECT_LT(lowest, -0.01) << "the spring passes its place a little";
    EXPECT_DOUBLE_EQ(view->ticker()->front().opacity, 1);
    EXPECT_TRUE(view->ticker()->back().hidden);
    // The next step goes on from the chosen coin.
    scheduler.advance(5 - elapsed);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("BTC"));

    view->setReduceMotion(true);
    model->showCoin(store->cryptos()[1]);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    EXPECT_FALSE(view->ticker()->isMoving());
}

// The closed wings hold the user's market order, a stock before the coins: a coin chosen on the markets
// page or by an alert is the one they show, and the rotation goes on from its place in that order.
TEST_F(CoinViewsTest, AChosenCoinShowsAmongStocksInTheUsersOrder)
{
    showPrices({"BTC", "ETH"});
    holdStockQuote(stocks, QStringLiteral("AAPL"), 200);
    settings.marketItemOrder.set(
        {QStringLiteral("stock:AAPL"), QStringLiteral("BTC"), QStringLiteral("ETH")});
    settings.cryptoAutoCycle.set(false);
    auto view = makeCompact();
    const MarketStripActions strip = MarketStripActions::markets(*model, stocks, settings, selection);

    strip.select(store->cryptos()[1]);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    focus.request(QStringLiteral("BTC"));
    ASSERT_TRUE(model->takeFocusRequest());
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("BTC"));

    // Rotating: the step after the chosen ETH is the first item again.
    strip.select(store->cryptos()[1]);
    settings.cryptoCycleInterval.set(5);
    settings.cryptoAutoCycle.set(true);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    scheduler.advance(5);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("stock:AAPL"));
    EXPECT_EQ(view->tickerIndex(), 0);
}

// The coin the closed notch shows is that coin, not a place in the list: the watchlist reordered in the
// settings (the settings file holding the new order) leaves the wings, and the page the notch opens on, on
// the same coin, without a roll; the rotation goes on from its new place.
TEST_F(CoinViewsTest, AReorderedWatchlistKeepsTheShownCoin)
{
    showPrices({"BTC", "ETH", "SOL"});
    store->attach();
    settings.cryptoCycleInterval.set(5);
    auto view = makeCompact();
    scheduler.advance(5.5);
    ASSERT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    ASSERT_FALSE(view->ticker()->isMoving());
    const auto shownByModel = [this] { return store->cryptos()[model->clampedShownIndex()].coinId; };
    ASSERT_EQ(shownByModel(), QStringLiteral("ETH"));

    WatchlistSettingsGroup group(settings, focus, peers.customCoins, clock, scheduler, logos, noCoins());
    group.move(QStringLiteral("SOL"), 0);
    QCoreApplication::processEvents();
    scheduler.runDue();
    EXPECT_EQ(defaults.reopen()->stringArray(QStringLiteral("trackedCryptoIds")),
              (QStringList{QStringLiteral("SOL"), QStringLiteral("BTC"), QStringLiteral("ETH")}));
    ASSERT_EQ(store->cryptos().front().coinId, QStringLiteral("SOL")) << "the store follows the new order";
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("ETH"));
    EXPECT_FALSE(view->ticker()->isMoving()) << "nothing rolls in";
    EXPECT_EQ(shownByModel(), QStringLiteral("ETH"));
    EXPECT_EQ(model->shownCryptoIndex(), 2);

    // ETH is last now: the next step wraps to SOL, then BTC.
    scheduler.advance(5 - 0.5);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("SOL"));
    scheduler.advance(5);
    EXPECT_EQ(view->ticker()->shownID(), QStringLiteral("BTC"));
}

TEST_F(CoinViewsTest, TickerIsNamedAfterThePriceItShows)
{
    showPrices({"BTC", "ETH"});
    settings.cryptoCycleInterval.set(0.2); // counts as one second
    auto view = makeCompact();
    // The price reads as the user's locale writes it ("$1.00", "1,00 $"): only its digits are compared.
    const auto names = [&](const char* coin, const char* digit) {
        const QString name = view->accessibleName();
        return name.startsWith(QString::fromLatin1(coin) + QStringLiteral(", ")) &&
               name.contains(QLatin1Char(*digit));
    };
    EXPECT_TRUE(names("Bitcoin", "1")) << qPrintable(view->accessibleName());
    store->refresh();
    answer({{"BTC", 2.0}, {"ETH", 3.0}});
    EXPECT_TRUE(names("Bitcoin", "2")) << qPrintable(view->accessibleName());
    scheduler.advance(1);
    EXPECT_TRUE(names("Ethereum", "3")) << qPrintable(view->accessibleName());
    // Rolled back to a price named before, and on to one that changed meanwhile.
    scheduler.advance(1);
    EXPECT_TRUE(names("Bitcoin", "2")) << qPrintable(view->accessibleName());
    store->refresh();
    answer({{"BTC", 2.0}, {"ETH", 4.0}});
    scheduler.advance(1);
    EXPECT_TRUE(names("Ethereum", "4")) << qPrintable(view->accessibleName());
}

TEST_F(CoinViewsTest, OneItemNeverRotatesAndEmptyWingsAreInsetsOnly)
{
    showPrices({"BTC"});
    auto view = makeCompact();
    EXPECT_FALSE(view->isRotating());
    EXPECT_EQ(CompactCryptoView::width({}, false, false), std::make_pair(6.0, 8.0));
    EXPECT_EQ(CompactCryptoView::width({}, true, true), std::make_pair(12.0, 12.0));
    const auto [leading, trailing] = CompactCryptoView::width(store->cryptos(), false, false);
    EXPECT_GT(leading, 6);
    EXPECT_GT(trailing, 8);
    EXPECT_DOUBLE_EQ(CompactCoinRow::avatarSize({32, false}), 18);
    EXPECT_DOUBLE_EQ(CompactCoinRow::avatarSize({38, true}), 24);
}

// Offline with no price to show, the closed notch is not an empty black bar: a quiet offline mark stands at
// its centre and the label reads "Prices are offline"; while the first prices load, and once they come,
// there is none.
TEST_F(CoinViewsTest, OfflineWingsShowAQuietMarkInPlaceOfTheCoin)
{
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    auto view = makeCompact();
    const auto markPixels = [&view] {
        const QImage image = view->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 180; x < 220; ++x) // about the centre
                count += qAlpha(image.pixel(x, y)) > 40 ? 1 : 0;
        return count;
    };
    store->refresh();
    EXPECT_FALSE(view->showsOfflineMark()); // loading
    fail(offline());
    ASSERT_TRUE(store->pricesUnavailable());
    EXPECT_FALSE(view->shownItem());
    EXPECT_TRUE(view->showsOfflineMark());
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Prices are offline"));
    EXPECT_GT(markPixels(), 10);

    model->expand();
    EXPECT_FALSE(view->showsOfflineMark());
    model->collapse();
    EXPECT_TRUE(view->showsOfflineMark());

    store->refresh();
    answer({{"BTC", 2.0}});
    EXPECT_FALSE(view->showsOfflineMark());
    ASSERT_TRUE(view->shownItem());
    EXPECT_TRUE(view->accessibleName().startsWith(QStringLiteral("Bitcoin, ")))
        << qPrintable(view->accessibleName());
}

// The prices are asked for again each minute, and the answer often reads as the wings show it already: the
// same figures a minute later, a move below the cents shown or the tenth of a percent, another failure
// while offline. Such a refresh draws nothing; a figure, colour or arrow that changes, or a price that turns
// stale or fresh again, is drawn once.
TEST_F(CoinViewsTest, ClosedWingsAreDrawnAgainOnlyWhenWhatTheyShowChanges)
{
    settings.cryptoAutoCycle.set(false);
    showPrices({"BTC"});
    auto view = makeCompact();
    PaintCounter paints;
    view->installEventFilter(&paints);
    view->ticker()->installEventFilter(&paints);
    QCoreApplication::processEvents();
    struct Case {
        const char* what;
        bool showsChange;
        std::optional<double> price; // nothing: the refresh fails, offline
        double change;
        bool stale;
        bool drawn;
    };
    // A minute apart, as the refreshes come; a price turns stale when more than two minutes old.
    const Case cases[] = {
        {"the same price a minute later", false, 1.0, 0, false, false},
        {"a move below the cents shown", false, 1.001, 0.3, false, false},
        {"a price that reads otherwise", false, 1.25, 0.3, false, true},
        {"the change shown in its place, a tenth up", true, 1.25, 0.4, false, true},
        {"another price, the change within the tenth shown", true, 1.5, 0.44, false, false},
        {"the change turning down", true, 1.5, -0.44, false, true},
        {"offline for a minute", true, std::nullopt, 0, false, false},
        {"offline, the price turns stale", true, std::nullopt, 0, true, true},
        {"offline again", true, std::nullopt, 0, true, false},
        {"back with the same figures", true, 1.5, -0.44, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setShowsChange(c.showsChange);
        QCoreApplication::processEvents();
        const int before = paints.count;
        clock.advance(61);
        store->refresh();
        if (c.price) {
            CryptoPrice price = test::makePrice(QStringLiteral("BTC"), *c.price);
            price.change = c.change;
            price.asOf = clock.now();
            service.answerPrices(std::vector<CryptoPrice>{price});
        } else {
            fail(offline());
        }
        QCoreApplication::processEvents();
        ASSERT_TRUE(view->shownItem());
        EXPECT_EQ(view->shownItem()->isStale, c.stale);
        EXPECT_EQ(paints.count > before, c.drawn) << paints.count - before << " paints";
    }
}

TEST_F(CoinViewsTest, TickerInterruptionStartsFromTheScreenAndOldCompletionsHideNothing)
{
    ManualClock frameClock;
    ManualScheduler frames{frameClock};
    CoinTickerView ticker(frameClock, frames, logos);
    ticker.resize(300, 32);
    ticker.QWidget::show();
    const auto row = [](const char* id) {
        return CompactCoinRow{
            test::makePrice(QString::fromLatin1(id), 1), false, false, ClosedWingFit::Full, {}};
    };
    const TickerMotion motion{0.3, false, 4, std::nullopt};
    ticker.show(row("BTC"), motion); // the very first show is never animated
    EXPECT_FALSE(ticker.isMoving());
    ticker.show(row("ETH"), motion);
    frames.advance(0.15);
    const double halfway = ticker.front().opacity;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1);
    ticker.show(row("SOL"), motion);
    // SOL takes the slot BTC had; ETH fades out from where it was.
    EXPECT_EQ(ticker.shownID(), QStringLiteral("SOL"));
    EXPECT_FALSE(ticker.back().hidden);
    frames.advance(1);
    EXPECT_TRUE(ticker.back().hidden);
    EXPECT_FALSE(ticker.front().hidden);
    EXPECT_EQ(frames.pendingCount(), 0);
    // Clearing fades the row out; the ticker then shows nothing.
    ticker.show(std::nullopt, TickerMotion{0.25, true, 4, std::nullopt});
    frames.advance(1);
    EXPECT_FALSE(ticker.shownID());
    EXPECT_TRUE(ticker.back().hidden);
    // Without a motion (reduced motion) a coin comes up at once, and no frame waits.
    ticker.show(row("ADA"), std::nullopt);
    EXPECT_FALSE(ticker.isMoving());
    EXPECT_EQ(ticker.front().opacity, 1);
    EXPECT_EQ(frames.pendingCount(), 0);
}

// The roll goes to the window's motion surface frame by frame from the turn that starts it, each frame
// the pixels a widget repaint of the same moment gives, and no widget repaint in between. With a housing
// between the wings, only the two wings are drawn and sent.
TEST_F(CoinViewsTest, TickerRollsOnTheWindowsSurfaceAsTheWidgetsWouldPaintIt)
{
    // Passes the frames on to the window's store, keeping what each changed.
    struct Recording final : FramePresenter {
        WindowStorePresenter store;
        std::vector<QRegion> damage;
        explicit Recording(QWidget& window) : store(window) {}
        QImage* beginFrame(const QRegion& changed) override
        {
            damage.push_back(changed);
            return store.beginFrame(changed);
        }
        void endFrame() override { store.endFrame(); }
        void resize(const QSize&) override {}
    };
    for (const double housing : {0.0, 180.0}) {
        SCOPED_TRACE(housing);
        ManualClock frameClock;
        ManualScheduler frames{frameClock};
        QWidget window;
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(340, 44);
        auto* body = new QWidget(&window);
        body->setGeometry(10, 4, 320, 36);
        body->setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::black);
        body->setPalette(palette);
        auto* ticker = new CoinTickerView(frameClock, frames, logos, body);
        ticker->setGeometry(10, 2, 300, 32);
        ticker->setHousingWidth(housing);
        auto presenter = std::make_unique<Recording>(window);
        Recording* recording = presenter.get();
        auto* surface = new MotionSurface(
            window, std::move(presenter), [recording] { return recording->store.shown(); }, frames);
        PaintCounter paints;
        ticker->installEventFilter(&paints);
        window.show();
        QCoreApplication::processEvents();
        const auto row = [](const char* id) {
            return CompactCoinRow{
                test::makePrice(QString::fromLatin1(id), 1), false, false, ClosedWingFit::Full, {}};
        };
        ticker->show(row("BTC"), TickerMotion{});
        body->repaint();
        ASSERT_TRUE(ticker->isOnSurface());
        const QRect area(QPoint(20, 6), ticker->size());
        const auto shown = [&] { return recording->store.shown()->copy(area); };

        const QImage atRest = shown();
        const int presentedAtRest = surface->framesPresented();
        ticker->show(row("ETH"), TickerMotion{});
        frames.runDue();
        // The turn that starts the roll shows its first frame, already moving.
        ASSERT_EQ(surface->framesPresented(), presentedAtRest + 1);
        EXPECT_NE(shown(), atRest);
        int shownFrames = 0;
        while (ticker->isMoving() && shownFrames < 100) {
            const int before = paints.count;
            const int presented = surface->framesPresented();
            frames.advance(FrameTween::kFrameInterval);
            ASSERT_EQ(paints.count, before) << "frame " << shownFrames;
            ASSERT_EQ(surface->framesPresented(), presented + 1) << "frame " << shownFrames;
            const QImage surfaced = shown();
            body->repaint();
            ASSERT_EQ(shown(), surfaced) << "frame " << shownFrames;
            ++shownFrames;
        }
        EXPECT_GT(shownFrames, 10);
        EXPECT_FALSE(surface->isFramePending());
        EXPECT_EQ(frames.pendingCount(), 0) << "at rest nothing waits";

        if (housing == 0)
            continue;
        // A point either side of a wing for antialiasing.
        const QRect wing(area.topLeft() - QPoint(1, 0), QSize(int(std::ceil((300 - housing) / 2)) + 2, 32));
        const QRect otherWing = wing.translated(area.width() - wing.width() + 2, 0);
        ASSERT_FALSE(recording->damage.empty());
        for (const QRegion& damage : recording->damage) {
            EXPECT_TRUE((damage - wing - otherWing).isEmpty()) << "nothing of the housing";
            EXPECT_FALSE((damage & wing).isEmpty() || (damage & otherWing).isEmpty()) << "both wings";
        }
    }
}

// A row that changes while it rolls (its price, the housing between the wings) shows the change at the
// next frame, as a roll that had the changed row from the start shows it; at rest both are the same too.
TEST_F(CoinViewsTest, TickerFramesFollowARowThatChangesWhileItRolls)
{
    struct Ticker {
        ManualClock clock;
        ManualScheduler frames{clock};
        QWidget body;
        CoinTickerView* view;
        explicit Ticker(const MarketLogos& logos) : view(new CoinTickerView(clock, frames, logos, &body))
        {
            body.resize(300, 32);
            body.setAutoFillBackground(true);
            QPalette palette;
            palette.setColor(QPalette::Window, Qt::black);
            body.setPalette(palette);
            view->setGeometry(body.rect());
            view->setHousingWidth(120);
            body.show();
        }
    };
    const struct {
        const char* name;
        double price;   // of the incoming row
        double housing; // between the wings
    } cases[] = {{"price", 2345.5, 120}, {"housing", 3100, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ticker changed(logos);
        Ticker straight(logos);
        straight.view->setHousingWidth(c.housing);
        for (Ticker* ticker : {&changed, &straight}) {
            ticker->view->show(tickerRow("BTC", 64000), TickerMotion{});
            ticker->view->show(tickerRow("ETH", ticker == &straight ? c.price : 3100), TickerMotion{});
            ticker->frames.advance(0.1);
            (void)ticker->body.grab(); // a frame shown before the change
        }
        changed.view->show(tickerRow("ETH", c.price), TickerMotion{});
        changed.view->setHousingWidth(c.housing);
        ASSERT_TRUE(changed.view->isMoving());
        for (Ticker* ticker : {&changed, &straight})
            ticker->frames.advance(FrameTween::kFrameInterval);
        EXPECT_EQ(changed.body.grab().toImage(), straight.body.grab().toImage()) << "while rolling";
        for (Ticker* ticker : {&changed, &straight})
            ticker->frames.advance(1);
        EXPECT_FALSE(changed.view->isMoving());
        EXPECT_EQ(changed.body.grab().toImage(), straight.body.grab().toImage()) << "at rest";
    }
}

// A roll back to a row the ticker showed a moment ago lays the picture it drew then, and looks the same; a
// row whose price changed is drawn again.
TEST_F(CoinViewsTest, TickerRollingBackToARowItShowedDrawsItsTextNoMore)
{
    ManualClock frameClock;
    ManualScheduler frames{frameClock};
    QWidget body;
    body.resize(300, 32);
    auto* ticker = new CoinTickerView(frameClock, frames, logos, &body);
    ticker->setGeometry(body.rect());
    ticker->setHousingWidth(120);
    body.show();
    const auto rollTo = [&](const CompactCoinRow& next) {
        ticker->show(next, TickerMotion{});
        for (int frame = 0; frame < 3; ++frame) {
            frames.advance(FrameTween::kFrameInterval);
            (void)body.grab();
        }
        frames.advance(1);
        return body.grab().toImage();
    };
    ticker->show(tickerRow("BTC", 64000), std::nullopt);
    const QImage eth = rollTo(tickerRow("ETH", 3100));
    const int drawn = ticker->picturesDrawn();
    EXPECT_GE(drawn, 2);
    const QImage btc = rollTo(tickerRow("BTC", 64000));
    EXPECT_EQ(rollTo(tickerRow("ETH", 3100)), eth);
    EXPECT_EQ(rollTo(tickerRow("BTC", 64000)), btc);
    EXPECT_EQ(ticker->picturesDrawn(), drawn) << "a row shown before was drawn again";
    (void)rollTo(tickerRow("ETH", 3200));
    EXPECT_EQ(ticker->picturesDrawn(), drawn + 1);
}

TEST(CoinStripLayout, EdgeFadeStopsAndCentring)
{
    double band = 0;
    auto stops = CoinStripLayout::edgeFadeStops(250, &band);
    EXPECT_DOUBLE_EQ(band, 24);
    ASSERT_EQ(stops.size(), 7u);
    EXPECT_NEAR(stops[1].opacity, 0.8917, 1e-4);
    EXPECT_NEAR(stops[5].location, 0.8333, 1e-4);
    EXPECT_NEAR(stops[5].opacity, 0.0917, 1e-4);
    EXPECT_DOUBLE_EQ(stops.back().opacity, 0);

    stops = CoinStripLayout::edgeFadeStops(0, &band);
    ASSERT_EQ(stops.size(), 8u);
    const double expected[] = {1, 0.5271, 0.4583, 0.3667, 0.275, 0.1833, 0.0917, 0};
    for (size_t i = 0; i < stops.size(); ++i)
        EXPECT_NEAR(stops[i].opacity, expected[i], 1e-4) << i;

    // The slot pitch is 58: centring coin i scrolls i × 58, clamped at the ends.
    EXPECT_DOUBLE_EQ(CoinStripLayout::centredOffset(3, 10, 480), 174);
    EXPECT_DOUBLE_EQ(CoinStripLayout::centredOffset(0, 10, 480), 0);
    EXPECT_EQ(CoinStripLayout::slotIndex(5, 120), 2);
    EXPECT_EQ(CoinStripLayout::slotIndex(5, -300), 0);
    EXPECT_EQ(CoinStripLayout::slotIndex(5, 9999), 4);
}

// What a strip's actions were called with.
struct StripCalls {
    std::vector<QString> selected;
    std::vector<QString> removed;
    std::vector<QStringList> saved;
    MarketStripActions actions()
    {
        return {[this](const CryptoPrice& coin) { selected.push_back(coin.coinId); },
                [this](const QStringList& order) { saved.push_back(order); },
                [this](const QString& id) { removed.push_back(id); }};
    }
};

TEST_F(CoinViewsTest, StripRemovesAndMovesThroughItsActions)
{
    StripCalls calls;
    auto& [selected, removed, saved] = calls;
    CoinStripView strip({clock, scheduler, logos, peers.customCoins, nullptr, {}, {}}, calls.actions(), {});
    strip.resize(440, 48);
    strip.show();
    const std::vector<CryptoPrice> coins{test::makePrice(QStringLiteral("A"), 1),
                                         test::makePrice(QStringLiteral("B"), 1),
                                         test::makePrice(QStringLiteral("C"), 1)};
    strip.setItems(coins, QStringLiteral("B"));

    strip.removeCoin(QStringLiteral("B")); // the selected one: its right neighbour takes over
    strip.removeCoin(QStringLiteral("C")); // not selected: the selection stays
    EXPECT_EQ(removed, (std::vector<QString>{QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_EQ(selected, (std::vector<QString>{QStringLiteral("C"), QStringLiteral("B")}));

    strip.setItems(coins, QStringLiteral("C"));
    selected.clear();
    strip.removeCoin(QStringLiteral("C")); // the last one: its left neighbour
    EXPECT_EQ(selected, (std::vector<QString>{QStringLiteral("B")}));

    strip.setItems({coins[0]}, QStringLiteral("A"));
    removed.clear();
    strip.removeCoin(QStringLiteral("A")); // never the only coin
    EXPECT_TRUE(removed.empty());

    strip.setItems(coins, QStringLiteral("A"));
    strip.moveCoin(QStringLiteral("A"), -1); // past the end: nothing
    strip.moveCoin(QStringLiteral("A"), 1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));

    strip.beginEditing();
    EXPECT_TRUE(strip.isEditing());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&strip, &escape);
    EXPECT_FALSE(strip.isEditing());
}

// A screen reader can do with the strip's coins what the pointer does: each is one of a row of choices,
// checked while its chart shows, that chooses its coin or starts rearranging; while rearranging it moves its
// coin left or right or removes it, each where that applies.
TEST_F(CoinViewsTest, StripCoinsAreChosenMovedAndRemovedByAScreenReader)
{
    StripCalls calls;
    auto& [selected, removed, saved] = calls;
    CoinStripView strip({clock, scheduler, logos, peers.customCoins, nullptr, {}, {}}, calls.actions(), {});
    strip.resize(440, 48);
    strip.show();
    strip.setItems({test::makePrice(QStringLiteral("A"), 1), test::makePrice(QStringLiteral("B"), 1),
                    test::makePrice(QStringLiteral("C"), 1)},
                   QStringLiteral("B"));
    // The coins' interfaces, left to right.
    const auto coins = [&strip] {
        std::vector<QAccessibleInterface*> found;
        std::vector<QWidget*> cells;
        for (QWidget* child : strip.findChildren<QWidget*>())
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(child);
                read && read->role() == QAccessible::RadioButton && read->actionInterface() &&
                child->size() == QSize(44, 44) && child->isVisibleTo(&strip) &&
                read->text(QAccessible::Name) != QStringLiteral("Add coin"))
                cells.push_back(child);
        std::sort(cells.begin(), cells.end(), [](QWidget* a, QWidget* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        for (QWidget* cell : cells)
            found.push_back(QAccessible::queryAccessibleInterface(cell));
        return found;
    };
    auto read = coins();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_FALSE(read[0]->state().checked);
    EXPECT_TRUE(read[1]->state().checked);
    EXPECT_TRUE(read[0]->state().checkable);
    EXPECT_EQ(read[0]->text(QAccessible::Description), QStringLiteral("Shows its chart"));
    EXPECT_EQ(read[0]->actionInterface()->actionNames(),
              (QStringList{QAccessibleActionInterface::pressAction(), QStringLiteral("Edit watchlist")}));
    read[2]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected, std::vector<QString>{QStringLiteral("C")});

    read[0]->actionInterface()->doAction(QStringLiteral("Edit watchlist"));
    ASSERT_TRUE(strip.isEditing());
    read = coins();
    const QString press = QAccessibleActionInterface::pressAction();
    EXPECT_EQ(read[0]->actionInterface()->actionNames(),
              (QStringList{press, QStringLiteral("Move right"), QStringLiteral("Remove")}));
    EXPECT_EQ(read[1]->actionInterface()->actionNames(),
              (QStringList{press, QStringLiteral("Move left"), QStringLiteral("Move right"),
                           QStringLiteral("Remove")}));
    EXPECT_EQ(read[2]->actionInterface()->actionNames(),
              (QStringList{press, QStringLiteral("Move left"), QStringLiteral("Remove")}));
    EXPECT_EQ(read[1]->text(QAccessible::Description), QString()) << "no hint while rearranging";
    read[1]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected.size(), 1u) << "the press chooses nothing while rearranging";
    read[1]->actionInterface()->doAction(QStringLiteral("Move left"));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    read[2]->actionInterface()->doAction(QStringLiteral("Remove"));
    EXPECT_EQ(removed, std::vector<QString>{QStringLiteral("C")});

    strip.setItems({test::makePrice(QStringLiteral("A"), 1)}, QStringLiteral("A"));
    read = coins();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()})
        << "one coin: nothing to move or remove";
}

// The plus button brightens under the pointer over a 0.15 s ease-out, and dims again the same way.
// The badges are drawn over the coins in a layer that lets the pointer through: a screen reader asking
// what is at a coin finds the coin there, in rearranging too.
TEST_F(CoinViewsTest, AScreenReaderFindsTheCoinUnderTheBadges)
{
    CoinStripView strip({clock, scheduler, logos, peers.customCoins, nullptr, {}, {}}, {}, {});
    strip.resize(440, 48);
    strip.show();
    strip.setItems({test::makePrice(QStringLiteral("A"), 1), test::makePrice(QStringLiteral("B"), 1)},
                   QStringLiteral("A"));
    for (const bool editing : {false, true}) {
        if (editing)
            strip.beginEditing();
        scheduler.advance(1);
        const QPoint centre = strip.cellRect(QStringLiteral("B")).center().toPoint();
        const QWidget* cell = strip.childAt(centre);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(test::readsAt(strip, cell, centre)) << (editing ? "rearranging" : "at rest");
    }
}

TEST_F(CoinViewsTest, StripAddButtonEasesIntoItsHover)
{
    CoinStripView strip({clock, scheduler, logos, peers.customCoins, nullptr, {}, {}}, {}, {});
    strip.resize(440, 48);
    strip.show();
    strip.setItems({test::makePrice(QStringLiteral("A"), 1)}, QStringLiteral("A"));
    PaintedButton* add = nullptr;
    for (PaintedButton* button : strip.findChildren<PaintedButton*>())
        if (button->accessibleName() == QStringLiteral("Add coin"))
            add = button;
    ASSERT_TRUE(add);
    QEnterEvent enter(QPointF(22, 22), QPointF(22, 22), add->mapToGlobal(QPointF(22, 22)));
    QApplication::sendEvent(add, &enter);
    EXPECT_DOUBLE_EQ(strip.addButtonHover(), 0);
    scheduler.advance(0.05);
    EXPECT_GT(strip.addButtonHover(), 0.3);
    EXPECT_LT(strip.addButtonHover(), 0.95);
    scheduler.advance(0.15);
    EXPECT_DOUBLE_EQ(strip.addButtonHover(), 1);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(add, &leave);
    scheduler.advance(0.05);
    EXPECT_GT(strip.addButtonHover(), 0.05);
    EXPECT_LT(strip.addButtonHover(), 0.7);
    scheduler.advance(0.15);
    EXPECT_DOUBLE_EQ(strip.addButtonHover(), 0);
}

// The rearrange look: the plus button's two looks, the Done button of the navigation bar above the strip,
// red remove badges, the jiggle (frames only while editing, none with reduced motion, which outlines the
// coins instead), and a lifted coin that rises under the pointer above the strip and settles into its slot.
TEST_F(CoinViewsTest, StripRearrangeLook)
{
    struct Look {
        bool hovered;
        double fill, ring, symbol;
    };
    for (const Look look : {Look{false, 0.09, 0.14, 0.7}, Look{true, 0.16, 0.24, 0.95}}) {
        const CoinStripView::AddButtonLook drawn = CoinStripView::addButtonLook(look.hovered ? 1 : 0);
        EXPECT_DOUBLE_EQ(drawn.fill, look.fill);
        EXPECT_DOUBLE_EQ(drawn.ring, look.ring);
        EXPECT_DOUBLE_EQ(drawn.symbol, look.symbol);
    }

    std::vector<QStringList> saved;
    MarketStripActions actions{{}, [&](const QStringList& order) { saved.push_back(order); }, {}};
    bool reduce = false;
    QWidget page;
    page.resize(440, 140);
    auto* strip = new CoinStripView(
        {clock, scheduler, logos, peers.customCoins, nullptr, {}, [&reduce] { return reduce; }}, actions, {},
        &page);
    strip->setGeometry(0, 50, 440, 48);
    page.show();
    strip->setItems({test::makePrice(QStringLiteral("A"), 1), test::makePrice(QStringLiteral("B"), 1),
                     test::makePrice(QStringLiteral("C"), 1)},
                    QStringLiteral("B"));
    scheduler.advance(1); // the strip has scrolled to B
    EXPECT_FALSE(strip->isDoneButtonShown());
    EXPECT_TRUE(strip->badgeRect(QStringLiteral("A")).isEmpty());

    strip->beginEditing();
    ASSERT_TRUE(strip->isDoneButtonShown());
    const QRectF done = strip->doneButtonRect();
    EXPECT_EQ(done.size(), RearrangeDoneButton::size());
    EXPECT_DOUBLE_EQ(done.right(), 440);
    EXPECT_DOUBLE_EQ(done.bottom(), 2); // above the strip, overlapping its top by 2 points
    EXPECT_TRUE(strip->jiggleOf(QStringLiteral("A")).has_value());
    EXPECT_FALSE(strip->isOutlined());
    EXPECT_TRUE(strip->isJiggleTicking());
    scheduler.advance(0.1);
    const QRectF badge = strip->badgeRect(QStringLiteral("A"));
    ASSERT_FALSE(badge.isEmpty());
    // Beside the cross, inside the disc.
    const QColor red =
        page.grab().toImage().pixelColor(strip->mapTo(&page, (badge.center() + QPointF(0, 4.5)).toPoint()));
    EXPECT_GT(red.red(), 150);
    EXPECT_GT(red.red(), 2 * red.green());

    // Lifting B: drawn above the strip at its slot, rising to full size; its neighbours make room.
    const QRectF slot = strip->cellRect(QStringLiteral("B"));
    QWidget* cell = page.childAt(strip->mapTo(&page, slot.center().toPoint()));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(QRectF(QPointF(cell->mapTo(strip, QPoint(0, 0))), QSizeF(cell->size())), slot)
        << cell->metaObject()->className() << " " << cell->objectName().toStdString();
    const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        test::sendToCell(cell, type, at, buttons);
    };
    const QPointF grab(22, 22);
    test::pressCell(cell, grab);
    EXPECT_EQ(strip->liftedId(), QStringLiteral("B"));
    ASSERT_NE(strip->liftedView(), nullptr);
    EXPECT_EQ(strip->liftedView()->parentWidget(), &page);
    EXPECT_FALSE(strip->jiggleOf(QStringLiteral("B")).has_value());
    EXPECT_DOUBLE_EQ(strip->liftedRaise(), 0);
    EXPECT_EQ(strip->liftedRect().center(), slot.center());
    scheduler.advance(1);
    EXPECT_NEAR(strip->liftedRaise(), 1, 1e-6);
    mouse(QEvent::MouseMove, grab + QPointF(58, 0), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(strip->liftedRect().center().x(), slot.center().x() + 58);
    mouse(QEvent::MouseButtonRelease, grab + QPointF(58, 0), Qt::NoButton);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], (QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B")}));
    // It comes down into its new slot, then the strip draws it again.
    EXPECT_EQ(strip->liftedId(), QStringLiteral("B"));
    scheduler.advance(1);
    EXPECT_FALSE(strip->liftedId());
    EXPECT_EQ(strip->liftedView(), nullptr);

    strip->endEditing();
    EXPECT_FALSE(strip->isDoneButtonShown());
    scheduler.advance(0.1);
    EXPECT_FALSE(strip->isJiggleTicking());

    // With reduced motion the coins stand still, outlined.
    reduce = true;
    strip->beginEditing();
    EXPECT_TRUE(strip->isOutlined());
    EXPECT_FALSE(strip->jiggleOf(QStringLiteral("A")).has_value());
    EXPECT_FALSE(strip->isJiggleTicking());
    strip->endEditing();
}

// While a coin is dragged its neighbours slide aside on the shift spring (a slight overshoot, then at rest
// one slot over), or ease in and out over 0.2 s under reduced motion; turning back slides them from where
// they are, and the drop puts every coin in its place at once.
TEST_F(CoinViewsTest, StripNeighboursSlideAsideWhileACoinIsDragged)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "spring");
        QWidget page;
        page.resize(440, 140);
        auto* strip = new CoinStripView(
            {clock, scheduler, logos, peers.customCoins, nullptr, {}, [reduce] { return reduce; }},
            MarketStripActions{}, {}, &page);
        strip->setGeometry(0, 50, 440, 48);
        page.show();
        strip->setItems({test::makePrice(QStringLiteral("A"), 1), test::makePrice(QStringLiteral("B"), 1),
                         test::makePrice(QStringLiteral("C"), 1), test::makePrice(QStringLiteral("D"), 1)},
                        QStringLiteral("A"));
        scheduler.advance(1);
        strip->beginEditing();
        const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C"),
                      d = QStringLiteral("D");
        const double bHome = strip->cellRect(b).x();
        QWidget* cell = page.childAt(strip->mapTo(&page, strip->cellRect(a).center().toPoint()));
        ASSERT_NE(cell, nullptr);
        const auto mouse = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
            test::sendToCell(cell, type, at, buttons);
        };
        const QPointF grab(22, 22);
        test::pressCell(cell, grab);
        scheduler.advance(1);

        // A held two slots on: B and C make room, D stays.
        mouse(QEvent::MouseMove, grab + QPointF(2 * 58, 0), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(strip->shiftOf(b), 0); // nothing has moved yet
        double deepest = 0;
        double atTenth = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            scheduler.advance(1.0 / 60);
            deepest = std::min(deepest, strip->shiftOf(b));
            if (frame == 6)
                atTenth = strip->shiftOf(b);
            EXPECT_DOUBLE_EQ(strip->shiftOf(c), strip->shiftOf(b));
            EXPECT_NEAR(strip->cellRect(b).x(), bHome + 58 * strip->shiftOf(b), 0.51); // drawn where it is
        }
        EXPECT_DOUBLE_EQ(strip->shiftOf(d), 0);
        EXPECT_LT(atTenth, -0.2);
        EXPECT_GT(atTenth, -0.95);
        if (reduce) {
            EXPECT_NEAR(atTenth, -0.5, 0.02); // the middle of the ease-in-out
            EXPECT_GE(deepest, -1);
        } else {
            EXPECT_LT(deepest, -1.005); // the spring's overshoot
        }
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(strip->shiftOf(b), -1);
        EXPECT_DOUBLE_EQ(strip->cellRect(b).x(), bHome - 58);

        // Back one slot: C returns from where it stands, B stays aside.
        mouse(QEvent::MouseMove, grab + QPointF(58, 0), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(strip->shiftOf(c), -1);
        scheduler.advance(0.05);
        EXPECT_GT(strip->shiftOf(c), -1);
        EXPECT_LT(strip->shiftOf(c), 0);
        EXPECT_DOUBLE_EQ(strip->shiftOf(b), -1);

        // The drop: nothing slides back.
        mouse(QEvent::MouseButtonRelease, grab + QPointF(58, 0), Qt::NoButton);
        for (const QString& id : {b, c, d})
            EXPECT_DOUBLE_EQ(strip->shiftOf(id), 0) << id.toStdString();
        strip->endEditing();
        scheduler.advance(1);
    }
}

// Records the keyboard requests that reach a window.
class KeyboardRequests : public QObject {
public:
    std::vector<bool> wanted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == KeyboardRequestEvent::type())
            wanted.push_back(static_cast<KeyboardRequestEvent*>(event)->wanted());
        return false;
    }
};

TEST_F(CoinViewsTest, DetailPageSheetTakesTheKeyboardOnlyWhenOpenedAndHandsItBack)
{
    showPrices({"BTC", "ETH"});
    KeyboardRequests requests;
    QWidget window;
    window.installEventFilter(&requests);
    window.resize(640, 240);
    auto* page = new CryptoDetailView(store->cryptos()[0], *model,
                                      {clock, scheduler, logos, peers.customCoins, stockCatalog, false, true},
                                      {settings, alerts, {}, {}}, {},
                                      CryptoWatchlistHost::Environment{settings, clock, scheduler, logos,
                                                                       focus, peers.customCoins, noCoins()},
                                      &window);
    page->resize(640, 240);
    window.show();
    ASSERT_NE(page->watchlist(), nullptr);
    EXPECT_TRUE(page->watchlist()->strip()->isVisible());
    EXPECT_TRUE(requests.wanted.empty()) << "showing the page asks for no keys";

    page->watchlist()->openSheet();
    EXPECT_EQ(requests.wanted, std::vector<bool>{true});
    EXPECT_TRUE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents))
        << "the page rests under the sheet";
    page->watchlist()->closeSheet();
    EXPECT_EQ(requests.wanted, (std::vector<bool>{true, false}));
    EXPECT_FALSE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // A page that goes away with its sheet open hands the keyboard back too.
    page->watchlist()->openSheet();
    delete page;
    EXPECT_EQ(requests.wanted, (std::vector<bool>{true, false, true, false}));
}

// Each of the add-coin sheet's messages but "Searching…" stands after a symbol the program draws: what
// happened to the search at a glance.
TEST(AddCoinSheet, MessagesCarryTheirSymbols)
{
    using Status = WatchlistSearchModel::Status;
    const std::pair<Status, const char*> table[] = {
        {Status::Searching, ""},
        {Status::Offline, "wifi.exclamationmark"},
        {Status::RateLimited, "hourglass"},
        {Status::Unavailable, "exclamationmark.circle"},
        {Status::Idle, "magnifyingglass"},
        {Status::Done, "magnifyingglass"},
        {Status::NoMatches, "magnifyingglass"},
    };
    for (const auto& [status, icon] : table) {
        SCOPED_TRACE(icon);
        EXPECT_EQ(AddCoinSheet::messageIcon(status), QString::fromLatin1(icon));
        if (*icon) {
            EXPECT_TRUE(NotchSymbol::isDrawn(AddCoinSheet::messageIcon(status)));
        }
    }
    EXPECT_TRUE(NotchSymbol::isDrawn(QStringLiteral("checkmark.circle"))) << "the full watchlist's";
}

// The add-coin sheet and the alert composer come and go on the pages' spring: rising in from below while they
// fade in, the page behind the sheet shrinking towards its top and dimming; under reduced motion they only
// fade. A closed one takes no clicks and is gone for a screen reader while it fades. Another coin closes the
// composer at once; a page that goes away closes its sheet.
TEST_F(CoinViewsTest, DetailPageSheetAndComposerComeAndGoOnTheSpring)
{
    showPrices({"BTC", "ETH"});
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion ? "reduced motion" : "motion");
        QWidget window;
        window.resize(640, 240);
        auto* page = new CryptoDetailView(
            store->cryptos()[0], *model,
            {clock, scheduler, logos, peers.customCoins, stockCatalog, reduceMotion, true},
            {settings, alerts, {}, {}}, {},
            CryptoWatchlistHost::Environment{settings, clock, scheduler, logos, focus, peers.customCoins,
                                             noCoins()},
            &window);
        page->resize(640, 240);
        window.show();

        page->watchlist()->openSheet();
        const QPointer<AddCoinSheet> sheet = page->watchlist()->sheet();
        ASSERT_NE(sheet, nullptr);
        scheduler.advance(0.05);
        const LayerLook coming = LayerLookEffect::lookOf(sheet);
        EXPECT_GT(coming.opacity, 0);
        EXPECT_LT(coming.opacity, 1);
        EXPECT_EQ(coming.offset.y() > 0, !reduceMotion) << "it rises in from below";
        EXPECT_EQ(coming.scale < 1, !reduceMotion) << "it grows from 0.98";
        EXPECT_LT(LayerLookEffect::lookOf(page->band()).opacity, 1);
        scheduler.advance(2);
        EXPECT_TRUE(LayerLookEffect::lookOf(sheet).isIdentity());
        for (QWidget* behind :
             {static_cast<QWidget*>(page->band()), static_cast<QWidget*>(page->watchlist()->strip())}) {
            EXPECT_NEAR(LayerLookEffect::lookOf(behind).opacity, 0.35, 1e-9);
            EXPECT_NEAR(LayerLookEffect::lookOf(behind).scale, 0.96, 1e-9);
        }

        CryptoWatchlistHost& host = *page->watchlist();
        const QPoint field = sheet->panel()->field()->mapTo(&host, sheet->panel()->field()->rect().center());
        EXPECT_TRUE(test::readsChild(host, sheet));
        EXPECT_TRUE(test::readsAt(host, sheet, field));
        EXPECT_TRUE(test::clicksAt(host, sheet, field));
        host.closeSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->isVisible()) << "it leaves before it goes";
        EXPECT_TRUE(sheet->testAttribute(Qt::WA_TransparentForMouseEvents));
        // From the close on neither a click nor a screen reader finds it; the strip stays.
        EXPECT_FALSE(test::readsChild(host, sheet));
        EXPECT_FALSE(test::readsAt(host, sheet, field));
        EXPECT_FALSE(test::clicksAt(host, sheet, field));
        EXPECT_TRUE(test::readsChild(host, host.strip()));
        scheduler.advance(0.05);
        EXPECT_LT(LayerLookEffect::lookOf(sheet).opacity, 1);
        EXPECT_FALSE(test::readsChild(host, sheet));
        // Opened again while the last one leaves: the new sheet is there for both.
        host.openSheet();
        ASSERT_NE(host.sheet(), nullptr);
        EXPECT_TRUE(test::readsChild(host, host.sheet()));
        EXPECT_TRUE(test::readsAt(host, host.sheet(), field));
        host.closeSheet();
        scheduler.advance(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(sheet, nullptr);
        EXPECT_TRUE(LayerLookEffect::lookOf(page->band()).isIdentity());
        EXPECT_FALSE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));

        page->openAlertComposer();
        QPointer<PriceAlertComposer> composer = page->alertComposer();
        ASSERT_NE(composer, nullptr);
        EXPECT_TRUE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));
        scheduler.advance(0.05);
        const LayerLook card = LayerLookEffect::lookOf(composer);
        EXPECT_GT(card.opacity, 0);
        EXPECT_LT(card.opacity, 1);
        EXPECT_EQ(card.offset.y() > 0, !reduceMotion);
        scheduler.advance(2);
        EXPECT_TRUE(LayerLookEffect::lookOf(composer).isIdentity());
        EXPECT_TRUE(test::readsChild(*page, composer));
        composer->close();
        EXPECT_EQ(page->alertComposer(), nullptr);
        EXPECT_TRUE(page->composerPresentation().isMoving()) << "the card leaves on the spring";
        EXPECT_FALSE(page->band()->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_FALSE(test::readsChild(*page, composer)) << "a screen reader no longer finds it";
        scheduler.advance(2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(composer, nullptr);

        // Another coin closes the card at once.
        page->openAlertComposer();
        composer = page->alertComposer();
        scheduler.advance(2);
        page->setCrypto(store->cryptos()[1]);
        EXPECT_EQ(page->alertComposer(), nullptr);
        EXPECT_FALSE(page->composerPresentation().isMoving());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(composer, nullptr);

        // A page that goes away closes its sheet, without its motion.
        page->watchlist()->openSheet();
        page->hide();
        EXPECT_EQ(page->watchlist()->sheet(), nullptr);
        EXPECT_FALSE(page->watchlist()->sheetPresentation().isMoving());
        delete page;
    }
}

TEST_F(CoinViewsTest, AddCoinSheetOffersMatchesAndAddsOnce)
{
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    // Symbols first, then names; case and accents ignored; watched coins left out.
    const auto names = [](const QList<CoinSearchResult>& hits) {
        QStringList list;
        for (const auto& hit : hits)
            list << hit.id;
        return list;
    };
    EXPECT_EQ(names(AddCoinSheet::matches(QStringLiteral("so"), builtInCoins(), {})),
              QStringList{QStringLiteral("SOL")});
    EXPECT_EQ(names(AddCoinSheet::matches(QStringLiteral("\u00c9THER"), builtInCoins(), {})),
              QStringList{QStringLiteral("ETH")});
    EXPECT_EQ(names(AddCoinSheet::matches(QStringLiteral("b"), builtInCoins(), {QStringLiteral("BTC")})),
              QStringList{QStringLiteral("BNB")});
    EXPECT_EQ(AddCoinSheet::matches({}, builtInCoins(), {QStringLiteral("BTC")}).size(), 14);

    int closed = 0;
    AddCoinSheet sheet(
        settings, focus, peers.customCoins, scheduler, logos, [&closed] { ++closed; }, noCoins());
    sheet.resize(500, 300);
    sheet.show();
    EXPECT_EQ(sheet.panel()->listTexts().value(0), QStringLiteral("POPULAR"));
    EXPECT_EQ(sheet.panel()->field()->placeholderText(), QStringLiteral("Add coin by name or symbol"));

    sheet.search().setQuery(QStringLiteral("sol"));
    sheet.submit();
    EXPECT_EQ(settings.trackedCryptoIds(), (QStringList{QStringLiteral("BTC"), QStringLiteral("SOL")}));
    EXPECT_EQ(closed, 1);

    // Search failures are worded; a full watchlist offers nothing.
    sheet.search().setQuery(QStringLiteral("zzz"));
    scheduler.advance(0.3);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.panel()->listTexts().value(0), QStringLiteral("No coins match \u201czzz\u201d."));
    QStringList full;
    for (int i = 0; i < 30; ++i)
        full << QStringLiteral("C%1").arg(i);
    settings.trackedCryptoIds.set(full);
    EXPECT_EQ(sheet.panel()->listTexts(), QStringList{watchlistFullMessage()});
    sheet.add(CoinSearchResult{
        QStringLiteral("ETH"), QStringLiteral("Ethereum"), QStringLiteral("ETH"), {}, {}, {}, {}, {}});
    EXPECT_EQ(settings.trackedCryptoIds().size(), 30);
}

// With the watchlist full the sheet's field is off: dimmed, not editable, unavailable to a screen reader,
// and the sheet opened over it leaves the keyboard where it is. A coin removed turns it on again.
TEST_F(CoinViewsTest, AFullWatchlistTurnsTheSheetsFieldOff)
{
    const auto ink = [](QWidget& widget) {
        QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        widget.render(&image, {}, {}, QWidget::DrawChildren); // over the black notch, as it shows
        qint64 sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sum += qGray(image.pixel(x, y));
        return sum;
    };
    QStringList full;
    for (int i = 0; i < 29; ++i)
        full << QStringLiteral("C%1").arg(i);
    settings.trackedCryptoIds.set(full);
    AddCoinSheet sheet(settings, focus, peers.customCoins, scheduler, logos, {}, noCoins());
    sheet.resize(460, 300);
    sheet.show();
    QCoreApplication::processEvents();
    QLineEdit* field = sheet.panel()->field();
    QWidget* capsule = field->parentWidget();
    EXPECT_TRUE(field->isEnabled());
    const qint64 on = ink(*capsule);

    full << QStringLiteral("C29");
    settings.trackedCryptoIds.set(full);
    EXPECT_FALSE(field->isEnabled());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(field)->state().disabled);
    EXPECT_LT(static_cast<double>(ink(*capsule)), 0.75 * static_cast<double>(on)) << "dimmed";
    sheet.panel()->takeKeyboard();
    EXPECT_FALSE(field->hasFocus());
    EXPECT_EQ(sheet.panel()->listTexts(), QStringList{watchlistFullMessage()});

    full.removeLast();
    settings.trackedCryptoIds.set(full);
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(ink(*capsule), on);
}

// Over a full watchlist the sheet's message breaks between its two sentences, never at a word space in the
// second (German "… um / einen weiteren …") nor inside a word in Japanese, which sets no spaces ("…してく /
// ださい"): its last line is the whole second sentence, on the sheet as wide as the notch shows it (360) and
// wider.
TEST_F(CoinViewsTest, TheFullWatchlistMessageBreaksBetweenItsSentences)
{
    QStringList full;
    for (int i = 0; i < kMaxWatchlistCoins; ++i)
        full << QStringLiteral("C%1").arg(i);
    settings.trackedCryptoIds.set(full);
    const std::pair<const char*, int> cases[] = {{"ja", 360}, {"ja", 460}, {"de", 360}, {"de", 460}};
    for (const auto& [language, width] : cases) {
        SCOPED_TRACE(testing::Message() << language << " " << width);
        test::TempDefaults languageDefaults;
        languageDefaults->set(AppLanguagePreference::key(), QString::fromLatin1(language));
        ASSERT_EQ(AppLanguageSettings::installTranslator(*qApp, *languageDefaults),
                  QString::fromLatin1(language));
        AddCoinSheet sheet(settings, focus, peers.customCoins, scheduler, logos, {}, noCoins());
        sheet.resize(width, 300);
        sheet.show();
        QCoreApplication::processEvents();
        const QString message = watchlistFullMessage();
        test::removeTranslators();
        QWidget* shown = nullptr;
        for (QWidget* each : sheet.findChildren<QWidget*>())
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(each);
                read && read->text(QAccessible::Name) == message)
                shown = each;
        ASSERT_NE(shown, nullptr);
        const QImage image = shown->grab().toImage();
        const auto inked = [&](int x, int y) { return image.pixel(x, y) != image.pixel(0, 0); };
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (inked(x, y))
                    bottom = y;
        ASSERT_GE(bottom, 0);
        // The lowest rows of the last line, below the symbol centred beside the text.
        const QFont font = notchBannerFont(12, QFont::Medium);
        const int from = bottom - static_cast<int>(QFontMetricsF(font).height() * 0.3);
        int left = image.width();
        int right = -1;
        for (int y = from; y <= bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (inked(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The second sentence: all after the first full stop.
        const qsizetype stop = message.indexOf(QRegularExpression(QStringLiteral("[.\\x{3002}]")));
        ASSERT_GT(stop, 0) << message.toStdString();
        const QString last = message.mid(stop + 1).trimmed();
        const double advance = QFontMetricsF(font).horizontalAdvance(last);
        EXPECT_GE(right - left + 1, 0.85 * advance) << "last line not \"" << last.toStdString() << "\"";
        EXPECT_LE(right - left + 1, 1.05 * advance)
            << "more than \"" << last.toStdString() << "\" on the last line";
    }
}

// The sheet's placeholder is read whole, never cut, in every offered language on a sheet 460 wide.
TEST_F(CoinViewsTest, TheSheetsPlaceholderFitsInEveryLanguage)
{
    for (const char* language : {"en", "de", "es", "fr", "it", "ja", "ko", "nl", "pt-BR", "tr", "zh-Hans"}) {
        SCOPED_TRACE(language);
        test::TempDefaults languageDefaults;
        languageDefaults->set(AppLanguagePreference::key(), QString::fromLatin1(language));
        AppLanguageSettings::installTranslator(*qApp, *languageDefaults);
        AddCoinSheet sheet(settings, focus, peers.customCoins, scheduler, logos, {}, noCoins());
        sheet.resize(460, 300);
        sheet.show();
        QCoreApplication::processEvents();
        const QLineEdit* field = sheet.panel()->field();
        // The field draws its text 2 in from either side of its contents.
        const double room = field->contentsRect().width() - field->textMargins().left() -
                            field->textMargins().right() - 2 * 2;
        const QString placeholder = field->placeholderText();
        EXPECT_LE(QFontMetricsF(field->font()).horizontalAdvance(placeholder), room)
            << placeholder.toStdString();
        test::removeTranslators();
    }
}

TEST_F(CoinViewsTest, SettingsGroupDeletesTheSelectedCoinAndMovesTheSelection)
{
    settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("ETH"), QStringLiteral("SOL")});
    WatchlistSettingsGroup group(settings, focus, peers.customCoins, clock, scheduler, logos, noCoins());
    group.resize(500, 600);
    group.show();
    EXPECT_EQ(group.list()->count(), 3);
    EXPECT_EQ(group.offeredTexts().value(0), QStringLiteral("Popular"));

    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(group.list(), &down);
    QApplication::sendEvent(group.list(), &down);
    EXPECT_EQ(group.selection(), QStringLiteral("ETH"));
    QKeyEvent remove(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(group.list(), &remove);
    EXPECT_EQ(settings.trackedCryptoIds(), (QStringList{QStringLiteral("BTC"), QStringLiteral("SOL")}));
    EXPECT_EQ(group.selection(), QStringLiteral("SOL"));
    QApplication::sendEvent(group.list(), &remove);
    EXPECT_EQ(group.selection(), QStringLiteral("BTC"));

    EXPECT_EQ(WatchlistSettingsGroup::countText(33), QStringLiteral("30 of 30"));
    EXPECT_EQ(WatchlistSettingsGroup::selectionAfterArrow(std::nullopt,
                                                          {QStringLiteral("A"), QStringLiteral("B")}, -1),
              QStringLiteral("B"));
}

namespace {

// The brightest grey at the trailing end of a row (its last 30 points, clear of the names) above the row's
// own fill, drawn on black, how wide the bright part is, and the fill's grey.
struct TrailingInk {
    int peak = 0;
    int width = 0;
    int fill = 0;
};
TrailingInk trailingInk(QWidget* row)
{
    QImage image(row->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    row->render(&image, {}, {}, QWidget::DrawChildren);
    TrailingInk ink;
    ink.fill = qGray(image.pixel(image.width() - 3, image.height() / 2));
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() - 30; x < image.width(); ++x)
            if (const int grey = qGray(image.pixel(x, y)) - ink.fill; grey > 24) {
                ink.peak = std::max(ink.peak, grey);
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ink.width = right < left ? 0 : right - left + 1;
    return ink;
}

} // namespace

// A row of the add-coin sheet ends in a symbol, not a word: a check mark on a coin already watched (white, in
// the dimmed row), a plus on the others, white at 0.4 and at 0.85 while the pointer is over the row. What a
// screen reader hears stays the coin's name; a watched coin's row reads as selected and wears the selected
// row's fill.
TEST_F(CoinViewsTest, AddCoinRowsEndInTheirSymbols)
{
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    const auto hit = [](const char* id, const char* name) {
        return CoinSearchResult{
            QString::fromLatin1(id), QString::fromLatin1(name), QString::fromLatin1(id), {}, {}, {}, {}, {}};
    };
    const QList<CoinSearchResult> found{hit("BTC", "Bitcoin"), hit("ETH", "Ethereum")};
    AddCoinSheet sheet(
        settings, focus, peers.customCoins, scheduler, logos, [] {},
        [found](QString) -> Task<MarketResult<QList<CoinSearchResult>>> { co_return found; });
    sheet.resize(500, 300);
    // The pointer away from the rows: an earlier test may have left it where they come, and the window's
    // entry under it would light the row there.
    QCursor::setPos(sheet.mapToGlobal(QPoint(sheet.width() / 2, sheet.height() + 100)));
    sheet.show();
    QCoreApplication::processEvents();
    sheet.search().setQuery(QStringLiteral("co"));
    scheduler.advance(WatchlistSearchModel::kPause);
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.panel()->rowIDs(), (QStringList{QStringLiteral("BTC"), QStringLiteral("ETH")}));
    auto* watched = sheet.findChild<QWidget*>(QStringLiteral("search.row.BTC"));
    auto* other = sheet.findChild<QWidget*>(QStringLiteral("search.row.ETH"));
    ASSERT_TRUE(watched && other);

    const TrailingInk check = trailingInk(watched);
    const TrailingInk plus = trailingInk(other);
    QEnterEvent enter(QPointF(20, 10), QPointF(20, 10), other->mapToGlobal(QPointF(20, 10)));
    QApplication::sendEvent(other, &enter);
    scheduler.advance(1);
    const TrailingInk lit = trailingInk(other);
    for (const TrailingInk& ink : {check, plus, lit}) {
        EXPECT_GT(ink.width, 4);
        EXPECT_LE(ink.width, 12) << "a symbol of 11 points, not a word";
    }
    EXPECT_NEAR(double(plus.peak) / lit.peak, 0.4 / 0.85, 0.08) << plus.peak << " " << lit.peak;
    EXPECT_NEAR(double(check.peak) / lit.peak, 0.45 / 0.85, 0.08) << "white, as dimmed as its row";
    EXPECT_EQ(watched->accessibleName(), QStringLiteral("Bitcoin, BTC"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(watched)->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(other)->state().selected);
    EXPECT_NEAR(check.fill, 0.10 * 255, 3) << "the selected row's white at 0.10";
    EXPECT_EQ(plus.fill, 0);
}

// Each status message under the settings' search field but "Searching…" stands after a symbol the program
// draws, the same as the add-coin sheet's: the full list's check mark, the search's outcome.
TEST_F(CoinViewsTest, SettingsGroupMessagesCarryTheirSymbols)
{
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    std::optional<FetchError> failure;
    WatchlistSettingsGroup group(settings, focus, peers.customCoins, clock, scheduler, logos,
                                 [&failure](QString) -> Task<MarketResult<QList<CoinSearchResult>>> {
                                     if (failure)
                                         co_return unexpected(*failure);
                                     co_return QList<CoinSearchResult>{};
                                 });
    group.resize(500, 600);
    group.show();
    struct Case {
        std::optional<FetchError> error;
        const char* symbol;
    };
    const Case cases[] = {
        {FetchError::timedOut(), "wifi.exclamationmark"},
        {FetchError::from(MarketDataError::rateLimited(5)), "hourglass"},
        {FetchError::from(MarketDataError::badResponse()), "exclamationmark.circle"},
        {std::nullopt, "magnifyingglass"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbol);
        failure = c.error;
        group.search().setQuery(QStringLiteral("zz%1").arg(n++));
        EXPECT_EQ(group.offeredTexts(), QStringList{QStringLiteral("Searching\u2026")});
        EXPECT_EQ(group.statusSymbol(), QString()) << "searching has none";
        scheduler.advance(WatchlistSearchModel::kPause);
        QCoreApplication::processEvents();
        EXPECT_EQ(group.statusSymbol(), QString::fromLatin1(c.symbol));
        EXPECT_TRUE(NotchSymbol::isDrawn(group.statusSymbol()));
        ASSERT_EQ(group.offeredTexts().size(), 1);
    }
    EXPECT_EQ(group.offeredTexts().value(0), QStringLiteral("No coins match \u201czz3\u201d."));

    QStringList full;
    for (int i = 0; i < 30; ++i)
        full << QStringLiteral("C%1").arg(i);
    settings.trackedCryptoIds.set(full);
    EXPECT_EQ(group.offeredTexts(), QStringList{watchlistFullMessage()});
    EXPECT_EQ(group.statusSymbol(), QStringLiteral("checkmark.circle"));
    // A screen reader hears the message, not its symbol.
    QLabel* line = nullptr;
    for (QLabel* label : group.findChildren<QLabel*>())
        if (label->text() == watchlistFullMessage())
            line = label;
    ASSERT_TRUE(line);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name), watchlistFullMessage());

    // The line is set at 12.5 points, 22 in from the card's sides (its text after the 12-point symbol and 8
    // of space), 12 under the search field and 14 above the card's end.
    EXPECT_DOUBLE_EQ(line->font().pointSizeF(), notchBannerFont(12.5, QFont::Normal).pointSizeF());
    EXPECT_EQ(line->font().weight(), QFont::Normal);
    group.resize(500, group.heightForWidth(500) > 0 ? group.heightForWidth(500) : group.sizeHint().height());
    QCoreApplication::processEvents();
    QWidget* card = group.field()->parentWidget();
    const QRect text(line->mapTo(card, line->contentsRect().topLeft()), line->contentsRect().size());
    EXPECT_EQ(text.left(), 22 + 12 + 8);
    EXPECT_EQ(card->width() - 1 - text.right(), 22);
    EXPECT_EQ(text.top() - group.field()->geometry().bottom() - 1, 12);
    EXPECT_EQ(card->height() - 1 - text.bottom(), 14);
}
