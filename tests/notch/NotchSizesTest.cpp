#include "notch/NotchSizes.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;
using namespace lumrik::NotchSizes;

namespace {

NotchScreenMetrics notchMetrics(std::optional<double> housing = std::nullopt, bool flush = true)
{
    NotchScreenMetrics metrics;
    metrics.housingWidth = housing;
    metrics.notchHeight = 32;
    metrics.sizePreference.isFlush = flush;
    return metrics;
}

NotchScreenMetrics islandMetrics()
{
    NotchScreenMetrics metrics;
    metrics.style = NotchDisplayStyle::Island;
    return metrics;
}

NotchSizeInput closed(const NotchScreenMetrics& metrics)
{
    NotchSizeInput in;
    in.metrics = metrics;
    in.collapsedFootprint = QSizeF(360, 32);
    in.currentFootprint = in.collapsedFootprint;
    in.viewModelClosedHeight = 32;
    return in;
}

// Closed with a live volume level: the wings show beside the housing.
NotchSizeInput withActivity(NotchSizeInput in)
{
    in.signals.showsVolume = true;
    in.activityWings = ClosedPillSides{26, 42};
    return in;
}

NotchModules allModules()
{
    return {true, true, true, true, true, true, true};
}

} // namespace

TEST(NotchSizesTest, BareClosedNotchWidths)
{
    struct Case {
        const char* name;
        NotchScreenMetrics metrics;
        double drawn;
    };
    const Case cases[] = {
        {"no housing", notchMetrics(), 196},
        {"island", islandMetrics(), 126},
        {"housing 200", notchMetrics(200, false), 216},
        {"housing 200 flush", notchMetrics(200, true), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NotchSizeInput in = closed(c.metrics);
        EXPECT_TRUE(isAtHousing(in));
        EXPECT_EQ(closedWingFit(in), ClosedWingFit::Full);
        ASSERT_TRUE(drawnClosedNotchSize(in));
        EXPECT_EQ(drawnClosedNotchSize(in)->width(), c.drawn);
        EXPECT_EQ(drawnClosedNotchSize(in)->height(), c.metrics.closedHeight());
        EXPECT_EQ(contentWidth(in), closedFrameWidth(in));
    }
    NotchSizeInput open = closed(notchMetrics());
    open.presentation = NotchPresentation::Expanded;
    EXPECT_FALSE(drawnClosedNotchSize(open));
    EXPECT_FALSE(closedFrameWidth(open));
}

TEST(NotchSizesTest, OpenWidthFollowsTheNavigationBarWithinItsLimits)
{
    NotchSizeInput in = closed(notchMetrics());
    in.presentation = NotchPresentation::Expanded;
    in.modules = NotchModules{};
    EXPECT_EQ(navigationLayout(in), 540);
    EXPECT_EQ(contentWidth(in), 540 - 62);
    in.metrics = islandMetrics();
    EXPECT_EQ(navigationLayout(in), 502);
    EXPECT_EQ(contentWidth(in), 502 - 24);

    // Every icon on a wide housing: the bar would be 742 wide, the notch stops at 680.
    in.metrics = notchMetrics(300);
    in.modules = allModules();
    in.trayFileCount = 2;
    EXPECT_EQ(navigationLayout(in), 680);

    // The tray page shows only while the tray holds files.
    in.trayFileCount = 0;
    EXPECT_FALSE(navigationPages(in).contains(NotchMode::Tray));
    EXPECT_EQ(navigationPages(in).size(), 6);
    in.trayFileCount = 1;
    EXPECT_EQ(navigationPages(in),
              (QList<NotchMode>{NotchMode::Crypto, NotchMode::Stocks, NotchMode::Music, NotchMode::Calendar,
                                NotchMode::Tray, NotchMode::Clipboard, NotchMode::Converter}));
    // Between the limits the open width is the bar's: 9 icons around a 180-point centre give 622.
    in.metrics = notchMetrics();
    EXPECT_EQ(navigationLayout(in), 622);
}

TEST(NotchSizesTest, FileDragApproachAndTarget)
{
    NotchSizeInput in = closed(notchMetrics());
    in.isFileDragApproaching = true;
    EXPECT_TRUE(showsFileDragApproach(in));
    // At the bare housing: 28 wider, the height stays the metrics'.
    EXPECT_EQ(closedFrameWidth(in), 168 + 28);
    EXPECT_EQ(closedHeight(in), in.metrics.closedHeight());
    // Beside live wings the approach also adds 6 to the height.
    NotchSizeInput wings = withActivity(in);
    EXPECT_FALSE(isAtHousing(wings));
    EXPECT_EQ(closedHeight(wings), 32 + 6);
    EXPECT_EQ(closedFrameWidth(wings), wingContentWidth(wings) + 28);

    // Once the drag targets the notch, the chooser takes over.
    in.isFileDragTargeted = true;
    EXPECT_FALSE(showsFileDragApproach(in));
    EXPECT_TRUE(showsCompactFileDrop(in));
    EXPECT_TRUE(isEnlarged(in));
    EXPECT_EQ(closedFrameWidth(in), 492);
    EXPECT_EQ(closedHeight(in), 32 + 136);
    in.collapsedFootprint = QSizeF(360, 24);
    EXPECT_EQ(fileDropTopInset(in), 32); // never below 32
    in.metrics = islandMetrics();
    EXPECT_EQ(closedFrameWidth(in), 506);
    EXPECT_EQ(closedHeight(in), 12 + 136);
}

TEST(NotchSizesTest, LockScreenWidthsAndHeights)
{
    NotchSizeInput in = closed(notchMetrics(200));
    in.lockPhase = {LockScreenPhase::Kind::Locked};
    EXPECT_EQ(closedFrameWidth(in), 252);
    EXPECT_EQ(closedHeight(in), 32);
    in.lockShowsBlinkHint = true;
    EXPECT_TRUE(showsLockBlinkHint(in));
    EXPECT_EQ(closedHeight(in), 32 + 28);
    EXPECT_EQ(closedIslandCornerRadius(in), 16);
    in.lockExpandsNotch = true;
    EXPECT_FALSE(showsLockBlinkHint(in));
    EXPECT_EQ(closedFrameWidth(in), 292);
    EXPECT_EQ(closedHeight(in), 32 + 112);
    // The side insets come on top.
    EXPECT_EQ(drawnClosedNotchSize(in)->width(), 292 + 2 * 19);

    // An island: the closed wings reach 13 points beyond the island and half its height further.
    NotchSizeInput island = closed(islandMetrics());
    island.lockPhase = LockScreenPhase::failed(LockScreenFailure::NotRecognized);
    const QSizeF housing = island.metrics.housingSize();
    EXPECT_EQ(lockScreenClosedWidth(island), housing.width() + 26 + housing.height());
    island.lockExpandsNotch = true;
    EXPECT_EQ(lockScreenClosedWidth(island), 236 + 14);
}

TEST(NotchSizesTest, ClosedMusicWidestFitFollowsTheDisplayWidth)
{
    NotchSizeInput in = closed(notchMetrics(200));
    in.closedNotchPage = NotchMode::Music;
    in.menuBar = MenuBarSnapshot{QSizeF(1728, 1117), 32, {}, {}};
    EXPECT_EQ(clearanceInput(in, true).widestFit, ClosedWingFit::Compact);
    in.menuBar->screenSize = QSizeF(1800, 1169);
    EXPECT_EQ(clearanceInput(in, true).widestFit, ClosedWingFit::Full);
    // Without a snapshot the display's frame decides; with no display found, compact.
    in.menuBar.reset();
    in.displayWidth = 1920;
    EXPECT_EQ(clearanceInput(in, true).widestFit, ClosedWingFit::Full);
    in.displayWidth.reset();
    EXPECT_EQ(clearanceInput(in, true).widestFit, ClosedWingFit::Compact);
    // A live activity takes the wings: the track's limit applies only without it.
    const NotchSizeInput busy = withActivity(in);
    EXPECT_EQ(clearanceInput(busy, true).widestFit, ClosedWingFit::Full);
    EXPECT_EQ(clearanceInput(busy, false).widestFit, ClosedWingFit::Compact);
    // An island is always allowed the full wings.
    in.metrics = islandMetrics();
    EXPECT_EQ(clearanceInput(in, true).widestFit, ClosedWingFit::Full);
}

TEST(NotchSizesTest, CandidateWidths)
{
    NotchSizeInput in = closed(notchMetrics(200, false));
    // Without content of their own the full width is the collapsed footprint's.
    ClosedNotchWidths widths = closedWidths(in, true);
    EXPECT_EQ(widths.full, 360);
    EXPECT_FALSE(widths.shortWidth);
    EXPECT_EQ(widths.compact, in.metrics.compactWidth());
    EXPECT_EQ(widths.housing, 216);

    // A live activity sizes the full wings; its short form does not exist.
    NotchSizeInput busy = withActivity(in);
    busy.closedNotchPage = NotchMode::Crypto;
    busy.cryptoEnabled = busy.cryptoShowInClosedNotch = true;
    busy.coinShortSides = ClosedPillSides{40, 50};
    EXPECT_EQ(fullClosedWidth(busy, true), in.metrics.closedWidthForWings(26, 42));
    EXPECT_FALSE(shortClosedWidth(busy, true));
    // Without the activity the coin pill's short sides give the short width.
    EXPECT_EQ(shortClosedWidth(busy, false), in.metrics.closedWidthForLabels(40, 50));
    busy.cryptoShowInClosedNotch = false;
    EXPECT_FALSE(shortClosedWidth(busy, false));
    busy.effectiveStocksShowInClosedNotch = true;
    EXPECT_TRUE(shortClosedWidth(busy, false));
    busy.coinShortSides.reset();
    EXPECT_FALSE(shortClosedWidth(busy, false));

    // The converter is sized from its texts even without a result; music on a notch has no full form.
    in.closedNotchPage = NotchMode::Converter;
    in.converterTextWidths = ClosedPillSides{80, 30};
    in.converterLabelWidths = ClosedPillSides{35, 30};
    EXPECT_EQ(fullClosedWidth(in, true), in.metrics.closedWidthForLabels(80, 30));
    EXPECT_EQ(shortClosedWidth(in, true), in.metrics.closedWidthForLabels(35, 30));
    in.closedNotchPage = NotchMode::Music;
    EXPECT_FALSE(fullClosedWidth(in, true));
    EXPECT_FALSE(shortClosedWidth(in, true));
    in.metrics = islandMetrics();
    const double h = in.metrics.closedContentHeight();
    EXPECT_EQ(fullClosedWidth(in, true), std::ceil(in.metrics.closedWidthForLabels(h, h + 4) * 1.3));
}

TEST(NotchSizesTest, WingsBesideTheHousingAndThePageFit)
{
    NotchSizeInput in = withActivity(closed(notchMetrics(200, false)));
    in.closedNotchPage = NotchMode::Crypto;
    const MenuBarClearance::Fit fit = MenuBarClearance::fit(clearanceInput(in, true));
    EXPECT_EQ(closedWingFit(in), fit.fit);
    EXPECT_EQ(wingContentWidth(in), fit.width - 28);
    EXPECT_EQ(drawnClosedNotchSize(in)->width(), fit.width);
    // Held at the housing around a tuck: the bare housing, whatever shows.
    in.isHeldAtHousing = true;
    EXPECT_EQ(closedWingFit(in), ClosedWingFit::Full);
    EXPECT_TRUE(isAtHousing(in));
    EXPECT_EQ(drawnClosedNotchSize(in)->width(), 216);

    // The page's own fit while an activity shows: its content alone, without the activity's width.
    in.isHeldAtHousing = false;
    in.collapsedFootprint = QSizeF(300, 32);
    const ClosedLabelFrame page = pageWingFit(in);
    const MenuBarClearance::Fit pageFit = MenuBarClearance::fit(clearanceInput(in, false));
    EXPECT_EQ(page.fit, pageFit.fit);
    EXPECT_EQ(page.width, pageFit.width - 28);
    // With no activity it is the closed wing fit itself.
    NotchSizeInput quiet = closed(islandMetrics());
    EXPECT_EQ(pageWingFit(quiet), (ClosedLabelFrame{98 + 16, ClosedWingFit::Full}));
}

TEST(NotchSizesTest, MenuBarItemsInPanelCoordinates)
{
    NotchSizeInput in = withActivity(closed(notchMetrics(200)));
    EXPECT_TRUE(menuBarItemRects(in).isEmpty()); // before the first scan
    in.menuBar = MenuBarSnapshot{QSizeF(1000, 600), 32, {QRectF(600, 0, 20, 22), QRectF(990, 0, 40, 22)}, {}};
    // 1000 wide: moved by (680 − 1000) / 2 = −160; the item beyond the panel is cut off.
    EXPECT_EQ(menuBarItemRects(in), (QList<QRectF>{QRectF(440, 0, 20, 22)}));
}

TEST(NotchSizesTest, OutlineShadowAndCorners)
{
    NotchSizeInput in = closed(notchMetrics(185));
    EXPECT_EQ(outline(in).footRadius, 10);
    EXPECT_EQ(outline(in).flareRadius, 6);
    EXPECT_EQ(outline(in).island, 0);
    in.metrics = notchMetrics(370);
    EXPECT_EQ(outline(in).footRadius, 20);
    in.presentation = NotchPresentation::Expanded;
    EXPECT_EQ(outline(in).footRadius, 24);
    EXPECT_EQ(outline(in).flareRadius, 19);
    EXPECT_EQ(outline(in).islandCornerRadius, 31);

    // The quiet notch casts no visible shadow; hovering or opening shows the dark one.
    in.presentation = NotchPresentation::Collapsed;
    EXPECT_EQ(shadowStyle(in).color.alpha(), 0);
    in.isHovering = true;
    EXPECT_EQ(shadowStyle(in), (NotchShadowStyle{QColor::fromRgbF(0, 0, 0, 0.7F), 6, 0}));
    NotchSizeInput island = closed(islandMetrics());
    EXPECT_EQ(shadowStyle(island), (NotchShadowStyle{QColor::fromRgbF(0, 0, 0, 0.4F), 5, 0}));
    island.isFileDragTargeted = true;
    EXPECT_EQ(shadowStyle(island), (NotchShadowStyle{QColor::fromRgbF(0, 0, 0, 0.5F), 14, 4}));

    // A closed island taller than its base keeps corners of half the base; otherwise a capsule.
    island = withActivity(closed(islandMetrics()));
    const double base = island.metrics.closedContentHeight();
    EXPECT_EQ(outline(island).footRadius, 10);
    EXPECT_EQ(closedIslandCornerRadius(island), 100);
    island.viewModelClosedHeight = base + 28;
    EXPECT_EQ(closedIslandCornerRadius(island), base / 2);
    EXPECT_EQ(outline(island).islandCornerRadius, base / 2);
}

TEST(NotchSizesTest, SpringsFollowSpeedAndReducedMotion)
{
    NotchSizeInput in = closed(notchMetrics());
    EXPECT_EQ(openAnimation(in), NotchAnimation::spring(0.42, 0.8));
    EXPECT_EQ(closeAnimation(in), NotchAnimation::spring(0.45, 1.0));
    in.animationSpeed = 2;
    EXPECT_DOUBLE_EQ(openAnimation(in).response, 0.21);
    EXPECT_DOUBLE_EQ(pointerSpring(in).response, 0.19);
    EXPECT_DOUBLE_EQ(lockMorph(in).response, 0.25);
    in.animationSpeed = 0.25;
    EXPECT_DOUBLE_EQ(openAnimation(in).response, 0.84);
    EXPECT_DOUBLE_EQ(closeAnimation(in).response, 0.9);
    // A damaged speed runs at the base pace instead of breaking every spring.
    in.animationSpeed = std::numeric_limits<double>::quiet_NaN();
    EXPECT_DOUBLE_EQ(openAnimation(in).response, 0.42);

    in.metrics = islandMetrics();
    in.animationSpeed = 1;
    EXPECT_EQ(openAnimation(in), NotchAnimation::spring(0.46, 0.78));
    EXPECT_EQ(closeAnimation(in), NotchAnimation::spring(0.4, 0.92));

    in.reduceMotion = true;
    for (double speed : {0.25, 1.0, 3.0}) {
        in.animationSpeed = speed;
        EXPECT_EQ(openAnimation(in), NotchAnimation::spring(0.3, 1.0));
        EXPECT_EQ(closeAnimation(in), NotchAnimation::spring(0.3, 1.0));
    }
    // The file-drop spring ignores both.
    EXPECT_EQ(fileDropSpring(), NotchAnimation::spring(0.32, 0.88));
    EXPECT_EQ(hoverSettings(in), (NotchHoverSettings{0.3, 3.0}));
}

TEST(NotchSizesTest, TuckRule)
{
    NotchSizeInput base = closed(notchMetrics());
    base.isFullScreenHidden = true;
    ASSERT_TRUE(shouldTuck(base));
    EXPECT_FALSE(shouldTuck(closed(notchMetrics()))); // not hidden in full screen

    // Each of these brings the notch back from its tuck.
    const std::function<void(NotchSizeInput&)> holders[] = {
        [](NotchSizeInput& in) { in.isGuidedTourActive = true; },
        [](NotchSizeInput& in) { in.presentation = NotchPresentation::Expanded; },
        [](NotchSizeInput& in) { in.isHovering = true; },
        [](NotchSizeInput& in) { in.lockPhase = {LockScreenPhase::Kind::Locked}; },
        [](NotchSizeInput& in) { in.isFileDragTargeted = true; },
        [](NotchSizeInput& in) { in.isFileDragApproaching = true; },
        [](NotchSizeInput& in) { in.signals.showsBrightness = true; },
        [](NotchSizeInput& in) { in.signals.showsVolume = true; },
        [](NotchSizeInput& in) { in.signals.showsCharging = true; },
        [](NotchSizeInput& in) { in.signals.hasAccessory = true; },
        [](NotchSizeInput& in) { in.signals.hasColorPeek = true; },
        [](NotchSizeInput& in) { in.hasCurrentBanner = true; },
    };
    int index = 0;
    for (const auto& hold : holders) {
        NotchSizeInput in = base;
        hold(in);
        EXPECT_FALSE(shouldTuck(in)) << "holder " << index++;
    }
    // A timer, a keep-awake session and the track do not.
    NotchSizeInput in = base;
    in.signals.hasClockTimer = in.signals.showsKeepAwake = in.signals.hasNowPlaying = true;
    EXPECT_TRUE(shouldTuck(in));
}

TEST(NotchSizesTest, ClosedMusicArtworkAndCoverFlight)
{
    NotchSizeInput in = closed(notchMetrics(200));
    in.closedNotchPage = in.signals.page = NotchMode::Music;
    in.signals.hasNowPlaying = true;
    EXPECT_TRUE(showsClosedMusicArtwork(in));
    EXPECT_FALSE(showsClosedMusicArtwork(withActivity(in)));
    in.closedNotchWidth = ClosedNotchWidthPreference::ActivitiesOnly;
    EXPECT_FALSE(showsClosedMusicArtwork(in));
    in.showNowPlayingExpansion = true;
    EXPECT_TRUE(showsClosedMusicArtwork(in));
    in.isHeldAtHousing = true;
    EXPECT_FALSE(showsClosedMusicArtwork(in));

    // The cover flies on the music page: while open the current one, while closed the last open one.
    NotchSizeInput flight = closed(notchMetrics());
    EXPECT_FALSE(allowsCoverFlight(flight));
    flight.lastOpenPage = NotchMode::Music;
    EXPECT_TRUE(allowsCoverFlight(flight));
    flight.presentation = NotchPresentation::Expanded;
    EXPECT_FALSE(allowsCoverFlight(flight));
    flight.currentMode = NotchMode::Music;
    EXPECT_TRUE(allowsCoverFlight(flight));
    flight.reduceMotion = true;
    EXPECT_FALSE(allowsCoverFlight(flight));
    flight.reduceMotion = false;
    flight.hasShareSamples = true;
    EXPECT_FALSE(allowsCoverFlight(flight));
}

TEST(NotchSizesTest, SideInsetsAndGlass)
{
    NotchSizeInput in = closed(notchMetrics());
    EXPECT_EQ(sideInset(in), 14);
    in.metrics = islandMetrics();
    EXPECT_EQ(sideInset(in), 6);
    in.background = NotchBackground::LiquidGlass;
    EXPECT_FALSE(showsGlass(in));
    in.presentation = NotchPresentation::Expanded;
    EXPECT_EQ(sideInset(in), 12);
    EXPECT_TRUE(showsGlass(in));
    in.metrics = notchMetrics();
    EXPECT_EQ(sideInset(in), 19);
    EXPECT_EQ(openHeight(in), 32);
    in.metrics = islandMetrics();
    EXPECT_EQ(openHeight(in), 40);
}
