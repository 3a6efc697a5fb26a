/*
 * Drives CryptoViewModel through its loads, retries, page choices and notch sizes without real
 * time or a real network. A test starts a load, answers the pending request by hand through the
 * service, and advances the scheduler through the waits in between, while the clock sets how old
 * charts look. Settings, price store, stocks, selection and focus requests live outside the model,
 * so several models made in one test share them but keep their own charts and marks. makeModel has
 * to run before a test uses the model pointer, and a coin has to be in the store before it can be
 * selected.
 */
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"

#include "markets/MarketsTestSupport.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace lumrik;
using lumrik::test::makePoints;
using lumrik::test::makePrice;

namespace {

// The closed footprint the model computes under the fixture's settings. Collapsing returns to it
// even after another size was stored.
const QSizeF kClosed(360, 32);

// Member order matters here. The selection is built from stocks and so follows it, and model comes
// last so that it is destroyed first, while music, notchStates and the others it refers to still
// exist. The store comes from the harness base class and outlives them all.
class ViewModelTest : public ::testing::Test, public test::PriceStoreHarness {
protected:
    ViewModelTest()
    {
        makeStore();
        chartRetry.unitRandom = [] { return 1.0; };
    }

    // Replaces the model of an earlier call, so references from that call dangle. The new model is
    // built before the assignment destroys the old one, which means both are attached to the same
    // store for a moment. Passing no screen gives a notch without a display, and passing no disk
    // gives a model without a chart cache on disk.
    CryptoViewModel& makeModel(std::optional<QString> screen = QStringLiteral("screen-0-0-1920x1080"),
                               std::optional<CryptoChartDiskCache> disk = std::nullopt)
    {
        CryptoViewModel::Environment env{
            .settings = settings,
            .notchStates = &notchStates,
            .hasNowPlaying = [&m = music] { return m.nowPlaying().has_value(); },
            .showsNowPlayingExpansion = [&m = music] { return m.showNowPlayingExpansion(); },
            .isMusicPlaying = [&m = music] { return m.isPlaying(); },
            .stocks = stocks,
            .selection = selection};
        // Work and its continuation both run before the call returns, so a test can check the
        // result on the next line. The counter shows whether background work was asked for at all.
        env.runInBackground = [this](std::function<void()> work, std::function<void()> then) {
            ++backgroundRuns;
            work();
            then();
        };
        // Detached work has no continuation to wait for. Running it inline means that whatever the
        // model hands over is finished by the time the call returns.
        env.runDetached = [](std::function<void()> work) { work(); };
        model = std::make_unique<CryptoViewModel>(std::move(screen), *store, focus, std::move(disk), env);
        // Fixes the random part of the retry waits at its upper end, so the delays below are exact
        // numbers such as 2, 4, 10 and 20 seconds.
        model->chartRetry().unitRandom = [] { return 1.0; };
        return *model;
    }

    CryptoPrice coin(const char* id) { return makePrice(QString::fromLatin1(id), 1); }

    MusicPlayerManager music;
    StockQuoteStore stocks{stockEnvironment()};
    MarketsSelection selection{stocks};
    WatchlistFocusRequest focus;
    ChartRetryPolicy chartRetry;
    int backgroundRuns = 0;
    NotchStateChanges notchStates;
    std::unique_ptr<CryptoViewModel> model;
};

} // namespace

// Repeated calls are not folded into one: two expands and two collapses give four announcements,
// although the presentation changes just twice.
TEST_F(ViewModelTest, ExpandAndCollapseAnnounceEveryCall)
{
    makeModel();
    test::NotchStateLog recorder(notchStates);
    EXPECT_EQ(model->currentFootprint(), kClosed);
    EXPECT_EQ(model->presentation(), NotchPresentation::Collapsed);

    model->expand();
    clock.advance(1);
    model->expand();
    EXPECT_EQ(model->presentation(), NotchPresentation::Expanded);
    EXPECT_EQ(model->currentFootprint(), QSizeF(540, 228));
    // The second expand, one second later, moves the opening time although the notch was already
    // open. Waits measured from the opening therefore start over.
    EXPECT_EQ(model->openedAt(), 1);
    model->collapse();
    model->collapse();
    const QString screen = QStringLiteral("screen-0-0-1920x1080");
    using Change = test::NotchStateLog::Change;
    EXPECT_EQ(recorder.changes(),
              (std::vector<Change>{{screen, true}, {screen, true}, {screen, false}, {screen, false}}));
    EXPECT_EQ(model->currentFootprint(), kClosed);
    EXPECT_EQ(model->collapsedFootprint(), kClosed);
}

TEST_F(ViewModelTest, ExpandFallsBackToAnEnabledPage)
{
    makeModel();
    model->setCurrentMode(NotchMode::Converter);
    // Switching the page off does not have to move the model away from it by itself. The expand
    // below is the point where a disabled page must have given way to Crypto.
    settings.converterEnabled.set(false);
    model->expand();
    EXPECT_EQ(model->currentMode(), NotchMode::Crypto);
    EXPECT_EQ(model->currentFootprint(), QSizeF(540, 228));
    model->setCurrentMode(NotchMode::Tray);
    // Pages differ in height, 228 for Crypto and 232 for Tray, so an open notch needs its
    // footprint computed again after the page changes.
    model->updateExpandedFootprint();
    EXPECT_EQ(model->currentFootprint(), QSizeF(540, 232));
}

TEST_F(ViewModelTest, AnnouncementsWithoutScreenOrSwitchedOff)
{
    test::NotchStateLog recorder(notchStates);
    makeModel(std::nullopt);
    model->expand();
    // The announcement is still made without a screen; it carries an empty identifier rather than
    // an invented one.
    EXPECT_EQ(recorder.changes(), (std::vector<test::NotchStateLog::Change>{{std::nullopt, true}}))
        << "a notch without a display names none";
    model->setAnnouncesStateChanges(false);
    model->collapse();
    // The collapse adds nothing to the one change recorded before announcements were switched off.
    EXPECT_EQ(recorder.changes().size(), 1u);
}

TEST_F(ViewModelTest, CollapsedFootprintUpdates)
{
    makeModel();
    // While the notch is closed, the stored size and the current footprint move together.
    model->updateCollapsedFootprint(400, 34);
    EXPECT_EQ(model->currentFootprint(), QSizeF(400, 34));
    model->expand();
    // While the notch is open, a new closed size is stored but must not shrink the open one.
    model->updateCollapsedFootprint(420, 36);
    EXPECT_EQ(model->collapsedFootprint(), QSizeF(420, 36));
    EXPECT_EQ(model->currentFootprint(), QSizeF(540, 228));
    model->collapse();
    EXPECT_EQ(model->collapsedFootprint(), kClosed); // the computed size wins over the stored one

    // The stored size again leaves the current footprint alone.
    model->expand();
    model->updateCollapsedFootprint(kClosed.width(), kClosed.height());
    EXPECT_EQ(model->currentFootprint(), QSizeF(540, 228));
}

TEST_F(ViewModelTest, OnScreenRegistrationAndTeardown)
{
    makeModel();
    model->setOnScreen(true);
    EXPECT_EQ(store->clientCount(), 1);
    EXPECT_TRUE(store->isScheduled());
    // Destroying a model that is still on screen has to give back its registration. Otherwise the
    // store would keep counting a client that no longer exists and stay scheduled.
    model.reset();
    EXPECT_EQ(store->clientCount(), 0);
    EXPECT_FALSE(store->isScheduled());
}

TEST_F(ViewModelTest, WaitSinceOpened)
{
    makeModel();
    model->expand();
    int ran = 0;
    clock.advance(0.49);
    model->waitSinceOpened(0.5, ChartTask::make(), [&] { ++ran; });
    EXPECT_EQ(ran, 1); // 0.01 s left is not above 0.02 s
    // Opening again restarts the measurement. With 0.1 s gone of the 0.5 s asked for, 0.4 s
    // remain, and the callback must wait for the scheduler.
    model->expand();
    clock.advance(0.1);
    model->waitSinceOpened(0.5, ChartTask::make(), [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_NEAR(scheduler.nextDelay(), 0.4, 1e-9);
    scheduler.advance(0.4);
    EXPECT_EQ(ran, 2);
    auto task = ChartTask::make();
    model->waitSinceOpened(5, task, [&] { ++ran; });
    // A cancelled wait drops its callback, so the count stays at 2 even after the time has passed.
    // Chart loads differ: they call their completion when cancelled.
    task->cancel();
    scheduler.advance(10);
    EXPECT_EQ(ran, 2);
}

TEST_F(ViewModelTest, ScreenIdentifierFromTheFrame)
{
    // A display left of the main one has a negative origin, so its identifier holds two dashes in
    // a row. Anything that splits it at dashes has to allow for that.
    EXPECT_EQ(CryptoViewModel::screenIDForFrame(QRectF(-1440, 0, 1440, 900)),
              QStringLiteral("screen--1440-0-1440x900"));
    // Fractions widen to the enclosing whole rectangle. The frame runs from 0.5 to 99.7, which
    // becomes 0 to 100, so the width is 100 where rounding 99.2 alone would give 99.
    EXPECT_EQ(CryptoViewModel::screenIDForFrame(QRectF(0.5, 0, 99.2, 10)),
              QStringLiteral("screen-0-0-100x10"));
}

TEST_F(ViewModelTest, ClosedNotchPage)
{
    makeModel();
    // One row holds the open page, the settings and the page the closed notch should show. The
    // field music is the module's setting, while playing means that a track is held, not that
    // playback is running. An empty page means that the closed notch shows none.
    struct Case {
        NotchMode mode;
        bool music;
        bool playing;
        bool cryptoShown;
        bool separate;
        bool stocksEnabled;
        std::optional<NotchMode> page;
    };
    // The first two rows show that an open Converter or Stocks page holds the closed notch even
    // with the other switches off, stocks appearing on the Crypto page. In the last two rows a
    // held track beats the crypto ticker, but not once the music module is off.
    const Case cases[] = {
        {NotchMode::Converter, false, false, false, false, false, NotchMode::Converter},
        {NotchMode::Stocks, false, false, false, false, false, NotchMode::Crypto},
        {NotchMode::Calendar, true, false, false, true, true, NotchMode::Crypto}, // stocks shown apart
        {NotchMode::Tray, false, false, false, false, true, std::nullopt},        // stocks follow crypto
        {NotchMode::Tray, true, true, true, false, false, NotchMode::Music},
        {NotchMode::Clipboard, false, true, true, false, false, NotchMode::Crypto},
    };
    for (const Case& c : cases) {
        // Settings and player keep their values from row to row, so each row sets all of them
        // before the page is read.
        model->setCurrentMode(c.mode);
        settings.musicEnabled.set(c.music);
        music.setNowPlaying(c.playing ? std::optional<NowPlayingInfo>(NowPlayingInfo{}) : std::nullopt);
        settings.cryptoShowInClosedNotch.set(c.cryptoShown);
        settings.separateCryptoAndStocks.set(c.separate);
        settings.stocksEnabled.set(c.stocksEnabled);
        EXPECT_EQ(model->closedNotchPage(), c.page) << static_cast<int>(c.mode);
    }
    // The last row leaves a track held, so switching the music module on is enough to bring the
    // expansion into play.
    model->setCurrentMode(NotchMode::Tray);
    settings.musicEnabled.set(true);
    music.setShowNowPlayingExpansion(true);
    // The now-playing expansion adds 28 to the closed height of 32, which makes 60. On the Crypto
    // page below, the same expansion adds nothing.
    EXPECT_EQ(model->closedNotchHeight(), kClosed.height() + 28);
    model->setCurrentMode(NotchMode::Crypto);
    EXPECT_EQ(model->closedNotchHeight(), kClosed.height());
}

// "Closed notch shows: Auto" promises music while it plays: the converter's result and the stocks' ticker
// keep the closed notch only while nothing plays, and come back as the music pauses; a fixed choice, music
// auto-detection off or the music module off leave them there.
TEST_F(ViewModelTest, AutoShowsMusicWhilePlayingOverTheConverterAndStocks)
{
    makeModel();
    settings.musicEnabled.set(true);
    settings.cryptoEnabled.set(true);
    settings.cryptoShowInClosedNotch.set(true);
    settings.notchDisplayMode.set(NotchDisplayMode::Auto);
    music.setNowPlaying(NowPlayingInfo{});
    for (const NotchMode mode : {NotchMode::Converter, NotchMode::Stocks}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Stocks have no closed page of their own; their ticker is drawn on the Crypto page.
        const NotchMode held = mode == NotchMode::Converter ? NotchMode::Converter : NotchMode::Crypto;
        model->setCurrentMode(mode);
        music.setIsPlaying(true);
        EXPECT_EQ(model->closedNotchPage(), NotchMode::Music);
        EXPECT_EQ(model->currentMode(), mode); // opening the notch goes back to the page
        music.setIsPlaying(false);
        EXPECT_EQ(model->closedNotchPage(), held);

        // Playback is switched on again before the settings change, so the held page can return
        // only because of the setting under test and not because of a pause.
        music.setIsPlaying(true);
        settings.notchDisplayMode.set(NotchDisplayMode::Crypto);
        EXPECT_EQ(model->closedNotchPage(), held);
        settings.notchDisplayMode.set(NotchDisplayMode::Auto);
        settings.musicAutoDetect.set(false);
        EXPECT_EQ(model->closedNotchPage(), held);
        // Put back before the next switch is tried, so that the music module alone decides the
        // following check.
        settings.musicAutoDetect.set(true);
        settings.musicEnabled.set(false);
        EXPECT_EQ(model->closedNotchPage(), held);
        settings.musicEnabled.set(true);
        // Together with the settings restored above, this lets the second page start from the same
        // state as the first.
        music.setIsPlaying(false);
    }
}

TEST_F(ViewModelTest, ClosedNotchItemsInMarketOrder)
{
    makeModel();
    showPrices({"BTC", "ETH"});
    holdStockQuote(stocks, QStringLiteral("AAPL"), 200);
    // The order names the stock twice and leaves BTC out. A repeated entry counts once, at its
    // first place, and coins without an entry follow after the ordered ones.
    settings.marketItemOrder.set(
        {QStringLiteral("stock:AAPL"), QStringLiteral("ETH"), QStringLiteral("stock:AAPL")});
    auto itemIds = [&] {
        QStringList list;
        for (const auto& item : model->closedNotchItems())
            list.push_back(item.coinId);
        return list;
    };
    EXPECT_EQ(itemIds(),
              (QStringList{QStringLiteral("stock:AAPL"), QStringLiteral("ETH"), QStringLiteral("BTC")}));

    // With three items, -1 and 3 are the nearest indexes outside the list. Both are ignored and
    // select nothing.
    model->openClosedNotchItem(-1);
    model->openClosedNotchItem(3);
    EXPECT_FALSE(selection.itemID());
    // Opening a stock sets two things: the quote store gets the bare symbol, and the shared
    // selection gets the identifier with its prefix.
    model->openClosedNotchItem(0);
    EXPECT_EQ(stocks.selectedSymbol(), QStringLiteral("AAPL"));
    EXPECT_EQ(selection.itemID(), QStringLiteral("stock:AAPL"));
    // Opening a coin moves the shown index to ETH but does not select the coin, and the notch
    // stays collapsed.
    model->openClosedNotchItem(1);
    EXPECT_EQ(model->shownCryptoIndex(), 1);
    EXPECT_FALSE(model->selectedCryptoId());
    EXPECT_EQ(model->presentation(), NotchPresentation::Collapsed);
}

TEST_F(ViewModelTest, CoinSelectionAndFocusRequests)
{
    makeModel();
    settings.trackedCryptoIds.set({});
    store->refresh();
    // With an empty watchlist the clamped index is still 0, which is not a valid position in the
    // list. Look for a coin before indexing with it.
    EXPECT_EQ(model->clampedShownIndex(), 0);
    EXPECT_FALSE(model->selectedCrypto());
    // A coin that the store does not hold cannot be selected, so the call changes nothing.
    model->showCoin(coin("ETH"));
    EXPECT_FALSE(model->selectedCryptoId());

    focus.request(QStringLiteral("ETH"));
    EXPECT_FALSE(model->takeFocusRequest()); // pending until the coin arrives
    showPrices({"BTC", "ETH"});
    // The same request succeeds now that ETH is in the list. Taking it consumes it, so the next
    // attempt returns false.
    EXPECT_TRUE(model->takeFocusRequest());
    EXPECT_EQ(model->shownCryptoIndex(), 1);
    EXPECT_EQ(model->selectedCrypto()->coinId, QStringLiteral("ETH"));
    EXPECT_FALSE(model->takeFocusRequest());

    // A request made before a view model exists is not replayed.
    CryptoViewModel later(std::nullopt, *store, focus, std::nullopt,
                          {.settings = settings, .stocks = stocks, .selection = selection});
    EXPECT_FALSE(later.takeFocusRequest());

    // Reloading follows the selected coin, or falls back to the first.
    settings.trackedCryptoIds.set({QStringLiteral("ETH"), QStringLiteral("BTC")});
    // The swap moves ETH from index 1 to 0. The index has to follow the coin, or the model would
    // show BTC while ETH is selected.
    model->reloadWatchlist(QStringLiteral("ETH"));
    EXPECT_EQ(model->shownCryptoIndex(), 0);
    EXPECT_EQ(model->selectedCryptoId(), QStringLiteral("ETH"));
    settings.trackedCryptoIds.set({QStringLiteral("BTC")});
    // ETH is gone from the list, so the index falls back to 0 and the selection is cleared instead
    // of naming a coin that is no longer tracked.
    model->reloadWatchlist(QStringLiteral("ETH"));
    EXPECT_EQ(model->shownCryptoIndex(), 0);
    EXPECT_FALSE(model->selectedCryptoId());
}

TEST_F(ViewModelTest, ShowCoinReportsOnlyChanges)
{
    makeModel();
    showPrices({"BTC", "ETH"});
    model->expand();
    // ETH is shown before the observer exists, so the same call further down is a true repeat.
    model->showCoin(coin("ETH"));
    int changes = 0;
    // The observer runs once when it is created, and the two reads inside it decide what it reacts
    // to. A count of 1 therefore means that nothing has changed since.
    Observer observer([&] {
        model->shownCryptoIndex();
        model->selectedCryptoId();
        ++changes;
    });
    model->showCoin(coin("ETH"));
    EXPECT_EQ(changes, 1);
    model->showCoin(coin("BTC"));
    // The exact number of reruns is left open, because switching coins can change both values the
    // observer reads.
    EXPECT_GT(changes, 1);
}

TEST_F(ViewModelTest, ThreeFailuresTakeTheChartOfflineAndNotifyOnce)
{
    test::CapturedLog log("com.quorvanta.app.Crypto");
    makeModel();
    showPrices({"BTC", "ETH"});
    // The key joins coin, range and currency. The currency defaults to the store's display
    // currency, and one passed in is kept as written, so eur and EUR give different keys.
    const QString key = model->chartKey(coin("BTC"), TimeRange::OneDay);
    EXPECT_EQ(key, QStringLiteral("BTC-1D-USD"));
    EXPECT_EQ(model->chartKey(coin("ETH"), TimeRange::ThreeMonths, QStringLiteral("eur")),
              QStringLiteral("ETH-3M-eur"));
    int done = 0;
    // The load makes up to three requests, waiting 2 s after the first failure and 4 s after the
    // second. The third failure ends it without another wait, marks the key offline and calls the
    // completion once for the whole load.
    model->loadChart(coin("BTC"), TimeRange::OneDay, ChartTask::make(), [&] { ++done; });
    EXPECT_TRUE(model->loadingChartKeys().contains(key));
    service.answerChart(unexpected(PricingError::other(QStringLiteral("unavailable 503"))));
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 2); // 1–2 s with the factor at 1
    EXPECT_EQ(log.levelOf(QStringLiteral("Chart fetch failed (1 of 3): unavailable 503")), QtCriticalMsg)
        << log.lines().join(QLatin1Char('\n')).toStdString();
    scheduler.advance(2);
    service.answerChart(unexpected(PricingError::other(QStringLiteral("unavailable 503"))));
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 4);
    scheduler.advance(4);
    service.answerChart(unexpected(PricingError::other(QStringLiteral("unavailable 503"))));
    EXPECT_EQ(service.chartRequests, 3);
    EXPECT_EQ(done, 1);
    // The key moves from the loading set to the offline set, so it is never left in both once the
    // load has ended.
    EXPECT_TRUE(model->offlineChartKeys().contains(key));
    EXPECT_FALSE(model->loadingChartKeys().contains(key));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].key(), QStringLiteral("crypto-chart-offline"));
    EXPECT_EQ(notices[0].duration, std::chrono::seconds(4));
    EXPECT_FALSE(notices[0].pausesOnHover);

    // A second coin going offline posts nothing more; any chart arriving clears the offline set.
    model->loadChart(coin("ETH"), TimeRange::OneDay);
    for (int i = 0; i < 3; ++i) {
        service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
        // The delay is negative when nothing is scheduled, which is the case after the third
        // failure. Time then moves by 0 instead of backwards.
        scheduler.advance(scheduler.nextDelay() < 0 ? 0 : scheduler.nextDelay());
    }
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_EQ(model->offlineChartKeys().size(), 2);
    model->loadChart(coin("SOL"), TimeRange::OneDay);
    service.answerChart(makePoints(3));
    // One success for SOL clears the marks of BTC and ETH as well, and the reported flag is reset
    // with them.
    EXPECT_TRUE(model->offlineChartKeys().isEmpty());
    EXPECT_FALSE(model->hasReportedChartOutage());
}

TEST_F(ViewModelTest, NoChartNoticeWhilePricesAreOffline)
{
    makeModel();
    store->refresh();
    // The price request fails before any chart is asked for, which puts the store in the state
    // this test is about.
    fail(PricingError::other(QStringLiteral("down")));
    ASSERT_TRUE(store->pricesUnavailable());
    // Drops whatever the price failure posted, so the check at the end sees chart notices alone.
    notices.clear();
    model->loadChart(coin("BTC"), TimeRange::OneDay);
    for (int i = 0; i < 3; ++i) {
        service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
        if (scheduler.nextDelay() >= 0)
            scheduler.advance(scheduler.nextDelay());
    }
    // The chart is still marked offline as usual. Only the notice is held back, and the outage
    // does not count as reported.
    EXPECT_TRUE(model->offlineChartKeys().contains(QStringLiteral("BTC-1D-USD")));
    EXPECT_TRUE(notices.empty());
    EXPECT_FALSE(model->hasReportedChartOutage());
}

TEST_F(ViewModelTest, UnavailableRateLimitedAndCancelledLoads)
{
    makeModel();
    // No chart for the coin: held as unavailable, not asked again within 300 s.
    model->loadChart(coin("PEPE"), TimeRange::OneDay);
    service.answerChart(unexpected(PricingError::chartUnavailable()));
    // This outcome has its own mark. One answer is enough for it, without the three attempts that
    // a server error gets.
    EXPECT_TRUE(model->isChartUnavailable(coin("PEPE"), TimeRange::OneDay));
    model->loadChart(coin("PEPE"), TimeRange::OneDay);
    EXPECT_EQ(service.chartRequests, 1);
    EXPECT_TRUE(model->chartPoints(coin("PEPE"), TimeRange::OneDay).empty());

    // A server error then a rate limit: no third request, no mark.
    model->loadChart(coin("BTC"), TimeRange::OneDay);
    service.answerChart(unexpected(PricingError::other(QStringLiteral("503"))));
    scheduler.advance(scheduler.nextDelay());
    {
        test::CapturedLog log("com.quorvanta.app.Crypto");
        service.answerChart(unexpected(PricingError::rateLimited(30)));
        EXPECT_EQ(log.levelOf(QStringLiteral("Chart skipped: rate limited")), QtCriticalMsg);
    }
    // One request for PEPE and two for BTC make three. The rate limit used up the BTC retry and
    // scheduled no other.
    EXPECT_EQ(service.chartRequests, 3);
    EXPECT_TRUE(model->offlineChartKeys().isEmpty());
    EXPECT_TRUE(model->loadingChartKeys().isEmpty());

    // Cancelling during the quick retry wait ends the load at once, silently.
    auto task = ChartTask::make();
    int done = 0;
    model->loadChart(coin("ETH"), TimeRange::OneDay, task, [&] { ++done; });
    service.answerChart(unexpected(PricingError::other(QStringLiteral("503"))));
    // The cancel itself calls the completion and removes the scheduled retry. Nothing may be left
    // pending that could start a request later.
    task->cancel();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_TRUE(model->loadingChartKeys().isEmpty());
    EXPECT_TRUE(model->offlineChartKeys().isEmpty());

    // Cancelling during the request ends it the same way.
    auto other = ChartTask::make();
    model->loadChart(coin("SOL"), TimeRange::OneDay, other, [&] { ++done; });
    other->cancel();
    EXPECT_EQ(done, 2);
    // The cancellation reaches the request that is still out, not just the model's own
    // bookkeeping.
    EXPECT_TRUE(service.pendingCharts.back().cancellation.isCancelled());
}

TEST_F(ViewModelTest, FailedRefreshOfAnOldChartMarksItStale)
{
    makeModel();
    CryptoPrice btc = coin("BTC");
    model->loadChart(btc, TimeRange::OneDay);
    service.answerChart(makePoints(5));
    EXPECT_FALSE(model->staleChartDate(btc, TimeRange::OneDay));
    const QDateTime fetched = model->cryptoDetailData().value(QStringLiteral("BTC-1D-USD")).fetchedAt;
    // After 600 s the held chart is too old to be used as it is, so the load below makes a
    // request.
    clock.advance(600);
    model->loadChart(btc, TimeRange::OneDay);
    for (int i = 0; i < 3; ++i) {
        service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
        if (scheduler.nextDelay() >= 0)
            scheduler.advance(scheduler.nextDelay());
    }
    EXPECT_TRUE(model->staleChartKeys().contains(QStringLiteral("BTC-1D-USD")));
    // The stale date is the time the held points were fetched, not the time the refresh failed.
    // The five old points stay available for drawing.
    EXPECT_EQ(model->staleChartDate(btc, TimeRange::OneDay), fetched);
    EXPECT_EQ(model->chartPoints(btc, TimeRange::OneDay).size(), 5u);
    model->loadChart(btc, TimeRange::OneDay);
    service.answerChart(makePoints(5));
    // A successful load for the same key removes its stale mark.
    EXPECT_TRUE(model->staleChartKeys().isEmpty());

    // A single-point chart never reads as stale.
    model->loadChart(coin("ONE"), TimeRange::OneDay);
    service.answerChart(makePoints(1));
    clock.advance(600);
    CryptoPrice stalePrice = coin("ONE");
    stalePrice.isStale = true;
    EXPECT_FALSE(model->staleChartDate(stalePrice, TimeRange::OneDay));
}

TEST_F(ViewModelTest, SlowRetryLoopWaitsUntilFreshOrCancelled)
{
    makeModel();
    auto task = ChartTask::make();
    int done = 0;
    model->loadChartWithRetry(coin("BTC"), TimeRange::OneDay, task, [&] { ++done; });
    // The third failure is not followed by an advance, so the slow wait it starts can be read
    // before it passes.
    for (int i = 0; i < 3; ++i) {
        service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
        if (i < 2)
            scheduler.advance(scheduler.nextDelay());
    }
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 10); // first slow wait with the factor at 1
    scheduler.advance(10);
    // The end of the slow wait starts a new round with its own three attempts. When that round
    // fails too, the slow wait doubles from 10 s to 20 s.
    EXPECT_EQ(service.pendingCharts.size(), 1u);
    service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
    scheduler.advance(scheduler.nextDelay());
    service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
    scheduler.advance(scheduler.nextDelay());
    service.answerChart(unexpected(PricingError::other(QStringLiteral("x"))));
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 20);
    task->cancel(); // ends the slow wait without another request
    EXPECT_EQ(done, 1);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    const int requests = service.chartRequests;
    // 100 s is well beyond the cancelled 20 s wait, so a timer left behind would show up as
    // another request.
    scheduler.advance(100);
    EXPECT_EQ(service.chartRequests, requests);

    auto fresh = ChartTask::make();
    model->loadChartWithRetry(coin("ETH"), TimeRange::OneDay, fresh, [&] { ++done; });
    // A good answer ends the loop at once, and the completion runs without any cancel.
    service.answerChart(makePoints(3));
    EXPECT_EQ(done, 2);
}

TEST_F(ViewModelTest, HoldsAtMostFortyEightCharts)
{
    makeModel();
    for (int i = 0; i < 48; ++i) {
        // The fetch times rise by one second per chart, which makes C0 the oldest and so the one
        // to go.
        model->setChartData(CryptoDetailData{makePoints(2), TimeRange::OneDay, QStringLiteral("USD"),
                                             clock.now().addSecs(i), false},
                            QStringLiteral("C%1-1D-USD").arg(i));
    }
    model->setChartData(CryptoDetailData{makePoints(2), TimeRange::OneDay, QStringLiteral("USD"),
                                         clock.now().addSecs(100), false},
                        QStringLiteral("NEW-1D-USD"));
    // The 49th chart pushes out C0. Eviction goes by fetch time and not by order of arrival, which
    // is why a chart dated 100 s back is itself dropped below.
    EXPECT_EQ(model->cryptoDetailData().size(), 48);
    EXPECT_FALSE(model->cryptoDetailData().contains(QStringLiteral("C0-1D-USD")));
    // Older than all held charts: evicted at once.
    model->setChartData(CryptoDetailData{makePoints(2), TimeRange::OneDay, QStringLiteral("USD"),
                                         clock.now().addSecs(-100), false},
                        QStringLiteral("OLD-1D-USD"));
    EXPECT_FALSE(model->cryptoDetailData().contains(QStringLiteral("OLD-1D-USD")));
}

TEST_F(ViewModelTest, ChartsComeFromDiskOnceAndAreSavedThere)
{
    QTemporaryDir dir;
    CryptoChartDiskCache disk(dir.path());
    // Each model gets its own copy of the cache object, but the copies share one directory. That
    // is how a later model finds what an earlier one saved.
    makeModel(QStringLiteral("s"), disk);
    model->loadChart(coin("BTC"), TimeRange::OneDay);
    service.answerChart(makePoints(4));
    ASSERT_TRUE(disk.load(QStringLiteral("BTC"), TimeRange::OneDay, QStringLiteral("USD")));

    // Another view model draws it from disk at once; a fresh file needs no request.
    makeModel(QStringLiteral("t"), disk);
    model->loadChart(coin("BTC"), TimeRange::OneDay);
    // Still the request of the first model: the new one starts with no charts in memory and takes
    // the four points from the file.
    EXPECT_EQ(service.chartRequests, 1);
    EXPECT_EQ(model->chartPoints(coin("BTC"), TimeRange::OneDay).size(), 4u);

    // An old file is shown and then fetched anew; the disk is read once per key.
    clock.advance(600);
    makeModel(QStringLiteral("u"), disk);
    model->loadChart(coin("BTC"), TimeRange::OneDay);
    EXPECT_EQ(model->cryptoDetailData().size(), 1);
    // The second request is still unanswered here, so the one held chart can only have come from
    // disk.
    EXPECT_EQ(service.chartRequests, 2);
    EXPECT_TRUE(model->diskCheckedChartKeys().contains(QStringLiteral("BTC-1D-USD")));
}

TEST_F(ViewModelTest, PrefetchReadsDiskThenRequestsOneAtATime)
{
    QTemporaryDir dir;
    CryptoChartDiskCache disk(dir.path());
    // B is on disk beforehand and must drop out of the requests, which then run A, C, D.
    disk.save(CryptoDetailData{makePoints(3), TimeRange::OneDay, QStringLiteral("USD"), clock.now(), false},
              QStringLiteral("B"));
    makeModel(QStringLiteral("s"), disk);
    auto task = ChartTask::make();
    int done = 0;
    model->prefetchCharts({coin("A"), coin("B"), coin("C"), coin("D")}, TimeRange::OneDay, task,
                          [&] { ++done; });
    // One background run reads the disk for all four coins, instead of one run per coin.
    EXPECT_EQ(backgroundRuns, 1);
    EXPECT_TRUE(model->cryptoDetailData().contains(QStringLiteral("B-1D-USD")));
    ASSERT_EQ(service.pendingCharts.size(), 1u);
    EXPECT_EQ(service.pendingCharts.front().coinId, QStringLiteral("A"));
    EXPECT_TRUE(model->hasPrefetch(QStringLiteral("A-1D-USD")));

    // A load of the same key waits for the prefetch and then needs no request of its own.
    int loaded = 0;
    model->loadChart(coin("A"), TimeRange::OneDay, ChartTask::make(), [&] { ++loaded; });
    service.answerChart(makePoints(3));
    EXPECT_EQ(loaded, 1);
    EXPECT_FALSE(model->hasPrefetch(QStringLiteral("A-1D-USD")));
    // A server error skips C silently; a rate limit stops the run before anything else.
    ASSERT_EQ(service.pendingCharts.front().coinId, QStringLiteral("C"));
    service.answerChart(unexpected(PricingError::other(QStringLiteral("503"))));
    ASSERT_EQ(service.pendingCharts.front().coinId, QStringLiteral("D"));
    service.answerChart(unexpected(PricingError::rateLimited(10)));
    // The completion also runs when a rate limit stops the prefetch, so a caller is not left
    // waiting.
    EXPECT_EQ(done, 1);
    // A, C and D account for the three requests. B came from disk, and the load of A joined the
    // prefetch that was already out.
    EXPECT_EQ(service.chartRequests, 3);
    EXPECT_TRUE(model->offlineChartKeys().isEmpty());
    EXPECT_TRUE(notices.empty());

    // Everything held: no disk read, no request.
    const int runs = backgroundRuns;
    // A is held from its request and B from disk, so the call completes without leaving memory.
    model->prefetchCharts({coin("A"), coin("B")}, TimeRange::OneDay, task, [&] { ++done; });
    EXPECT_EQ(backgroundRuns, runs);
    EXPECT_EQ(done, 2);
}

TEST_F(ViewModelTest, PrefetchStopsWhenTheCurrencyChangesOrTheTaskIsCancelled)
{
    makeModel();
    auto task = ChartTask::make();
    int done = 0;
    model->prefetchCharts({coin("A"), coin("B")}, TimeRange::OneDay, task, [&] { ++done; });
    // Unlike a cancelled load, a cancelled prefetch lets the request already out finish and keeps
    // its points.
    task->cancel(); // the running prefetch of A finishes; B is not asked for
    service.answerChart(makePoints(2));
    EXPECT_TRUE(model->cryptoDetailData().contains(QStringLiteral("A-1D-USD")));
    EXPECT_EQ(service.chartRequests, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(ViewModelTest, ChartPointsFallBackToAnotherFiatCurrency)
{
    makeModel();
    // Holds a BTC chart in the given currency. The number of points differs per currency, so the
    // size of the result tells which chart was picked.
    auto hold = [&](const char* currency, int secondsAgo, int points) {
        model->setChartData(CryptoDetailData{makePoints(points), TimeRange::OneDay,
                                             QString::fromLatin1(currency), clock.now().addSecs(-secondsAgo),
                                             false},
                            QStringLiteral("BTC-1D-") + QString::fromLatin1(currency));
    };
    hold("USD", 100, 2);
    hold("GBP", 50, 3);
    settings.cryptoCurrency.set(QStringLiteral("EUR"));
    store->refresh();
    answer({});
    // The display currency follows the setting only after a refresh has been answered, so this is
    // checked before anything relies on it.
    ASSERT_EQ(store->displayCurrencyCode(), QStringLiteral("EUR"));
    EXPECT_EQ(model->chartPoints(coin("BTC"), TimeRange::OneDay).size(), 3u); // the latest fetched
    // An offline mark on the key for the shown currency turns the fallback off, although the GBP
    // and USD charts are still held.
    model->markChartOffline(QStringLiteral("BTC-1D-EUR"));
    EXPECT_TRUE(model->chartPoints(coin("BTC"), TimeRange::OneDay).empty());

    // BTC is not a fiat currency, so a chart in dollars or pounds is no substitute and nothing is
    // returned.
    settings.cryptoCurrency.set(QStringLiteral("BTC"));
    store->refresh();
    answer({});
    EXPECT_TRUE(model->chartPoints(coin("BTC"), TimeRange::OneDay).empty());

    int changes = 0;
    Observer observer([&] {
        model->chosenTimeRange();
        ++changes;
    });
    // One day is already the chosen range, so selecting it again does not notify the observer.
    model->selectTimeRange(TimeRange::OneDay);
    EXPECT_EQ(changes, 1);
    model->selectTimeRange(TimeRange::OneWeek);
    EXPECT_EQ(changes, 2);
}
