/*
 * Drives a SystemActivity through fakes of the session and the audio, a clock moved by hand and a
 * NotchStateChanges, and checks when each reason for suspension comes and goes. A lock notice
 * counts only once the session agrees, so the order of setting `locked` and emitting the notice
 * decides what a test shows. Confirmations and the reconcile run when a test advances the
 * scheduler, which puts them at exact times. Each test builds its own Monitor, so no reasons or
 * counts carry over.
 */
#include "common/SystemActivity.h"
#include "common/NotchStateChanges.h"
#include "platform/Clock.h"
#include "platform/SessionEvents.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

using lumrik::test::FakeSession;

namespace {

// Its `set` emits even when the value is the same as before, so a repeated notice can be played.
class FakeAudio final : public AudioActivityMonitor {
public:
    bool running = true;
    bool isRunning() const override { return running; }
    void set(bool value)
    {
        // Stored before the signal goes out: a slot that asks isRunning() during the emission gets
        // the new value.
        running = value;
        Q_EMIT runningChanged(value);
    }
};

// The order of the members matters. They are built from top to bottom and destroyed in reverse, so
// what the activity is given exists before it and outlives it, and the observers, which read the
// activity and write the counters, come last.
struct Monitor {
    FakeSession session;
    FakeAudio audio;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotchStateChanges notchStates;
    SystemActivity activity{session, audio, scheduler, notchStates};
    // Told of every change; a plain observer of the same flag is told of none.
    int changes() const { return followed; }
    int followed = 0;
    // Starts at -1 because the observer's first run, which reads the flag, brings it to 0; from
    // then on it counts reruns alone.
    int plainReruns = -1;
    // The first function reads the flag to say what is followed, the second counts a change. Both
    // capture the Monitor and not `made`, so they stay valid once the observer is returned.
    Observer follower = [this] {
        Observer made;
        made.followChanges([this] { (void)activity.isSuspended(); }, [this] { ++followed; });
        return made;
    }();
    Observer plain{[this] {
        (void)activity.isSuspended();
        ++plainReruns;
    }};
};

} // namespace

// The session is locked from the start, but without a notice the activity stays clear and needs no
// timer.
TEST(SystemActivity, StartsClearWithoutReadingTheSession)
{
    Monitor m;
    m.session.locked = true;
    EXPECT_FALSE(m.activity.isSuspended());
    EXPECT_FALSE(m.activity.isScreenLocked());
    EXPECT_TRUE(m.activity.isAudioRunning());
    EXPECT_EQ(m.activity.lastChangeSource(), QStringLiteral("launch"));
    EXPECT_FALSE(m.activity.hasReconcileTimer());
}

// With `locked` set before the notice, the confirmation succeeds within the emission and no time
// has to pass. The second notice adds a reason that is already there, so the count stays at 1.
TEST(SystemActivity, ConfirmedLockAppliesAtOnceAndChangesOnce)
{
    Monitor m;
    m.session.locked = true;
    Q_EMIT m.session.screenIsLocked();
    EXPECT_TRUE(m.activity.isScreenLocked());
    EXPECT_TRUE(m.activity.isSuspended());
    EXPECT_TRUE(m.activity.hasReconcileTimer());
    Q_EMIT m.session.screenIsLocked();
    EXPECT_EQ(m.changes(), 1);
    EXPECT_EQ(m.activity.lastChangeSource(), QStringLiteral("login1.Session.Lock"));
}

// The notice comes at 0 s and the session locks at 0.3 s. At 0.49 s the lock is still not taken,
// so neither the flip nor the screensaver notice applied it; the check at 0.5 s does, under the
// name of the notice that asked for it.
TEST(SystemActivity, LateConfirmationIsAppliedAtTheNextCheckWithItsSource)
{
    Monitor m;
    Q_EMIT m.session.screenIsLocked();
    EXPECT_FALSE(m.activity.isScreenLocked());
    m.scheduler.advance(0.3);
    m.session.locked = true;
    Q_EMIT m.session.screensaverStopped(); // another notice changes the source meanwhile
    m.scheduler.advance(0.19);
    EXPECT_FALSE(m.activity.isScreenLocked());
    m.scheduler.advance(0.01); // the 0.5 s check
    EXPECT_TRUE(m.activity.isScreenLocked());
    EXPECT_EQ(m.activity.lastChangeSource(), QStringLiteral("login1.Session.Lock"));
}

// Nothing is logged at 1.9 s and the lock is given up by 2.1 s, so the line is written once the
// confirmation has run out, not at the first check that fails.
TEST(SystemActivity, UnconfirmedLockIsIgnoredAndLogged)
{
    test::CapturedLog log("com.quorvanta.app.App");
    Monitor m;
    Q_EMIT m.session.screenIsLocked();
    m.scheduler.advance(1.9);
    EXPECT_TRUE(log.lines().isEmpty());
    m.scheduler.advance(0.2);
    EXPECT_FALSE(m.activity.isScreenLocked());
    EXPECT_EQ(m.changes(), 0);
    // At the default level: a run without --verbose says why a lock was not taken.
    EXPECT_EQ(log.shownLines(),
              QStringList{QStringLiteral(
                  "Ignored login1.Session.Lock: the session does not say the screen is locked")});
}

TEST(SystemActivity, AnUnlockNoticeCancelsThePendingLockConfirmation)
{
    Monitor m;
    Q_EMIT m.session.screenIsLocked();
    m.scheduler.advance(0.5);
    Q_EMIT m.session.screenIsUnlocked(); // the session agrees: unlocked
    m.session.locked = true;             // a late flip must not be taken for the old lock notice
    // Three seconds lie beyond the 2.1 s by which an unconfirmed lock is given up, so a check
    // still waiting would have run and found the late flip.
    m.scheduler.advance(3);
    EXPECT_FALSE(m.activity.isScreenLocked());
    EXPECT_EQ(m.scheduler.pendingCount(), 0);
}

TEST(SystemActivity, SleepAndWakeWithReconcile)
{
    Monitor m;
    Q_EMIT m.session.aboutToSleep();
    EXPECT_TRUE(m.activity.isDisplayAsleep());
    EXPECT_TRUE(m.activity.isSuspended());
    EXPECT_EQ(m.changes(), 1);
    Q_EMIT m.session.screensSlept();
    Q_EMIT m.session.screensaverStarted();
    Q_EMIT m.session.sessionDeactivated();
    // From here the count covers the wake alone, whatever the notices above added.
    m.followed = 0;
    // On wake the session is back, the displays are on and no screensaver runs: everything clears.
    Q_EMIT m.session.wokeUp();
    EXPECT_FALSE(m.activity.isSuspended());
    EXPECT_FALSE(m.activity.isDisplayAsleep());
    EXPECT_FALSE(m.activity.isScreensaverRunning());
    EXPECT_FALSE(m.activity.hasReconcileTimer());
    EXPECT_EQ(m.changes(), 1) << "the displays stay asleep until the reconcile clears them";
}

// Three notices make one change: the first adds the reason, the second repeats it and the third
// takes away one that was never there.
TEST(SystemActivity, SessionInactiveAloneSuspendsOnly)
{
    Monitor m;
    m.session.onConsole = false;
    Q_EMIT m.session.sessionDeactivated();
    EXPECT_TRUE(m.activity.isSuspended());
    EXPECT_FALSE(m.activity.isScreenLocked());
    EXPECT_FALSE(m.activity.isDisplayAsleep());
    EXPECT_FALSE(m.activity.isScreensaverRunning());
    Q_EMIT m.session.sessionDeactivated();
    Q_EMIT m.session.screensWoke(); // removing an absent reason
    EXPECT_EQ(m.changes(), 1);
}

// The reconcile comes 30 s after the suspension began: nothing is found at 29 s, the lock at 30 s.
// The next one, at 60 s, finds both reasons gone, clears them together and ends the timer.
TEST(SystemActivity, ReconcileTimerRunsOnlyWhileSuspendedAndFindsAMissedLock)
{
    Monitor m;
    m.session.onConsole = false;
    Q_EMIT m.session.sessionDeactivated();
    m.session.locked = true; // locked without a notice
    m.scheduler.advance(29);
    EXPECT_FALSE(m.activity.isScreenLocked());
    m.scheduler.advance(1);
    EXPECT_TRUE(m.activity.isScreenLocked());
    EXPECT_EQ(m.activity.lastChangeSource(), QStringLiteral("reconcile timer"));
    m.session.locked = false;
    m.session.onConsole = true;
    m.scheduler.advance(30);
    EXPECT_FALSE(m.activity.isSuspended());
    EXPECT_FALSE(m.activity.hasReconcileTimer());
    EXPECT_EQ(m.scheduler.pendingCount(), 0);
}

// Counts edges, not notices. Opening on screen 1 is the first change; opening on 2 and closing on
// 1 leave a notch open and add none; closing on 2 is the second. A notch without a screen is kept
// under a null QString and counts like the others.
TEST(SystemActivity, OpenNotchesAndAudioChangeOnTheirEdges)
{
    Monitor m;
    auto notch = [&](bool open, const char* screen) {
        m.notchStates.announce(screen ? std::optional(QString::fromLatin1(screen)) : std::nullopt, open);
    };
    notch(true, "1");
    notch(true, "2");
    notch(false, "1");
    EXPECT_EQ(m.changes(), 1);
    notch(false, "2");
    EXPECT_EQ(m.changes(), 2);
    notch(true, nullptr);
    EXPECT_TRUE(m.activity.openNotches().screens.contains(QString()));
    EXPECT_EQ(m.changes(), 3);
    notch(false, nullptr);
    EXPECT_TRUE(m.activity.openNotches().isEmpty());
    m.followed = 0;
    m.audio.set(false);
    m.audio.set(false);
    EXPECT_FALSE(m.activity.isAudioRunning());
    EXPECT_EQ(m.changes(), 1);
    EXPECT_EQ(m.plainReruns, 0) << "only change followers follow the activity";
}
