/*
 * Drives BluetoothAccessoryMonitor through a fake bus and manual time, and checks what it shows. A
 * connect, disconnect or proximity message goes in; the result comes out as an activity while the
 * notch is closed, or as a banner for connects and disconnects while it is open. Rig wires these
 * parts together, and switches or devices that should hold from the beginning have to be set
 * before Rig::start. The last two tests leave the monitor out and check how long an activity stays
 * and which level it reports.
 */
#include "activities/BluetoothAccessoryMonitor.h"
#include "activities/AccessoryActivityCenter.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"

#include "FakeBluetoothBus.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

const QString kBuds = QStringLiteral("AA:BB:CC:DD:EE:01");
const QString kHeadset = QStringLiteral("AA:BB:CC:DD:EE:02");

class SilentSounds final : public NotchNotificationSoundPlayer {
public:
    void play(NotchNotificationSoundChoice) override {}
};

// Keeps the texts in order, so a test can read the latest with last().
class RecordingAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString& text) override { spoken.append(text); }
    QStringList spoken;
};

BluetoothDevice buds(bool connected = false)
{
    BluetoothDevice d;
    d.address = kBuds;
    d.name = QStringLiteral("Ana's AirPods Pro");
    d.modalias = QStringLiteral("bluetooth:v004Cp2014d0100");
    // The low bits are the same 0x418 as major 4, minor 6; the bits above them are service flags
    // that don't affect the kind.
    d.deviceClass = 0x240418; // audio, headphones
    d.paired = true;
    d.connected = connected;
    return d;
}

// Passing no battery stands for a headset whose level isn't known yet at the moment it connects.
BluetoothDevice headset(bool connected = false, std::optional<int> battery = 80)
{
    BluetoothDevice d;
    d.address = kHeadset;
    d.name = QStringLiteral("Studio Headset");
    d.modalias = QStringLiteral("bluetooth:v0075p0100d0001");
    d.deviceClass = 0x240404; // audio, wearable headset
    d.paired = true;
    d.connected = connected;
    d.battery = battery;
    return d;
}

// An AirPods Pro (0x2014) proximity message: buds 80 % and 70 %, case 50 %, lid open or closed.
ProximityPairingMessage caseMessage(bool lidOpen, int lidCount = 1)
{
    ProximityPairingMessage m;
    // The same number as the product in the modalias of buds(), which ties the message to the
    // paired device.
    m.model = 0x2014;
    m.left = 80;
    m.right = 70;
    m.caseLevel = 50;
    // With both buds in the case, the activity reports the case level of 50 rather than the lower
    // bud's 70.
    m.bothInCase = true;
    m.isLidOpen = lidOpen;
    m.lidCount = lidCount;
    return m;
}

// The monitor is declared last so that it goes first on destruction, while the bus, the centres
// and the conditions it uses still exist. The lambdas capture this, so a Rig has to stay where it
// was built.
struct Rig {
    Rig()
    {
        services.emplace(
            BluetoothAccessoryMonitor::Services{bus, *defaults, clock, scheduler, activities, banners, {}});
        // The conditions are filled in before the monitor is created, so it has them from the
        // start.
        services->conditions.notchBusy = [this] { return notchOpen; };
        services->conditions.presentationBlocked = [this] { return locked; };
        // Suspension is an observed value: setting it makes the monitor react at once, as
        // ScanningConditions relies on. The two plain flags above are just read when something is
        // about to be shown.
        services->conditions.isSuspended = [this] { return suspended(); };
        monitor = std::make_unique<BluetoothAccessoryMonitor>(*services);
    }
    void start()
    {
        monitor->start();
        // Runs what start() left due immediately, without moving time, so tests begin with a
        // monitor that is already watching.
        scheduler.runDue();
    }
    void connect(const BluetoothDevice& d)
    {
        // The device is first put on the bus as disconnected, whatever the caller passed, so that
        // setConnected is a real change.
        bus.put(d).connected = false;
        bus.setConnected(d.address, true);
    }
    void set(const BluetoothAccessorySetting& setting, bool on)
    {
        // Writes straight to the stored setting, which works before start and also while the
        // monitor is running.
        defaults->set(QString::fromLatin1(setting.key), on);
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::FakeBluetoothBus bus;
    test::TempDefaults defaults;
    SilentSounds sounds;
    RecordingAnnouncer announcer;
    AccessoryActivityCenter activities{scheduler, clock, &announcer};
    NotchNotificationCenter banners{scheduler, sounds, [] { return NotchNotificationSoundChoice::Glass; },
                                    announcer};
    bool notchOpen = false;
    bool locked = false;
    test::ObservedValue<bool> suspended;
    std::optional<BluetoothAccessoryMonitor::Services> services;
    std::unique_ptr<BluetoothAccessoryMonitor> monitor;
};

} // namespace

TEST(BluetoothAccessoryMonitor, ConnectAfterWatchingShowsBatteryButNotTheOnesAlreadyConnected)
{
    Rig rig;
    rig.bus.put(headset(true));
    rig.start();
    EXPECT_TRUE(rig.monitor->isWatching());
    // The headset connected when watching began: its first connect notice is swallowed.
    rig.bus.setConnected(kHeadset, true);
    EXPECT_FALSE(rig.activities.current());

    rig.bus.setConnected(kHeadset, false);
    // 20 s is well past the 5 s in which a connect after a disconnect is refused.
    rig.clock.advance(20);
    rig.bus.setConnected(kHeadset, true);
    ASSERT_TRUE(rig.activities.current());
    EXPECT_EQ(rig.activities.current()->event, BluetoothAccessoryEvent::Connected);
    EXPECT_EQ(rig.activities.current()->battery.single, 80);
    EXPECT_EQ(rig.activities.current()->accessory.kind, BluetoothAccessoryKind::Headphones);
    EXPECT_EQ(rig.announcer.spoken.last(), QStringLiteral("Studio Headset, Connected. Battery 80%."));
    // A connect stays for 3 s and is gone exactly at the end.
    rig.scheduler.advance(3);
    EXPECT_FALSE(rig.activities.current());
}

TEST(BluetoothAccessoryMonitor, ReconnectRules)
{
    Rig rig;
    rig.start();
    // Timeline from here in seconds: shown at 0, disconnected at 10, refused at 14, disconnected
    // again at 14, shown at 20, disconnected at 23 and refused at 28.
    rig.connect(headset());
    ASSERT_TRUE(rig.activities.current());
    rig.scheduler.advance(10);
    // 4 s after a disconnect: nothing; 6 s after (and shown 10 s before or more): shown.
    rig.bus.setConnected(kHeadset, false);
    rig.scheduler.advance(4);
    rig.bus.setConnected(kHeadset, true);
    EXPECT_FALSE(rig.activities.current());
    rig.bus.setConnected(kHeadset, false);
    rig.scheduler.advance(6);
    rig.bus.setConnected(kHeadset, true);
    EXPECT_TRUE(rig.activities.current());
    rig.scheduler.advance(3);

    // 8 s after the last showing with much the same level: nothing; a notable change: shown.
    rig.bus.setConnected(kHeadset, false);
    // 5 s satisfies the wait after a disconnect, so what refuses the next connect is the 10 s
    // between showings: just 8 s have passed, and 80 to 75 isn't notable.
    rig.scheduler.advance(5);
    rig.bus.put(headset(false, 75));
    rig.bus.setConnected(kHeadset, true);
    EXPECT_FALSE(rig.activities.current());
}

TEST(BluetoothAccessoryMonitor, DisconnectAnnouncements)
{
    Rig rig;
    // The switch has to be turned on here. ReconnectRules leaves it alone and shows nothing 4 s
    // after a disconnect.
    rig.set(BluetoothAccessorySetting::disconnectBanners, true);
    rig.start();
    rig.connect(headset());
    rig.scheduler.advance(20);
    rig.bus.setConnected(kHeadset, false);
    // A disconnect is held for 3 s in case the device returns: nothing at 2.9 s, shown at 3.0 s,
    // and gone 1.2 s later.
    rig.scheduler.advance(2.9);
    EXPECT_FALSE(rig.activities.current());
    rig.scheduler.advance(0.1);
    ASSERT_TRUE(rig.activities.current());
    EXPECT_EQ(rig.activities.current()->event, BluetoothAccessoryEvent::Disconnected);
    rig.scheduler.advance(1.2);
    EXPECT_FALSE(rig.activities.current());

    // A reconnect within 3 s cancels the announcement, and the connect itself is too soon.
    rig.scheduler.advance(20);
    rig.bus.setConnected(kHeadset, true);
    rig.scheduler.advance(20);
    rig.bus.setConnected(kHeadset, false);
    rig.scheduler.advance(1);
    rig.bus.setConnected(kHeadset, true);
    rig.scheduler.advance(5);
    EXPECT_FALSE(rig.activities.current());

    // Bluetooth switched off: no announcement.
    rig.scheduler.advance(20);
    rig.bus.powered = false;
    rig.bus.setConnected(kHeadset, false);
    rig.scheduler.advance(5);
    EXPECT_FALSE(rig.activities.current());
}

TEST(BluetoothAccessoryMonitor, SleepAndWakeAreQuiet)
{
    Rig rig;
    rig.start();
    rig.monitor->handleSleep();
    rig.connect(headset());
    EXPECT_FALSE(rig.activities.current());
    // Waking starts a quiet time of its own. The headset connected during sleep without being
    // shown, so it is disconnected here to make a new connect possible.
    rig.monitor->handleWake();
    rig.bus.setConnected(kHeadset, false);
    // 5.5 s is beyond the 5 s wait after a disconnect, so the refusal can come only from the quiet
    // time after waking.
    rig.scheduler.advance(5.5);
    rig.bus.setConnected(kHeadset, true);
    EXPECT_FALSE(rig.activities.current());
    // A refused connect must not leave battery reads scheduled either.
    EXPECT_EQ(rig.monitor->pendingFollowUps(), 0);
    rig.bus.setConnected(kHeadset, false);
    // By the next connect 11.5 s have passed since waking and 6 s since the disconnect, so both
    // waits are over.
    rig.scheduler.advance(6);
    rig.bus.setConnected(kHeadset, true);
    EXPECT_TRUE(rig.activities.current());
}

TEST(BluetoothAccessoryMonitor, OpenNotchGetsBanners)
{
    Rig rig;
    rig.set(BluetoothAccessorySetting::disconnectBanners, true);
    rig.start();
    rig.notchOpen = true;
    rig.connect(headset());
    EXPECT_FALSE(rig.activities.current());
    const auto& banner = rig.banners.queue().current;
    ASSERT_TRUE(banner);
    // The key holds the address, so banners of two devices stay apart.
    EXPECT_EQ(banner->key(), QStringLiteral("bluetooth:") + kHeadset);
    EXPECT_EQ(banner->title, QStringLiteral("Studio Headset"));
    EXPECT_EQ(banner->subtitle, QStringLiteral("Connected"));
    ASSERT_EQ(banner->gauges.size(), 1u);
    EXPECT_EQ(banner->gauges.front().level, 80);
    EXPECT_EQ(banner->duration, std::chrono::milliseconds(4000));
    EXPECT_EQ(banner->sound, NotchNotification::Sound::Default);

    // Lets the 4 s connect banner run out, so the next one found in the queue is the disconnect.
    rig.scheduler.advance(20);
    rig.bus.setConnected(kHeadset, false);
    // The 3 s hold on disconnects applies to banners too. The banner then comes without levels and
    // without a sound.
    rig.scheduler.advance(3);
    ASSERT_TRUE(rig.banners.queue().current);
    EXPECT_EQ(rig.banners.queue().current->subtitle, QStringLiteral("Disconnected"));
    EXPECT_TRUE(rig.banners.queue().current->gauges.empty());
    EXPECT_EQ(rig.banners.queue().current->sound, NotchNotification::Sound::None);
}

TEST(BluetoothAccessoryMonitor, BatteryFollowUpReadsTheServiceOnce)
{
    Rig rig;
    rig.start();
    // The connect is shown at once without a level; follow-up attempts then look for one.
    rig.connect(headset(false, std::nullopt));
    ASSERT_TRUE(rig.activities.current());
    EXPECT_FALSE(rig.activities.current()->battery.hasLevel());
    rig.scheduler.advance(0.7);
    // The first attempt asks the service itself. Later attempts use what the device on the bus
    // reports, so the count stays at one.
    EXPECT_EQ(rig.bus.batteryReads.size(), 1u);
    // The level arrives late: the next attempt shows it and keeps it on show 2 s.
    rig.bus.put(headset(true, 55));
    rig.scheduler.advance(1.5);
    EXPECT_EQ(rig.activities.current()->battery.single, 55);
    EXPECT_EQ(rig.bus.batteryReads.size(), 1u);
    // 2.2 s have passed, so the normal 3 s end leaves 0.8 s, and a 2 s stay counted from the
    // update can only make that longer.
    EXPECT_GE(*rig.activities.timeLeft(), 0.7);
    rig.scheduler.advance(10);
    EXPECT_EQ(rig.monitor->pendingFollowUps(), 0);
}

TEST(BluetoothAccessoryMonitor, CaseOpeningNearby)
{
    Rig rig;
    rig.bus.put(buds());
    rig.start();
    // Paired earbuds with the case-open switch on: the scan cycles.
    EXPECT_TRUE(rig.monitor->isScanning());
    EXPECT_TRUE(rig.bus.discovering);

    rig.monitor->handleProximity(caseMessage(true), -70); // too far
    EXPECT_FALSE(rig.activities.current());
    // A message with the lid closed comes first, so that the next one is a real opening: closed to
    // open, with the lid count going from 1 to 2.
    rig.monitor->handleProximity(caseMessage(false), -50);
    rig.clock.advance(5);
    rig.monitor->handleProximity(caseMessage(true, 2), -50);
    ASSERT_TRUE(rig.activities.current());
    EXPECT_EQ(rig.activities.current()->event, BluetoothAccessoryEvent::CaseOpened);
    EXPECT_EQ(rig.activities.current()->battery.caseLevel, 50);
    EXPECT_EQ(rig.activities.current()->level(), 50);

    // A connect right after the case opened does not replace it.
    const QUuid shown = rig.activities.current()->id;
    // The case opening already shows the levels of these buds. Comparing ids proves it is the same
    // activity and not a new one with equal content.
    rig.bus.setConnected(kBuds, true);
    EXPECT_EQ(rig.activities.current()->id, shown);

    // With the notch open a case opening shows nothing.
    rig.scheduler.advance(30);
    rig.notchOpen = true;
    // Closes the case again, since a lid that is already open would give no new opening to
    // suppress.
    rig.monitor->handleProximity(caseMessage(false, 2), -50);
    rig.clock.advance(5);
    rig.monitor->handleProximity(caseMessage(true, 3), -50);
    EXPECT_FALSE(rig.activities.current());

    // Nothing heard nearby is kept beyond 30 s.
    EXPECT_EQ(rig.monitor->recentAdvertCount(), 1);
    rig.scheduler.advance(31);
    EXPECT_EQ(rig.monitor->recentAdvertCount(), 0);
}

TEST(BluetoothAccessoryMonitor, ScanningConditions)
{
    Rig rig;
    rig.bus.put(buds());
    rig.start();
    EXPECT_TRUE(rig.monitor->isScanning());
    // Suspension, sleep and the switch each stop the scan on their own. The scan is brought back
    // after the suspension, so the sleep check starts from a running one.
    rig.suspended.set(true);
    EXPECT_FALSE(rig.monitor->isScanning());
    EXPECT_FALSE(rig.bus.discovering);
    rig.suspended.set(false);
    EXPECT_TRUE(rig.monitor->isScanning());
    rig.monitor->handleSleep();
    EXPECT_FALSE(rig.monitor->isScanning());
    // Waking first removes sleep as a reason, which leaves the switch as the cause of the stop
    // that follows.
    rig.monitor->handleWake();
    rig.set(BluetoothAccessorySetting::caseOpenBattery, false);
    EXPECT_FALSE(rig.monitor->isScanning());
    EXPECT_FALSE(rig.bus.discovering);
}

TEST(BluetoothAccessoryMonitor, EverythingOffCostsNothing)
{
    Rig rig;
    rig.set(BluetoothAccessorySetting::connectBanners, false);
    rig.set(BluetoothAccessorySetting::caseOpenBattery, false);
    // Paired buds would normally start the scan; with the case switch off they must not even start
    // the bus service.
    rig.bus.put(buds());
    rig.start();
    EXPECT_EQ(rig.bus.starts, 0);
    EXPECT_FALSE(rig.bus.discovering);
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
    rig.connect(headset());
    EXPECT_FALSE(rig.activities.current());

    // Turning the connect switch on starts watching; off again stops the service.
    rig.set(BluetoothAccessorySetting::connectBanners, true);
    // Here started is the present state of the service, while starts above counts how often it was
    // started.
    EXPECT_TRUE(rig.bus.started);
    rig.set(BluetoothAccessorySetting::connectBanners, false);
    EXPECT_FALSE(rig.bus.started);
}

TEST(AccessoryActivityCenter, EndTimesAndLateLevels)
{
    ManualClock clock;
    ManualScheduler scheduler{clock};
    RecordingAnnouncer announcer;
    AccessoryActivityCenter center{scheduler, clock, &announcer};
    const BluetoothAccessory pods{kBuds, QStringLiteral("Pods"), BluetoothAccessoryKind::AirPodsPro, 0x2014};
    BluetoothAccessoryBattery levels;
    levels.left = 80;
    levels.right = 75;
    levels.caseLevel = 40;
    // The right bud is also the lower one, 75 against 80, so its flag decides that "Charging." is
    // spoken. A disconnect leaves out levels and charging altogether.
    levels.rightCharging = true;

    // Two shows 1 s apart: the second ends 3 s after itself.
    center.show({QUuid::createUuid(), pods, BluetoothAccessoryEvent::Connected, levels, true});
    EXPECT_EQ(announcer.spoken.last(),
              QStringLiteral("Pods, Connected. Left 80%. Right 75%. Case 40%. Charging."));
    scheduler.advance(1);
    // A disconnect stays for 1.2 s: present after 1.1 s, gone after another 0.1 s. That is 2.2 s
    // after the first show, before that one's own 3 s would have ended.
    center.show({QUuid::createUuid(), pods, BluetoothAccessoryEvent::Disconnected, levels, true});
    EXPECT_EQ(announcer.spoken.last(), QStringLiteral("Pods, Disconnected."));
    scheduler.advance(1.1);
    EXPECT_TRUE(center.current());
    scheduler.advance(0.1);
    EXPECT_FALSE(center.current());

    // A late first level 2.5 s in stays 2 s; one 0.5 s in leaves the end at 3 s.
    center.show({QUuid::createUuid(), pods, BluetoothAccessoryEvent::Connected, {}, true});
    scheduler.advance(2.5);
    // The end is the later of the old end and 2 s from now: at 2.5 s it moves from 3 to 4.5.
    center.updateBattery(levels, kBuds);
    EXPECT_NEAR(*center.timeLeft(), 2.0, 1e-9);
    // Levels for another address are ignored, so the end stays where it is and the activity is
    // gone 2 s later.
    center.updateBattery(levels, QStringLiteral("other"));
    scheduler.advance(2);
    EXPECT_FALSE(center.current());
    center.show({QUuid::createUuid(), pods, BluetoothAccessoryEvent::Connected, {}, true});
    scheduler.advance(0.5);
    // At 0.5 s, 2 s more would end at 2.5, before the normal end at 3, so the end isn't moved and
    // 2.5 s remain.
    center.updateBattery(levels, kBuds);
    EXPECT_NEAR(*center.timeLeft(), 2.5, 1e-9);
}

TEST(AccessoryActivity, LevelAndCharging)
{
    struct Case {
        std::optional<int> left, right, caseLevel, single;
        bool budsInCase, leftCharging, rightCharging, caseCharging;
        std::optional<int> level;
        bool charging;
    };
    // The level and the charging flag come from the same part. In the second row the left bud is
    // charging but the right one is lower, so the result is 75 and not charging.
    const Case cases[] = {
        {80, 75, 40, {}, true, false, false, true, 40, true},   // buds in the case: the case
        {80, 75, {}, {}, false, true, false, false, 75, false}, // the lower bud's flag
        {70, 70, {}, {}, false, false, true, false, 70, true},  // equal: either bud
        {{}, 60, {}, {}, false, false, true, false, 60, true},
        {{}, {}, {}, 90, false, false, false, false, 90, false},
    };
    for (const auto& c : cases) {
        AccessoryActivity a;
        a.battery.left = c.left;
        a.battery.right = c.right;
        a.battery.caseLevel = c.caseLevel;
        a.battery.single = c.single;
        a.battery.budsInCase = c.budsInCase;
        a.battery.leftCharging = c.leftCharging;
        a.battery.rightCharging = c.rightCharging;
        a.battery.caseCharging = c.caseCharging;
        EXPECT_EQ(a.level(), c.level);
        EXPECT_EQ(a.isCharging(), c.charging);
        // The battery values are still set at this point; the event alone hides the level and the
        // charging state.
        a.event = BluetoothAccessoryEvent::Disconnected;
        EXPECT_EQ(a.level(), std::nullopt);
        EXPECT_FALSE(a.isCharging());
    }
}
