/*
 * Checks how a horizontal strip scrolls and how a press on one of its items turns into a tap, a
 * drag or a fling. A finder placed in the content hands the surrounding scroll area to a
 * StripScrollDriver, which clamps and animates offsets; a StripPressOrDrag watches an item and
 * moves the strip through that driver. The fixture supplies both clock and scheduler, so animation
 * time and pointer speed are under the tests' control. The strip must be built before a press is
 * attached, because the item does not exist until then.
 */
#include "notch/ui/StripPressOrDrag.h"
#include "notch/ui/StripScrollDriver.h"

#include "notch/NotchInteractionController.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

using namespace lumrik;

namespace {

// A strip 300 points wide over content of the given width, with one item at its start.
class StripTest : public ::testing::Test {
protected:
    // The strip shows 300 points, so the largest offset is the content width minus 300: 700 for a
    // width of 1000 and 1700 for 2000. The scroll area owns the content and, through it, the item.
    void build(int contentWidth)
    {
        area = std::make_unique<QScrollArea>();
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFrameShape(QFrame::NoFrame);
        auto* content = new QWidget;
        content->setFixedSize(contentWidth, 200);
        item = new QWidget(content);
        item->setGeometry(10, 10, 60, 40);
        finder = new StripScrollFinder(driver, content);
        area->setWidget(content);
        area->resize(300, 100);
        area->verticalScrollBar()->setValue(30);
        area->show();
    }

    // Positions are global because the item moves along with the strip while it is dragged; the
    // local position is worked out again for each event. A move names no changed button but still
    // reports the held one, and a release has to be sent with no buttons held.
    void send(QEvent::Type type, QPointF global, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, item->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
        QApplication::sendEvent(item, &event);
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    // Declared before the scroll area, so the driver is still alive when the widgets that know it
    // are destroyed.
    StripScrollDriver driver{clock, scheduler};
    std::unique_ptr<QScrollArea> area;
    QWidget* item = nullptr;
    StripScrollFinder* finder = nullptr;
    // Has no handler until a test sets one; the drag and fling tests pass it as it is, so presses
    // must cope with an empty handler.
    StripInteractionSink sink;
    std::vector<StripInteraction> reports;
    int taps = 0;
};

} // namespace

TEST_F(StripTest, FinderHandsTheScrollAreaToTheDriverAndNeverTakesTheMouse)
{
    EXPECT_FALSE(driver.scrollView());
    EXPECT_EQ(driver.currentOffset(), 0);
    driver.scrollTo(100, false); // nothing to scroll yet: nothing happens
    build(1000);
    EXPECT_EQ(driver.scrollView(), area.get());
    EXPECT_TRUE(finder->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(area->widget()->childAt(QPoint(20, 20)), item);
    // Destroys the content and the item too, so the fixture's raw pointer to the item must not be
    // used after this. The driver has to notice the loss by itself, and a later animated scroll
    // must not start.
    area.reset();
    EXPECT_FALSE(driver.scrollView());
    driver.scrollTo(100, true);
    EXPECT_FALSE(driver.isAnimating());
}

TEST_F(StripTest, ScrollToClampsAndKeepsTheVerticalOffset)
{
    build(1000);
    // Read back rather than assumed to be 30, since a scroll bar limits values to its range.
    const int vertical = area->verticalScrollBar()->value();
    struct Case {
        double x;
        double expected;
    };
    for (const Case& c : {Case{-50, 0}, Case{250, 250}, Case{5000, 700}}) {
        driver.scrollTo(c.x, false);
        EXPECT_EQ(driver.currentOffset(), c.expected) << c.x;
        EXPECT_EQ(area->verticalScrollBar()->value(), vertical);
    }
    // With content 200 wide in a strip of 300 the largest offset would come out as -100, so the
    // result has to be held at 0.
    EXPECT_EQ(StripScrollDriver::clampedOffset(120, 200, 300), 0); // content narrower than the strip

    // Animated: 0.5 s, fast at first, and exactly at the target at the end.
    driver.scrollTo(0, false);
    driver.scrollTo(400, true);
    EXPECT_TRUE(driver.isAnimating());
    scheduler.advance(0.1);
    // After 0.1 s of 0.5 s a linear move would stand at 80; the offset has to be past 120.
    EXPECT_GT(driver.currentOffset(), 400 * 0.2 * 1.5); // well ahead of a linear move
    scheduler.advance(0.45);
    EXPECT_FALSE(driver.isAnimating());
    EXPECT_EQ(driver.currentOffset(), 400);
    EXPECT_NEAR(StripScrollDriver::scrollCurve(0.5), 0.93, 0.03);
    EXPECT_EQ(StripScrollDriver::scrollCurve(1), 1);
}

TEST_F(StripTest, ShortPressIsATapReportedOnce)
{
    build(1000);
    sink.handler = [this](StripInteraction kind) { reports.push_back(kind); };
    StripPressOrDrag press(
        item, driver, 0.9, [this] { ++taps; }, &sink, clock, scheduler);
    const QPointF start = item->mapToGlobal(QPointF(20, 20));
    send(QEvent::MouseButtonPress, start);
    EXPECT_TRUE(press.isPressed());
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(press.scale(), 0.9); // the pressed look
    // Moves about 3.6 points in all, which stays below the 4 points that turn a press into a drag,
    // so the release still counts as a tap.
    send(QEvent::MouseMove, start + QPointF(3, 2));
    EXPECT_TRUE(press.isPressed());
    send(QEvent::MouseButtonRelease, start + QPointF(3, 2), Qt::NoButton);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(reports, (std::vector{StripInteraction::PressBegan, StripInteraction::PressEnded}));
    EXPECT_EQ(driver.currentOffset(), 0);
    scheduler.advance(1);
    EXPECT_DOUBLE_EQ(press.scale(), 1);
}

TEST_F(StripTest, DragPansOneToOneWithoutAJumpAndNeverTaps)
{
    build(1000);
    driver.scrollTo(200, false);
    StripPressOrDrag press(
        item, driver, 0.9, [this] { ++taps; }, &sink, clock, scheduler);
    const QPointF start = item->mapToGlobal(QPointF(20, 20));
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseMove, start + QPointF(-6, 0));
    // The strip stands where it stood when the press moved past 4 points; then follows 1:1.
    EXPECT_FALSE(press.isPressed());
    EXPECT_EQ(press.press(), StripPress{true});
    EXPECT_EQ(driver.currentOffset(), 200);
    // The anchor is the offset at the moment the drag began plus the travel so far: 200 - 6 = 194.
    // Each later offset is the anchor minus the travel, so -6 gives 200 again, with no jump, -56
    // gives 250, and a return to the start gives 194.
    EXPECT_EQ(press.pan().anchorX, 194);
    clock.advance(0.5);
    send(QEvent::MouseMove, start + QPointF(-56, 0));
    EXPECT_EQ(driver.currentOffset(), 250);
    // Back to the start: still a drag, no tap; a slow release flings nowhere.
    clock.advance(0.5);
    send(QEvent::MouseMove, start);
    EXPECT_EQ(driver.currentOffset(), 194);
    clock.advance(0.5);
    // Repeats the last position half a second later, so the pointer is at rest when it is released
    // and no fling is predicted.
    send(QEvent::MouseMove, start);
    send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    EXPECT_EQ(taps, 0);
    EXPECT_FALSE(press.press());
    EXPECT_FALSE(press.pan().anchorX);
    scheduler.advance(1);
    EXPECT_EQ(driver.currentOffset(), 194);
}

TEST_F(StripTest, FlingGoesOnByThePredictedTravelUpTo400)
{
    // The fling is the predicted travel minus the real one, limited to 400 either way: -250 -
    // (-50) = -200, while -1050 - (-50) = -1000 is cut to -400.
    EXPECT_EQ(StripPressOrDrag::flingDistance(-250, -50), -200);
    EXPECT_EQ(StripPressOrDrag::flingDistance(-1050, -50), -400);
    EXPECT_EQ(StripPressOrDrag::flingDistance(1050, 50), 400);

    build(2000);
    driver.scrollTo(500, false);
    StripPressOrDrag press(item, driver, 0.9, {}, &sink, clock, scheduler);
    // Feeds the drag directly, without mouse events. The drag begins at -10 with the anchor 500 -
    // 10 = 490, so travel of -50 puts the strip at 490 + 50 = 540.
    press.dragChanged({0, 0});
    press.dragChanged({-10, 0});
    press.dragChanged({-50, 0});
    EXPECT_EQ(driver.currentOffset(), 540);
    // The predicted travel goes 200 beyond the real one, so the strip runs on from 540 to 740.
    press.dragEnded({-50, 0}, {-250, 0});
    scheduler.advance(0.6);
    EXPECT_EQ(driver.currentOffset(), 740);

    press.dragChanged({0, 0});
    press.dragChanged({-10, 0});
    // Predicts 1990 more to the left, which is cut to 400: 740 + 400 = 1140, still within the
    // largest offset of 1700.
    press.dragEnded({-10, 0}, {-2000, 0});
    scheduler.advance(0.6);
    EXPECT_EQ(driver.currentOffset(), 1140);

    // A fast real release predicts travel beyond the pointer.
    driver.scrollTo(500, false);
    const QPointF start = item->mapToGlobal(QPointF(20, 20));
    send(QEvent::MouseButtonPress, start);
    clock.advance(0.02);
    send(QEvent::MouseMove, start + QPointF(-20, 0));
    clock.advance(0.02);
    send(QEvent::MouseMove, start + QPointF(-40, 0));
    send(QEvent::MouseButtonRelease, start + QPointF(-40, 0), Qt::NoButton);
    scheduler.advance(0.6);
    // The drag alone brings the strip to 520, as the first 20 points are absorbed by the anchor.
    // Passing 540 therefore needs a fling from the pointer's speed.
    EXPECT_GT(driver.currentOffset(), 540);
}

TEST_F(StripTest, ItemGoingAwayEndsThePressOnce)
{
    build(1000);
    sink.handler = [this](StripInteraction kind) { reports.push_back(kind); };
    StripPressOrDrag press(
        item, driver, 0.9, [this] { ++taps; }, &sink, clock, scheduler);
    send(QEvent::MouseButtonPress, item->mapToGlobal(QPointF(20, 20)));
    // A hidden item cannot be relied on to receive the release, so hiding has to end the press and
    // report it, or the press would count as held for good. It is not a tap, and hiding the item
    // again with no press under way reports nothing more.
    item->hide();
    EXPECT_FALSE(press.press());
    item->show();
    item->hide();
    EXPECT_EQ(reports, (std::vector{StripInteraction::PressBegan, StripInteraction::PressEnded}));
    EXPECT_EQ(taps, 0);
}
