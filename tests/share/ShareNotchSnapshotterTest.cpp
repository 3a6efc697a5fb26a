/*
 * Draws the real notch view into share pictures and checks what reaches them, with the clock moved
 * by hand. A request first has the view model prepare the page, which for crypto means fetching
 * the shown coin's chart; only then does the notch open and get drawn until it settles. The tests
 * therefore answer the pending chart and step the scheduler until the callback delivers. The job
 * has to be held all that time, since dropping it cancels the picture. Some tests also look
 * through the application's widgets to see what the hidden work shows on the way.
 */
#include "share/ui/ShareNotchSnapshotter.h"

#include "app/ui/SharePicturePages.h"

#include "calendar/CalendarSampleSlot.h"
#include "common/ui/LoadingIndicators.h"
#include "markets/crypto/ui/CryptoEmptyListView.h"
#include "markets/pages/ui/MarketsPageView.h"
#include "music/MusicSampleSlot.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchTestModels.h"
#include "notch/NotchTestSupport.h"
#include "notch/NotchViewModel.h"
#include "onboarding/GuidedTourSamples.h"
#include "platform/AccessibilityAnnouncer.h"
#include "support/TestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// The snapshotter over a view model of its own (no display, no announcements) on the manual clock.
struct SnapshotFixture : test::NotchViewModels {
    NotchNotificationCenter banners{scheduler, sounds, [] { return NotchNotificationSoundChoice::None; },
                                    announcer};
    // Listens to the shared notch states, so a test can prove that opening the picture's notch
    // reported nothing there.
    test::NotchStateLog recorder{notchStates};
    std::unique_ptr<CryptoViewModel> viewModel = makeViewModel(std::nullopt);
    GuidedTourAnchors tourAnchors{scheduler};
    // Declared after all it is given, so it is built last and destroyed first. The callback
    // captures this fixture, which must not be moved.
    ShareNotchSnapshotter snapshotter{
        *viewModel,
        {settings, clock, scheduler, banners, fullScreen, tourAnchors, viewServices().features},
        [this](NotchMode mode, std::function<void()> ready) {
            // Nothing is drawn until ready runs, so a page that needs a chart can hold the picture
            // back.
            return viewModel->prepareForPicture(mode, std::move(ready));
        }};

    std::optional<ShareNotchImage> take(ShareCardPage page, const NotchSamples& samples)
    {
        // Outer empty means no answer yet, inner empty means the drawing failed. It is declared
        // before the job, so the callback's target outlives the job that may use it.
        std::optional<std::optional<ShareNotchImage>> result;
        auto job = snapshotter.render(
            page, samples, [&](std::optional<ShareNotchImage> image) { result = std::move(image); });
        // At most 100 × 0.12 = 12 s of manual time, so a picture that never settles fails the test
        // and does not hang it.
        for (int i = 0; i < 100 && !result; ++i)
            scheduler.advance(0.12);
        EXPECT_TRUE(result) << "the picture settles";
        return result ? *result : std::nullopt;
    }
};

// Where a loading spinner shown in the picture's notch view sits in that view, if one shows.
std::optional<QPoint> shownSpinner()
{
    // Looks at every widget in the process, so a marked spinner in another visible window would be
    // found as well.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (LoadingIndicators::isMarked(*widget) && widget->isVisible())
            return widget->mapTo(widget->window(), widget->rect().center());
    }
    return std::nullopt;
}

// Whether the spinner's white ticks show around a point of the notch view in its picture.
bool showsSpinnerAt(const ShareNotchImage& notch, QPoint inView)
{
    const QImage& picture = notch.image;
    // The picture is a cut from the wider view, so its left edge has to be taken off before
    // scaling. With that edge at 100, a view x of 300 is pixel (300 - 100) × 2 = 400. The y needs
    // only the scale.
    const double left =
        ShareNotchSnapshotter::pictureRect(ShareNotchSnapshotter::viewWidth, notch.size.width(), 1).x();
    const QPoint at(qRound((inView.x() - left) * 2), inView.y() * 2);
    EXPECT_TRUE(picture.rect().contains(at));
    // 18 pixels each way are 9 points around the spinner's middle. Points outside the picture are
    // skipped.
    for (int y = at.y() - 18; y <= at.y() + 18; ++y) {
        for (int x = at.x() - 18; x <= at.x() + 18; ++x) {
            if (!picture.rect().contains(x, y))
                continue;
            const QColor pixel = picture.pixelColor(x, y);
            // Bright in all three channels and mostly opaque: a strong colour has at least one low
            // channel and so does not count as a tick.
            if (pixel.alpha() > 150 && std::min({pixel.red(), pixel.green(), pixel.blue()}) > 170)
                return true;
        }
    }
    return false;
}

NotchSamples samples()
{
    NotchSamples samples;
    // A fixed moment, so the sample events do not change with the day the tests run.
    samples.set<CalendarSampleSlot>(
        GuidedTourSamples::makeCalendarEvents(QDateTime(QDate(2026, 3, 2), QTime(10, 7))));
    samples.set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
    return samples;
}

// A chart of five hourly points up to now.
std::vector<ChartDataPoint> fivePoints(const ManualClock& clock)
{
    std::vector<ChartDataPoint> points;
    // The prices rise from 100 five hours back to 104 one hour back, oldest first.
    for (int i = 0; i < 5; ++i)
        points.emplace_back(clock.now().addSecs(-3600 * (5 - i)), 100.0 + i);
    return points;
}

} // namespace

TEST(ShareNotchSnapshotter, DrawsTheOpenNotchAtTwoPixelsPerPointWithoutAnnouncingIt)
{
    SnapshotFixture f;
    const auto picture = f.take(ShareCardPage::Music, samples());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->scale, 2);
    EXPECT_EQ(picture->image.size(), (picture->size * 2).toSize());
    // The picture is 12 points taller than the notch's own footprint.
    EXPECT_EQ(picture->size.height(), f.viewModel->currentFootprint().height() + 12);
    EXPECT_EQ(f.viewModel->currentMode(), NotchMode::Music);
    EXPECT_TRUE(f.recorder.changes().empty()) << "the picture's notch tells nobody it opened";
    // The middle of the open notch is drawn (not transparent).
    EXPECT_GT(qAlpha(picture->image.pixel(picture->image.width() / 2, picture->image.height() / 2)), 0);
}

TEST(ShareNotchSnapshotter, TheSongPlayingNowNeverReachesThePicture)
{
    // One fixture has no track and the other plays a real one, with all else equal. Any trace of
    // the live song, such as its title or artist, would make the two images differ.
    SnapshotFixture quiet;
    const auto withoutTrack = quiet.take(ShareCardPage::Music, samples());
    SnapshotFixture playing;
    test::playTrack(playing.music, QStringLiteral("My Real Song"), 180, QStringLiteral("Real Artist"));
    const auto withTrack = playing.take(ShareCardPage::Music, samples());
    ASSERT_TRUE(withoutTrack && withTrack);
    EXPECT_EQ(withoutTrack->image, withTrack->image) << "the sample song shows either way";
}

TEST(ShareNotchSnapshotter, ThePageAskedForIsDrawnEvenWhenItsModuleIsOff)
{
    SnapshotFixture f;
    // The user's switch decides which pages are offered, not whether a page asked for by name can
    // be drawn.
    f.settings.musicEnabled.set(false);
    ASSERT_TRUE(f.take(ShareCardPage::Music, samples()));
    EXPECT_EQ(f.viewModel->currentMode(), NotchMode::Music);
}

TEST(ShareNotchSnapshotter, DroppingTheJobCancelsIt)
{
    SnapshotFixture f;
    bool called = false;
    auto job = f.snapshotter.render(ShareCardPage::Crypto, samples(), [&](auto) { called = true; });
    // Dropped partway, with work still scheduled. The 5 s after it give anything left over the
    // time to reach the callback.
    f.scheduler.advance(0.3);
    job.reset();
    f.scheduler.advance(5);
    EXPECT_FALSE(called);
}

TEST(ShareNotchSnapshotter, TheCryptoPageWaitsForItsFirstCoinsChartAndShowsItDrawnWhole)
{
    SnapshotFixture f;
    f.showPrices({"BTC", "ETH"});
    std::optional<std::optional<ShareNotchImage>> result;
    auto job = f.snapshotter.render(ShareCardPage::Crypto, samples(),
                                    [&](std::optional<ShareNotchImage> image) { result = std::move(image); });
    // The request goes out inside render() itself, before any time passes.
    ASSERT_EQ(f.service.pendingCharts.size(), 1u) << "the first coin's chart is asked for first";
    EXPECT_EQ(f.service.pendingCharts.front().coinId, QStringLiteral("BTC"));
    // Without the wait a settled picture would be long done by 3 s, so an empty result shows that
    // drawing has not begun.
    f.scheduler.advance(3);
    EXPECT_FALSE(result) << "nothing is drawn before the chart is there";
    f.service.answerChart(fivePoints(f.clock));
    for (int i = 0; i < 100 && !result; ++i)
        f.scheduler.advance(0.12);
    ASSERT_TRUE(result && *result);
    ASSERT_TRUE(f.viewModel->playedChartKey());
    // The key names the coin and its range, and its end tells that the chart was drawn whole and
    // not caught partway through its entrance.
    EXPECT_TRUE(f.viewModel->playedChartKey()->startsWith(QStringLiteral("BTC-1D-")));
    EXPECT_TRUE(f.viewModel->playedChartKey()->endsWith(QStringLiteral("-true")));
}

// The chart made ready before the notch opens is the one its crypto page shows, the page of coins alone or
// the markets page: the shown coin's, not the first coin's.
TEST(ShareNotchSnapshotter, TheChartMadeReadyIsTheOneThePageShows)
{
    // The two settings lead to different crypto pages, and both have to agree with the preparation
    // on which coin is shown.
    for (const bool separatePages : {true, false}) {
        SCOPED_TRACE(separatePages ? "coins page" : "markets page");
        SnapshotFixture f;
        f.settings.separateCryptoAndStocks.set(separatePages);
        f.showPrices({"BTC", "ETH", "SOL"});
        // The third coin, because with the first one selected a preparation that ignored the
        // selection would pass unnoticed.
        f.viewModel->showCoin(f.viewModel->store().cryptos().at(2));
        std::optional<std::optional<ShareNotchImage>> result;
        auto job =
            f.snapshotter.render(ShareCardPage::Crypto, samples(),
                                 [&](std::optional<ShareNotchImage> image) { result = std::move(image); });
        ASSERT_EQ(f.service.pendingCharts.size(), 1u);
        EXPECT_EQ(f.service.pendingCharts.front().coinId, QStringLiteral("SOL"));
        f.service.answerChart(fivePoints(f.clock));
        for (int i = 0; i < 100 && !result; ++i)
            f.scheduler.advance(0.12);
        ASSERT_TRUE(result && *result);
        ASSERT_TRUE(f.viewModel->playedChartKey());
        EXPECT_TRUE(f.viewModel->playedChartKey()->startsWith(QStringLiteral("SOL-1D-")));
        EXPECT_TRUE(f.viewModel->playedChartKey()->endsWith(QStringLiteral("-true"))) << "drawn whole";
        // Other coins may still be asked for; a second request for this one would mean that the
        // page did not use the prepared chart.
        for (const auto& call : f.service.pendingCharts)
            EXPECT_NE(call.coinId, QStringLiteral("SOL")) << "the page found its chart ready";
    }
}

TEST(ShareNotchSnapshotter, TheChartsLoadingSpinnerNeverReachesThePicture)
{
    // The chart made ready before the notch opens could not be had (the service asked to wait): the page
    // loads it once open, with the spinner meanwhile.
    struct Case {
        const char* name;
        bool chartComes;
    };
    // Both cases share the same start and part at 3 s. In the first the chart replaces the
    // spinner; in the second the spinner stays until the picture is drawn without it.
    for (const Case& c : {Case{"the chart comes at 3 s", true}, Case{"the chart never comes", false}}) {
        SCOPED_TRACE(c.name);
        SnapshotFixture f;
        f.showPrices({"BTC", "ETH"});
        f.viewModel->showCoin(f.viewModel->store().cryptos().at(1));
        std::optional<std::optional<ShareNotchImage>> result;
        auto job =
            f.snapshotter.render(ShareCardPage::Crypto, samples(),
                                 [&](std::optional<ShareNotchImage> image) { result = std::move(image); });
        ASSERT_EQ(f.service.pendingCharts.size(), 1u);
        EXPECT_EQ(f.service.pendingCharts.front().coinId, QStringLiteral("ETH"));
        // Preparation ends on an error too, so the page opens without its chart and has to load it
        // again by itself.
        PricingError wait;
        wait.kind = PricingError::Kind::RateLimited;
        f.service.answerChart(unexpected(wait));
        std::optional<QPoint> spinner;
        // Small steps of 0.06 s, at most 2.4 s in all, catch the spinner soon after it appears.
        // Its place is kept because the widget may be gone once the picture is done.
        for (int i = 0; i < 40 && !spinner && !result; ++i) {
            f.scheduler.advance(0.06);
            spinner = shownSpinner();
        }
        ASSERT_TRUE(spinner) << "the chart's spinner shows while it loads";
        // Moves on to the 3 s mark exactly, whatever the search above used up. A moving drawing
        // without the loading rule would have been taken by then.
        f.scheduler.advance(3 - f.clock.uptime());
        EXPECT_FALSE(result) << "no picture while the chart is loading";
        if (c.chartComes) {
            // The open page has asked for the same coin again, and this second request is the one
            // answered here.
            ASSERT_FALSE(f.service.pendingCharts.empty());
            EXPECT_EQ(f.service.pendingCharts.front().coinId, QStringLiteral("ETH"));
            f.service.answerChart(fivePoints(f.clock));
        }
        // Allows up to 24 s, twice the limit checked below, so a slow picture is reported as slow
        // and not as missing.
        for (int i = 0; i < 200 && !result; ++i)
            f.scheduler.advance(0.12);
        ASSERT_TRUE(result && *result);
        EXPECT_LE(f.clock.uptime(), 12) << "a chart that never comes does not hold the picture for long";
        // Looks where the spinner stood in the live view, so this holds for a spinner replaced by
        // the chart and for one left out.
        EXPECT_FALSE(showsSpinnerAt(**result, *spinner));
    }
}

// The program's pictures are drawn over made-up prices of their own: with the live prices offline (none
// ever came) the card shows the watchlist's coins priced, not the offline state of the user's notch.
TEST(ShareNotchSnapshotter, ThePicturesCoinsAreSamplesWhileTheLivePricesAreOffline)
{
    for (const bool separatePages : {true, false}) {
        SCOPED_TRACE(separatePages ? "coins page" : "markets page");
        SnapshotFixture f;
        f.settings.separateCryptoAndStocks.set(separatePages);
        f.settings.trackedCryptoIds.set({QStringLiteral("BTC"), QStringLiteral("ETH")});
        // The user's store asks for prices and gets an offline error before any came, the state
        // that must not show on the card.
        f.store->refresh();
        f.fail(test::PriceStoreHarness::offline());
        ASSERT_TRUE(f.store->pricesUnavailable());

        // Only the settings, the stocks and the selection come from the fixture. The rest is left
        // empty, so the picture's view model has no notch states to report to and no music to
        // follow.
        CryptoViewModelEnvironment environment{.settings = f.settings,
                                               .notchStates = nullptr,
                                               .hasNowPlaying = {},
                                               .showsNowPlayingExpansion = {},
                                               .isMusicPlaying = {},
                                               .stocks = f.stocks,
                                               .selection = f.selection,
                                               .closedNotchSize = {},
                                               .runInBackground = {},
                                               .runDetached = {}};
        // Makes a view model with a store of its own. It has to outlive the snapshotter below,
        // which refers to it.
        ShareNotchWindow::Services::Pages pages =
            SharePicturePages{f.settings, f.alerts, f.peers.focus, f.clock, f.scheduler, environment}.make();
        ShareNotchSnapshotter snapshotter{*pages.viewModel,
                                          {f.settings, f.clock, f.scheduler, f.banners, f.fullScreen,
                                           f.tourAnchors, f.viewServices().features},
                                          pages.prepare};
        std::optional<std::optional<ShareNotchImage>> result;
        QStringList emptyTexts;
        auto job =
            snapshotter.render(ShareCardPage::Crypto, samples(),
                               [&](std::optional<ShareNotchImage> image) { result = std::move(image); });
        // The texts are gathered at every step and not only at the end, because an offline message
        // could show for a moment and be gone before the picture settles.
        for (int i = 0; i < 200 && !result; ++i) {
            f.scheduler.advance(0.06);
            // Manual time runs only the scheduler's work, so events posted to Qt need a turn of
            // their own.
            QCoreApplication::processEvents();
            for (QWidget* widget : QApplication::allWidgets()) {
                // Either page can carry an empty state, depending on the setting, so both kinds of
                // widget are looked for.
                if (auto* coins = qobject_cast<CryptoEmptyListView*>(widget); coins && coins->isVisible())
                    emptyTexts << coins->title();
                if (auto* markets = qobject_cast<MarketsPageView*>(widget); markets && markets->isVisible())
                    emptyTexts << markets->emptyStateTitle();
            }
        }
        ASSERT_TRUE(result && *result);
        emptyTexts.removeAll(QString());
        // No text at all is fine too: it means that no empty state was seen.
        for (const QString& text : emptyTexts)
            EXPECT_FALSE(text.contains(QStringLiteral("offline"))) << qPrintable(text);
        auto& viewModel = CryptoViewModel::of(*pages.viewModel);
        // Two coins for the two tracked ids, read from the picture's own store and not from the
        // fixture's.
        ASSERT_EQ(viewModel.store().cryptos().size(), 2u) << "the watchlist's coins are on the card";
        EXPECT_GT(viewModel.store().cryptos().front().price, 0);
        ASSERT_TRUE(viewModel.playedChartKey());
        EXPECT_TRUE(viewModel.playedChartKey()->endsWith(QStringLiteral("-true")))
            << "with its chart drawn whole";
        // Still empty at the end, so the sample prices did not leak into the store behind the
        // user's notch.
        EXPECT_TRUE(f.store->cryptos().empty()) << "the user's own store is left alone";
    }
}
