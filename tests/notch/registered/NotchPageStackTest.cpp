#include "notch/ui/NotchPageStack.h"

#include "activities/ui/CompactAccessoryView.h"
#include "activities/ui/CompactClockTimerView.h"
#include "colorpicker/ui/CompactColorPeekView.h"
#include "markets/converter/ui/CompactConverterView.h"
#include "markets/converter/ui/ExpandedConverterContent.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/DetailFormatting.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/crypto/ui/CoinTickerView.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/crypto/ui/CryptoHeroPrice.h"
#include "markets/pages/ui/MarketsPageView.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "music/ui/CompactMusicView.h"
#include "music/ui/ExpandedMusicContent.h"
#include "music/ui/MusicPageGlow.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchTrayList.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "notch/ui/NotchPlaceholderView.h"
#include "notch/ui/PageMotionLayer.h"
#include "notch/ui/TopNavigationBar.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "tray/ui/ExpandedFileTrayContent.h"
#include "tray/ui/TrayFileTile.h"

#include "notch/NotchTestSupport.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace lumrik;

namespace {

class PageStackTest : public ::testing::Test, public test::NotchModelsHarness {
protected:
    PageStackTest()
    {
        model = makeViewModel(QStringLiteral("screen-0-0-1920x1080"));
        model->chartRetry().unitRandom = [] { return 1.0; };
    }

    NotchPageStack& makeStack()
    {
        NotchPageStack::Callbacks callbacks;
        callbacks.openTrayFile = [this](const QUrl& url) { opened.push_back(url); };
        callbacks.removeTrayFile = [this](const QUrl& url) { removed.push_back(url); };
        callbacks.onCompactTimerToggle = [this] { ++timerTaps; };
        features.provide(&music);
        features.provide(&accessories);
        features.provide(&colorPicker);
        stack = std::make_unique<NotchPageStack>(
            *model, interaction,
            NotchPageStack::Services{settings, tray, clock, scheduler, features, tourAnchors},
            std::move(callbacks));
        stack->resize(516, 240);
        stack->setHousingWidth(180);
        stack->setClosedContentWidth(300);
        stack->setClosedLabelFrame({300, ClosedWingFit::Full});
        stack->show();
        scheduler.runDue();
        return *stack;
    }

    static QString titleOf(QWidget* widget)
    {
        auto* placeholder = qobject_cast<NotchPlaceholderView*>(widget);
        return placeholder ? placeholder->title() : QString();
    }

    // Pixels that differ from transparent black inside a rectangle of a grab.
    static int paintedPixels(QWidget& widget, const QRect& area)
    {
        const QImage image = widget.grab().toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
            for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) > 40)
                    ++count;
        return count;
    }

    NotchInteractionController interaction;
    NotchTrayList tray;
    AccessoryActivityCenter accessories{scheduler, clock};
    NotchFeatureModels features;
    GuidedTourAnchors tourAnchors{scheduler};
    std::unique_ptr<CryptoViewModel> model;
    std::unique_ptr<NotchPageStack> stack;
    QList<QUrl> opened;
    QList<QUrl> removed;
    int timerTaps = 0;
};

} // namespace

TEST_F(PageStackTest, ClosedWingsShowTheTrackAndTheOpenNotchItsPage)
{
    test::playTrack(music, QStringLiteral("Song"), 200, QStringLiteral("Artist"));
    makeStack();
    // Something plays: the automatic closed mode follows the music.
    EXPECT_EQ(model->currentMode(), NotchMode::Music);
    auto* compact = qobject_cast<CompactMusicView*>(stack->closedLabel());
    ASSERT_TRUE(compact);
    EXPECT_TRUE(compact->showsTrack());
    stack->finishAnimations();
    const QRect closed = stack->closedContentRect().toRect();
    EXPECT_EQ(closed, QRect(108, 0, 300, 32));
    EXPECT_GT(paintedPixels(*stack, closed), 50); // the artwork box and the play control
    EXPECT_FALSE(stack->openContainer());

    model->expand();
    EXPECT_FALSE(stack->closedLabel());
    ASSERT_TRUE(stack->openContainer());
    ASSERT_TRUE(stack->navigationBar());
    EXPECT_TRUE(dynamic_cast<ExpandedMusicContent*>(stack->currentPage()));
    EXPECT_EQ(stack->currentPage()->geometry(), QRect(0, 42, 516, 146));
    EXPECT_EQ(stack->navigationBar()->geometry().top(), 2);
    // The rearrange mode is bound both ways.
    interaction.isEditingNavigation.set(true);
    EXPECT_TRUE(stack->navigationBar()->isEditing());
    stack->navigationBar()->endRearranging(false);
    EXPECT_FALSE(interaction.isEditingNavigation());
    stack->finishAnimations();
    EXPECT_TRUE(stack->currentPage()->isVisible());
    EXPECT_GT(paintedPixels(*stack, stack->currentPage()->geometry()), 20); // its name

    // The pointer on the bar when the notch closes under it (the gear opened the settings window): no
    // leave ever comes, and nothing of the hover may stay behind to hold the next opening open.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(stack->navigationBar(), &enter);
    ASSERT_TRUE(interaction.isHoveringSidebar);
    model->collapse();
    EXPECT_FALSE(interaction.isHoveringSidebar);
    EXPECT_FALSE(stack->openContainer());
    EXPECT_TRUE(qobject_cast<CompactMusicView*>(stack->closedLabel()));
    // Opening again while the wings still come in: they stay away.
    model->expand();
    scheduler.advance(1);
    EXPECT_FALSE(stack->closedContent()->isVisibleTo(stack.get()));
    EXPECT_TRUE(stack->currentPage()->isVisibleTo(stack.get()));

    // A stack going away while the bar is being rearranged ends the rearrange mode.
    interaction.isEditingNavigation.set(true);
    ASSERT_TRUE(stack->navigationBar()->isEditing());
    stack.reset();
    EXPECT_FALSE(interaction.isEditingNavigation());
}

TEST_F(PageStackTest, MusicGlowAndHousingShadeOnlyBehindTheMusicPage)
{
    makeStack();
    model->setCurrentMode(NotchMode::Music);
    model->expand();
    stack->finishAnimations();
    stack->setBackdropSource(MusicGlowSource{QRectF(40, 60, 80, 80), QColor(Qt::red)});
    auto* glow = qobject_cast<MusicPageGlow*>(stack->backdrop());
    ASSERT_TRUE(glow && stack->housingShade());
    EXPECT_EQ(glow->center(), QPointF(80, 100));
    EXPECT_TRUE(stack->housingShade()->isVisibleTo(stack.get()));
    // 140 wider than the housing, 204 high, centred on the top edge.
    EXPECT_EQ(stack->housingShade()->geometry(), QRect(98, -102, 320, 204));
    stack->setIsland(true);
    EXPECT_FALSE(stack->housingShade()->isVisibleTo(stack.get()));
    EXPECT_TRUE(glow->isVisibleTo(stack.get()));
    // Another page withdraws the glow: it fades out before it goes.
    model->setCurrentMode(NotchMode::Converter);
    EXPECT_TRUE(glow->isVisibleTo(stack.get()));
    scheduler.advance(2);
    EXPECT_FALSE(glow->isVisibleTo(stack.get()));
}

// "Closed notch shows: Auto" with the converter's page current: the closed notch holds the converter only
// while nothing plays; a track that plays takes the wings, and the converter comes back when it pauses. The
// open notch stays on the converter's page.
TEST_F(PageStackTest, AutoShowsTheTrackOverTheConverterWhileItPlays)
{
    makeStack();
    model->setCurrentMode(NotchMode::Converter);
    ASSERT_TRUE(qobject_cast<CompactConverterView*>(stack->closedLabel()));
    test::playTrack(music, QStringLiteral("Song"), 200, QStringLiteral("Artist"));
    EXPECT_EQ(model->currentMode(), NotchMode::Converter);
    EXPECT_TRUE(qobject_cast<CompactMusicView*>(stack->closedLabel()));
    music.setIsPlaying(false);
    EXPECT_TRUE(qobject_cast<CompactConverterView*>(stack->closedLabel()));
    music.setIsPlaying(true);
    model->expand();
    EXPECT_TRUE(dynamic_cast<ExpandedConverterContent*>(stack->currentPage()));
}

TEST_F(PageStackTest, IslandPlacesThePageAndBarLower)
{
    makeStack();
    stack->setIsland(true);
    model->expand();
    EXPECT_EQ(stack->currentPage()->geometry().top(), 50);
    EXPECT_EQ(stack->navigationBar()->geometry().top(), 12);
}

TEST_F(PageStackTest, PageSwapMovesThePagesAndSettlesOnTheNewOne)
{
    makeStack();
    model->expand();
    stack->finishAnimations();
    QPointer<QWidget> before = stack->currentPage();
    ASSERT_TRUE(dynamic_cast<MarketsPageView*>(before.data()));

    model->setCurrentMode(NotchMode::Converter);
    QWidget* after = stack->currentPage();
    ASSERT_TRUE(dynamic_cast<ExpandedConverterContent*>(after));
    EXPECT_FALSE(before); // the old page leaves as a snapshot
    EXPECT_TRUE(stack->isAnimating());
    EXPECT_FALSE(after->isVisible());
    // The incoming page waits 0.04 s, then comes in from 2 % larger and blurred.
    scheduler.advance(0.03);
    EXPECT_EQ(stack->motion()->effectOf(after)->opacity, 0);
    EXPECT_DOUBLE_EQ(stack->motion()->effectOf(after)->scale, 1.02);
    scheduler.advance(0.1);
    EXPECT_GT(stack->motion()->effectOf(after)->opacity, 0);
    scheduler.advance(1);
    EXPECT_FALSE(stack->isAnimating());
    EXPECT_TRUE(after->isVisible());
    EXPECT_EQ(after->geometry(), QRect(0, 42, 516, 214));

    // Reduced motion: a plain cross-fade.
    stack->setReduceMotion(true);
    model->setCurrentMode(NotchMode::Music);
    scheduler.advance(0.1);
    const auto effect = stack->motion()->effectOf(stack->currentPage());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->scale, 1);
    EXPECT_EQ(effect->blur, 0);
    scheduler.advance(0.2);
    EXPECT_FALSE(stack->isAnimating());
}

TEST_F(PageStackTest, TheMarketsPageWaitsHiddenWhileClosedAndShowsCurrentPricesAtTheNextOpen)
{
    showPrices({"bitcoin", "ethereum"}); // the second one's chart is fetched while the page shows
    CryptoDetailData detail;
    detail.chartData = test::makePoints(40);
    detail.timeRange = TimeRange::OneDay;
    detail.quoteCurrency = QStringLiteral("USD");
    detail.fetchedAt = clock.now();
    model->setChartData(detail, model->chartKey(store->cryptos().front(), TimeRange::OneDay));
    makeStack();
    model->expand();
    stack->finishAnimations();
    scheduler.advance(5);
    QPointer<MarketsPageView> page = qobject_cast<MarketsPageView*>(stack->currentPage());
    ASSERT_TRUE(page && page->coinBand());
    EXPECT_EQ(page->coinBand()->price()->displayedPrice(), heroPriceText(1.0, QStringLiteral("USD")));
    CryptoHeroChart* chart = page->coinBand()->chart();
    EXPECT_EQ(chart->progress(), 1);
    EXPECT_EQ(chart->pingCount(), 1);
    page->setAddPresented(true);
    ASSERT_TRUE(page->isAddPresented());

    model->collapse();
    stack->finishAnimations();
    scheduler.advance(1);
    // Kept hidden, the sheet closed as a new page would start.
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->isVisible());
    EXPECT_FALSE(stack->isAncestorOf(page)); // out of the screen reader's tree
    EXPECT_FALSE(page->isAddPresented());
    EXPECT_FALSE(stack->currentPage());
    // A new price while closed: nothing of the page reads it, nor fetches a chart.
    const int charts = service.chartRequests;
    store->refresh();
    answer({{"bitcoin", 2.5}, {"ethereum", 1.0}});
    scheduler.advance(120);
    EXPECT_EQ(page->coinBand()->price()->displayedPrice(), heroPriceText(1.0, QStringLiteral("USD")));
    EXPECT_EQ(service.chartRequests, charts);

    // Open again: the same page, with the price of now.
    model->expand();
    EXPECT_EQ(stack->currentPage(), page.data());
    EXPECT_EQ(page->coinBand()->price()->displayedPrice(), heroPriceText(2.5, QStringLiteral("USD")));
    EXPECT_FALSE(page->isAddPresented());
    stack->finishAnimations();
    // Its line draws in again, as at every opening.
    scheduler.advance(0.5);
    EXPECT_GT(chart->progress(), 0);
    EXPECT_LT(chart->progress(), 1);
    scheduler.advance(5);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(chart->progress(), 1);
    EXPECT_EQ(chart->pingCount(), 1);

    // What the page took at its build changed while closed: the next open builds it afresh.
    model->collapse();
    stack->finishAnimations();
    ASSERT_TRUE(page);
    stack->setReduceMotion(true);
    model->expand();
    EXPECT_FALSE(page);
    EXPECT_TRUE(qobject_cast<MarketsPageView*>(stack->currentPage()));
}

TEST_F(PageStackTest, EveryModuleOffShowsTheNotice)
{
    for (auto* setting : {&settings.cryptoEnabled, &settings.musicEnabled, &settings.converterEnabled,
                          &settings.clipboardEnabled, &settings.calendarEnabled,
                          &settings.colorPickerShowInNotch, &settings.stocksEnabled})
        setting->set(false);
    makeStack();
    model->expand();
    EXPECT_EQ(model->currentMode(), NotchMode::Crypto);
    EXPECT_EQ(stack->currentPageKind(), OpenPageKind::ModulesOff);
    EXPECT_EQ(titleOf(stack->currentPage()), QStringLiteral("All modules are off"));
    EXPECT_EQ(qobject_cast<NotchPlaceholderView*>(stack->currentPage())->subtitle(),
              QStringLiteral("Turn on a module in Settings."));
    EXPECT_TRUE(stack->navigationBar());
    stack->finishAnimations();
    EXPECT_GT(paintedPixels(*stack, stack->currentPage()->geometry()), 20);
}

TEST_F(PageStackTest, LiveActivityCoversTheLabelAndNoWingShowsNothing)
{
    showPrices({"BTC"});
    makeStack();
    auto* ticker = qobject_cast<CompactCryptoView*>(stack->closedLabel());
    ASSERT_TRUE(ticker);
    ASSERT_TRUE(ticker->shownItem());
    EXPECT_EQ(ticker->shownItem()->symbol, QStringLiteral("BTC"));
    ClosedNotchSignals flags;
    flags.hasClockTimer = true;
    stack->setClosedSignals([&flags] { return flags; });
    auto* timer = dynamic_cast<CompactClockTimerView*>(stack->closedActivityView());
    ASSERT_TRUE(timer);
    // A click on the timer control, at the leading end of the wings.
    QTest::mouseClick(timer, Qt::LeftButton, {}, timer->controlRect().center().toPoint());
    EXPECT_EQ(timerTaps, 1);
    // The label stays (its state with it), told it is covered, and fades out as the timer comes in.
    EXPECT_EQ(stack->closedLabel(), ticker);
    EXPECT_EQ(ticker->property("isClosedLabelCovered"), QVariant(true));
    const auto labelOpacity = [&] {
        return qobject_cast<QGraphicsOpacityEffect*>(ticker->graphicsEffect())->opacity();
    };
    scheduler.advance(0.08);
    EXPECT_GT(labelOpacity(), 0);
    EXPECT_LT(labelOpacity(), 1);
    // Another label built while the old one fades takes the covered opacity at once.
    model->setCurrentMode(NotchMode::Converter);
    auto* converter = qobject_cast<CompactConverterView*>(stack->closedLabel());
    ASSERT_TRUE(converter);
    EXPECT_EQ(qobject_cast<QGraphicsOpacityEffect*>(converter->graphicsEffect())->opacity(), 0);
    model->setCurrentMode(NotchMode::Crypto);
    ticker = qobject_cast<CompactCryptoView*>(stack->closedLabel());
    ASSERT_TRUE(ticker);
    scheduler.advance(2);
    EXPECT_EQ(labelOpacity(), 0);
    // A colour pick during the timer shows the peek.
    flags.hasColorPeek = true;
    stack->setClosedSignals([&flags] { return flags; });
    EXPECT_TRUE(dynamic_cast<CompactColorPeekView*>(stack->closedActivityView()));
    EXPECT_EQ(stack->closedActivityView()->accessibleName(), QStringLiteral("Copied"));

    // A second accessory event replacing the first builds a view of its own.
    flags = {};
    flags.hasAccessory = true;
    const auto accessoryNamed = [](const char* name) {
        AccessoryActivity activity;
        activity.id = QUuid::createUuid();
        activity.accessory.address = QStringLiteral("aa:bb");
        activity.accessory.name = QString::fromLatin1(name);
        return activity;
    };
    const auto shownName = [](QWidget* view) {
        auto* accessory = qobject_cast<CompactAccessoryView*>(view);
        return accessory ? accessory->activity().accessory.name : QString();
    };
    accessories.setCurrent(accessoryNamed("Headphones"));
    stack->setClosedSignals([&flags] { return flags; });
    QPointer<QWidget> first = stack->closedActivityView();
    EXPECT_EQ(shownName(first), QStringLiteral("Headphones"));
    accessories.setCurrent(accessoryNamed("Speaker"));
    EXPECT_FALSE(first);
    EXPECT_EQ(shownName(stack->closedActivityView()), QStringLiteral("Speaker"));

    stack->setClosedWingFit(ClosedWingFit::Housing);
    EXPECT_FALSE(stack->closedLabel());
    EXPECT_FALSE(stack->closedActivityView());
    EXPECT_FALSE(stack->closedContent()->isVisibleTo(stack.get()));
}

// The coin label waits hidden while the notch is open: the same view comes back at the closing, its
// rotation stopped meanwhile, showing the coin a label made anew would show.
TEST_F(PageStackTest, TheCoinLabelWaitsForTheClosingWithItsRotationStopped)
{
    showPrices({"BTC", "ETH", "SOL"});
    settings.cryptoCycleInterval.set(1);
    makeStack();
    QPointer<CompactCryptoView> ticker = qobject_cast<CompactCryptoView*>(stack->closedLabel());
    ASSERT_TRUE(ticker);
    scheduler.advance(1);
    EXPECT_EQ(ticker->ticker()->shownID(), QStringLiteral("ETH"));

    model->expand();
    EXPECT_FALSE(stack->closedLabel());
    ASSERT_TRUE(ticker);
    EXPECT_FALSE(ticker->isVisibleTo(stack.get()));
    EXPECT_FALSE(ticker->isRotating());
    // The price chosen while open is the one the closed notch shows next.
    model->openClosedNotchItem(2);
    scheduler.advance(3);
    model->collapse();
    EXPECT_EQ(stack->closedLabel(), ticker.data());
    stack->finishAnimations();
    EXPECT_TRUE(ticker->isVisibleTo(stack.get()));
    EXPECT_TRUE(ticker->isRotating());
    EXPECT_EQ(ticker->ticker()->shownID(), QStringLiteral("SOL"));
    EXPECT_EQ(ticker->shownItem()->symbol, QStringLiteral("SOL"));
    scheduler.advance(1);
    EXPECT_EQ(ticker->ticker()->shownID(), QStringLiteral("BTC"));

    // Another closed page while open: the kept label goes, the closing builds the page's own.
    model->expand();
    model->setCurrentMode(NotchMode::Converter);
    model->collapse();
    EXPECT_FALSE(ticker);
    EXPECT_TRUE(qobject_cast<CompactConverterView*>(stack->closedLabel()));
}

TEST_F(PageStackTest, TheColourPeekGrowsInAndShrinksOut)
{
    makeStack();
    ClosedNotchSignals flags;
    stack->setClosedSignals([&flags] { return flags; });
    scheduler.advance(1);
    flags.hasColorPeek = true;
    stack->setClosedSignals([&flags] { return flags; });
    QPointer<QWidget> peek = stack->closedActivityView();
    ASSERT_TRUE(dynamic_cast<CompactColorPeekView*>(peek.data()));
    // It comes in from 94 % and transparent, and shows itself once the spring has settled.
    auto effect = stack->motion()->effectOf(peek);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->opacity, 0);
    EXPECT_DOUBLE_EQ(effect->scale, 0.94);
    scheduler.advance(0.1);
    effect = stack->motion()->effectOf(peek);
    ASSERT_TRUE(effect);
    EXPECT_GT(effect->opacity, 0);
    EXPECT_GT(effect->scale, 0.94);
    scheduler.advance(2);
    EXPECT_FALSE(stack->motion()->isPlaying());
    EXPECT_TRUE(peek->isVisible());

    // It leaves as a snapshot; the frames stop once it is gone.
    flags.hasColorPeek = false;
    stack->setClosedSignals([&flags] { return flags; });
    EXPECT_FALSE(peek);
    EXPECT_EQ(stack->motion()->playingCount(), 1);
    scheduler.advance(2);
    EXPECT_FALSE(stack->motion()->isPlaying());

    // Reduced motion: a fade alone.
    stack->setReduceMotion(true);
    flags.hasColorPeek = true;
    stack->setClosedSignals([&flags] { return flags; });
    scheduler.advance(0.1);
    effect = stack->motion()->effectOf(stack->closedActivityView());
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->scale, 1);
    EXPECT_GT(effect->opacity, 0);
    EXPECT_LT(effect->opacity, 1);

    const PageTransition moving = CompactColorPeekView::transition(false);
    EXPECT_DOUBLE_EQ(moving.removal.to.scale, 0.96);
    EXPECT_EQ(moving.removal.to.opacity, 0);
    EXPECT_EQ(CompactColorPeekView::transition(true).removal.to.scale, 1);
}

// The timer wings come in and go as snapshots on the closed notch's spring; an accessory comes in by its
// own entrance and leaves as a snapshot; with reduced motion the timer jumps and the accessory fades out.
TEST_F(PageStackTest, LiveActivitiesComeAndGoWithTheirTransitions)
{
    makeStack();
    ClosedNotchSignals flags;
    const auto signal = [&](void (*set)(ClosedNotchSignals&)) {
        flags = {};
        if (set)
            set(flags);
        stack->setClosedSignals([&flags] { return flags; });
    };
    const auto timer = [](ClosedNotchSignals& f) { f.hasClockTimer = true; };
    const auto accessory = [](ClosedNotchSignals& f) { f.hasAccessory = true; };
    AccessoryActivity event;
    event.id = QUuid::createUuid();
    event.accessory.address = QStringLiteral("aa:bb");
    accessories.setCurrent(event);
    signal(nullptr);
    scheduler.advance(1);

    signal(timer);
    QPointer<QWidget> view = stack->closedActivityView();
    ASSERT_TRUE(dynamic_cast<CompactClockTimerView*>(view.data()));
    auto effect = stack->motion()->effectOf(view);
    ASSERT_TRUE(effect);
    EXPECT_EQ(*effect, (PageSwapEffect{0, 0.94, 0}));
    EXPECT_FALSE(view->isVisible()) << "its snapshot comes in";
    scheduler.advance(2);
    EXPECT_FALSE(stack->motion()->isPlaying());
    EXPECT_TRUE(view->isVisible());

    // Replaced while still coming in: one snapshot leaves from where the entrance had got to.
    signal(nullptr);
    scheduler.advance(2);
    signal(timer);
    scheduler.advance(0.05);
    signal(accessory);
    EXPECT_EQ(stack->motion()->playingCount(), 1) << "the timer's entrance ended with it";
    auto* shown = dynamic_cast<CompactAccessoryView*>(stack->closedActivityView());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->isVisible()) << "no snapshot: its own entrance plays";
    EXPECT_FALSE(stack->motion()->effectOf(shown));
    scheduler.advance(2);
    EXPECT_EQ(shown->shown(), 1);
    EXPECT_EQ(shown->grab().toImage().pixelColor(0, 0).alpha(), 0)
        << "the snapshot that leaves has no background";
    signal(nullptr);
    EXPECT_EQ(stack->motion()->playingCount(), 1);
    scheduler.advance(2);
    EXPECT_FALSE(stack->motion()->isPlaying()) << "no frames once it is gone";

    stack->setReduceMotion(true);
    signal(timer);
    EXPECT_FALSE(stack->motion()->isPlaying());
    EXPECT_TRUE(stack->closedActivityView()->isVisible()) << "at once";
    signal(nullptr);
    EXPECT_FALSE(stack->motion()->isPlaying());
    signal(accessory);
    signal(nullptr);
    EXPECT_EQ(stack->motion()->playingCount(), 1) << "an accessory still fades out";
    scheduler.advance(2);
    EXPECT_FALSE(stack->motion()->isPlaying());
}

TEST_F(PageStackTest, ClosedModeRuleRunsOnItsHooksOnly)
{
    settings.notchDisplayMode.set(NotchDisplayMode::Crypto);
    makeStack();
    EXPECT_EQ(model->currentMode(), NotchMode::Crypto);
    // A fixed closed mode: the player's changes do not re-run the rule.
    model->setCurrentMode(NotchMode::Music);
    test::playTrack(music, QStringLiteral("Song"));
    scheduler.runDue();
    EXPECT_EQ(model->currentMode(), NotchMode::Music);
    // A change of the settings it reads does.
    settings.musicAutoDetect.set(false);
    scheduler.runDue();
    EXPECT_EQ(model->currentMode(), NotchMode::Crypto);

    // Automatic: music starts while closed → music; open, the page stays when it stops; closing
    // re-runs the rule.
    settings.musicAutoDetect.set(true);
    settings.notchDisplayMode.set(NotchDisplayMode::Auto);
    scheduler.runDue();
    EXPECT_EQ(model->currentMode(), NotchMode::Music);
    model->expand();
    scheduler.runDue();
    test::playTrack(music, QString());
    scheduler.runDue();
    EXPECT_EQ(model->currentMode(), NotchMode::Music);
    model->collapse();
    scheduler.runDue();
    EXPECT_EQ(model->currentMode(), NotchMode::Crypto);

    // With share samples showing, nothing changes.
    stack->setShareSamplesActive(true);
    test::playTrack(music, QStringLiteral("Song"));
    scheduler.runDue();
    EXPECT_EQ(model->currentMode(), NotchMode::Crypto);
}

TEST_F(PageStackTest, TrayPageListsOpensAndRemovesFiles)
{
    QTemporaryDir dir;
    QList<QUrl> urls;
    for (const char* name : {"a.txt", "b.pdf"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        urls.push_back(QUrl::fromLocalFile(file.fileName()));
    }
    ASSERT_TRUE(tray.addFileURLs({urls[0]}, {}));
    makeStack();
    model->setCurrentMode(NotchMode::Tray);
    model->expand();
    stack->finishAnimations();
    auto* page = qobject_cast<ExpandedFileTrayContent*>(stack->currentPage());
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isKeyboardActive());
    EXPECT_EQ(page->files(), QList<QUrl>{urls[0]});
    // The page follows the tray list, newest first.
    ASSERT_TRUE(tray.addFileURLs({urls[1]}, {}));
    ASSERT_EQ(page->files().size(), 2);
    EXPECT_EQ(page->displayName(page->files()[0]), QStringLiteral("b.pdf"));
    EXPECT_GT(paintedPixels(*stack, page->geometry()), 40);

    TrayFileTile* older = page->tile(urls[0]);
    ASSERT_TRUE(older);
    QTest::mouseDClick(older, Qt::LeftButton, {}, older->rect().center());
    QTest::mouseRelease(older, Qt::LeftButton, {}, older->rect().center());
    EXPECT_EQ(opened, QList<QUrl>{urls[0]});
    // The remove button shows while the pointer is over a tile.
    TrayFileTile* newer = page->tile(urls[1]);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(newer, &enter);
    QTest::mouseClick(newer, Qt::LeftButton, {}, TrayFileTile::removeButtonRect().center().toPoint());
    EXPECT_EQ(removed, QList<QUrl>{urls[1]});
    // Rearranging the navigation bar takes the keyboard from the tray.
    interaction.isEditingNavigation.set(true);
    EXPECT_FALSE(page->isKeyboardActive());
    // The page and its tiles follow the reduced-motion setting.
    EXPECT_FALSE(page->reducesMotion());
    stack->setReduceMotion(true);
    EXPECT_TRUE(page->reducesMotion());
    EXPECT_TRUE(older->reducesMotion());
}

// Each market page tells the stack while the pointer rests on it, which keeps the open notch open under it.
TEST_F(PageStackTest, MarketPagesHoldTheNotchOpenUnderThePointer)
{
    const struct {
        NotchMode mode;
        bool separate;
        OpenPageKind kind;
    } cases[] = {{NotchMode::Crypto, true, OpenPageKind::CryptoDetail},
                 {NotchMode::Crypto, false, OpenPageKind::Markets},
                 {NotchMode::Stocks, true, OpenPageKind::Stocks}};
    showPrices({"BTC", "ETH"});
    settings.stocksEnabled.set(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(NotchModes::rawValue(c.mode).toStdString() + (c.separate ? " apart" : " together"));
        settings.separateCryptoAndStocks.set(c.separate);
        makeStack();
        model->setCurrentMode(c.mode);
        model->expand();
        stack->finishAnimations();
        ASSERT_EQ(stack->currentPageKind(), c.kind);
        QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), QPointF(20, 20));
        QCoreApplication::sendEvent(stack->currentPage(), &enter);
        EXPECT_TRUE(interaction.isHoveringList);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(stack->currentPage(), &leave);
        EXPECT_FALSE(interaction.isHoveringList);
        model->collapse();
        stack.reset();
    }
}

TEST_F(PageStackTest, CoinDetailLoadsItsChartAfterTheOpeningAndRestartsOnRange)
{
    settings.separateCryptoAndStocks.set(true);
    showPrices({"BTC", "ETH"});
    makeStack();
    model->expand();
    EXPECT_EQ(stack->currentPageKind(), OpenPageKind::CryptoDetail);
    EXPECT_EQ(stack->chartTaskID(), QStringLiteral("BTC-1D-USD"));
    const int before = service.chartRequests;
    scheduler.advance(0.4);
    EXPECT_EQ(service.chartRequests, before);
    scheduler.advance(0.1);
    EXPECT_EQ(service.chartRequests, before + 1);

    model->selectTimeRange(TimeRange::OneWeek);
    EXPECT_EQ(stack->chartTaskID(), QStringLiteral("BTC-1W-USD"));

    // Closing before the wait is over cancels the load.
    model->collapse();
    model->expand();
    const int reopened = service.chartRequests;
    model->collapse();
    EXPECT_FALSE(stack->chartTaskID());
    scheduler.advance(1);
    EXPECT_EQ(service.chartRequests, reopened);
}

// The snapshot of a moving page is drawn in bands of rows; the bands join up to the very drawing of
// the whole, for every effect a transition passes through.
TEST(PageMotionLayer, ASnapshotDrawnInBandsLooksLikeOneDraw)
{
    QImage picture(240, 300, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x % 256, (y * 3) % 256, (x + y) % 256, 255));
    const QPixmap snapshot = QPixmap::fromImage(picture);
    const QRectF rect(17.5, 9, 240, 300);
    const struct {
        PageSwapEffect effect;
        PageTransitionLeg::Anchor anchor;
    } cases[] = {{{1, 1, 0}, PageTransitionLeg::Anchor::Centre},
                 {{0.6, 1.02, 0}, PageTransitionLeg::Anchor::Centre},
                 {{0.8, 0.97, 4}, PageTransitionLeg::Anchor::TopCentre},
                 {{1, 0.9, 0.4}, PageTransitionLeg::Anchor::TopCentre}};
    for (const auto& c : cases) {
        QImage banded(280, 330, QImage::Format_ARGB32_Premultiplied);
        banded.fill(Qt::transparent);
        QImage whole = banded;
        {
            QPainter painter(&banded);
            PageMotionLayer::paintSnapshot(painter, snapshot, rect, c.effect, c.anchor);
        }
        {
            // The same effect in one draw.
            QPainter painter(&whole);
            painter.setOpacity(c.effect.opacity);
            const QPointF fixed = c.anchor == PageTransitionLeg::Anchor::TopCentre
                                      ? QPointF(rect.center().x(), rect.top())
                                      : rect.center();
            painter.translate(fixed);
            painter.scale(c.effect.scale, c.effect.scale);
            painter.translate(-fixed);
            QPixmap source = snapshot;
            if (c.effect.blur > 0.5) {
                const double factor = 1.0 + c.effect.blur / 2;
                source = snapshot.scaled(static_cast<int>(snapshot.width() / factor),
                                         static_cast<int>(snapshot.height() / factor), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
            }
            painter.drawPixmap(rect, source, QRectF(source.rect()));
        }
        EXPECT_EQ(banded, whole) << "scale " << c.effect.scale << " blur " << c.effect.blur;
    }
}

// A blurred snapshot is drawn from a shrunk copy of it, made again only for a frame whose blur gives the
// copy another size; drawn from the kept copy it looks as drawn from a new one.
TEST(PageMotionLayer, TheBlurredSnapshotIsShrunkAgainOnlyWhenItsSizeChanges)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QWidget parent;
    parent.setAttribute(Qt::WA_DontShowOnScreen);
    parent.resize(300, 200);
    auto* view = new QLabel(QStringLiteral("Moving page"), &parent);
    view->setGeometry(parent.rect());
    parent.show();
    PageMotionLayer layer(clock, scheduler, &parent);
    const PageTransitionLeg leg{{0.2, 0.8, 6}, {1, 1, 0}, PageMotionCurve::easeOut(1), {}};
    layer.playInsertion(view, leg, PageMotion::pageSwapSpring());
    const auto paint = [&] {
        QImage image(parent.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        layer.paintGhosts(painter);
        return image;
    };
    const QImage first = paint();
    EXPECT_EQ(layer.shrinksMade(), 1);
    EXPECT_EQ(paint(), first);
    EXPECT_EQ(layer.shrinksMade(), 1) << "the same frame drawn again";
    scheduler.advance(0.5);
    const PageSwapEffect effect = *layer.effectOf(view);
    ASSERT_GT(effect.blur, 0.5);
    const QImage later = paint();
    EXPECT_EQ(layer.shrinksMade(), 2) << "a smaller blur, a larger copy";
    QImage fresh(parent.size(), QImage::Format_ARGB32_Premultiplied);
    fresh.fill(Qt::transparent);
    {
        QPainter painter(&fresh);
        PageMotionLayer::paintSnapshot(painter, view->grab(), QRectF(view->geometry()), effect, leg.anchor);
    }
    EXPECT_EQ(later, fresh);
}

// With the keyboard, Tab goes through the open notch's controls: the navigation icons from the left, then
// the page's controls; round the end and back with Shift+Tab; Space presses the focused one as a click
// does and the ring shows on it; a text field of the page takes the real focus so that typing reaches it.
TEST_F(PageStackTest, TabWalksTheNavigationBarThenThePage)
{
    test::playTrack(music, QStringLiteral("Song"), 200, QStringLiteral("Artist"));
    makeStack();
    model->expand();
    stack->finishAnimations();
    NotchKeyboardFocus focus([this] {
        return QList<QWidget*>{static_cast<QWidget*>(stack->navigationBar()), stack->currentPage()};
    });
    const auto names = [&focus] {
        QStringList names;
        for (const NotchKeyboardFocus::Stop& stop : focus.chain())
            names << NotchKeyboardFocus::accessible(stop)->text(QAccessible::Name);
        return names;
    };
    const auto focusedName = [&focus] {
        const auto stop = focus.focused();
        return stop ? NotchKeyboardFocus::accessible(*stop)->text(QAccessible::Name) : QString();
    };
    const auto key = [&focus](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        return focus.handleKey(event);
    };
    const QStringList music = names();
    ASSERT_GE(music.size(), 6);
    EXPECT_EQ(music.mid(0, 5),
              (QStringList{QStringLiteral("Markets"), QStringLiteral("Music"), QStringLiteral("Converter"),
                           QStringLiteral("Color Picker"), QStringLiteral("Settings")}));
    EXPECT_TRUE(music.contains(QStringLiteral("Next track")));
    EXPECT_FALSE(focus.focused());
    EXPECT_FALSE(key(Qt::Key_Space)) << "nothing focused: the key goes on to the page";

    // Shift+Tab from nothing reaches the last control, Tab from there goes round to the first.
    EXPECT_TRUE(key(Qt::Key_Backtab));
    EXPECT_EQ(focusedName(), music.last());
    EXPECT_TRUE(key(Qt::Key_Tab));
    EXPECT_EQ(focusedName(), QStringLiteral("Markets"));

    // At every stop a screen reader reads the control with the ring, and it alone, as focused: a widget
    // (an icon, a transport button) as well as an element a widget paints.
    const auto focusedControls = [&focus] {
        QStringList names;
        for (const NotchKeyboardFocus::Stop& stop : focus.chain())
            if (QAccessibleInterface* control = NotchKeyboardFocus::accessible(stop);
                control->state().focused)
                names << control->text(QAccessible::Name);
        return names;
    };
    for (int i = 0; i < music.size(); ++i) {
        SCOPED_TRACE(music.at(i).toStdString());
        ASSERT_EQ(focusedName(), music.at(i));
        const NotchKeyboardFocus::Stop stop = *focus.focused();
        EXPECT_TRUE(NotchKeyboardFocus::accessible(stop)->state().focusable);
        EXPECT_EQ(focusedControls(), QStringList{music.at(i)});
        key(Qt::Key_Tab);
    }
    ASSERT_EQ(focusedName(), QStringLiteral("Markets"));

    // The ring is drawn over the focused icon, and only while it has the focus.
    auto* icon = qobject_cast<QWidget*>(focus.focused()->widget);
    ASSERT_TRUE(icon);
    const QImage ringed = icon->grab().toImage();
    focus.clear();
    EXPECT_NE(icon->grab().toImage(), ringed);
    EXPECT_FALSE(focus.focused());
    EXPECT_TRUE(focusedControls().isEmpty()) << "the notch gave the keyboard back";

    // Space on the converter's icon shows its page, whose amount field takes the keyboard when reached.
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Tab);
    ASSERT_EQ(focusedName(), QStringLiteral("Converter"));
    EXPECT_TRUE(key(Qt::Key_Space));
    EXPECT_EQ(model->currentMode(), NotchMode::Converter);
    stack->finishAnimations();
    EXPECT_EQ(focusedName(), QStringLiteral("Converter")) << "the icon stays focused";
    QWidget* field = nullptr;
    for (int i = 0; i < names().size() && !field; ++i) {
        key(Qt::Key_Tab);
        if (focus.focused() && focus.focused()->widget->testAttribute(Qt::WA_InputMethodEnabled))
            field = focus.focused()->widget;
    }
    ASSERT_TRUE(field) << names().join(u',').toStdString();
    EXPECT_EQ(stack->window()->focusWidget(), field);
    EXPECT_FALSE(key(Qt::Key_Space)) << "typed into the field";
    key(Qt::Key_Tab);
    EXPECT_NE(stack->window()->focusWidget(), field) << "Tab leaves the field";

    // A field that takes the keyboard by itself (a sheet's search, opened by the control with the ring)
    // gets Space and Return: the control with the ring is not pressed again.
    ASSERT_TRUE(focus.focused());
    ASSERT_NE(focus.focused()->widget, field);
    field->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(stack->window()->focusWidget(), field);
    EXPECT_FALSE(key(Qt::Key_Return));
    EXPECT_FALSE(key(Qt::Key_Space));
}

// A screen reader meets the open notch as it stands on screen: the navigation bar, then the page below
// it, also after the page changed (the new page is made after the bar, which is drawn over it).
TEST_F(PageStackTest, AssistiveTechnologiesReadTheNavigationBarBeforeThePage)
{
    test::playTrack(music, QStringLiteral("Song"), 200, QStringLiteral("Artist"));
    makeStack();
    model->expand();
    stack->finishAnimations();
    for (const NotchMode mode : {NotchMode::Music, NotchMode::Converter}) {
        SCOPED_TRACE(static_cast<int>(mode));
        model->setCurrentMode(mode);
        stack->finishAnimations();
        QAccessibleInterface* open = QAccessible::queryAccessibleInterface(stack->openContainer());
        ASSERT_TRUE(open);
        int bar = -1;
        int page = -1;
        for (int i = 0; i < open->childCount(); ++i) {
            QAccessibleInterface* child = open->child(i);
            ASSERT_TRUE(child);
            EXPECT_EQ(open->indexOfChild(child), i);
            EXPECT_EQ(child->parent(), open);
            if (child->object() == stack->navigationBar())
                bar = i;
            if (child->object() == stack->currentPage())
                page = i;
        }
        EXPECT_EQ(bar, 0);
        EXPECT_GT(page, bar);
    }
}

// A push button with the ring (a segment of a card over a page, or one a click leaves without the keyboard)
// takes Qt's focus with it, so that its own interface reads it as focused, and gives it up when the ring
// moves on; the field that held the keyboard before lets it go.
TEST(NotchKeyboardFocusTest, APushButtonWithTheRingReadsAsFocused)
{
    QWidget root;
    auto* field = new QLineEdit(&root);
    field->setGeometry(0, 0, 100, 20);
    auto* once = new QPushButton(QStringLiteral("Once"), &root);
    once->setCheckable(true);
    once->setFocusPolicy(Qt::TabFocus);
    once->setGeometry(0, 30, 60, 20);
    auto* close = new QPushButton(QStringLiteral("Close"), &root);
    close->setFocusPolicy(Qt::NoFocus);
    close->setGeometry(0, 60, 60, 20);
    root.resize(120, 90);
    root.show();
    root.activateWindow();
    field->setFocus(Qt::OtherFocusReason);
    // Whether the platform gives the window the keyboard (Qt's focus then reads as focused).
    const bool active = QApplication::focusWidget() == field;
    NotchKeyboardFocus focus([&root] { return QList<QWidget*>{&root}; });
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    for (int i = 0; i < 3 && !(focus.focused() && focus.focused()->widget == once); ++i)
        focus.handleKey(tab);
    ASSERT_TRUE(focus.focused());
    ASSERT_EQ(focus.focused()->widget, once);
    EXPECT_EQ(root.focusWidget(), once);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(once)->state().focused, active);
    focus.handleKey(tab);
    ASSERT_EQ(focus.focused()->widget, close);
    EXPECT_EQ(root.focusWidget(), close);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(once)->state().focused);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(close)->state().focused, active);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(close)->state().focusable)
        << "a button a click leaves without the keyboard still reads as one Tab reaches";
}
