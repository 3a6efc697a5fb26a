/*
 * Checks which screens count as covered by a full-screen window of the front application. The rule
 * itself is a static function of screens, front application and own process id, and is tested from
 * a table. The other tests build a monitor on a fake window watch and a manual scheduler. They
 * check when it reads the front application again and that observers hear only of real changes.
 */
#include "notch/FullScreenMonitor.h"
#include "platform/Clock.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Counts how often the monitor asks for the front application, which is how the tests see a
// refresh. The counter is mutable because that call is const.
class FakeWatch final : public WindowWatch {
public:
    std::optional<FrontApplication> front;
    mutable int reads = 0;
    std::optional<FrontApplication> frontApplication() const override
    {
        ++reads;
        return front;
    }
    void notify() { Q_EMIT changed(); }
};

// The screens lie side by side but differ in height, so a window 3200 wide and 1080 high covers
// both.
const QList<FullScreenMonitor::Screen> kScreens{{QStringLiteral("left"), QRect(0, 0, 1920, 1080)},
                                                {QStringLiteral("right"), QRect(1920, 0, 1280, 800)}};

FrontApplication app(qint64 pid, QList<FrontWindow> windows)
{
    return FrontApplication{pid, std::move(windows)};
}

} // namespace

TEST(FullScreenMonitor, TheRuleCoversFullScreenStateAndCoveringWindows)
{
    struct Case {
        const char* name;
        std::optional<FrontApplication> front;
        QSet<QString> expected;
    };
    // A window counts if it is flagged full-screen or covers a screen to within half a point at
    // each edge. The one from 0.5 to 1919.5 passes, while the one starting at x 1 misses a whole
    // point on the left and does not. The small flagged window counts for the right screen, where
    // it lies.
    const Case cases[] = {
        {"nothing in front", std::nullopt, {}},
        {"full-screen window on the right",
         app(9, {{QRectF(2000, 100, 300, 200), true}}),
         {QStringLiteral("right")}},
        {"covering to within half a point",
         app(9, {{QRectF(0.5, 0.5, 1919, 1079), false}}),
         {QStringLiteral("left")}},
        {"a point short", app(9, {{QRectF(1, 0, 1919, 1080), false}}), {}},
        {"a big window on both",
         app(9, {{QRectF(0, 0, 3200, 1080), false}}),
         {QStringLiteral("left"), QStringLiteral("right")}},
        {"our own windows never count", app(42, {{QRectF(0, 0, 1920, 1080), true}}), {}},
    };
    // 42 stands for our own process, so the last row finds nothing although its window is flagged
    // and covers the left screen.
    for (const Case& c : cases)
        EXPECT_EQ(FullScreenMonitor::fullScreens(kScreens, c.front, 42), c.expected) << c.name;
}

TEST(FullScreenMonitor, FollowsTheSettingAtEachRefreshAndNeverReassignsAnEqualSet)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    FakeWatch watch;
    watch.front = app(9, {{QRectF(0, 0, 1920, 1080), true}});
    ManualClock clock;
    ManualScheduler scheduler(clock);
    settings.hideInFullScreen.set(false);
    FullScreenMonitor monitor(
        watch, [] { return kScreens; }, settings, scheduler, 42, displays);
    EXPECT_TRUE(monitor.fullScreenScreenIDs().isEmpty());

    // The observer runs once when it is created, which brings the count to 0. From then on it
    // counts real changes.
    int changes = -1;
    Observer observer([&] {
        (void)monitor.fullScreenScreenIDs();
        ++changes;
    });
    monitor.refresh();
    EXPECT_EQ(changes, 0) << "an empty set is not assigned again";
    settings.hideInFullScreen.set(true);
    EXPECT_EQ(changes, 0) << "the setting is not followed by itself";
    monitor.refresh();
    EXPECT_EQ(monitor.fullScreenScreenIDs(), QSet<QString>{QStringLiteral("left")});
    // Finds the same set again and must not assign it, so the count stays at 1.
    monitor.refresh();
    EXPECT_EQ(changes, 1);
}

TEST(FullScreenMonitor, ABurstRefreshesAtEachNoticeAndOnceAfterTheLast)
{
    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    FakeWatch watch;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FullScreenMonitor monitor(
        watch, [] { return kScreens; }, settings, scheduler, 42, displays);
    // Drops any reads made while the monitor was constructed.
    watch.reads = 0;
    watch.notify();
    scheduler.advance(0.3);
    watch.notify();
    EXPECT_EQ(watch.reads, 2);
    // The second notice at 0.3 s starts the delay of 0.6 s anew, so the follow-up is due at 0.9 s.
    // At 0.89 s nothing has run, though the first notice's own follow-up would have been due at
    // 0.6 s.
    scheduler.advance(0.59);
    EXPECT_EQ(watch.reads, 2);
    scheduler.advance(0.01);
    EXPECT_EQ(watch.reads, 3);
    // The follow-up happens once and does not repeat.
    scheduler.advance(5);
    EXPECT_EQ(watch.reads, 3);
    // A display change refreshes at once, just like a window notice.
    Q_EMIT displays.changed();
    EXPECT_EQ(watch.reads, 4);
}
