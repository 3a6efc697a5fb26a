/*
 * Runs a KeepAwakeController against fake sleep locks, a fake power source, a fake session and a
 * hand-moved clock, and checks when a session starts, ends and posts a banner. A begin asks the
 * fake lock holder, whose answer arrives through the Qt event loop, so tests wait for a start but
 * can check a stop straight away. Time stands still until a test moves it, either through the
 * clock alone or through the scheduler, which also runs the tasks that fall due. The fixture wires
 * these parts together and records what the controller sends out.
 */
#include "power/KeepAwakeController.h"

#include "notch/NotchNotification.h"
#include "platform/Clock.h"
#include "platform/KeepAwakeAssertion.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"
#include "platform/SessionEvents.h"
#include "platform/SystemClockChanges.h"
#include "settings/SettingsManager.h"

#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimeZone>

using namespace lumrik;

using lumrik::test::FakeSession;

namespace {

// Locks that are granted (or refused) at once, on the next turn of the event loop like the real ones.
class FakeAssertion final : public KeepAwakeAssertion {
public:
    // The queued call reads the lock state when it is delivered, not when it is asked for. An
    // acquire followed by a release before the event loop turns therefore answers false.
    void acquire(bool displayOn, std::function<void(bool)> done) override
    {
        ++acquires;
        // A system lock already held survives a later refusal, while the display lock follows the
        // newest request. A test that wants a refusal must therefore start with the lock released.
        system = system || grants;
        display = displayOn && grants;
        if (done)
            QMetaObject::invokeMethod(
                this, [this, done] { done(system); }, Qt::QueuedConnection);
    }
    // Takes effect at once, unlike acquire, and counts the call even when nothing was held.
    void release() override
    {
        system = false;
        display = false;
        ++releases;
    }
    bool holdsSystemLock() const override { return system; }
    bool holdsDisplayLock() const override { return display; }
    Refusal lastRefusal() const override { return refusal; }

    // Read at the moment of acquire, so set it before the begin it should affect. The refusal
    // below is reported as it stands, whether or not the lock was granted.
    bool grants = true;
    Refusal refusal = Refusal::unanswered;
    bool system = false;
    bool display = false;
    int acquires = 0;
    int releases = 0;
};

class FakePower final : public PowerSource {
public:
    std::optional<PowerSourceState> current() const override { return state; }
    void reread() override {}
    // Stores the reading before signalling, so a slot that asks for current() sees the new one.
    // Tests that assign state directly change the reading without a signal, as if nobody had been
    // told yet.
    void set(std::optional<PowerSourceState> next)
    {
        state = next;
        Q_EMIT changed();
    }
    std::optional<PowerSourceState> state;
    // Holds the last value passed to setFollowing, which shows whether the source is being watched
    // right now.
    bool following = false;

protected:
    void setFollowing(bool value) override { following = value; }
};

PowerSourceState battery(int level, bool onAC)
{
    PowerSourceState state;
    state.hasBattery = true;
    state.isOnAC = onAC;
    state.batteryLevel = level;
    return state;
}

// A local time on 1 March 2026 (no daylight-saving change near it in the usual zones).
QDateTime localAt(int hour, int minute, int second)
{
    // The result is in the machine's local zone. The fixture clock and session ends are in UTC,
    // hence the toUTC() at the places that use it.
    return QDateTime(QDate(2026, 3, 1), QTime(hour, minute, second));
}

// Member order matters here. The settings use the defaults and the scheduler uses the clock, so
// each comes after what it needs. The controller is last, so it is destroyed first, while the
// objects behind its raw pointers still exist.
struct Fixture {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    FakeAssertion assertion;
    FakePower power;
    FakeSession session;
    ManualClock clock{localAt(12, 0, 0).toUTC()};
    ManualScheduler scheduler{clock};
    std::vector<NotchNotification> banners;
    // Counts how often the controller asked for a clock-change observer, which exposes a second
    // one being made on restart.
    int clockWatchers = 0;
    // The latest keys handed over for registration, recorded even when the registration is
    // refused. An empty value means that none are wanted.
    std::optional<ShortcutSpec> registered;
    bool refusesShortcut = false;
    bool recording = false;
    int settingsOpened = 0;
    std::unique_ptr<KeepAwakeController> controller;

    Fixture()
    {
        KeepAwakeController::Environment environment;
        environment.settings = &settings;
        environment.assertion = &assertion;
        environment.power = &power;
        environment.clock = &clock;
        environment.scheduler = &scheduler;
        environment.post = [this](const NotchNotification& notice) { banners.push_back(notice); };
        environment.sessionEvents = &session;
        environment.clockChanges = [this] {
            ++clockWatchers;
            return std::make_unique<SystemClockChanges>();
        };
        environment.registerShortcut = [this](const std::optional<ShortcutSpec>& spec) {
            registered = spec;
            return !refusesShortcut;
        };
        environment.isRecordingShortcut = [this] { return recording; };
        environment.openExtrasSettings = [this] { ++settingsOpened; };
        controller = std::make_unique<KeepAwakeController>(std::move(environment));
        // Starts with the default settings. Tests change settings afterwards, so they also check
        // that the controller reacts to changes while running.
        controller->start();
    }

    // Begins and waits for the answer.
    bool begin(std::optional<KeepAwakeDuration> duration = std::nullopt)
    {
        // Turns the asynchronous answer into a return value. If no answer comes in time, the wait
        // records a failure and the result is false.
        std::optional<bool> answer;
        controller->begin(duration, [&](bool started) { answer = started; });
        EXPECT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
        return answer.value_or(false);
    }
    QString lastSubtitle() const { return banners.empty() ? QString() : banners.back().subtitle; }
};

} // namespace

// The match is exact and case-sensitive: "off" means no end time, while "OFF" and the empty string
// give no value.
TEST(KeepAwakeController, DurationsFromTheirStoredForms)
{
    EXPECT_EQ(enumFromRaw<KeepAwakeDuration>(QStringLiteral("15m")), KeepAwakeDuration::FifteenMinutes);
    EXPECT_EQ(enumFromRaw<KeepAwakeDuration>(QStringLiteral("until")), KeepAwakeDuration::UntilTime);
    EXPECT_EQ(enumFromRaw<KeepAwakeDuration>(QStringLiteral("off")), KeepAwakeDuration::Indefinitely);
    for (const char* other : {"30m", "", "OFF"})
        EXPECT_EQ(enumFromRaw<KeepAwakeDuration>(QString::fromLatin1(other)), std::nullopt) << other;
}

// The minute counts from local midnight, so 1080 is 18:00. A start exactly at that time, or 30
// seconds after it, ends the next day. Values outside the day are clamped: 1500 becomes 23:59, and
// -5 becomes 00:00, which at noon has already passed and so means tomorrow.
TEST(KeepAwakeController, UntilTimeEndsTodayOrTomorrow)
{
    const struct {
        QDateTime start;
        int minute;
        QDateTime end;
    } cases[] = {
        {localAt(17, 59, 30), 1080, localAt(18, 0, 0)},
        {localAt(18, 0, 30), 1080, localAt(18, 0, 0).addDays(1)},
        {localAt(18, 0, 0), 1080, localAt(18, 0, 0).addDays(1)},
        {localAt(12, 0, 0), 1500, localAt(23, 59, 0)},
        {localAt(12, 0, 0), -5, localAt(0, 0, 0).addDays(1)},
    };
    for (const auto& c : cases) {
        const auto end = keepAwakeUntilEnd(c.start, c.minute);
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(*end, c.end.toUTC()) << c.start.toString().toStdString() << " " << c.minute;
    }

    Fixture f;
    f.clock.setNow(localAt(17, 59, 30).toUTC());
    f.settings.keepAwakeUntilMinute.set(1080);
    ASSERT_TRUE(f.begin(KeepAwakeDuration::UntilTime));
    EXPECT_EQ(f.controller->session()->endsAt, localAt(18, 0, 0).toUTC());
    // Thirty seconds are left, and a part of a minute counts as a whole one.
    EXPECT_EQ(f.controller->session()->remainingMinutes(f.clock.now()), 1);
}

TEST(KeepAwakeController, RemainingMinutesRoundUp)
{
    const QDateTime start = localAt(12, 0, 0);
    const KeepAwakeSession hour{start, start.addSecs(3600), KeepAwakeDuration::OneHour};
    // 61 seconds left show as 2 minutes and 30 seconds as 1. Past the end the result stays at 0
    // instead of going negative, and a session without an end has no number at all.
    EXPECT_EQ(hour.remainingMinutes(start.addSecs(3600 - 61)), 2);
    EXPECT_EQ(hour.remainingMinutes(start.addSecs(3600 - 30)), 1);
    EXPECT_EQ(hour.remainingMinutes(start.addSecs(4000)), 0);
    EXPECT_EQ((KeepAwakeSession{start, std::nullopt}).remainingMinutes(start), std::nullopt);
    // The minute grid falls whole minutes before the end.
    const KeepAwakeSession odd{start, start.addSecs(90)};
    // With 90 seconds to run, the grid points before the end lie at +30 and -30 seconds, and the
    // anchor is the one before the start. The next tick is strictly later than the time given, so
    // asking at +30 yields +90, and asking at the end yields none.
    EXPECT_EQ(odd.minuteGridAnchor(), start.addSecs(-30));
    EXPECT_EQ(odd.nextMinuteTick(start), start.addSecs(30));
    EXPECT_EQ(odd.nextMinuteTick(start.addSecs(30)), start.addSecs(90));
    EXPECT_EQ(odd.nextMinuteTick(start.addSecs(90)), std::nullopt);
}

TEST(KeepAwakeController, BeginHoldsTheLocksAndEndsOnTime)
{
    Fixture f;
    ASSERT_TRUE(f.begin(KeepAwakeDuration::OneHour));
    ASSERT_TRUE(f.controller->isActive());
    EXPECT_TRUE(f.assertion.system);
    EXPECT_TRUE(f.assertion.display) << "keepAwakeDisplayOn is on by default";
    EXPECT_EQ(f.controller->session()->endsAt, f.clock.now().addSecs(3600));
    // The one waiting task is the expiry of this session.
    EXPECT_EQ(f.scheduler.pendingCount(), 1);
    EXPECT_EQ(f.clockWatchers, 1);

    // Display off while it runs: only the display lock goes.
    f.settings.keepAwakeDisplayOn.set(false);
    EXPECT_TRUE(f.assertion.system);
    EXPECT_FALSE(f.assertion.display);

    // Begin again: one new session, one expiry task, observers not doubled.
    f.clock.advance(600);
    ASSERT_TRUE(f.begin(KeepAwakeDuration::OneHour));
    EXPECT_EQ(f.controller->session()->startedAt, f.clock.now());
    EXPECT_EQ(f.scheduler.pendingCount(), 1);
    EXPECT_EQ(f.clockWatchers, 1);

    // The second hour began 600 seconds into the first. Had the old expiry task survived, it would
    // fire 3000 seconds into this advance and end the new session early.
    f.scheduler.advance(3599);
    EXPECT_TRUE(f.controller->isActive());
    f.scheduler.advance(1);
    EXPECT_FALSE(f.controller->isActive());
    EXPECT_FALSE(f.assertion.system);
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "idle: nothing waits";
    // One banner in total: neither the display change nor the restart posted anything.
    ASSERT_EQ(f.banners.size(), 1u);
    EXPECT_EQ(f.banners.back().title, QStringLiteral("Keep Awake ended"));
    EXPECT_EQ(f.banners.back().key(), KeepAwakeController::bannerKey());
    ASSERT_TRUE(f.banners.back().action.has_value());
    EXPECT_EQ(f.banners.back().action->title, QStringLiteral("1 More Hour"));

    // "1 More Hour" starts a fresh hour without changing the saved duration.
    f.settings.keepAwakeDuration.set(KeepAwakeDuration::FifteenMinutes);
    // The saved duration was just set to 15 minutes, so a button that used the setting would give
    // a different end. The wait is needed because this start also goes through the queued lock
    // answer.
    f.banners.back().action->perform();
    ASSERT_TRUE(test::waitUntil([&] { return f.controller->isActive(); }));
    EXPECT_EQ(f.controller->session()->duration, KeepAwakeDuration::OneHour);
    EXPECT_EQ(f.controller->session()->endsAt, f.clock.now().addSecs(3600));
    EXPECT_EQ(f.settings.keepAwakeDuration(), KeepAwakeDuration::FifteenMinutes);
}

TEST(KeepAwakeController, ExpiryPassedDuringSleepIsNoticedOnWake)
{
    Fixture f;
    ASSERT_TRUE(f.begin(KeepAwakeDuration::OneHour));
    // The computer slept past the end; its wall clock moved but no task ran.
    f.clock.advance(2 * 3600);
    // Passing the end time does not end the session by itself; something has to make the
    // controller look at the clock. Here that is the wake signal, an hour late.
    EXPECT_TRUE(f.controller->isActive());
    Q_EMIT f.session.wokeUp();
    EXPECT_FALSE(f.controller->isActive());
    ASSERT_EQ(f.banners.size(), 1u);
    EXPECT_EQ(f.banners.back().subtitle, QStringLiteral("Your computer can sleep again"));
}

TEST(KeepAwakeController, RefusalsLeaveItIdle)
{
    Fixture f;
    f.settings.keepAwakeStopOnLowBattery.set(true);
    f.settings.keepAwakeLowBatteryPercent.set(20);
    f.power.state = battery(19, false);
    EXPECT_FALSE(f.begin(KeepAwakeDuration::OneHour));
    EXPECT_FALSE(f.controller->isActive());
    // The battery is checked before any lock is requested, so a refusal for low charge never
    // reaches the assertion.
    EXPECT_EQ(f.assertion.acquires, 0);
    EXPECT_EQ(f.lastSubtitle(),
              QStringLiteral("The battery is below 20%. Plug in, or change this in Settings › Extras"));
    ASSERT_TRUE(std::holds_alternative<NotchNotification::Perform>(f.banners.back().onTap));
    std::get<NotchNotification::Perform>(f.banners.back().onTap).perform();
    EXPECT_EQ(f.settingsOpened, 1);

    f.power.state = battery(20, false);
    EXPECT_TRUE(f.begin()) << "exactly at the threshold starts";
    // The locks must be given up between starts, so that each begin is judged from idle.
    f.controller->stop(KeepAwakeStopReason::TurnedOff);
    f.power.state = battery(19, true);
    EXPECT_TRUE(f.begin()) << "on external power it starts";
    f.controller->stop(KeepAwakeStopReason::TurnedOff);
    f.settings.keepAwakeStopOnLowBattery.set(false);
    f.power.state = battery(5, false);
    EXPECT_TRUE(f.begin()) << "without the rule any level starts";
    f.controller->stop(KeepAwakeStopReason::TurnedOff);

    // A refusal says why: only one that may pass asks to try again.
    f.assertion.grants = false;
    const struct {
        KeepAwakeAssertion::Refusal refusal;
        QString subtitle;
    } refusals[] = {
        {KeepAwakeAssertion::Refusal::unanswered,
         QStringLiteral("Your computer did not allow it right now. Try again in a moment")},
        {KeepAwakeAssertion::Refusal::noService,
         QStringLiteral("No logind or session manager runs here to hold off sleep. Log in to a full desktop "
                        "session")},
        {KeepAwakeAssertion::Refusal::denied,
         QStringLiteral("The system refused to hold off sleep for your account. Ask your administrator")},
    };
    for (const auto& c : refusals) {
        // Emptied each round so that the subtitle checked belongs to this refusal. If no banner
        // came, lastSubtitle() is empty and the check fails.
        f.banners.clear();
        f.assertion.refusal = c.refusal;
        EXPECT_FALSE(f.begin());
        EXPECT_FALSE(f.controller->isActive());
        EXPECT_FALSE(f.assertion.system);
        EXPECT_EQ(f.lastSubtitle(), c.subtitle);
    }
}

TEST(KeepAwakeController, PowerRulesEndTheSession)
{
    Fixture f;
    f.settings.keepAwakeStopWhenUnplugged.set(true);
    f.power.state = battery(80, true);
    ASSERT_TRUE(f.begin(KeepAwakeDuration::Indefinitely));
    EXPECT_TRUE(f.controller->isWatchingPower());
    EXPECT_TRUE(f.power.following);
    // A level change on external power breaks no rule. The next reading has the same level, so the
    // move from plugged to unplugged is what ends the session.
    f.power.set(battery(79, true));
    EXPECT_TRUE(f.controller->isActive());
    f.power.set(battery(79, false));
    EXPECT_FALSE(f.controller->isActive());
    EXPECT_FALSE(f.power.following) << "the watch ends with the session";
    EXPECT_EQ(f.lastSubtitle(),
              QStringLiteral("The charger was unplugged, so your computer can sleep again"));

    // Started on battery: unplug rule has nothing to see.
    ASSERT_TRUE(f.begin());
    // Unplugged before and after, so there is no change from plugged to unplugged for the rule to
    // act on.
    f.power.set(battery(78, false));
    EXPECT_TRUE(f.controller->isActive());

    // Turning the low-battery rule on below its level ends the session at once.
    f.settings.keepAwakeLowBatteryPercent.set(30);
    f.power.state = battery(25, false);
    f.settings.keepAwakeStopOnLowBattery.set(true);
    EXPECT_FALSE(f.controller->isActive());
    EXPECT_EQ(f.lastSubtitle(), QStringLiteral("The battery is below 30%, so your computer can sleep again"));

    // Without a power reading nothing stops.
    f.power.state = std::nullopt;
    ASSERT_TRUE(f.begin());
    // Both rules are on here, yet a missing reading neither blocks the start nor ends the session.
    f.power.set(std::nullopt);
    EXPECT_TRUE(f.controller->isActive());
    // No rule left: the watch stops while the session goes on.
    f.settings.keepAwakeStopOnLowBattery.set(false);
    f.settings.keepAwakeStopWhenUnplugged.set(false);
    EXPECT_FALSE(f.controller->isWatchingPower());
    EXPECT_TRUE(f.controller->isActive());
}

TEST(KeepAwakeController, ShortcutTogglesWithBanners)
{
    Fixture f;
    EXPECT_EQ(f.registered, std::nullopt) << "off by default";
    f.settings.keepAwakeShortcutEnabled.set(true);
    EXPECT_EQ(f.registered, f.settings.keepAwakeShortcut());
    EXPECT_FALSE(f.controller->shortcutRegistrationFailed());

    f.settings.keepAwakeDuration.set(KeepAwakeDuration::Indefinitely);
    f.controller->handleShortcut();
    ASSERT_TRUE(test::waitUntil([&] { return f.controller->isActive(); }));
    // Waited for separately, so the test does not depend on the banner being posted in the same
    // step that makes the session active.
    ASSERT_TRUE(test::waitUntil([&] { return !f.banners.empty(); }));
    EXPECT_EQ(f.banners.back().title, QStringLiteral("Keeping your computer awake"));
    EXPECT_EQ(f.banners.back().subtitle, QStringLiteral("Until you turn it off"));
    EXPECT_EQ(f.banners.back().sound, NotchNotification::Sound::None);

    f.recording = true;
    f.controller->handleShortcut();
    EXPECT_TRUE(f.controller->isActive()) << "ignored while a recorder records";
    f.recording = false;
    f.controller->handleShortcut();
    EXPECT_FALSE(f.controller->isActive());
    EXPECT_EQ(f.banners.back().title, QStringLiteral("Keep Awake is off"));

    f.settings.keepAwakeShortcutEnabled.set(false);
    EXPECT_EQ(f.registered, std::nullopt);
    // The count is taken after the shortcut was turned off, so a banner caused by the stray press
    // would show.
    const auto seen = f.banners.size();
    f.controller->handleShortcut();
    // A wrongly started session would become active when its queued answer is delivered. Without
    // this turn of the event loop the check below would pass too early to notice it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.controller->isActive()) << "a stray press does nothing";
    EXPECT_EQ(f.banners.size(), seen);

    // Set before the shortcut is enabled, because enabling it is what triggers the registration.
    f.refusesShortcut = true;
    f.settings.keepAwakeShortcutEnabled.set(true);
    EXPECT_TRUE(f.controller->shortcutRegistrationFailed());
    f.refusesShortcut = false;
    // Assigns an equal value on purpose. The retry depends on the controller hearing of the
    // assignment even though the keys did not change.
    f.settings.keepAwakeShortcut.set(f.settings.keepAwakeShortcut());
    EXPECT_FALSE(f.controller->shortcutRegistrationFailed())
        << "the same keys assigned again are tried again";
}

TEST(KeepAwakeController, StopsQuietlyAndDropsALateGrant)
{
    Fixture f;
    // Stopping with no session running is allowed and posts nothing.
    f.controller->stop(KeepAwakeStopReason::TurnedOff);
    EXPECT_TRUE(f.banners.empty());

    ASSERT_TRUE(f.begin());
    f.controller->stop(KeepAwakeStopReason::AppTerminating);
    // This also shows that a plain begin posts no banner, unlike a start through the shortcut.
    EXPECT_TRUE(f.banners.empty()) << "turned off and terminating post nothing";
    EXPECT_FALSE(f.assertion.system);

    // A stop while the locks are being asked for: the answer starts nothing.
    std::optional<bool> answer;
    f.controller->begin(KeepAwakeDuration::OneHour, [&](bool started) { answer = started; });
    // Runs before the event loop turns, so the lock answer is still queued. The caller must get
    // its answer all the same, and it must be false.
    f.controller->stop(KeepAwakeStopReason::TurnedOff);
    ASSERT_TRUE(test::waitUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(f.controller->isActive());
}
