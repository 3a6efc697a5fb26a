/*
 * Checks the rules behind pointer handling as plain calculations, with times and points passed in
 * by the tests. The interaction controller turns the last strip action into a close delay and
 * tells what holds the notch open. Hit testing turns window geometry and notch state into a hit
 * area, in coordinates whose y grows upwards, while the interactive region flips it to top-left
 * coordinates. The last tests cover the drag throttle and the set of open notches.
 */
#include "common/OpenNotches.h"
#include "notch/NotchHitTesting.h"
#include "notch/NotchInteractionController.h"
#include "notch/NotchPointerTracking.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(NotchInteractionController, CollapseDelayFollowsTheLastStripInteraction)
{
    NotchInteractionController c;
    EXPECT_DOUBLE_EQ(c.collapseDelay(10), 0.1);
    EXPECT_FALSE(c.holdsOpen());

    struct Case {
        StripInteraction kind;
        double at;
        double expected;
    };
    // With the time at 10, an action 0.99 s or exactly 1 s old still counts and one 1.01 s old
    // does not. A time in the future, 10.5, is ignored too.
    const Case cases[] = {
        {StripInteraction::PressBegan, 10 - 0.99, 0.6}, {StripInteraction::PressBegan, 9.0, 0.6},
        {StripInteraction::PressBegan, 10 - 1.01, 0.1}, {StripInteraction::Scrolled, 9.8, 0.45},
        {StripInteraction::PressEnded, 9.5, 0.6},       {StripInteraction::Scrolled, 10.5, 0.1},
    };
    for (const Case& k : cases) {
        c.lastInteractionAt = k.at;
        c.lastInteractionKind = k.kind;
        EXPECT_DOUBLE_EQ(c.collapseDelay(10), k.expected) << k.at;
    }
}

TEST(NotchInteractionController, TrackedWritesNotifyOnlyOnChange)
{
    NotchInteractionController c;
    int notices = 0;
    // The observer runs once when it is made, so the count starts at 1 and the first real change
    // brings it to 2.
    Observer observer([&] {
        (void)c.isHovering();
        (void)c.fileDropCooldownUntil();
        (void)c.isFileDragTargeted();
        (void)c.isTrayDropTargeted();
        ++notices;
    });
    c.isHovering.set(true);
    c.isHovering.set(true);
    EXPECT_EQ(notices, 2);
    const QDateTime date = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    c.fileDropCooldownUntil.set(date);
    c.fileDropCooldownUntil.set(date);
    EXPECT_EQ(notices, 3);
    c.fileDropCooldownUntil.set(std::nullopt);
    EXPECT_EQ(notices, 4);
    c.clearFileDrag();
    EXPECT_EQ(notices, 4) << "clearing flags that are already off notifies nobody";
    c.isTrayDropTargeted.set(true);
    c.clearFileDrag();
    // One notice for setting the flag and one for clearing it.
    EXPECT_EQ(notices, 6);
    EXPECT_FALSE(c.isTrayDropTargeted());

    c.isChoosingAudioOutput.set(true);
    EXPECT_TRUE(c.holdsOpen());
    c.isChoosingAudioOutput.set(false);
    EXPECT_FALSE(c.holdsOpen());
    // A plain field, not a tracked one: it holds the notch open but notifies no observer.
    c.isPressingInside = true;
    EXPECT_TRUE(c.holdsOpen());
}

namespace {
NotchHitTesting standardTesting()
{
    // The 300 wide notch is centred in the 1000 wide window, so it spans x 350 to 650, and its 32
    // points hang from y 300 down to 268.
    NotchHitTesting t;
    t.windowSize = QSizeF(1000, 300);
    t.notchHeight = 32;
    t.closedNotchWidth = 300;
    return t;
}
using R = NotchHitTesting::Result;
const QRectF kFrame(0, 0, 1000, 300);
} // namespace

TEST(NotchHitTesting, ClosedNotchTakesItsRectangleWithEdges)
{
    NotchHitTesting t = standardTesting();
    const NotchHitTesting::States closed;
    // Four points are added on the left, the right and below: 350 - 4 = 346, 300 + 8 = 308 wide,
    // and 300 - 36 = 264 for the lower edge.
    EXPECT_EQ(t.closedHitRect(), QRectF(346, 264, 308, 36));
    EXPECT_EQ(t.hitTest(closed, {346, 264}, kFrame), (R{true, false, false}));
    EXPECT_EQ(t.hitTest(closed, {345, 280}, kFrame), R{});
    EXPECT_EQ(t.hitTest(closed, {500, 300}, kFrame), (R{true, false, false})) << "the top pixel row counts";

    t.menuBarHeight = 24;
    EXPECT_EQ(t.hitTest(closed, {500, 266}, kFrame), R{}) << "margin never reaches below the menu bar";
    // The bar is shorter than the notch, so the area ends at the notch's own edge, 300 - 32 = 268.
    // With a 34 point bar it ends at 300 - 34 = 266.
    EXPECT_EQ(t.hitTest(closed, {500, 268}, kFrame), (R{true, false, false}));
    t.menuBarHeight = 34;
    EXPECT_EQ(t.hitTest(closed, {500, 265}, kFrame), R{});
    EXPECT_EQ(t.hitTest(closed, {500, 266}, kFrame), (R{true, false, false}));

    t.menuBarHeight.reset();
    t.isClosedNotchTucked = true;
    EXPECT_EQ(t.hitTest(closed, {500, 297}, kFrame), R{});
    // Tucked, only the top two points react, over the full width including the right edge at 346 +
    // 308 = 654.
    EXPECT_EQ(t.hitTest(closed, {500, 298}, kFrame), (R{true, false, false}));
    EXPECT_EQ(t.hitTest(closed, {654, 300}, kFrame), (R{true, false, false}));

    t.isClosedNotchTucked = false;
    t.menuBarItemRects = {QRectF(590, 285, 20, 10)};
    EXPECT_EQ(t.hitTest(closed, {600, 290}, kFrame), R{}) << "a menu-bar item wins over the notch";
    t.bannerRects = {QRectF(580, 280, 40, 20)};
    EXPECT_EQ(t.hitTest(closed, {600, 290}, kFrame), (R{true, false, false})) << "a banner wins over an item";
}

TEST(NotchHitTesting, OpenNotchTakesItsDrawnWidth)
{
    NotchHitTesting t = standardTesting();
    NotchHitTesting::States open;
    open.isNotchExpanded = true;
    EXPECT_EQ(t.hitTest(open, {5, 5}, kFrame), (R{true, false, false})) << "no drawn width: the whole window";
    t.drawnOpenWidth = 680;
    // The drawn width is centred, x 160 to 840, and widened by 8 on both sides, which gives 152 to
    // 848 with both ends included.
    EXPECT_EQ(t.hitTest(open, {152, 0}, kFrame), (R{true, false, false}));
    EXPECT_EQ(t.hitTest(open, {848, 300}, kFrame), (R{true, false, false}));
    EXPECT_EQ(t.hitTest(open, {151, 100}, kFrame), R{});
    t.drawnOpenWidth = 990;
    // A width of 990 leaves 5 points at each side, which the 8 point margin covers.
    EXPECT_EQ(t.hitTest(open, {0, 0}, kFrame), (R{true, false, false}));

    t.drawnOpenWidth = 680;
    t.verticalOffset = 10;
    t.topInset = 20;
    EXPECT_EQ(t.hitTest(open, {500, 288}, kFrame), (R{true, false, false}));
    EXPECT_EQ(t.hitTest(open, {500, 289}, kFrame), R{});

    open.isFileDragging = true;
    EXPECT_EQ(t.hitTest(open, {500, 100}, kFrame), (R{true, false, false}))
        << "drag flags stay off while open";
    EXPECT_EQ(t.hitTest(open, {1001, 100}, kFrame), R{}) << "outside the frame nothing hits";
}

TEST(NotchHitTesting, FileDragZones)
{
    const NotchHitTesting t = standardTesting();
    NotchHitTesting::States drag;
    drag.isFileDragging = true;
    // The closed notch grows by 48 on both sides, 300 + 96 = 396, and reaches 76 down from the
    // top, 300 - 76 = 224.
    EXPECT_EQ(t.dropZone(false), QRectF(302, 224, 396, 76));
    EXPECT_EQ(t.hitTest(drag, {320, 230}, kFrame), (R{true, true, false}));
    // Outside the drop zone but inside the approach zone, so only the third flag is set. At x 100
    // the point is left of both, as the approach zone starts at 180.
    EXPECT_EQ(t.hitTest(drag, {200, 200}, kFrame), (R{false, false, true}));
    EXPECT_EQ(t.hitTest(drag, {100, 200}, kFrame), R{});
    EXPECT_EQ(t.approachZone(), QRectF(180, 118, 640, 182));

    drag.isFileDragTargetingCompactNotch = true;
    EXPECT_EQ(t.dropZone(true), QRectF(235, 132, 530, 168));
    // This point lies left of 302 and below 224, so the smaller zone would miss it; once targeted,
    // the zone grows and keeps the drag.
    EXPECT_EQ(t.hitTest(drag, {240, 140}, kFrame), (R{true, true, false}));

    NotchHitTesting::States dropping;
    dropping.isFileDropInteractionActive = true;
    // During a drop the whole window hits, even a corner far from the notch; y 301 is just above
    // the frame.
    EXPECT_EQ(t.hitTest(dropping, {3, 3}, kFrame), (R{true, false, false}));
    EXPECT_EQ(t.hitTest(dropping, {3, 301}, kFrame), R{});
}

TEST(NotchHitTesting, InteractiveRegionIsTheHitAreaInTopLeftCoordinates)
{
    NotchHitTesting t = standardTesting();
    const QRegion closed = t.interactiveRegion({});
    EXPECT_TRUE(closed.contains(QPoint(500, 0)));
    // The closed area is 36 points tall from the top, so y 30 is inside and y 40 is not.
    EXPECT_TRUE(closed.contains(QPoint(400, 30)));
    EXPECT_FALSE(closed.contains(QPoint(500, 40)));
    EXPECT_FALSE(closed.contains(QPoint(100, 5)));
    t.drawnOpenWidth = 680;
    const QRegion open = t.interactiveRegion({true, false, false, false});
    EXPECT_TRUE(open.contains(QPoint(500, 290)));
    EXPECT_FALSE(open.contains(QPoint(100, 290)));
}

TEST(NotchPointerTracking, DragsAreThrottledWithOneTrailingEvaluation)
{
    using D = NotchPointerDecision;
    NotchPointerTracking tracking;
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Dragged, 0.0), D::now(false));
    const D later = tracking.throttle(NotchPointerEvent::Dragged, 0.010);
    EXPECT_EQ(later.kind, D::Kind::EvaluateLater);
    // The rest of the 1/30 s interval: about 0.0333 - 0.010 = 0.0233 s.
    EXPECT_NEAR(later.delay, 1.0 / 30 - 0.010, 1e-9);
    // One trailing evaluation is already pending and will cover this drag as well.
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Dragged, 0.020), D::skip());
    tracking.trailingEvaluationRan(1.0 / 30);
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Dragged, 2.0 / 30), D::now(false))
        << "exactly 1/30 s later";
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Dragged, 0.01), D::now(false)) << "time went backwards";
    // The backward time becomes the new reference; keeping the old one would hold drags back until
    // the clock caught up.
    EXPECT_EQ(tracking.lastDragEvaluation, 0.01);
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Pressed, 5), D::skip());
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Released, 5), D::now(false));
    EXPECT_EQ(tracking.throttle(NotchPointerEvent::Moved, 5), D::now(true));
}

TEST(OpenNotches, ReportsOnlyChangesOfEmptiness)
{
    OpenNotches open;
    EXPECT_FALSE(open.update(false, QStringLiteral("A")));
    EXPECT_TRUE(open.update(true, QStringLiteral("A")));
    EXPECT_FALSE(open.update(true, QStringLiteral("B")));
    // A closes while B is still open, so the set is not empty yet; only B's closing below changes
    // that.
    EXPECT_FALSE(open.update(false, QStringLiteral("A")));
    EXPECT_TRUE(open.update(false, QStringLiteral("B")));
}
