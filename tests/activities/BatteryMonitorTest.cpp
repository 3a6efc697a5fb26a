/*
 * Checks battery alerts at three levels: BatteryAlertTracker fed with readings and times, the
 * banners made from alerts, and BatteryMonitor wired to a power source. In the fixture tests a
 * reading goes in through FakePowerSource::set, which signals the change, and the outcome is read
 * from the monitor's getters and the posted list. Time there moves when a test advances the manual
 * scheduler, so delays such as 4.5 seconds or five minutes cost no waiting. The last test puts
 * DBusPowerSource on a private bus with a mocked UPower, where changes arrive later and have to be
 * waited for.
 */
#include "activities/BatteryMonitor.h"
#include "activities/BatteryAlertTracker.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/linux/DBusPowerSource.h"
#include "settings/SettingsManager.h"
#include "support/PrivateBus.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

using namespace lumrik;

namespace {

PowerSourceState battery(int level, bool onAC, bool charged = false)
{
    PowerSourceState state;
    state.hasBattery = true;
    state.isOnAC = onAC;
    // Level 100 on AC is neither charging nor charged unless the caller passes the flag.
    // battery(100, true) therefore tests fullness by level alone, and battery(96, true, true)
    // tests it by the flag alone.
    state.isCharging = onAC && !charged && level < 100;
    state.isCharged = charged;
    state.batteryLevel = level;
    return state;
}

// A power source whose reading the test sets.
class FakePowerSource final : public PowerSource {
public:
    // Empty until the first set(), so a monitor built on this source starts without a reading.
    std::optional<PowerSourceState> current() const override { return state; }
    void reread() override { ++rereads; }
    void set(std::optional<PowerSourceState> next)
    {
        // The state is stored before the signal goes out, so a slot that calls current() at once
        // sees the new reading and not the previous one.
        state = next;
        Q_EMIT changed();
    }
    std::optional<PowerSourceState> state;
    // reread() counts the request and neither changes the state nor emits, so a refresh shows up
    // in this number alone.
    int rereads = 0;
    bool following = false;

protected:
    // Keeps the last value the base class passed, which lets a test see whether the source is
    // being followed.
    void setFollowing(bool value) override { following = value; }
};

// One reading, the time in seconds at which it is evaluated, and the exact alerts it must raise.
// Steps of one list share a tracker, so each depends on those before it and they can't be
// reordered.
struct Step {
    const char* name;
    PowerSourceState state;
    double at;
    std::vector<BatteryAlert> alerts;
};

// The first flag is the unplug alert; UnplugAndThresholdInOneReading clears it to see what the low
// alert does on its own.
const BatteryAlertOptions kAll{true, true, true};

void runSteps(BatteryAlertTracker& tracker, const std::vector<Step>& steps,
              const BatteryAlertOptions& options)
{
    // EXPECT lets the remaining steps run after a mismatch. The tracker keeps its state between
    // steps, so the first failing name is the one to look at; later ones may just follow from it.
    for (const Step& step : steps)
        EXPECT_EQ(tracker.evaluate(step.state, step.at, options), step.alerts) << step.name;
}

} // namespace

// A threshold is reached at its own value, and the lowest one reached wins: 11 gives 20, while 10
// and 0 both give 10. An unknown level reaches none.
TEST(BatteryAlertTracker, CrossedThreshold)
{
    EXPECT_EQ(BatteryAlertTracker::crossedThreshold(21), std::nullopt);
    EXPECT_EQ(BatteryAlertTracker::crossedThreshold(20), 20);
    EXPECT_EQ(BatteryAlertTracker::crossedThreshold(11), 20);
    EXPECT_EQ(BatteryAlertTracker::crossedThreshold(10), 10);
    EXPECT_EQ(BatteryAlertTracker::crossedThreshold(0), 10);
    EXPECT_EQ(BatteryAlertTracker::crossedThreshold(std::nullopt), std::nullopt);
}

TEST(BatteryAlertTracker, LowThresholdsFireOnceAndReArmThreePointsAbove)
{
    BatteryAlertTracker tracker;
    // The first reading is a baseline and raises nothing. A threshold is armed again three points
    // above itself, so 22 is one short of 23 and the fall to 20 stays silent. 13 arms 10 again but
    // leaves 20 passed, which is why the later 20 is silent until 23 has been seen.
    runSteps(tracker,
             {{"first reading", battery(25, false), 0, {}},
              {"25 to 19", battery(19, false), 10, {{BatteryAlert::Low{19, 20}}}},
              {"22 keeps 20 passed", battery(22, false), 15, {}},
              {"20 again: nothing", battery(20, false), 18, {}},
              {"19 to 10", battery(10, false), 20, {{BatteryAlert::Low{10, 10}}}},
              {"13 re-arms 10 only", battery(13, false), 30, {}},
              {"falls to 10 again", battery(10, false), 40, {{BatteryAlert::Low{10, 10}}}},
              {"20 keeps 20 passed", battery(20, false), 50, {}},
              {"23 re-arms both", battery(23, false), 70, {}},
              {"20 after re-arming", battery(20, false), 80, {{BatteryAlert::Low{20, 20}}}}},
             kAll);
}

TEST(BatteryAlertTracker, StartingLowAnnouncesOnlyTheNextThreshold)
{
    BatteryAlertTracker tracker;
    // Starting at 15 marks the 20 threshold as already passed, so 14 is silent. 10 is a threshold
    // not yet passed and does raise an alert.
    runSteps(tracker,
             {{"starts at 15", battery(15, false), 0, {}},
              {"14", battery(14, false), 1, {}},
              {"10", battery(10, false), 2, {{BatteryAlert::Low{10, 10}}}}},
             kAll);
}

TEST(BatteryAlertTracker, UnpluggingTwiceWithinAMinuteIsAnnouncedOnce)
{
    BatteryAlertTracker tracker;
    // The unplug at 60 comes 50 s after the announced one at 10 and is held back. The one at 120
    // is 60 s after that silent unplug and 110 s after the announced one, so exactly a minute is
    // already long enough.
    runSteps(tracker,
             {{"on AC", battery(80, true), 0, {}},
              {"unplugged", battery(80, false), 10, {{BatteryAlert::Unplugged{80}}}},
              {"plugged", battery(80, true), 20, {}},
              {"unplugged 50 s later", battery(79, false), 60, {}},
              {"plugged", battery(79, true), 100, {}},
              {"unplugged 60 s after the last", battery(79, false), 120, {{BatteryAlert::Unplugged{79}}}}},
             kAll);
}

TEST(BatteryAlertTracker, FullOnceAndReArmedAt94)
{
    BatteryAlertTracker tracker;
    // Level 100 on AC counts as full without the charged flag, and the flag counts as full even at
    // 96. In between, 95 keeps the alert spent and 94 arms it again, so small dips near the top
    // don't repeat the banner.
    runSteps(tracker,
             {{"charging", battery(97, true), 0, {}},
              {"100 on AC", battery(100, true), 1, {{BatteryAlert::FullyCharged{}}}},
              {"still full", battery(100, true, true), 2, {}},
              {"95 keeps it announced", battery(95, true), 3, {}},
              {"100 again: nothing", battery(100, true), 4, {}},
              {"94 re-arms", battery(94, true), 5, {}},
              {"charged flag", battery(96, true, true), 6, {{BatteryAlert::FullyCharged{}}}}},
             kAll);
    // Connecting a full battery announces nothing.
    BatteryAlertTracker connected;
    // This needs a fresh tracker: the first one has just announced a full battery and would be
    // silent for that reason alone.
    runSteps(connected,
             {{"on battery", battery(100, false), 0, {}},
              {"plugged in full", battery(100, true), 1, {}},
              {"stays full", battery(100, true), 2, {}}},
             kAll);
}

TEST(BatteryAlertTracker, UnplugAndThresholdInOneReading)
{
    BatteryAlertTracker tracker;
    // When one reading both unplugs and crosses a threshold, the unplug alert takes the place of
    // the low one. The threshold is still recorded, so 19 raises nothing afterwards.
    runSteps(tracker,
             {{"on AC at 25", battery(25, true), 0, {}},
              {"unplugged at 20", battery(20, false), 1, {{BatteryAlert::Unplugged{20}}}},
              {"threshold counted as passed", battery(19, false), 2, {}}},
             kAll);
    // With the unplug alert off, the same change from 25 on AC to 20 on battery raises the low
    // alert, so the crossing isn't lost.
    BatteryAlertTracker quietUnplug;
    runSteps(quietUnplug,
             {{"on AC at 25", battery(25, true), 0, {}},
              {"unplugged at 20, alert off", battery(20, false), 1, {{BatteryAlert::Low{20, 20}}}}},
             {false, true, true});
}

TEST(BatteryAlertTracker, NoBatteryOrNoLevelRaisesNothingAndForgets)
{
    BatteryAlertTracker tracker;
    PowerSourceState desktop;
    EXPECT_TRUE(tracker.evaluate(desktop, 0, kAll).empty());
    // The reading without a battery doesn't serve as a baseline, so 50 starts afresh, and the fall
    // to 15 then raises a single alert.
    EXPECT_TRUE(tracker.evaluate(battery(50, false), 1, kAll).empty()); // a first reading
    EXPECT_TRUE(tracker.evaluate(battery(15, false), 2, kAll).size() == 1);
    PowerSourceState unknown = battery(0, false);
    // hasBattery stays true here, so what is tested is the missing level and not a missing
    // battery.
    unknown.batteryLevel.reset();
    EXPECT_TRUE(tracker.evaluate(unknown, 3, kAll).empty());
    // The 15% reading had passed a threshold; losing the level clears that memory.
    EXPECT_EQ(tracker.reachedLowThreshold, std::nullopt);
}

TEST(BatteryAlert, Banners)
{
    const NotchNotification unplugged = BatteryAlert{BatteryAlert::Unplugged{57}}.notification();
    EXPECT_EQ(unplugged.key(), QStringLiteral("battery:power"));
    EXPECT_EQ(unplugged.title, QStringLiteral("Charger disconnected"));
    EXPECT_EQ(unplugged.subtitle, QStringLiteral("On battery, 57%"));
    EXPECT_EQ(std::get<NotchNotification::SymbolIcon>(unplugged.icon).name,
              QStringLiteral("battery.50percent"));
    EXPECT_EQ(unplugged.duration, std::chrono::seconds(7));

    // Low holds the level first and the threshold second. The level goes into the subtitle, and
    // the step from the 20 alert to the 10 alert changes both title and priority.
    const NotchNotification veryLow = BatteryAlert{BatteryAlert::Low{9, 10}}.notification();
    EXPECT_EQ(veryLow.key(), QStringLiteral("battery:low"));
    EXPECT_EQ(veryLow.title, QStringLiteral("Battery very low"));
    EXPECT_EQ(veryLow.subtitle, QStringLiteral("9% left. Connect your charger soon"));
    EXPECT_EQ(veryLow.priority, NotchNotification::Priority::High);
    const NotchNotification low = BatteryAlert{BatteryAlert::Low{19, 20}}.notification();
    EXPECT_EQ(low.title, QStringLiteral("Battery low"));
    EXPECT_EQ(low.priority, NotchNotification::Priority::Normal);
    EXPECT_EQ(BatteryAlert{BatteryAlert::FullyCharged{}}.notification().title,
              QStringLiteral("Fully charged"));

    // The symbol is the nearest quarter, so the switches lie halfway between quarters: 12 rounds
    // down to 0 and 13 up to 25, 37 stays at 25 and 38 goes to 50.
    for (const auto& [level, symbol] : std::vector<std::pair<int, const char*>>{{12, "battery.0percent"},
                                                                                {13, "battery.25percent"},
                                                                                {37, "battery.25percent"},
                                                                                {38, "battery.50percent"},
                                                                                {63, "battery.75percent"},
                                                                                {88, "battery.100percent"}})
        EXPECT_EQ(BatteryAlert::levelSymbol(level), QString::fromLatin1(symbol)) << level;
}

// Members are built in declaration order and destroyed in reverse. The monitor holds pointers to
// the others and a callback that writes to posted, so it has to stay last.
class BatteryMonitorTest : public ::testing::Test {
protected:
    BatteryMonitorTest()
        : settings(*defaults),
          monitor(BatteryMonitor::Environment{
              &source, &settings, [this](const NotchNotification& notice) { posted.push_back(notice); },
              &clock, &scheduler})
    {}

    test::TempDefaults defaults;
    SettingsManager settings;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakePowerSource source;
    std::vector<NotchNotification> posted;
    BatteryMonitor monitor;
};

TEST_F(BatteryMonitorTest, ChargerShowsTheHeadsUpFor4Point5SecondsFromTheLastConnection)
{
    ASSERT_TRUE(monitor.isMonitoring()); // the heads-up is on by default
    EXPECT_TRUE(source.following);
    source.set(battery(60, true));
    EXPECT_FALSE(monitor.showChargingNotification()) << "the first reading raises nothing";
    // The heads-up answers a change from battery to AC. The reading above was the baseline, so the
    // charger has to come off once before connecting it counts.
    source.set(battery(60, false));
    source.set(battery(60, true));
    EXPECT_TRUE(monitor.showChargingNotification());
    EXPECT_TRUE(monitor.isCharging());
    EXPECT_EQ(monitor.batteryLevel(), 60);
    scheduler.advance(3);
    source.set(battery(60, false));
    EXPECT_FALSE(monitor.showChargingNotification()) << "unplugging hides it at once";
    // The first connection was 3 s ago. If its timer were still running it would fire 1.5 s from
    // here, and the check at 4.4 s would fail.
    source.set(battery(61, true));
    scheduler.advance(4.4);
    EXPECT_TRUE(monitor.showChargingNotification());
    // 4.4 + 0.2 = 4.6 s, just past the 4.5 s end.
    scheduler.advance(0.2);
    EXPECT_FALSE(monitor.showChargingNotification());
    EXPECT_TRUE(posted.empty()) << "alerts are off by default";
}

TEST_F(BatteryMonitorTest, AlertsArePostedAndEverythingStopsWhenAllIsOff)
{
    settings.batteryAlertUnpluggedEnabled.set(true);
    source.set(battery(70, true));
    source.set(battery(70, false));
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted.front().title, QStringLiteral("Charger disconnected"));

    // Brings the heads-up back, so that switching it off has something to hide and a dismiss timer
    // to cancel.
    source.set(battery(70, true));
    ASSERT_TRUE(monitor.showChargingNotification());
    settings.chargingHUDEnabled.set(false);
    EXPECT_FALSE(monitor.showChargingNotification()) << "turning the heads-up off hides it";
    EXPECT_TRUE(monitor.isMonitoring()) << "an alert is still wanted";
    // Monitoring goes on while either the heads-up or an alert is wanted; this was the last one,
    // so the source is released and the timers go.
    settings.batteryAlertUnpluggedEnabled.set(false);
    EXPECT_FALSE(monitor.isMonitoring());
    EXPECT_FALSE(source.following);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no refresh or dismiss timer";
}

TEST_F(BatteryMonitorTest, TheFallbackRefreshAsksTheSourceEveryFiveMinutes)
{
    EXPECT_TRUE(monitor.hasRefreshTimer());
    scheduler.advance(299);
    EXPECT_EQ(source.rereads, 0);
    // 299 + 1 = 300 s, the full five minutes. The timer is still there afterwards, ready for the
    // next round.
    scheduler.advance(1);
    EXPECT_EQ(source.rereads, 1);
    EXPECT_TRUE(monitor.hasRefreshTimer());
    // A reading that cannot be had changes nothing.
    source.set(battery(40, false));
    // An empty reading means unknown, not "no battery": the last level of 40 is kept. A reading
    // with hasBattery false is handled differently, see NoBatteryNeverShowsTheHeadsUp.
    source.set(std::nullopt);
    EXPECT_EQ(monitor.batteryLevel(), 40);
    EXPECT_TRUE(monitor.hasBattery());
}

TEST_F(BatteryMonitorTest, NoBatteryNeverShowsTheHeadsUp)
{
    PowerSourceState desktop;
    desktop.isOnAC = false;
    source.set(desktop);
    // The change from battery to AC would raise the heads-up on a laptop; here the missing battery
    // suppresses it. The level then reads 100.
    desktop.isOnAC = true;
    source.set(desktop);
    EXPECT_FALSE(monitor.showChargingNotification());
    EXPECT_FALSE(monitor.hasBattery());
    EXPECT_EQ(monitor.batteryLevel(), 100);
}

TEST(BatteryMonitorOverUPower, PluggingInAndOutOnTheUPowerMock)
{
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    // The mock loads its UPower template and starts on battery power, which gives the monitor an
    // unplugged baseline.
    ASSERT_TRUE(bus.startMock({QStringLiteral("-t"), QStringLiteral("upower"), QStringLiteral("-p"),
                               QStringLiteral("{\"OnBattery\": true}")},
                              QStringLiteral("org.freedesktop.UPower")));
    const auto call = [&](const QString& interface, const QString& method, const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.UPower"),
                                           QStringLiteral("/org/freedesktop/UPower"), interface, method);
        message.setArguments(arguments);
        // This call blocks until the mock replies, but the signals it causes reach the source
        // later through the event loop, hence the waitUntil calls below.
        return bus.connection().call(message);
    };
    const QString mock = QStringLiteral("org.freedesktop.DBus.Mock");
    // D-Bus arguments are typed: the level has to go as a double and the remaining time as a
    // 64-bit integer. The reply carries the object path of the new battery, which plug() needs.
    const QDBusMessage added = call(mock, QStringLiteral("AddDischargingBattery"),
                                    {QStringLiteral("BAT0"), QStringLiteral("Battery"), 50.0, qint64(3600)});
    ASSERT_EQ(added.type(), QDBusMessage::ReplyMessage) << added.errorMessage().toStdString();
    const QString battery = added.arguments().value(0).toString();
    // Power state lives in two places, OnBattery on the service and State on the battery (1
    // charging, 2 discharging). They are set by separate calls, so a reading taken in between can
    // see one without the other.
    const auto plug = [&](bool in) {
        // Properties.Set takes a variant as its value, so the bool is wrapped; sent bare it would
        // not match the method's signature.
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
             {QStringLiteral("org.freedesktop.UPower"), QStringLiteral("OnBattery"),
              QVariant::fromValue(QDBusVariant(!in))});
        call(mock, QStringLiteral("SetDeviceProperties"),
             {QVariant::fromValue(QDBusObjectPath(battery)),
              QVariantMap{{QStringLiteral("State"), QVariant::fromValue(uint(in ? 1 : 2))}}});
    };

    test::TempDefaults defaults;
    SettingsManager settings(*defaults);
    settings.batteryAlertUnpluggedEnabled.set(true);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    DBusPowerSource source(bus.connection());
    std::vector<NotchNotification> posted;
    BatteryMonitor monitor(BatteryMonitor::Environment{
        &source, &settings, [&](const NotchNotification& notice) { posted.push_back(notice); }, &clock,
        &scheduler});
    // The first reading has to arrive before the charger is plugged in. Otherwise the plugged
    // state would itself be the baseline and raise no heads-up.
    ASSERT_TRUE(test::waitUntil([&] { return monitor.hasBattery(); }));
    EXPECT_FALSE(monitor.isOnAC());

    plug(true);
    ASSERT_TRUE(test::waitUntil([&] { return monitor.showChargingNotification(); }));
    EXPECT_TRUE(monitor.isCharging());
    // Manual time, unlike the bus, needs no waiting: advancing by exactly the display time is
    // enough to end it.
    scheduler.advance(BatteryMonitor::kHeadsUpSeconds);
    EXPECT_FALSE(monitor.showChargingNotification());
    plug(true);
    plug(false);
    // Waits for the state and the notice together, since the bus delivers changes in its own time.
    ASSERT_TRUE(test::waitUntil([&] { return !monitor.isOnAC() && !posted.empty(); }));
    EXPECT_EQ(posted.back().title, QStringLiteral("Charger disconnected"));
    EXPECT_FALSE(monitor.showChargingNotification());

    // Everything off: the source is no longer followed and no timer is left.
    settings.batteryAlertUnpluggedEnabled.set(false);
    settings.chargingHUDEnabled.set(false);
    EXPECT_FALSE(source.isFollowed());
    EXPECT_EQ(scheduler.pendingCount(), 0);
}
