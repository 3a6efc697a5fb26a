#include "power/ui/CompactKeepAwakeView.h"

#include "activities/ui/ActivityWings.h"
#include "notch/ui/ClosedCompactWings.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "power/KeepAwakeController.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace lumrik;

TEST(CompactKeepAwakeView, CountsDownOnTheMinuteGridOnlyWhileShown)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    KeepAwakeController controller;
    const QDateTime start = clock.now();
    controller.setSession(KeepAwakeSession{start, start.addSecs(150 * 60), KeepAwakeDuration::TwoHours});
    CompactKeepAwakeView view(controller, clock, scheduler);
    view.resize(240, 32);
    EXPECT_FALSE(view.isOnMinuteGrid()) << "nothing runs before it is shown";
    view.show();
    EXPECT_EQ(view.countdownText(), QStringLiteral("2h 30m"));
    EXPECT_EQ(view.accessibilityValueText(), QStringLiteral("2 hours, 30 minutes left"));
    EXPECT_EQ(scheduler.pendingCount(), 1);
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 60);
    scheduler.advance(60);
    EXPECT_EQ(view.countdownText(), QStringLiteral("2h 29m"));
    EXPECT_EQ(scheduler.pendingCount(), 1) << "one task at a time";

    // Narrow fits draw the ring, wide ones the text.
    view.setFit(ClosedWingFit::Compact);
    EXPECT_TRUE(view.ring()->isVisible());
    EXPECT_NEAR(view.ring()->fraction(), 149.0 / 150.0, 1e-6);
    view.setFit(ClosedWingFit::Full);
    EXPECT_FALSE(view.ring()->isVisible());

    view.hide();
    EXPECT_EQ(scheduler.pendingCount(), 0) << "hidden: no timer";

    // After its end: zero minutes and an empty ring, and no more ticks.
    view.show();
    clock.advance(3 * 3600);
    scheduler.runDue();
    EXPECT_EQ(view.countdownText(), QStringLiteral("0m"));
    EXPECT_EQ(view.remainingFraction(), 0);

    // Open-ended: the infinity sign, no ring, no ticks.
    controller.setSession(KeepAwakeSession{clock.now(), std::nullopt});
    view.setFit(ClosedWingFit::Housing);
    EXPECT_FALSE(view.ring()->isVisible());
    EXPECT_EQ(view.accessibilityValueText(), QStringLiteral("On until you turn it off"));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    QImage frame(view.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::black);
    view.render(&frame);
    const QPoint sign = ActivityWings::trailingBox(view.rect(), ClosedNotchLayout{}).center().toPoint();
    EXPECT_NE(frame.pixel(sign), QColor(Qt::black).rgb()) << "the sign is drawn";
}
