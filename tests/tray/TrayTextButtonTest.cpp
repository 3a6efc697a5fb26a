#include "tray/ui/TrayTextButton.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

using namespace lumrik;

// The capsule brightens as the pointer enters and dims as it leaves, eased over the tray's quick curve
// (0.14 s), under reduced motion too; nothing is scheduled at rest.
TEST(TrayTextButton, HoverEasesInAndOutAlsoUnderReducedMotion)
{
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduced motion" : "motion");
        ManualClock clock;
        ManualScheduler scheduler(clock);
        TrayTextButton button(
            QStringLiteral("Clear"), QStringLiteral("Removes every file"), [] {}, clock, scheduler);
        button.setReduceMotion(reduce);
        EXPECT_EQ(scheduler.pendingCount(), 0);

        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
        EXPECT_TRUE(button.isHovered());
        scheduler.advance(0.05);
        EXPECT_GT(button.hoverAmount(), 0);
        EXPECT_LT(button.hoverAmount(), 1);
        scheduler.advance(0.2);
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
