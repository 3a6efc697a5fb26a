#include "lockscreen/FaceUnlockCoordinator.h"
#include "lockscreen/LockScreenController.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Event = FaceUnlockPolicy::Event;

// The face-unlock log lines written while it lives.
class FaceUnlockLog {
public:
    FaceUnlockLog()
    {
        s_lines = &m_lines;
        m_previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
                if (s_lines && QByteArray(context.category) == "com.quorvanta.app.FaceUnlock")
                    s_lines->append(text);
            });
    }
    ~FaceUnlockLog()
    {
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& start) const
    {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const QString& l) { return l.startsWith(start); });
    }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};

struct RecordedLooks : FaceUnlockLooks {
    QStringList calls;
    void startProbe() override { calls << QStringLiteral("probe"); }
    void startScan(FaceScanTrigger trigger, double, bool, qint64) override
    {
        calls << QStringLiteral("scan ") + faceScanTriggerName(trigger);
    }
    void stop() override { calls << QStringLiteral("stop"); }
};

// A session manager that answers at once: our session locked until an obeyed unlock.
struct ScriptedSession : SessionUnlock {
    State state;
    bool lockerObeys = true;
    int unlocks = 0;
    void readState(StateHandler done) override { done(state); }
    void requestUnlock(std::function<bool()> stillWanted, OutcomeHandler done) override
    {
        if (!state.isUsable())
            return done(Outcome::unavailable, state.detail);
        if (!state.locked)
            return done(Outcome::notLocked, {});
        if (!stillWanted())
            return done(Outcome::withdrawn, {});
        ++unlocks;
        if (lockerObeys)
            state.locked = false;
        done(Outcome::requested, {});
    }
};

struct Rig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    ScriptedSession session;
    RecordedLooks looks;
    FaceUnlockReadiness readiness{true, true, CameraProbe::Result::Opens, true, {}};
    // The last input, on the clock's uptime: 10 s before the lock.
    double lastInput = -10;
    std::vector<bool> keyWatch;
    std::unique_ptr<FaceUnlockCoordinator> coordinator;

    Rig()
    {
        session.state.locked = true;
        FaceUnlockCoordinator::Services services;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.defaults = &*defaults;
        services.session = &session;
        services.looks = &looks;
        services.readReadiness = [this](auto done) { done(readiness); };
        services.startsOnReturn = [] { return true; };
        services.displayAsleep = [] { return false; };
        services.idleSeconds = [this] { return std::optional<double>(clock.uptime() - lastInput); };
        services.watchKeys = [this](bool on) { keyWatch.push_back(on); };
        coordinator = std::make_unique<FaceUnlockCoordinator>(services);
    }
    // Time passes without input.
    void wait(double seconds) { scheduler.advance(seconds); }
};

} // namespace

TEST(FaceUnlockCoordinatorTest, NotReadyLogsTheLinuxReasonsAndRunsNothing)
{
    FaceUnlockLog log;
    Rig rig;
    rig.readiness = FaceUnlockReadiness{};
    rig.session.state.problem = SessionUnlock::Problem::noSession;
    rig.session.state.detail = QStringLiteral("no logind session for this process");
    rig.coordinator->arm();
    EXPECT_TRUE(log.lines().contains(QStringLiteral("Lock: Face Unlock not armed (Face Unlock off, not in "
                                                    "this build, no camera, no face enrolled, no logind "
                                                    "session for this process)")));
    EXPECT_FALSE(rig.coordinator->isArmed());
    EXPECT_EQ(rig.scheduler.pendingCount(), 0);
    EXPECT_TRUE(rig.keyWatch.empty());
    rig.readiness.camera = CameraProbe::Result::Refused;
    EXPECT_TRUE(rig.readiness.notReadyReasons().contains(
        QStringLiteral("camera refused (this user is not in the video group)")));
}

TEST(FaceUnlockCoordinatorTest, AReturnScansAndAMatchUnlocksOurSession)
{
    for (const bool lockerObeys : {true, false}) {
        SCOPED_TRACE(lockerObeys);
        FaceUnlockLog log;
        Rig rig;
        rig.session.lockerObeys = lockerObeys;
        rig.coordinator->arm();
        ASSERT_TRUE(rig.coordinator->isArmed());
        EXPECT_EQ(rig.keyWatch, std::vector<bool>{true});
        // The first probe of the lock finds nobody.
        EXPECT_EQ(rig.looks.calls, (QStringList{QStringLiteral("stop"), QStringLiteral("probe")}));
        rig.wait(2);
        EXPECT_TRUE(log.contains(QStringLiteral("Probe ended: no attentive face")));
        EXPECT_TRUE(rig.coordinator->isWatchingInput());
        // 2 s later a pointer moves: the user is back.
        rig.wait(1.75);
        rig.lastInput = rig.clock.uptime();
        rig.wait(0.25);
        EXPECT_EQ(rig.looks.calls.last(), QStringLiteral("scan returned"));
        EXPECT_FALSE(rig.coordinator->isWatchingInput());
        rig.coordinator->handle(Event::scanEnded(FaceScanResult::matched));
        EXPECT_EQ(rig.session.unlocks, 1);
        rig.wait(3);
        if (lockerObeys) {
            EXPECT_FALSE(log.contains(QStringLiteral("No automatic look: password only")));
            EXPECT_EQ(rig.coordinator->didUnlock(), (std::pair{true, true}));
        } else {
            // Rejected: no more looks this lock, and the unlock that comes later is not the face's.
            EXPECT_TRUE(rig.coordinator->policy().isPasswordOnly);
            EXPECT_TRUE(log.contains(QStringLiteral("No automatic look: password only")));
            rig.coordinator->handle(Event::of(Event::Kind::modifierDoubleTap));
            EXPECT_EQ(rig.looks.calls.last(), QStringLiteral("scan returned"));
            EXPECT_EQ(rig.session.unlocks, 1);
            rig.wait(20);
            EXPECT_EQ(rig.coordinator->didUnlock(), (std::pair{true, false}));
        }
        // Nothing runs once unlocked.
        EXPECT_EQ(rig.keyWatch.back(), false);
        EXPECT_EQ(rig.scheduler.pendingCount(), 0);
        EXPECT_EQ(rig.coordinator->policy().history.faceUnlocks,
                  lockerObeys ? std::optional<qint64>(1) : std::nullopt);
    }
}

TEST(FaceUnlockCoordinatorTest, ControlTwiceStartsAKeyboardScanOnlyWhileLocked)
{
    Rig rig;
    // Control, 0.1 s, release, 0.2 s, Control, 0.1 s, release; a key pressed after the first press when
    // asked.
    const auto doubleTap = [&](bool letterBetween) {
        rig.coordinator->modifiersChanged(ModifierDoubleTap::control);
        rig.wait(0.1);
        if (letterBetween)
            rig.coordinator->keyPressed();
        rig.coordinator->modifiersChanged(0);
        rig.wait(0.2);
        rig.coordinator->modifiersChanged(ModifierDoubleTap::control);
        rig.wait(0.1);
        rig.coordinator->modifiersChanged(0);
    };
    doubleTap(false);
    EXPECT_TRUE(rig.looks.calls.isEmpty());
    rig.coordinator->arm();
    rig.wait(2);
    doubleTap(true);
    EXPECT_NE(rig.looks.calls.last(), QStringLiteral("scan keyboard"));
    rig.wait(1);
    doubleTap(false);
    EXPECT_EQ(rig.looks.calls.last(), QStringLiteral("scan keyboard"));
}

TEST(FaceUnlockCoordinatorTest, HistoryIsSavedWhenItChanges)
{
    Rig rig;
    rig.coordinator->arm();
    rig.coordinator->handle(Event::of(Event::Kind::click));
    rig.coordinator->handle(Event::scanEnded(FaceScanResult::matched));
    rig.coordinator->didUnlock();
    const auto stored = FaceUnlockHistory::load(*rig.defaults);
    EXPECT_EQ(stored.faceUnlocks, 1);
    EXPECT_EQ(stored.cameraUse.size(), 1u); // the first probe, ended by the click
}

// The lock-screen controller.

namespace {

struct ControllerRig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool locked = false;
    bool placeable = true;
    double speed = 1;
    qint64 faceUnlocks = 0;
    int arms = 0;
    std::pair<bool, bool> unlock{false, false};
    std::unique_ptr<LockScreenController> controller;

    ControllerRig()
    {
        LockScreenController::Services services;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.isScreenLocked = [this] { return locked; };
        services.animationSpeed = [this] { return speed; };
        services.canPlaceOnLockScreen = [this] { return placeable; };
        services.arm = [this] { ++arms; };
        services.didUnlock = [this] { return unlock; };
        services.faceUnlocks = [this] { return faceUnlocks; };
        controller = std::make_unique<LockScreenController>(services);
    }
    void setLocked(bool value)
    {
        locked = value;
        controller->systemActivityChanged();
    }
    LockScreenController::Phase::Kind kind() const { return controller->phase().kind; }
};

} // namespace

TEST(LockScreenControllerTest, FeedbackSettlesBackToTheLock)
{
    using Feedback = FaceUnlockPolicy::Feedback;
    using Kind = LockScreenController::Phase::Kind;
    struct Case {
        Feedback feedback;
        double settle;
        LockScreenController::Presentation presentation;
    };
    const Case cases[] = {
        {Feedback::notRecognized(true), 0.9, LockScreenController::Presentation::Wing},
        {Feedback::notRecognized(false), 1.8, LockScreenController::Presentation::Island},
        {Feedback::of(Feedback::Kind::passwordNeeded), 1.8, LockScreenController::Presentation::Island},
        {Feedback::of(Feedback::Kind::faceNeedsSetup), 4, LockScreenController::Presentation::Island},
        {Feedback::of(Feedback::Kind::keyboardBusy), 1.8, LockScreenController::Presentation::Island},
        {Feedback::of(Feedback::Kind::unavailable), 1.8, LockScreenController::Presentation::Island},
        {Feedback::of(Feedback::Kind::tip), 4, LockScreenController::Presentation::Island},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.feedback.kind));
        ControllerRig rig;
        rig.setLocked(true);
        ASSERT_EQ(rig.kind(), Kind::Locked);
        EXPECT_EQ(rig.arms, 1);
        rig.controller->showFeedback(c.feedback);
        const Kind shown = rig.kind();
        EXPECT_NE(shown, Kind::Locked);
        EXPECT_EQ(rig.controller->presentation(), c.presentation);
        rig.scheduler.advance(c.settle - 0.01);
        EXPECT_EQ(rig.kind(), shown);
        rig.scheduler.advance(0.01);
        EXPECT_EQ(rig.kind(), Kind::Locked);
    }
}

TEST(LockScreenControllerTest, BlinkHintWaitsASecondLongerForPractisedUsers)
{
    for (const qint64 count : {2, 7}) {
        SCOPED_TRACE(count);
        ControllerRig rig;
        rig.faceUnlocks = count;
        rig.setLocked(true);
        rig.controller->beginScanning(LockScreenController::Presentation::Wing);
        rig.controller->updateHint(FaceScanHint::blink);
        EXPECT_EQ(rig.controller->showsBlinkHint(), count < 5);
        rig.scheduler.advance(0.99);
        rig.controller->updateHint(FaceScanHint::blink);
        EXPECT_EQ(rig.controller->showsBlinkHint(), count < 5);
        rig.scheduler.advance(0.01);
        EXPECT_TRUE(rig.controller->showsBlinkHint());
        rig.controller->updateHint(FaceScanHint::lookAtScreen);
        EXPECT_FALSE(rig.controller->showsBlinkHint());
    }
}

TEST(LockScreenControllerTest, UnlockedPlaysInTheNormalNotchAfterAnArmedLock)
{
    using Kind = LockScreenController::Phase::Kind;
    struct Case {
        bool armed;
        bool byFace;
        double speed;
        double hidden;
    };
    const Case cases[] = {
        {true, true, 1, 1.2},     {true, false, 1, 1.5}, {true, true, 2, 0.95},
        {true, false, 0.25, 2.3}, {false, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        ControllerRig rig;
        rig.placeable = false; // as on Linux: nothing is drawn above the locker
        rig.speed = c.speed;
        rig.setLocked(true);
        EXPECT_EQ(rig.arms, 1);
        EXPECT_FALSE(rig.controller->isOnLockScreen());
        EXPECT_EQ(rig.kind(), Kind::Hidden);
        rig.controller->showFeedback(FaceUnlockPolicy::Feedback::recognized(true));
        EXPECT_EQ(rig.kind(), Kind::Hidden);
        rig.unlock = {c.armed, c.byFace};
        rig.setLocked(false);
        if (!c.armed) {
            EXPECT_EQ(rig.kind(), Kind::Hidden);
            continue;
        }
        EXPECT_EQ(rig.kind(), Kind::Unlocked);
        EXPECT_EQ(rig.controller->unlockedWithFace(), c.byFace);
        EXPECT_EQ(rig.controller->unlockCheckProgress(), c.byFace ? 0 : 1);
        rig.scheduler.advance(c.hidden - 0.01);
        EXPECT_EQ(rig.kind(), Kind::Unlocked);
        rig.scheduler.advance(0.01);
        EXPECT_EQ(rig.kind(), Kind::Hidden);
    }
}

TEST(LockScreenControllerTest, ARecognisedFaceStaysOneAndAHalfSecondsBeforeTheUnlock)
{
    using Kind = LockScreenController::Phase::Kind;
    ControllerRig rig;
    rig.setLocked(true);
    rig.controller->showFeedback(FaceUnlockPolicy::Feedback::recognized(false));
    rig.scheduler.advance(0.5);
    rig.unlock = {true, true};
    rig.setLocked(false);
    EXPECT_FALSE(rig.controller->isOnLockScreen());
    EXPECT_EQ(rig.kind(), Kind::Recognized);
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.kind(), Kind::Unlocked);
    EXPECT_TRUE(rig.controller->unlockedWithFace());
}
