/*
 * Plays out the volume and brightness heads-up logic in simulated time, from its separate rules up
 * to the whole monitor. The first tests feed times and levels straight into the motion detector
 * and the power switch gate, and point the sysfs reader at a temporary directory. The fixture then
 * joins a monitor to fakes and a scheduler that runs on a manual clock. A test changes a fake,
 * lets it emit its signal, advances the scheduler so that deferred reads and timers run, and
 * checks the monitor's state. Whatever the monitor should find at launch has to be set before
 * start().
 */
#include "activities/MediaKeyMonitor.h"
#include "activities/BrightnessMotion.h"
#include "activities/PowerSourceBrightnessGate.h"
#include "music/FakeAudioSystem.h"
#include "platform/BacklightSource.h"
#include "platform/Clock.h"
#include "platform/linux/SysfsBacklightSource.h"
#include "settings/SettingsManager.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace lumrik;

namespace {

using Direction = PowerSourceBrightnessGate::Direction;
using Switch = PowerSourceBrightnessGate::Switch;

// Changing value and calling notice() are separate steps, so a test can move the level without any
// signal. That is how a change the notices missed is played out.
class FakeBacklight final : public BacklightSource {
public:
    std::optional<QString> preferredDevice() const override { return device; }
    std::optional<double> level(const QString&) const override
    {
        // level() is const in the interface, so the counter is mutable. It lets a test tell one
        // read from two when several notices arrive together.
        ++reads;
        return value;
    }
    bool watch(const std::optional<QString>& watched) override
    {
        // Keeps the last device asked for. Stopping passes nullopt, so a test can tell from this
        // field whether the monitor still watches.
        watching = watched;
        return notices;
    }
    void notice() { Q_EMIT changed(); }

    std::optional<QString> device = QStringLiteral("intel_backlight");
    std::optional<double> value = 0.5;
    std::optional<QString> watching;
    bool notices = true;
    mutable int reads = 0;
};

class FakePower final : public PowerSource {
public:
    std::optional<PowerSourceState> current() const override { return state; }
    void reread() override {}
    void set(bool onAC)
    {
        // The state is stored before the signal goes out, so a slot that calls current() already
        // gets the new source. Apart from the two onAC fields the values equal the initial state,
        // and set(true) gives exactly that state again.
        state = PowerSourceState{true, onAC, onAC, false, 50, false, false};
        Q_EMIT changed();
    }
    std::optional<PowerSourceState> state = PowerSourceState{true, true, true, false, 50, false, false};

protected:
    void setFollowing(bool) override {}
};

// Returns void because a fatal gtest assertion can only be used in a void function. A failed open
// ends this helper but not the calling test. The file is flushed and closed when it goes out of
// scope, so the text is on disk before a reader opens it.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(BrightnessMotion, KeyPressMovesAndDriftDoesNot)
{
    struct Case {
        const char* name;
        std::vector<std::pair<double, double>> reads;
        bool moving;
    };
    const Case cases[] = {
        {"one key step against a baseline", {{0, 0.5}, {2, 0.5625}}, true},
        {"a slow drift in small steps",
         {{0, 0.5}, {0.6, 0.51}, {1.2, 0.52}, {1.8, 0.53}, {2.4, 0.54}},
         false},
        {"a baseline older than 4 s is dropped", {{0, 0.5}, {4.5, 0.56}}, false},
        {"steps within half a second add up", {{0, 0.5}, {0.1, 0.52}, {0.2, 0.54}}, true},
        {"exactly 0.04 counts", {{0, 0.5}, {0.2, 0.54}}, true},
    };
    for (const Case& c : cases) {
        BrightnessMotion motion;
        bool moving = false;
        // Only the answer to the last reading is kept; the earlier ones build the baseline. The
        // slow drift and the closing case both end 0.04 above their start, so the spacing of the
        // readings alone decides: 0.6 s apart they do not add up, 0.1 s apart they do.
        for (const auto& [at, level] : c.reads)
            moving = motion.record(at, level);
        EXPECT_EQ(moving, c.moving) << c.name;
    }
}

TEST(PowerSourceBrightnessGate, AbsorbsTheSystemsMovesAfterASwitch)
{
    // Unplugged with the notice first: dimming steps within 1.5 s, then 0.5 s apart, all within 4 s.
    PowerSourceBrightnessGate gate;
    // The result says whether a heads-up raised before the switch must be taken back. Nothing was
    // noted as shown here, so it is false, yet the gate now expects dimming.
    EXPECT_FALSE(gate.powerSourceSwitched(Switch::Unplugged, 10));
    // Each absorbed move restarts the 0.5 s window: 11.2 is 1.2 s after the switch, 11.6 and 12.0
    // each follow by 0.4 s, and 12.6 comes 0.6 s after the last one and falls out, although it is
    // still within 4 s of the switch.
    EXPECT_TRUE(gate.absorbs(Direction::Down, 11.2));
    EXPECT_TRUE(gate.absorbs(Direction::Down, 11.6));
    EXPECT_TRUE(gate.absorbs(Direction::Down, 12.0));
    EXPECT_FALSE(gate.absorbs(Direction::Down, 12.6)) << "more than 0.5 s after the last system move";
    EXPECT_EQ(gate.expected, std::nullopt) << "and the gate is empty again";

    PowerSourceBrightnessGate user;
    user.powerSourceSwitched(Switch::Unplugged, 10);
    EXPECT_FALSE(user.absorbs(Direction::Up, 11)) << "the other way is the user's";
    EXPECT_FALSE(user.absorbs(Direction::Down, 11.6)) << "the first system move must come within 1.5 s";

    PowerSourceBrightnessGate late;
    late.powerSourceSwitched(Switch::PluggedIn, 10);
    EXPECT_TRUE(late.absorbs(Direction::Up, 11));
    EXPECT_TRUE(late.absorbs(Direction::Up, 11.4));
    EXPECT_TRUE(late.absorbs(Direction::Up, 11.8));
    // Moved by hand so that 14.1 lies just 0.2 s after the last system move. The 0.5 s rule would
    // accept that, which leaves the 4 s limit, counted from the switch at 10, as the reason for
    // the refusal.
    late.lastSystemMoveAt = 13.9;
    EXPECT_FALSE(late.absorbs(Direction::Up, 14.1)) << "nothing after 4 s";

    // The dimming seen before the notice: the heads-up it raised is taken back.
    PowerSourceBrightnessGate early;
    early.noteShown(Direction::Down, 10);
    // A heads-up 0.8 s before the notice is taken back; one that is 1 s old, as below, stays.
    EXPECT_TRUE(early.powerSourceSwitched(Switch::Unplugged, 10.8));
    EXPECT_EQ(early.lastShown, std::nullopt);
    PowerSourceBrightnessGate tooEarly;
    tooEarly.noteShown(Direction::Down, 10);
    EXPECT_FALSE(tooEarly.powerSourceSwitched(Switch::Unplugged, 11));
    EXPECT_FALSE(tooEarly.powerSourceSwitched(Switch::None, 11));
}

TEST(SysfsBacklightSource, ChoosesByTypeAndReadsTheLevel)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Lays out one device directory as the kernel does, with one value per file and a closing
    // newline, so the reader has to cope with the newline when it compares the type or parses a
    // number.
    const auto device = [&](const QString& name, const QByteArray& type, const QByteArray& actual,
                            const QByteArray& max) {
        QDir(root.path()).mkpath(name);
        writeFile(root.filePath(name + QStringLiteral("/type")), type + '\n');
        writeFile(root.filePath(name + QStringLiteral("/actual_brightness")), actual + '\n');
        writeFile(root.filePath(name + QStringLiteral("/max_brightness")), max + '\n');
    };
    device(QStringLiteral("acpi_video0"), "firmware", "0", "0");
    device(QStringLiteral("intel_backlight"), "raw", "480", "960");
    device(QStringLiteral("dell_backlight"), "platform", "7", "garbage");
    SysfsBacklightSource source(root.path());
    // The firmware type wins over platform and raw. The choice does not depend on a readable
    // level: this device is preferred although its maximum of 0 yields none.
    EXPECT_EQ(source.preferredDevice(), QStringLiteral("acpi_video0"));
    EXPECT_EQ(source.level(QStringLiteral("acpi_video0")), std::nullopt) << "max 0";
    EXPECT_EQ(source.level(QStringLiteral("dell_backlight")), std::nullopt) << "max not a number";
    EXPECT_EQ(source.level(QStringLiteral("intel_backlight")), 0.5);
    EXPECT_EQ(source.level(QStringLiteral("../intel_backlight")), std::nullopt);
    // A pipe in place of an attribute is never waited on.
    QDir(root.path()).mkpath(QStringLiteral("pipe"));
    // Opening a pipe for reading normally blocks until a writer appears, so a reader that did so
    // would hang this test instead of failing it. The valid maximum written next leaves the pipe
    // as the one reason for having no level.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.filePath(QStringLiteral("pipe/actual_brightness"))).constData(),
                       0600),
              0);
    writeFile(root.filePath(QStringLiteral("pipe/max_brightness")), "10\n");
    EXPECT_EQ(source.level(QStringLiteral("pipe")), std::nullopt);
}

class MediaKeyMonitorTest : public ::testing::Test {
protected:
    MediaKeyMonitorTest() : settings(*defaults) {}
    // Builds the monitor late, so a test can first switch the setting off or remove the backlight.
    // The monitor receives addresses of the fixture's members, not objects of its own.
    void start()
    {
        monitor = std::make_unique<MediaKeyMonitor>(MediaKeyMonitor::Environment{
            &audio, &backlight, &power, &settings, &clock, &scheduler, [this] { return suspended(); }});
    }
    void setVolume(double level, const QString& sink = QStringLiteral("sink"))
    {
        audio.change(AudioOutput{sink, level, false, true, true});
    }

    // The order of these members matters: settings needs defaults and scheduler needs clock when
    // they are built. The monitor comes last and is therefore destroyed first, while everything it
    // points to still exists.
    test::TempDefaults defaults;
    SettingsManager settings;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::FakeAudioSystem audio;
    FakeBacklight backlight;
    FakePower power;
    test::ObservedValue<bool> suspended;
    std::unique_ptr<MediaKeyMonitor> monitor;
};

TEST_F(MediaKeyMonitorTest, VolumeStepsShowTheHeadsUpUntil2Point5SecondsAfterTheLast)
{
    start();
    ASSERT_TRUE(monitor->isEnabled());
    EXPECT_TRUE(audio.following);
    EXPECT_FALSE(monitor->showVolumeNotification()) << "the level found at start raises nothing";
    setVolume(0.51);
    EXPECT_FALSE(monitor->showVolumeNotification()) << "exactly 0.01 is not a change";
    // The ignored step does not become the new reference. The next level, 0.5101, is only 0.0001
    // above 0.51 but 0.0101 above the 0.5 kept here, so it counts as a change.
    EXPECT_EQ(monitor->volume(), 0.5);
    setVolume(0.5101);
    EXPECT_TRUE(monitor->showVolumeNotification());
    // The second step at 2 s restarts the 2.5 s: the heads-up is still up at 4.4 s, long after the
    // first step's time ran out, and gone at 4.6 s.
    scheduler.advance(2);
    setVolume(0.6);
    scheduler.advance(2.4);
    EXPECT_TRUE(monitor->showVolumeNotification());
    scheduler.advance(0.2);
    EXPECT_FALSE(monitor->showVolumeNotification());

    // A mute alone, and another default output, raise nothing.
    audio.change(AudioOutput{QStringLiteral("sink"), 0.6, true, true, true});
    // A fall from 0.6 to 0.1 would be a clear change on the same output. With another sink name
    // the level is taken over silently.
    setVolume(0.1, QStringLiteral("headphones"));
    EXPECT_FALSE(monitor->showVolumeNotification());
    EXPECT_EQ(monitor->volume(), 0.1);
}

TEST_F(MediaKeyMonitorTest, TheSettingStartsAndStopsEverything)
{
    settings.mediaKeyHUDEnabled.set(false);
    start();
    EXPECT_FALSE(monitor->isEnabled());
    EXPECT_FALSE(audio.following);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    settings.mediaKeyHUDEnabled.set(true);
    setVolume(0.8);
    // At this point the timer that ends the heads-up is running, so the count of 0 further down
    // also shows that stopping cancels it.
    ASSERT_TRUE(monitor->showVolumeNotification());
    settings.mediaKeyHUDEnabled.set(false);
    EXPECT_FALSE(monitor->showVolumeNotification()) << "stopping lowers it at once";
    EXPECT_FALSE(audio.following);
    EXPECT_EQ(backlight.watching, std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(MediaKeyMonitorTest, BrightnessKeyPressWithTrustedNotices)
{
    start();
    EXPECT_TRUE(monitor->brightnessAvailable());
    EXPECT_TRUE(monitor->notificationsTrusted());
    EXPECT_EQ(backlight.watching, QStringLiteral("intel_backlight"));
    EXPECT_EQ(monitor->brightnessPollInterval(), std::nullopt) << "trusted notices: no poll at rest";
    EXPECT_EQ(scheduler.pendingCount(), 0);

    // Three seconds keep the gap below the 4 s after which the motion detector drops its baseline,
    // so the step of 0.0625 can count as a key press.
    scheduler.advance(3);
    backlight.value = 0.5625;
    backlight.notice();
    backlight.notice(); // a burst costs one read
    const int before = backlight.reads;
    // A notice does not read at once but schedules a read, and this short advance lets it run.
    scheduler.advance(0.03);
    EXPECT_EQ(backlight.reads, before + 1);
    EXPECT_TRUE(monitor->showBrightnessNotification());
    EXPECT_EQ(monitor->brightness(), 0.5625);
    EXPECT_EQ(monitor->brightnessPollInterval(), 0.1) << "fast while the user moves it";
    scheduler.advance(1.6);
    EXPECT_EQ(monitor->brightnessPollInterval(), std::nullopt) << "and nothing once it rests";
    scheduler.advance(1);
    EXPECT_FALSE(monitor->showBrightnessNotification());

    // A slow drift updates the level without a heads-up.
    for (double level : {0.575, 0.5875, 0.6}) {
        scheduler.advance(1);
        backlight.value = level;
        backlight.notice();
        scheduler.advance(0.03);
    }
    EXPECT_EQ(monitor->brightness(), 0.6);
    EXPECT_FALSE(monitor->showBrightnessNotification());
}

TEST_F(MediaKeyMonitorTest, TrustIsLostWhenPollsFindChangesAndRegainedByANotice)
{
    start();
    // A change the notice said nothing of: the fast poll after a change finds it with stale notices.
    scheduler.advance(10);
    backlight.value = 0.6;
    backlight.notice();
    scheduler.advance(0.03);
    ASSERT_EQ(monitor->brightnessPollInterval(), 0.1);
    scheduler.advance(5); // the notices go quiet
    // The fast poll has ended by now, so nothing reads this value by itself. The direct call
    // stands in for a poll that meets a change 5 s after the last notice, and that costs the
    // notices their trust.
    backlight.value = 0.7;
    monitor->readBrightness(false);
    EXPECT_FALSE(monitor->notificationsTrusted());
    // Lets the fast phase that the change started run out, so the interval seen next is the
    // resting one.
    scheduler.advance(2);
    EXPECT_EQ(monitor->brightnessPollInterval(), 3.0) << "untrusted: a slow poll, not 0.2 s";
    backlight.notice();
    EXPECT_TRUE(monitor->notificationsTrusted());
}

TEST_F(MediaKeyMonitorTest, UnpluggingDimmingIsTheSystemsAndSuspensionStopsPolling)
{
    start();
    scheduler.advance(10);
    power.set(false);
    scheduler.advance(0.5);
    // A drop of 0.06 is large enough to raise a heads-up. It is read about 0.53 s after the
    // switch, inside the gate's 1.5 s, so it is absorbed while the level itself is still updated.
    backlight.value = 0.44;
    backlight.notice();
    scheduler.advance(0.03);
    EXPECT_FALSE(monitor->showBrightnessNotification()) << "the system dims after unplugging";
    EXPECT_EQ(monitor->brightness(), 0.44);
    scheduler.advance(2);
    backlight.value = 0.6;
    backlight.notice();
    scheduler.advance(0.03);
    EXPECT_TRUE(monitor->showBrightnessNotification()) << "the user brightens afterwards";

    // Asleep: notices are ignored and no timer runs; back, the level is taken silently.
    suspended.set(true);
    EXPECT_EQ(monitor->brightnessPollInterval(), std::nullopt);
    backlight.value = 0.2;
    backlight.notice();
    scheduler.advance(5);
    EXPECT_EQ(monitor->brightness(), 0.6);
    // Waking reads the level at once: the new value is there without advancing the scheduler.
    suspended.set(false);
    EXPECT_EQ(monitor->brightness(), 0.2);
}

TEST_F(MediaKeyMonitorTest, NoBacklightMeansNoHeadsUpAndNoPoll)
{
    backlight.device.reset();
    start();
    EXPECT_FALSE(monitor->brightnessAvailable());
    EXPECT_EQ(monitor->brightnessPollInterval(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}
