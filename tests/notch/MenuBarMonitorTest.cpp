#include "notch/MenuBarMonitor.h"
#include "common/AppNotifications.h"
#include "notch/NotchGeometryModel.h"
#include "platform/Clock.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace lumrik;

TEST(MenuBarScannerTest, ItemsAreClippedFilteredAndMadeLocal)
{
    const MenuBarScanner::Screen screen{QStringLiteral("s"), QRectF(1000, 0, 800, 600), 24};
    const QList<QRectF> rects{
        QRectF(1785.5, 2.2, 20, 20), // midpoint on the display, reaches past its edge: clipped
        QRectF(1500, 0, 30, 50),     // taller than the bar + 16: ignored
        QRectF(1300, -10, 30, 20),   // more than 8 above the top: ignored
        QRectF(1100, 0, 500, 20),    // wider than 400: ignored
        QRectF(1200.7, 0, 20.2, 24),
    };
    const auto items = MenuBarScanner::itemsInMenuBar(rects, screen);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], QRectF(200, 0, 21, 24));
    EXPECT_EQ(items[1], QRectF(785, 2, 15, 20));
}

TEST(MenuBarScannerTest, AScreenWithoutItemsBorrowsTheBusiestLayout)
{
    const MenuBarScanner::Screen left{QStringLiteral("a"), QRectF(0, 0, 1000, 600), 24};
    const MenuBarScanner::Screen right{QStringLiteral("b"), QRectF(1000, 0, 800, 600), 24};
    const QList<QRectF> rects{QRectF(900, 0, 20, 20), QRectF(150, 0, 40, 20), QRectF(10, 0, 30, 30)};
    const auto status = MenuBarScanner::itemsForScreen(rects, right, {left, right}, true);
    // Status items keep their distance from the right edge; those that would not fit are dropped.
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0], QRectF(700, 0, 20, 20));
    // Menu titles keep their distance from the left edge.
    const auto titles = MenuBarScanner::itemsForScreen(rects, right, {left, right}, false);
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], QRectF(10, 0, 30, 24));
}

TEST(MenuBarScannerTest, TheLinuxStandInSeesNothing)
{
    MenuBarScanner::Request request;
    request.screens = {{QStringLiteral("eDP-1"), QRectF(0, 0, 1000, 600), 24}};
    const auto result = MenuBarScanner::scan(request);
    ASSERT_TRUE(result.snapshots.contains(QStringLiteral("eDP-1")));
    const MenuBarSnapshot expected{QSizeF(1000, 600), 24, {}, {}};
    EXPECT_EQ(result.snapshots.value(QStringLiteral("eDP-1")), expected);
    EXPECT_FALSE(result.windowServerListsStatusItems);
}

namespace {

class MenuBarMonitorTest : public ::testing::Test {
protected:
    MenuBarMonitorTest()
        : monitor(MenuBarMonitor::Environment{
              clock, scheduler, center, [this] { return screens; }, [this] { return suspended; }, {}})
    {
        NotchScreen screen;
        screen.screenID = QStringLiteral("eDP-1");
        screen.frame = QRectF(0, 0, 1000, 600);
        screen.visibleFrame = QRectF(0, 30, 1000, 570);
        screen.isMain = true;
        screens = {screen};
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    QList<NotchScreen> screens;
    bool suspended = false;
    MenuBarMonitor monitor;
};

} // namespace

TEST_F(MenuBarMonitorTest, RegistrationScansAtOnceAndSnapshotsReachTheModel)
{
    NotchGeometryModel model(QStringLiteral("eDP-1"), NotchScreenMetrics{});
    int changes = 0;
    Observer observer([&] {
        model.menuBar();
        ++changes;
    });
    monitor.registerGeometry(&model);
    EXPECT_TRUE(monitor.isStarted());
    scheduler.runDue();
    EXPECT_EQ(monitor.scanCount(), 1);
    ASSERT_TRUE(model.menuBar());
    EXPECT_EQ(model.menuBar()->screenSize, QSizeF(1000, 600));
    EXPECT_EQ(model.menuBar()->menuBarHeight, 30);
    EXPECT_EQ(changes, 2);
    // The timer rescans every 8 seconds; an unchanged bar tells nobody.
    scheduler.advance(8);
    EXPECT_EQ(monitor.scanCount(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(monitor.needsAccessibility());
    // A display that went away leaves the model without a snapshot.
    screens.clear();
    center.post(AppNotifications::screenParametersChanged());
    scheduler.advance(0.3);
    EXPECT_FALSE(model.menuBar());
}

TEST_F(MenuBarMonitorTest, StartTwiceInstallsOneTimer)
{
    monitor.start();
    monitor.start();
    EXPECT_EQ(scheduler.pendingCount(), 1);
    EXPECT_EQ(center.observerCount(AppNotifications::systemActivityChanged()), 1);
}

TEST_F(MenuBarMonitorTest, RequestsMergeOrFollowUp)
{
    NotchGeometryModel model(QStringLiteral("eDP-1"), NotchScreenMetrics{});
    monitor.registerGeometry(&model);
    scheduler.runDue();
    const int before = monitor.scanCount();
    // A launch asks for a full scan 1.5 s ahead, then an activation for 0.15 s: the earlier target wins
    // and stays full.
    monitor.scheduleScan(true, 1.5);
    monitor.scheduleScan(false, 0.15);
    EXPECT_DOUBLE_EQ(*monitor.pendingDeadline(), clock.uptime() + 0.15);
    EXPECT_TRUE(monitor.pendingFullSweep());
    // 0.4 s after the deadline merges; 1 s after sets a follow-up.
    monitor.scheduleScan(false, 0.55);
    EXPECT_FALSE(monitor.followUpDeadline());
    monitor.scheduleScan(false, 1.15);
    EXPECT_TRUE(monitor.followUpDeadline());
    scheduler.advance(0.15);
    EXPECT_EQ(monitor.scanCount(), before + 1);
    // The follow-up is a full scan at the later request's time.
    EXPECT_FALSE(monitor.followUpDeadline());
    EXPECT_TRUE(monitor.pendingFullSweep());
    scheduler.advance(1.0);
    EXPECT_EQ(monitor.scanCount(), before + 2);
}

TEST_F(MenuBarMonitorTest, SuspendedSessionsAndReleasedModelsSkipScans)
{
    {
        NotchGeometryModel model(QStringLiteral("eDP-1"), NotchScreenMetrics{});
        monitor.registerGeometry(&model);
        suspended = true;
        scheduler.runDue();
        EXPECT_EQ(monitor.scanCount(), 0);
        suspended = false;
    }
    monitor.scheduleScan(false, 0);
    scheduler.runDue();
    EXPECT_EQ(monitor.scanCount(), 0);
    EXPECT_EQ(monitor.liveGeometryCount(), 0);
}
