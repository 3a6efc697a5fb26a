#include "activities/ClockTimerMonitor.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(ClockTimerMonitorTest, TimersMakeItActive)
{
    ClockTimerMonitor monitor;
    EXPECT_FALSE(monitor.hasActiveTimer());
    monitor.setTimers({ClockTimerSnapshot{1, 600, 300, std::nullopt, false}});
    EXPECT_TRUE(monitor.hasActiveTimer());
    EXPECT_EQ(monitor.timers().first().remainingTime, 300);
    monitor.setTimers({});
    EXPECT_FALSE(monitor.hasActiveTimer());
}

TEST(ClockTimerMonitorTest, CountdownTextAndWidth)
{
    EXPECT_EQ(clockCountdownText(306.2), QStringLiteral("5:07"));
    EXPECT_EQ(clockCountdownText(0), QStringLiteral("0:00"));
    EXPECT_EQ(clockCountdownText(-5), QStringLiteral("0:00"));
    EXPECT_EQ(clockCountdownText(3600), QStringLiteral("1:00:00"));
    EXPECT_EQ(clockCountdownText(360000), QStringLiteral("100:00:00"));
    // A runaway remaining time is capped instead of overflowing.
    EXPECT_EQ(clockCountdownText(1e300), clockCountdownText(1e9));

    // Only the text's pattern counts: the width changes when a digit group comes or goes.
    const double h = 32;
    EXPECT_EQ(clockTimerCountdownWidth(false, 307, h), clockTimerCountdownWidth(false, 599, h));
    EXPECT_GT(clockTimerCountdownWidth(false, 600, h).trailing,
              clockTimerCountdownWidth(false, 599, h).trailing);
    EXPECT_GT(clockTimerCountdownWidth(false, 3600, h).trailing,
              clockTimerCountdownWidth(false, 600, h).trailing);
    // The island adds 8 more trailing inset than the notch.
    EXPECT_EQ(clockTimerCountdownWidth(true, 307, h).trailing,
              clockTimerCountdownWidth(false, 307, h).trailing + 8);
    // The control: an icon above 20 points gives 28, one below 16 gives 24.
    EXPECT_EQ(clockTimerCountdownWidth(false, 307, 40).leading, 28);
    EXPECT_EQ(clockTimerCountdownWidth(false, 307, 14).leading, 24);
}
