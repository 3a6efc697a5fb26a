/*
 * Checks the schedulers against three sources of time: a clock moved by hand, the Qt event loop
 * and the boot-time clock. With ManualScheduler, advance() moves the time, so the tests compare
 * exact values. The other two run in real time: their tests pump events until the expected tasks
 * have run or a QElapsedTimer limit is reached, so a lost task fails the test instead of hanging
 * it.
 */
#include "platform/Scheduler.h"
#include "platform/Clock.h"
#include "platform/linux/BootTimeScheduler.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace lumrik;

TEST(ManualScheduler, RunsDueTasksInTimeOrderWithTheClockAtEachTasksTime)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QStringList ran;
    scheduler.schedule(5, [&] { ran << QStringLiteral("five@%1").arg(clock.uptime()); });
    scheduler.schedule(1, [&] {
        ran << QStringLiteral("one@%1").arg(clock.uptime());
        // The delay counts from the running task's time, 1 + 1 = 2, so this runs within the same
        // advance(3); counted from the end of the advance it would be due at 4.
        scheduler.schedule(1, [&] { ran << QStringLiteral("chained@%1").arg(clock.uptime()); });
    });
    const auto cancelled = scheduler.schedule(2, [&] { ran << QStringLiteral("cancelled"); });
    // Due at 2, the task would have run within advance(3) had it stayed pending.
    scheduler.cancel(cancelled);

    scheduler.advance(3);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("one@1"), QStringLiteral("chained@2")}));
    EXPECT_DOUBLE_EQ(clock.uptime(), 3);
    // The remaining task is due at 5 and the clock stands at 3.
    EXPECT_DOUBLE_EQ(scheduler.nextDelay(), 2);
    scheduler.advance(10);
    EXPECT_EQ(ran.last(), QStringLiteral("five@5"));
    EXPECT_EQ(scheduler.pendingCount(), 0);
    // A negative delay means nothing is pending; 0 could not be told from a task due now.
    EXPECT_LT(scheduler.nextDelay(), 0);
}

TEST(ManualScheduler, ScheduledTaskCancelsWhenDestroyed)
{
    ManualClock clock;
    ManualScheduler scheduler(clock);
    bool ran = false;
    {
        ScheduledTask task(scheduler, scheduler.schedule(1, [&] { ran = true; }));
        EXPECT_TRUE(task.isPending());
    }
    scheduler.advance(2);
    EXPECT_FALSE(ran);
}

TEST(ManualClock, WallTimeFollowsUptime)
{
    ManualClock clock;
    const QDateTime start = clock.now();
    clock.advance(90);
    EXPECT_EQ(start.secsTo(clock.now()), 90);
    // Sets the wall time back by 90 seconds.
    clock.setNow(start);
    EXPECT_EQ(clock.now(), start);
    EXPECT_DOUBLE_EQ(clock.uptime(), 90) << "uptime never goes back";
}

TEST(TimerScheduler, RunsAndCancelsOnTheEventLoop)
{
    TimerScheduler scheduler;
    int ran = 0;
    scheduler.schedule(0, [&] { ++ran; });
    // Adding 10 makes a wrong run visible: ran would end at 10 or 11, not 1.
    const auto cancelled = scheduler.schedule(0, [&] { ran += 10; });
    scheduler.cancel(cancelled);
    EXPECT_FALSE(scheduler.isPending(cancelled));
    QElapsedTimer guard;
    guard.start();
    while (ran == 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // One more pass gives a task that wrongly survived its chance to run.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 1);
}

// A task that cancels another of the same turn and schedules anew (the event loop may hand the freed
// timer to the new task): the cancelled one never runs, the new one runs once, on a later turn.
TEST(TimerScheduler, ATaskCancelledByAnotherNeverRunsAndItsSuccessorRunsOnce)
{
    TimerScheduler scheduler;
    QStringList ran;
    // Captured by reference, as the id exists only once the second task is scheduled; it is set
    // before the event loop runs the first.
    Scheduler::TaskId second = 0;
    scheduler.schedule(0, [&] {
        ran << QStringLiteral("first");
        scheduler.cancel(second);
        scheduler.schedule(0, [&] { ran << QStringLiteral("third"); });
    });
    second = scheduler.schedule(0, [&] { ran << QStringLiteral("second"); });
    const auto later = scheduler.schedule(0.05, [&] { ran << QStringLiteral("later"); });
    EXPECT_TRUE(scheduler.isPending(later));
    QElapsedTimer guard;
    guard.start();
    while (ran.size() < 3 && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("third"), QStringLiteral("later")}));
    EXPECT_FALSE(scheduler.isPending(second));
    EXPECT_FALSE(scheduler.isPending(later));
}

TEST(BootTimeScheduler, RunsTasksInTimeOrderAndDisarmsWhenNothingIsPending)
{
    BootTimeScheduler scheduler;
    BootTimeClock clock;
    EXPECT_FALSE(scheduler.isArmed());
    QStringList ran;
    // Read before scheduling, so the last task cannot run less than 0.06 seconds after it.
    const double start = clock.uptime();
    scheduler.schedule(0.06, [&] { ran << QStringLiteral("later"); });
    scheduler.schedule(0.02, [&] {
        ran << QStringLiteral("sooner");
        scheduler.schedule(0, [&] { ran << QStringLiteral("chained"); });
    });
    const auto cancelled = scheduler.schedule(0.01, [&] { ran << QStringLiteral("cancelled"); });
    // The cancelled task was the earliest; two others still need the timer.
    scheduler.cancel(cancelled);
    EXPECT_FALSE(scheduler.isPending(cancelled));
    EXPECT_TRUE(scheduler.isArmed());

    QElapsedTimer limit;
    limit.start();
    while (ran.size() < 3 && limit.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    EXPECT_EQ(ran,
              (QStringList{QStringLiteral("sooner"), QStringLiteral("chained"), QStringLiteral("later")}));
    // Only a lower bound: a busy machine may run tasks late.
    EXPECT_GE(clock.uptime() - start, 0.06);
    EXPECT_FALSE(scheduler.isArmed());
}
