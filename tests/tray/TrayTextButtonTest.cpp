/*
 * Drives a button with synthetic enter, leave and mouse events on a clock moved by hand, so an
 * animation can be caught half way and at its end without real waiting. Both tests run once for
 * each motion setting, with a fresh clock, scheduler and button. A pending count of 0 shows that
 * the button has stopped asking for further ticks.
 */
#include "tray/ui/TrayTextButton.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace lumrik;

// The capsule brightens as the pointer enters and dims as it leaves, eased over the tray's quick curve
// (0.14 s), under reduced motion too; nothing is scheduled at rest.
TEST(TrayTextButton, HoverEasesInAndOutAlsoUnderReducedMotion)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "motion");
        ManualClock clock;
        // Clock and scheduler are declared before the button, so they outlive it.
        ManualScheduler scheduler(clock);
        TrayTextButton button(
            QStringLiteral("Clear"), QStringLiteral("Removes every file"), [] {}, clock, scheduler);
        button.setReduceMotion(reduce);
        EXPECT_EQ(scheduler.pendingCount(), 0);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        // sendEvent delivers before it returns, so the hover flag can be read at once without an
        // event loop.
        QApplication::sendEvent(&button, &enter);
        EXPECT_TRUE(button.isHovered());
        // 0.05 s falls inside the 0.14 s curve; with the 0.2 s below, 0.25 s have passed and the
        // curve is over.
        scheduler.advance(0.05);
        EXPECT_GT(button.hoverAmount(), 0);
        EXPECT_LT(button.hoverAmount(), 1);
        scheduler.advance(0.2);
        // Compared exactly: the ease has to land on 1 itself, not merely near it.
        EXPECT_EQ(button.hoverAmount(), 1);
        EXPECT_EQ(scheduler.pendingCount(), 0);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        scheduler.advance(0.05);
        EXPECT_GT(button.hoverAmount(), 0);
        EXPECT_LT(button.hoverAmount(), 1);
        scheduler.advance(0.2);
        EXPECT_EQ(button.hoverAmount(), 0);
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}

// Holding the button down shrinks it to 0.95 and dims it to 0.8 together on the press spring, and letting go
// springs both back; under reduced motion it only dims, at once.
TEST(TrayTextButton, PressShrinksAndDimsOnItsSpringReducedMotionOnlyDims)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "motion");
        ManualClock clock;
        ManualScheduler scheduler(clock);
        int clicks = 0;
        TrayTextButton button(
            QStringLiteral("Clear"), QStringLiteral("Removes every file"), [&] { ++clicks; }, clock,
            scheduler);
        button.setReduceMotion(reduce);
        const auto mouse = [&](QEvent::Type type) {
            // Qt's held buttons describe the state after the event, so a release reports none
            // while still naming the left button as its cause.
            QMouseEvent event(type, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                              type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&button, &event);
        };
        mouse(QEvent::MouseButtonPress);
        if (!reduce) {
            // Early enough to catch the spring on its way; with reduced motion there is no such
            // state to look at.
            scheduler.advance(0.04);
            EXPECT_GT(button.pressScale(), 0.95);
            EXPECT_LT(button.pressScale(), 1.0);
            EXPECT_GT(button.pressOpacity(), 0.8) << "the dimming moves with the spring";
            EXPECT_LT(button.pressOpacity(), 1.0);
        }
        // A full second lets the spring settle. The near-exact comparison also needs it to end on
        // its target.
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(button.pressScale(), reduce ? 1.0 : 0.95);
        EXPECT_DOUBLE_EQ(button.pressOpacity(), 0.8);

        mouse(QEvent::MouseButtonRelease);
        // The click is counted at the release, before time moves on, so the action does not wait
        // for the spring.
        EXPECT_EQ(clicks, 1);
        if (!reduce) {
            scheduler.advance(0.04);
            EXPECT_LT(button.pressOpacity(), 1.0);
        }
        scheduler.advance(1);
        EXPECT_DOUBLE_EQ(button.pressScale(), 1.0);
        EXPECT_DOUBLE_EQ(button.pressOpacity(), 1.0);
        EXPECT_EQ(scheduler.pendingCount(), 0);
    }
}
