/*
 * Checks how MutterLockInputWatch tells the time since the last input, using a fake idle monitor
 * on a private bus and a clock moved by hand. While watching, it holds a user-active watch and an
 * idle watch at the monitor, and between readings its idle time grows with the clock. Calls to the
 * monitor have deadlines on the manual scheduler, so no pending entries means no answer is still
 * awaited. When the monitor fails, the result must be one log line, no idle time and no watch left
 * behind.
 */
#include "platform/linux/MutterLockInputWatch.h"

#include "platform/Clock.h"
#include "support/FaceUnlockLog.h"
#include "support/FakeIdleMonitor.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnectionInterface>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// The order of the members matters: the monitor needs the bus address, and the watch needs the
// connection, clock and scheduler. Destruction runs the other way, so the watch goes before what
// it refers to.
struct Rig {
    test::PrivateBus bus;
    test::FakeIdleMonitor monitor{bus.address()};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    MutterLockInputWatch watch{bus.connection(), clock, scheduler};

    // The monitor lists the user-active watch under an interval of 0. A result of 0 means that no
    // such watch is held.
    uint activeWatch() const { return monitor.watchOf(0); }
    uint idleWatch() const { return monitor.watchOf(MutterLockInputWatch::kSpellEndMs); }
    // Watching, with both watches held and the idle time read.
    bool started()
    {
        watch.setWatching(true);
        // idleSeconds() is tested for holding a value, not for its size, so an idle time of 0
        // seconds still counts as read.
        return test::waitUntil([&] { return activeWatch() && idleWatch() && watch.idleSeconds(); });
    }
};

} // namespace

TEST(MutterLockInputWatch, FollowsTheUserThroughItsWatchesOnlyWhileWatching)
{
    Rig rig;
    ASSERT_TRUE(rig.bus.isReady());
    ASSERT_TRUE(rig.monitor.claim());
    EXPECT_TRUE(MutterLockInputWatch::isOffered(rig.bus.connection()));
    rig.monitor.idleMs = 60000;
    EXPECT_EQ(rig.watch.idleSeconds(), std::nullopt);
    EXPECT_TRUE(rig.monitor.calls.empty()) << "nothing is asked before watching";

    ASSERT_TRUE(rig.started());
    EXPECT_DOUBLE_EQ(*rig.watch.idleSeconds(), 60);
    // Nothing is asked of the monitor for this: the 60 seconds read at the start plus 5 on the
    // clock give 65. The next reading, further down, is only the second GetIdletime.
    rig.clock.advance(5);
    EXPECT_DOUBLE_EQ(*rig.watch.idleSeconds(), 65);

    // Another program on the bus sending the monitor's signal is not heard.
    const QString otherName = QStringLiteral("impostor");
    {
        QDBusConnection other = QDBusConnection::connectToBus(rig.bus.address(), otherName);
        QDBusMessage forged = QDBusMessage::createSignal(QString::fromLatin1(test::FakeIdleMonitor::kPath),
                                                         QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                         QStringLiteral("WatchFired"));
        // Uses the number of the real user-active watch, so only the sender gives it away. Had it
        // been heard, the idle watch firing next would have added a new user-active watch, and the
        // count of 1 checked below would be 2.
        forged << rig.activeWatch();
        other.send(forged);
        // Its signal is with the bus before anything the monitor sends next.
        other.interface()->isServiceRegistered(QStringLiteral("org.gnome.Mutter.IdleMonitor"));
    }
    QDBusConnection::disconnectFromBus(otherName);
    // The idle watch fires: the idle time is read again, and the user-active watch still waits.
    rig.monitor.idleMs = 65000;
    rig.monitor.fire(rig.idleWatch());
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.calls[QStringLiteral("GetIdletime")] == 2; }));
    // The count above shows only that the monitor was asked. The deadline goes once the answer has
    // been handled, so the idle time is not compared before this.
    ASSERT_TRUE(test::waitUntil([&] { return rig.scheduler.pendingCount() == 0; }));
    EXPECT_DOUBLE_EQ(*rig.watch.idleSeconds(), 65);
    EXPECT_EQ(rig.monitor.calls[QStringLiteral("AddUserActiveWatch")], 1);

    // Someone comes back: the user-active watch fires, input now.
    const uint active = rig.activeWatch();
    rig.monitor.fire(active);
    // The clock has not moved since the watch fired, so comparing with exactly 0.0 works.
    ASSERT_TRUE(test::waitUntil([&] { return rig.watch.idleSeconds() == 0.0; }));
    rig.clock.advance(1);
    EXPECT_DOUBLE_EQ(*rig.watch.idleSeconds(), 1);
    // Half a second after the last input the spell ends: a new user-active watch, and the idle time
    // from the end of the spell.
    rig.monitor.idleMs = 500;
    rig.monitor.fire(rig.idleWatch());
    ASSERT_TRUE(test::waitUntil([&] { return rig.activeWatch() != 0; }));
    ASSERT_TRUE(test::waitUntil([&] { return rig.scheduler.pendingCount() == 0; }));
    // A user-active watch fires once and is then gone, so a different number shows that a new one
    // was added for the next return.
    EXPECT_NE(rig.activeWatch(), active);
    // The clock alone would still give 1 second; 0.5 shows that the 500 ms just read from the
    // monitor replaced it.
    EXPECT_DOUBLE_EQ(*rig.watch.idleSeconds(), 0.5);

    // Stopped: both watches removed, no idle time, no deadline left.
    const uint idle = rig.idleWatch();
    const uint second = rig.activeWatch();
    rig.watch.setWatching(false);
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.watches.empty(); }));
    // The first user-active watch is not in the list, as it ended by firing; only the two still
    // held are removed, the idle one first.
    EXPECT_EQ(rig.monitor.removed, (std::vector<uint>{idle, second}));
    EXPECT_EQ(rig.watch.idleSeconds(), std::nullopt);
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
}

TEST(MutterLockInputWatch, WatchesAnsweredAfterTheStopAreRemoved)
{
    test::FaceUnlockLog log;
    Rig rig;
    ASSERT_TRUE(rig.monitor.claim());
    rig.monitor.silent = true;
    rig.watch.setWatching(true);
    // Three calls are waiting: the two watch additions and the idle time reading. Only the
    // additions leave something to take back, so two removals are expected below.
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.held.size() == 3; }));
    rig.watch.setWatching(false);
    rig.monitor.answerHeld();
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.removed.size() == 2; }));
    EXPECT_TRUE(rig.monitor.watches.empty());
    // Stopping is not a failure, so the late answers must not be logged as one.
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(MutterLockInputWatch, AMonitorThatFailsLeavesNoReturnInputWithOneLine)
{
    enum class Fault { neverAnswers, absent, leaves };
    struct Case {
        const char* name;
        Fault fault;
        const char* line;
    };
    const Case cases[] = {
        {"never answers", Fault::neverAnswers,
         "No return input: the desktop's idle monitor did not answer in time"},
        {"not on the bus", Fault::absent,
         "No return input: the desktop's idle monitor answered with an error"},
        {"leaves the bus", Fault::leaves, "No return input: the desktop's idle monitor left the bus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::FaceUnlockLog log;
        Rig rig;
        if (c.fault != Fault::absent) {
            ASSERT_TRUE(rig.monitor.claim());
        }
        switch (c.fault) {
        case Fault::neverAnswers: {
            // A read at the lock gets no idle time after the deadline, and no line.
            rig.monitor.silent = true;
            std::vector<std::optional<double>> read;
            rig.watch.readIdle([&](std::optional<double> seconds) { read.push_back(seconds); });
            ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.held.size() == 1; }));
            // Moving the manual clock to the deadline makes the call time out without any real
            // waiting.
            rig.scheduler.advance(MutterLockInputWatch::kCallDeadline);
            EXPECT_EQ(read, (std::vector<std::optional<double>>{std::nullopt}));
            EXPECT_TRUE(log.lines().isEmpty());
            // Drops the unanswered reading, so that the count below starts from zero and
            // answerHeld() later answers only the three calls made by watching.
            rig.monitor.held.clear();
            rig.watch.setWatching(true);
            ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.held.size() == 3; }));
            // All three calls run out together, yet the log check after the switch allows one
            // line, not one for each call.
            rig.scheduler.advance(MutterLockInputWatch::kCallDeadline);
            break;
        }
        case Fault::absent:
            // Nobody owns the name, so the bus itself replies with an error and no deadline has to
            // pass.
            rig.watch.setWatching(true);
            ASSERT_TRUE(test::waitUntil([&] { return !log.lines().isEmpty(); }));
            break;
        case Fault::leaves:
            // Both watches must be held first, so that the line logged comes from the monitor
            // leaving and not from a call that failed.
            ASSERT_TRUE(rig.started());
            rig.monitor.release();
            ASSERT_TRUE(test::waitUntil([&] { return !log.lines().isEmpty(); }));
            break;
        }
        EXPECT_EQ(log.lines(), QStringList{QString::fromLatin1(c.line)});
        EXPECT_EQ(rig.watch.idleSeconds(), std::nullopt);
        EXPECT_EQ(rig.scheduler.pendingCount(), 0);
        if (c.fault == Fault::neverAnswers) {
            // Watches the monitor adds after the deadline are removed as their answers come.
            rig.monitor.answerHeld();
            ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.removed.size() == 2; }));
            EXPECT_TRUE(rig.monitor.watches.empty());
            EXPECT_EQ(rig.watch.idleSeconds(), std::nullopt);
            // The next watch asks again, and now hears.
            rig.watch.setWatching(false);
            EXPECT_TRUE(rig.started());
        }
        // Checked again because the late answers and the new start must not have added a line.
        EXPECT_EQ(log.lines().size(), 1);
    }
}
