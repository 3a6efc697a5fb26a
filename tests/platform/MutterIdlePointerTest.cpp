// GNOME's word on the pointer, against an idle monitor of the test's own on a private bus: one idle watch
// while watched, and how long ago each spell of input ended.
#include "platform/linux/MutterIdlePointer.h"

#include "platform/Clock.h"
#include "support/CapturedLog.h"
#include "support/FakeIdleMonitor.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

struct Rig {
    test::PrivateBus bus;
    test::FakeIdleMonitor monitor{bus.address()};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    MutterIdlePointer pointerOn{bus.connection(), clock, scheduler};
    MutterIdlePointer* pointer = &pointerOn;
    uint idleWatch() const { return monitor.watchOf(MutterIdlePointer::kSpellEndMs); }
    bool watching()
    {
        return test::waitUntil([&] { return pointer->isWatching() && idleWatch() != 0; });
    }
    // Sends WatchFired for id from another program on the bus.
    void forge(uint id)
    {
        const QString name = QStringLiteral("impostor");
        {
            QDBusConnection other = QDBusConnection::connectToBus(bus.address(), name);
            QDBusMessage forged = QDBusMessage::createSignal(
                QString::fromLatin1(test::FakeIdleMonitor::kPath),
                QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("WatchFired"));
            forged << id;
            other.send(forged);
            // Its signal is with the bus before anything the monitor sends next.
            other.interface()->isServiceRegistered(QStringLiteral("org.gnome.Mutter.IdleMonitor"));
        }
        QDBusConnection::disconnectFromBus(name);
    }
};

} // namespace

TEST(MutterIdlePointer, HoldsOneIdleWatchWhileWatchedAndTellsWhenEachSpellEnded)
{
    Rig rig;
    ASSERT_TRUE(rig.bus.isReady());
    ASSERT_TRUE(rig.monitor.claim());
    QSignalSpy ended(rig.pointer, &CompositorPointer::inputEnded);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rig.monitor.calls.empty()) << "nothing is asked while nobody watches";

    rig.pointer->addWatcher();
    rig.pointer->addWatcher();
    ASSERT_TRUE(rig.watching());
    EXPECT_EQ(rig.monitor.calls[QStringLiteral("AddIdleWatch")], 1) << "two watchers share one watch";

    // A spell ends: its last input came the idle time ago (the answer took no time on the test's clock).
    rig.forge(rig.idleWatch());
    rig.monitor.idleMs = 260;
    rig.monitor.fire(rig.idleWatch());
    ASSERT_TRUE(test::waitUntil([&] { return ended.count() == 1; }));
    EXPECT_DOUBLE_EQ(ended.first().first().toDouble(), 0.26);
    EXPECT_EQ(rig.monitor.calls[QStringLiteral("GetIdletime")], 1) << "the forged signal is not heard";
    // Another program's watch firing is none of this one's.
    rig.monitor.fire(rig.idleWatch() + 100);
    rig.monitor.fire(rig.idleWatch());
    ASSERT_TRUE(test::waitUntil([&] { return ended.count() == 2; }));
    EXPECT_EQ(rig.monitor.calls[QStringLiteral("GetIdletime")], 2);

    // One watcher left keeps it; the last one gone removes it, and what still comes is not heard.
    const uint watch = rig.idleWatch();
    rig.pointer->removeWatcher();
    EXPECT_TRUE(rig.pointer->isWatching());
    rig.pointer->removeWatcher();
    EXPECT_FALSE(rig.pointer->isWatching());
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.watches.empty(); }));
    EXPECT_EQ(rig.monitor.removed, std::vector<uint>{watch});
    rig.monitor.fire(watch);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.monitor.calls[QStringLiteral("GetIdletime")], 2);
    EXPECT_EQ(ended.count(), 2);

    // A watch whose addition is answered after the notch closed is removed at once.
    rig.monitor.silent = true;
    rig.pointer->addWatcher();
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.held.size() == 1; }));
    rig.pointer->removeWatcher();
    rig.monitor.answerHeld();
    ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.removed.size() == 2; }));
    EXPECT_TRUE(rig.monitor.watches.empty());
    EXPECT_FALSE(rig.pointer->isWatching());
}

TEST(MutterIdlePointer, NoMonitorOrOneThatNeverAnswersIsToldOnceAndTriedAgainNextTime)
{
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "a monitor that never answers" : "no monitor");
        test::CapturedLog log("com.quorvanta.app.App");
        Rig rig;
        ASSERT_TRUE(rig.bus.isReady());
        if (present) {
            ASSERT_TRUE(rig.monitor.claim());
            rig.monitor.silent = true;
        }
        rig.pointer->addWatcher();
        if (present) {
            ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.held.size() == 1; }));
            rig.scheduler.advance(MutterIdlePointer::kCallDeadline);
        }
        ASSERT_TRUE(test::waitUntil([&] { return !log.shownLines().isEmpty(); }));
        EXPECT_FALSE(rig.pointer->isWatching());
        rig.pointer->removeWatcher();
        rig.pointer->addWatcher();
        if (present) {
            ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.held.size() == 2; }));
            rig.scheduler.advance(MutterIdlePointer::kCallDeadline);
        }
        rig.pointer->removeWatcher();
        QCoreApplication::processEvents();
        EXPECT_EQ(log.shownLines().size(), 1) << log.shownLines().join(u'\n').toStdString();
        if (present) {
            // The watches answered past their deadline are removed as the answers come; answering in time,
            // it holds its watch.
            rig.monitor.answerHeld();
            ASSERT_TRUE(test::waitUntil([&] { return rig.monitor.removed.size() == 2; }));
            EXPECT_TRUE(rig.monitor.watches.empty());
            rig.pointer->addWatcher();
            EXPECT_TRUE(rig.watching());
            rig.pointer->removeWatcher();
            EXPECT_TRUE(test::waitUntil([&] { return rig.monitor.watches.empty(); }));
        }
        EXPECT_EQ(rig.scheduler.pendingCount(), 0) << "no deadline left";
    }
}
