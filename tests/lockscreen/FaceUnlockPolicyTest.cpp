#include "lockscreen/FaceUnlockPolicy.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Policy = FaceUnlockPolicy;
using Event = Policy::Event;
using Command = Policy::Command;
using Feedback = Policy::Feedback;
using Commands = std::vector<Command>;
using Kind = Policy::Activity::Kind;

const Command kStop = Command::stopCamera();
const Command kShowIdle = Command::show(Feedback::of(Feedback::Kind::idle));
const Command kPasswordNeeded = Command::show(Feedback::of(Feedback::Kind::passwordNeeded));

constexpr double kLock = 1000;

// A policy locked at kLock by the screensaver (display asleep, no recent input), lock screen on screen: its
// first probe is running.
Policy lockedWithProbe()
{
    Policy policy;
    const auto commands = policy.handle(Event::locked(300, false, true), kLock);
    EXPECT_EQ(commands, Commands{Command::startProbe(2)});
    return policy;
}

// Locked and idle: the first probe ran its window without seeing anyone.
Policy lockedIdle()
{
    Policy policy = lockedWithProbe();
    policy.handle(Event::of(Event::Kind::tick), kLock + 2);
    EXPECT_EQ(policy.activity.kind, Kind::idle);
    return policy;
}

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

std::optional<FaceScanTrigger> scanTrigger(const Commands& commands)
{
    for (const auto& command : commands)
        if (command.kind == Command::Kind::startScan)
            return command.trigger;
    return std::nullopt;
}

} // namespace

TEST(FaceUnlockPolicyTest, LockStartsQuietPeriodsOnlyWithinTheirLimits)
{
    struct Case {
        const char* name;
        bool displayAwake;
        double lastInputAgo;
        std::optional<double> sinceFaceUnlock;
        std::optional<double> manualUntil;
        std::optional<double> relockUntil;
    };
    const Case cases[] = {
        {"lock by hand at 2.0 s", true, 2.0, {}, kLock + 30, {}},
        {"input 2.01 s ago", true, 2.01, {}, {}, {}},
        {"display asleep", false, 2.0, {}, {}, {}},
        {"59 s after a face unlock", false, 100, 59, {}, kLock + 1},
        {"60 s after a face unlock", false, 100, 60, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaceUnlockHistory history;
        if (c.sinceFaceUnlock)
            history.lastFaceUnlock = kLock - *c.sinceFaceUnlock;
        Policy policy({}, history);
        const auto commands = policy.handle(Event::locked(c.lastInputAgo, c.displayAwake, true), kLock);
        EXPECT_EQ(policy.manualLockUntil, c.manualUntil);
        EXPECT_EQ(policy.relockQuietUntil, c.relockUntil);
        // A quiet period holds the first probe back.
        EXPECT_EQ(commands.empty(), c.manualUntil || c.relockUntil);
    }
}

TEST(FaceUnlockPolicyTest, SummaryAndRefusalTextsReadAsLogged)
{
    Policy fresh;
    fresh.handle(Event::locked(300, false, false), kLock);
    fresh.isVisible = true;
    EXPECT_EQ(fresh.summary(kLock),
              text("locked=true visible=true activity=idle automatic=true scans=0/3 misses=0 "
                   "failures=0 typed=false lock 0.0/20.0 s, hour 0.0/120.0 s"));

    FaceUnlockHistory history;
    history.lastFaceUnlock = kLock - 47.5;
    Policy relocked({}, history);
    relocked.handle(Event::locked(300, false, true), kLock);
    EXPECT_EQ(relocked.lookRefusal(kLock, false),
              text("locked within 60.0 s of the last Face Unlock: click or ⌃ only for 12.5 s more"));

    Policy running = lockedWithProbe();
    EXPECT_EQ(running.lookRefusal(kLock + 1, true), text("a look is already running (probing)"));

    Policy backingOff = lockedIdle();
    EXPECT_EQ(backingOff.lookRefusal(kLock + 4, false),
              text("probe backoff: 3.0 s left (probe 1 of this wake)"));
    EXPECT_EQ(backingOff.lookRefusal(kLock + 4, true), std::nullopt);

    Policy manual;
    manual.handle(Event::locked(1, true, true), kLock);
    EXPECT_EQ(manual.lookRefusal(kLock + 10, false), text("manual lock: quiet 20.0 s more"));

    Policy unlocked;
    EXPECT_EQ(unlocked.lookRefusal(kLock, false), text("not locked"));
    Policy off = lockedIdle();
    off.automaticLooksAllowed = false;
    EXPECT_EQ(off.lookRefusal(kLock + 60, false), text("\"Start automatically when you return\" is off"));
}

TEST(FaceUnlockPolicyTest, LockDuringAProbeStopsTheCameraBeforeTheNewProbe)
{
    Policy policy = lockedWithProbe();
    EXPECT_EQ(policy.handle(Event::locked(300, false, true), kLock + 1),
              (Commands{kStop, Command::startProbe(2)}));
    EXPECT_EQ(policy.probesSinceWake, 1);
}

TEST(FaceUnlockPolicyTest, WakeAfterDisplaySleep)
{
    struct Case {
        const char* name;
        double slept;
        std::optional<double> inputAfterSleep; // seconds after the display went to sleep
        bool resetsCaps;
        std::optional<FaceScanTrigger> scan;
    };
    const Case cases[] = {
        {"12 s asleep, woken by input", 12, 11, true, FaceScanTrigger::returned},
        {"9 s asleep, woken by input", 9, 8, false, FaceScanTrigger::returned},
        {"input before the sleep", 12, -1, true, std::nullopt},
        {"no input known", 12, std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Policy policy = lockedIdle();
        policy.automaticScans = 1;
        policy.lockCameraSeconds = 6;
        policy.automaticCameraFailed = true;
        const double sleep = kLock + 10;
        EXPECT_EQ(policy.handle(Event::visibilityChanged(false, true, std::nullopt), sleep), Commands{});
        EXPECT_EQ(policy.lookRefusal(sleep + 1, false), text("display asleep"));
        std::optional<double> inputAt;
        if (c.inputAfterSleep)
            inputAt = sleep + *c.inputAfterSleep;
        const auto commands = policy.handle(Event::visibilityChanged(true, false, inputAt), sleep + c.slept);
        EXPECT_FALSE(policy.automaticCameraFailed);
        EXPECT_EQ(policy.lockCameraSeconds, c.resetsCaps ? 0 : 6);
        EXPECT_EQ(scanTrigger(commands), c.scan);
        if (!c.scan) {
            EXPECT_EQ(commands, Commands{Command::startProbe(2)});
        }
        EXPECT_EQ(policy.automaticScans, (c.resetsCaps ? 0 : 1) + (c.scan ? 1 : 0));
    }
}

TEST(FaceUnlockPolicyTest, KeysOfTheLockAndOfTheWakeAreNotTyping)
{
    struct Case {
        const char* name;
        double visibleAfterLock;
        double keyAfterLock;
        bool counts;
    };
    const Case cases[] = {
        {"0.4 s after the lock", 0, 0.4, false},
        {"0.9 s after the lock screen showed", 5, 5.9, false},
        {"1.0 s after the lock screen showed", 5, 6.0, true},
        {"1.0 s after showing, 0.5 s after the lock", -0.5, 0.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Policy policy;
        policy.handle(Event::locked(300, false, c.visibleAfterLock <= 0), kLock);
        if (c.visibleAfterLock <= 0)
            policy.visibleSince = kLock + c.visibleAfterLock;
        else
            policy.handle(Event::visibilityChanged(true, false, std::nullopt), kLock + c.visibleAfterLock);
        ASSERT_EQ(policy.activity.kind, Kind::probing);
        const auto commands = policy.handle(Event::keyTyped(kLock + c.keyAfterLock), kLock + c.keyAfterLock);
        EXPECT_EQ(commands, c.counts ? (Commands{kStop, kShowIdle}) : Commands{});
        EXPECT_EQ(policy.typedSinceWake, c.counts);
        EXPECT_EQ(policy.activity.kind, c.counts ? Kind::idle : Kind::probing);
    }
}

TEST(FaceUnlockPolicyTest, ItsOwnUnlockRequestIsNotTheUsersInput)
{
    Policy requesting = lockedIdle();
    const double click = kLock + 10;
    requesting.handle(Event::of(Event::Kind::click), click);
    EXPECT_EQ(requesting.handle(Event::scanEnded(FaceScanResult::matched), click + 1),
              (Commands{Command::show(Feedback::recognized(false)), Command::enterPassword()}));
    EXPECT_EQ(requesting.handle(Event::keyTyped(click + 1.5), click + 1.5), Commands{});
    EXPECT_FALSE(requesting.typedSinceWake);

    // Up to 1.5 s after the request ended, keys and returns belong to it.
    const double end = click + 4;
    for (const double after : {0.5, 1.5, 1.6}) {
        SCOPED_TRACE(after);
        const bool own = after <= 1.5;
        const double t = end + after;
        Policy ended = requesting;
        ended.activity = Policy::Activity::idle();
        ended.ownTypingEnd = end;
        Policy typing = ended;
        typing.handle(Event::keyTyped(t), t);
        EXPECT_EQ(typing.typedSinceWake, !own);
        EXPECT_EQ(scanTrigger(ended.handle(Event::userReturned(t, 40), t)),
                  own ? std::nullopt : std::optional(FaceScanTrigger::returned));
    }
}

TEST(FaceUnlockPolicyTest, FifthNotRecognisedGivesUpTheFaceForTheLock)
{
    Policy policy = lockedIdle();
    double t = kLock + 10;
    for (int i = 1; i <= 5; ++i) {
        t += 10;
        policy.handle(Event::of(Event::Kind::modifierDoubleTap), t);
        const auto commands = policy.handle(Event::scanEnded(FaceScanResult::notRecognized), t + 1);
        EXPECT_EQ(commands, i < 5 ? Commands{Command::show(Feedback::notRecognized(false))}
                                  : Commands{kPasswordNeeded});
    }
    EXPECT_TRUE(policy.isPasswordOnly);
    EXPECT_EQ(policy.handle(Event::of(Event::Kind::click), t + 5), Commands{kPasswordNeeded});
    EXPECT_EQ(policy.activity.kind, Kind::idle);
    EXPECT_EQ(policy.lookRefusal(t + 5, false), text("password only (5 failures this lock)"));
}

TEST(FaceUnlockPolicyTest, ManualScanTakesOverAProbeAndItsCamera)
{
    Policy policy = lockedWithProbe();
    EXPECT_EQ(policy.handle(Event::of(Event::Kind::click), kLock + 1.25),
              (Commands{Command::startScan(FaceScanTrigger::click, 6, false, 0)}));
    EXPECT_DOUBLE_EQ(policy.lockCameraSeconds, 1.25);
    // A second request while the manual scan runs changes nothing.
    EXPECT_EQ(policy.handle(Event::of(Event::Kind::modifierDoubleTap), kLock + 2), Commands{});
    // Manual scans are not charged.
    policy.handle(Event::scanEnded(FaceScanResult::noFace), kLock + 5);
    EXPECT_DOUBLE_EQ(policy.lockCameraSeconds, 1.25);
}

TEST(FaceUnlockPolicyTest, MatchFromAReturnIsQuietAndCountsAsAFaceUnlockWithin20Seconds)
{
    for (const double unlockAfter : {20.0, 20.5}) {
        SCOPED_TRACE(unlockAfter);
        Policy policy = lockedIdle();
        const double back = kLock + 20;
        EXPECT_EQ(scanTrigger(policy.handle(Event::userReturned(back, 10), back)), FaceScanTrigger::returned);
        EXPECT_EQ(policy.handle(Event::scanEnded(FaceScanResult::matched), back + 1),
                  (Commands{Command::show(Feedback::recognized(true)), Command::enterPassword()}));
        EXPECT_EQ(policy.handle(Event::of(Event::Kind::unlocked), back + 1 + unlockAfter), Commands{});
        const bool counted = unlockAfter <= 20;
        EXPECT_EQ(policy.history.faceUnlocks, counted ? std::optional<qint64>(1) : std::nullopt);
        EXPECT_EQ(policy.history.automaticUnlocks.size(), counted ? 1u : 0u);
        EXPECT_FALSE(policy.isLocked);
    }
    FaceUnlockHistory five;
    five.faceUnlocks = 5;
    Policy sixth({}, five);
    sixth.handle(Event::locked(300, false, false), kLock);
    sixth.handle(Event::of(Event::Kind::click), kLock + 5);
    sixth.handle(Event::scanEnded(FaceScanResult::matched), kLock + 6);
    sixth.handle(Event::of(Event::Kind::unlocked), kLock + 7);
    EXPECT_EQ(sixth.history.faceUnlocks, 5);
    EXPECT_EQ(sixth.history.lastFaceUnlock, kLock + 7);
    EXPECT_TRUE(sixth.history.automaticUnlocks.empty());
}

TEST(FaceUnlockPolicyTest, InterruptedRequestHoldsLooksUntilALongReturn)
{
    Policy policy = lockedIdle();
    policy.handle(Event::of(Event::Kind::click), kLock + 10);
    policy.handle(Event::scanEnded(FaceScanResult::matched), kLock + 11);
    EXPECT_EQ(policy.handle(Event::passwordEntryEnded(Policy::PasswordEntryOutcome::interrupted), kLock + 12),
              Commands{Command::show(Feedback::of(Feedback::Kind::keyboardBusy))});
    EXPECT_TRUE(policy.typedSinceWake);
    EXPECT_EQ(policy.handle(Event::input(kLock + 30), kLock + 30), Commands{});
    EXPECT_EQ(policy.handle(Event::userReturned(kLock + 40, 29), kLock + 40), Commands{});
    EXPECT_EQ(scanTrigger(policy.handle(Event::userReturned(kLock + 80, 30), kLock + 80)),
              FaceScanTrigger::returned);
}

TEST(FaceUnlockPolicyTest, TipShowsOnceEverAfterAProbeMissedAnActiveUser)
{
    Policy policy = lockedWithProbe();
    policy.handle(Event::input(kLock + 0.5), kLock + 0.5);
    const Command tip = Command::show(Feedback::of(Feedback::Kind::tip));
    EXPECT_EQ(policy.handle(Event::of(Event::Kind::tick), kLock + 2), (Commands{kStop, kShowIdle, tip}));
    EXPECT_TRUE(policy.history.tipShown);

    Policy later({}, policy.history);
    later.handle(Event::locked(300, false, true), kLock + 100);
    later.handle(Event::input(kLock + 100.5), kLock + 100.5);
    EXPECT_EQ(later.handle(Event::of(Event::Kind::tick), kLock + 102), (Commands{kStop, kShowIdle}));
}

TEST(FaceUnlockPolicyTest, ScanDeadlineHasTwoSecondsOfGrace)
{
    Policy policy = lockedIdle();
    policy.handle(Event::of(Event::Kind::click), kLock + 10);
    EXPECT_EQ(policy.nextDeadline(), kLock + 18);
    EXPECT_EQ(policy.handle(Event::of(Event::Kind::tick), kLock + 17.9), Commands{});
    EXPECT_EQ(policy.handle(Event::of(Event::Kind::tick), kLock + 18), (Commands{kStop, kShowIdle}));
    // A late report of the ended scan is harmless.
    EXPECT_EQ(policy.handle(Event::scanEnded(FaceScanResult::matched), kLock + 19), Commands{});
    EXPECT_EQ(policy.activity.kind, Kind::idle);
}

TEST(FaceUnlockPolicyTest, CameraChangesEndOnlyTheLooksOfTheirKind)
{
    Policy manual = lockedIdle();
    manual.handle(Event::of(Event::Kind::click), kLock + 10);
    EXPECT_EQ(manual.handle(Event::camerasChanged(false, true), kLock + 11), Commands{});
    EXPECT_EQ(manual.activity.kind, Kind::scanning);

    Policy probing = lockedIdle();
    probing.scheduledProbe = kLock + 7;
    probing.handle(Event::input(kLock + 7), kLock + 7);
    ASSERT_EQ(probing.activity.kind, Kind::probing);
    probing.scheduledProbe = kLock + 20;
    EXPECT_EQ(probing.handle(Event::camerasChanged(false, true), kLock + 8), (Commands{kStop, kShowIdle}));
    EXPECT_EQ(probing.scheduledProbe, std::nullopt);
    EXPECT_EQ(probing.lookRefusal(kLock + 60, false), text("no camera for automatic looks"));
    // The flags are kept while unlocked and across locks.
    probing.handle(Event::of(Event::Kind::unlocked), kLock + 9);
    probing.handle(Event::camerasChanged(true, false), kLock + 10);
    probing.handle(Event::locked(300, false, true), kLock + 20);
    EXPECT_EQ(probing.handle(Event::of(Event::Kind::click), kLock + 30), Commands{});
}

// Limits, budgets and history.

TEST(FaceUnlockHistoryTest, JsonFormAndItsFailures)
{
    EXPECT_EQ(FaceUnlockHistory{}.toJson(), R"({"automaticUnlocks":[],"cameraUse":[],"tipShown":false})");
    FaceUnlockHistory full;
    full.automaticUnlocks = {100.5, 200};
    full.cameraUse = {{150.25, 3.5}};
    full.lastFaceUnlock = 200;
    full.faceUnlocks = 4;
    full.tipShown = true;
    EXPECT_EQ(FaceUnlockHistory::fromJson(full.toJson()), full);

    const auto partial = FaceUnlockHistory::fromJson(R"({"tipShown":true,"cameraUse":[{"seconds":2,"end":9}],
        "automaticUnlocks":[5]})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->lastFaceUnlock, std::nullopt);
    EXPECT_EQ(partial->faceUnlocks, std::nullopt);
    EXPECT_EQ(partial->cameraUse, (std::vector<FaceUnlockHistory::CameraUse>{{9, 2}}));

    for (const char* bad : {"", "[]", "not json", R"({"automaticUnlocks":[],"cameraUse":[]})",
                            R"({"automaticUnlocks":["x"],"cameraUse":[],"tipShown":false})",
                            R"({"automaticUnlocks":[],"cameraUse":[{"end":1}],"tipShown":false})",
                            R"({"automaticUnlocks":[],"cameraUse":[],"tipShown":1})",
                            R"({"automaticUnlocks":[],"cameraUse":[],"tipShown":false,"faceUnlocks":"3"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(FaceUnlockHistory::fromJson(bad), std::nullopt);
    }
}

TEST(FaceUnlockHistoryTest, CameraSecondsOverlapTheLastHour)
{
    FaceUnlockHistory history;
    const double now = 10000;
    history.cameraUse = {{now - 3598, 4}};
    EXPECT_DOUBLE_EQ(history.cameraSeconds(now, 3600), 2);
    history.cameraUse = {{now + 10, 4}};
    EXPECT_DOUBLE_EQ(history.cameraSeconds(now, 3600), 4);

    history.cameraUse = {{now - 3600, 1}, {now - 10, 1}};
    history.automaticUnlocks = {now - 3601, now - 5};
    history.prune(now, 3600);
    EXPECT_EQ(history.cameraUse, (std::vector<FaceUnlockHistory::CameraUse>{{now - 10, 1}}));
    EXPECT_EQ(history.automaticUnlocks, std::vector<double>{now - 5});
}

TEST(FaceUnlockPolicyTest, CameraBudgetBlocksAndShortensLooks)
{
    Policy spent = lockedIdle();
    spent.lockCameraSeconds = 18.5;
    spent.history.cameraUse = {{kLock + 2, 18.5}};
    EXPECT_EQ(spent.automaticBlock(kLock + 60), Policy::Block::cameraBudget);
    EXPECT_EQ(spent.lookRefusal(kLock + 60, false),
              text("camera budget used up: lock 18.5/20.0 s, hour 18.5/120.0 s"));

    Policy tight = lockedIdle();
    tight.lockCameraSeconds = 17.5;
    EXPECT_EQ(tight.handle(Event::input(kLock + 60), kLock + 60), Commands{Command::startProbe(2)});
    // 1 s later only 1.5 s would be left: the probe ends instead of growing into a scan.
    EXPECT_EQ(tight.handle(Event::of(Event::Kind::probeSawAttention), kLock + 61),
              (Commands{kStop, kShowIdle}));
    EXPECT_DOUBLE_EQ(tight.lockCameraSeconds, 18.5);
    EXPECT_EQ(tight.scheduledProbe, std::nullopt);

    Policy roomy = lockedWithProbe();
    EXPECT_EQ(roomy.handle(Event::of(Event::Kind::probeSawAttention), kLock + 1),
              Commands{Command::startScan(FaceScanTrigger::automatic, 6, true, 3)});
    roomy.handle(Event::scanEnded(FaceScanResult::noFace), kLock + 4);
    // Charged from the probe's start.
    EXPECT_DOUBLE_EQ(roomy.lockCameraSeconds, 4);
}

TEST(FaceUnlockPolicyTest, ThreeAutomaticUnlocksWithin15MinutesBlockTheNext)
{
    FaceUnlockHistory history;
    history.automaticUnlocks = {kLock - 800, kLock - 500, kLock - 100};
    Policy policy({}, history);
    EXPECT_EQ(policy.handle(Event::locked(300, false, true), kLock), Commands{});
    EXPECT_EQ(policy.lookRefusal(kLock, false), text("automatic unlocks 3/3 in 15.0 min"));
    EXPECT_EQ(policy.automaticBlock(kLock + 99.9), Policy::Block::unlockLimit);
    EXPECT_EQ(policy.automaticBlock(kLock + 100), std::nullopt);
}

TEST(FaceUnlockPolicyTest, ProbeBackoffAndTimerDrivenProbes)
{
    Policy policy = lockedWithProbe();
    double t = kLock;
    const double expectedWait[] = {5, 15, 45};
    for (int probe = 1; probe <= 3; ++probe) {
        SCOPED_TRACE(probe);
        t += 2;
        policy.handle(Event::of(Event::Kind::tick), t); // the probe's window passed
        const double wait = expectedWait[probe - 1];
        EXPECT_EQ(policy.nextProbeAllowedAt(), t + wait);
        // The timer starts the next probe while fewer than three ran in this wake.
        EXPECT_EQ(policy.nextDeadline(), probe < 3 ? std::optional<double>(t + wait) : std::nullopt);
        EXPECT_EQ(policy.handle(Event::input(t + wait - 0.1), t + wait - 0.1), Commands{});
        t += wait;
        EXPECT_EQ(policy.handle(Event::of(probe < 3 ? Event::Kind::tick : Event::Kind::input), t),
                  Commands{Command::startProbe(2)});
    }
}

TEST(FaceUnlockPolicyTest, ReturnMissesCoolDownUntilAWakeOrALongAbsence)
{
    Policy policy = lockedIdle();
    double t = kLock + 10;
    for (double cooldown : {15.0, 30.0, 60.0, 60.0}) {
        SCOPED_TRACE(cooldown);
        policy.automaticScans = 0;
        policy.automaticMisses = 0;
        ASSERT_EQ(scanTrigger(policy.handle(Event::userReturned(t, 5), t)), FaceScanTrigger::returned);
        policy.handle(Event::scanEnded(FaceScanResult::noFace), t + 1);
        EXPECT_EQ(policy.returnCooldownUntil, t + 1 + cooldown);
        EXPECT_EQ(policy.automaticBlock(t + cooldown), Policy::Block::returnCooldown);
        t += 1 + cooldown;
    }
    EXPECT_EQ(policy.lookRefusal(t - 30, true),
              text("cooldown: 30.0 s left after 4 return scan(s) without a match"));
    Policy returned = policy;
    returned.handle(Event::userReturned(t - 30, 30), t - 30);
    EXPECT_EQ(returned.returnMisses, 0);
    policy.handle(Event::visibilityChanged(false, false, std::nullopt), t - 30);
    policy.handle(Event::visibilityChanged(true, false, std::nullopt), t - 29);
    EXPECT_EQ(policy.returnMisses, 0);
    EXPECT_EQ(policy.returnCooldownUntil, std::nullopt);
}

TEST(FaceUnlockPolicyTest, EventsOutsideALockOrTheirActivityChangeNothing)
{
    Policy policy;
    for (const auto& event : {Event::input(1), Event::userReturned(1, 50), Event::keyTyped(1),
                              Event::scanEnded(FaceScanResult::matched), Event::of(Event::Kind::click),
                              Event::of(Event::Kind::probeSawAttention), Event::of(Event::Kind::tick),
                              Event::passwordEntryEnded(Policy::PasswordEntryOutcome::rejected)}) {
        EXPECT_EQ(policy.handle(event, 5), Commands{});
    }
    EXPECT_EQ(policy.activity.kind, Kind::idle);
    EXPECT_FALSE(policy.isLocked);
    EXPECT_TRUE(policy.history.cameraUse.empty());
}
