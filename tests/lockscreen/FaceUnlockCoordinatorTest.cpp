/*
 * Drives Face Unlock through whole lock cycles with a clock moved by hand, then checks the setup
 * hint for cameras and the lock screen's phases. In the coordinator tests a rig stands in for
 * session, vault, keyring and desktop: arm() begins a lock, events and passing time lead to
 * probes, scans and unlock requests, and didUnlock() ends it. Looks are either recorded as text or
 * run through CameraFaceLooks over a camera that delivers no picture. Results are read from the
 * log, the recorded calls and the policy's state.
 */
#include "lockscreen/FaceUnlockCoordinator.h"
#include "lockscreen/CameraFaceLooks.h"
#include "lockscreen/FaceUnlockCameraHint.h"
#include "lockscreen/LockScreenController.h"
#include "platform/linux/MutterLockInputWatch.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"
#include "support/FaceUnlockLog.h"
#include "support/FakeIdleMonitor.h"
#include "support/PrivateBus.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

using Event = FaceUnlockPolicy::Event;

using test::FaceUnlockLog;

// Takes the place of the camera. Probe, scan and stop orders are noted as text in the order given,
// so the end of the list shows the coordinator's latest decision. Nothing is reported back: a test
// has to deliver the result of a scan itself.
struct RecordedLooks : FaceUnlockLooks {
    QStringList calls;
    FaceUnlockCameraReport cameras{QStringLiteral("/dev/video0"), QStringLiteral("/dev/video0"), false, {}};
    FaceUnlockCameraReport cameraReport() override { return cameras; }
    void startProbe() override { calls << QStringLiteral("probe"); }
    void startScan(FaceScanTrigger trigger, double, bool, qint64) override
    {
        calls << QStringLiteral("scan ") + faceScanTriggerName(trigger);
    }
    void stop() override { calls << QStringLiteral("stop"); }
    // A test sets the count before a probe runs out; the coordinator then judges by it whether
    // someone was looking.
    qint64 probeAttentiveFrames() const override { return attentive; }
    void reloadFace() override { ++reloads; }
    int reloads = 0;
    qint64 attentive = 0;
};

// A session manager that answers at once: our session locked until an obeyed unlock.
struct ScriptedSession : SessionUnlock {
    State state;
    bool lockerObeys = true;
    int unlocks = 0;
    void readState(StateHandler done) override { done(state); }
    // The checks run in a fixed order: usable, locked, still wanted. stillWanted is asked last,
    // just before the request takes effect, and unlocks counts only requests that pass all three.
    void requestUnlock(std::function<bool()> stillWanted, OutcomeHandler done) override
    {
        if (!state.isUsable())
            return done(Outcome::unavailable, state.detail);
        if (!state.locked)
            return done(Outcome::notLocked, {});
        if (!stillWanted())
            return done(Outcome::withdrawn, {});
        ++unlocks;
        // With lockerObeys false the outcome is still "requested" although the session stays
        // locked. A request that was sent is no proof of an unlock, and the coordinator has to
        // find that out by itself.
        if (lockerObeys)
            state.locked = false;
        done(Outcome::requested, {});
    }
};

// Sees nobody in any picture.
struct NobodyAnalyzer : FaceAnalyzer {
    void prepare() override {}
    void release() override {}
    FaceFrame analyze(const LumaImage&, bool) override { return {}; }
};

// A camera that delivers nothing; it notes the devices it was opened on.
struct NotedSource : FrameSource {
    NotedSource(QStringList& openedDevices, Scheduler& sched) : opened(openedDevices), scheduler(sched) {}
    void start(const QString& device, Done done) override
    {
        opened << device;
        running = true;
        // The end of opening is reported through the scheduler and not from inside start, so a
        // test has to let time pass before the camera counts as open. The task holds only done, so
        // it does not depend on the source still existing.
        scheduler.schedule(0, [done = std::move(done)] { done(std::nullopt); });
    }
    void stop() override { running = false; }
    bool isRunning() const override { return running; }
    // Borrowed from the rig, as the scheduler is: looks may create and drop sources, while the
    // list keeps the devices opened before.
    QStringList& opened;
    Scheduler& scheduler;
    bool running = false;
};

FaceCameraDevice cameraOf(const QString& model, const QString& id,
                          FaceCameraKind kind = FaceCameraKind::external)
{
    return {id, model, model + QStringLiteral(" Camera"), kind};
}

// The current print revision makes the face usable for matching. Tests that need an outdated face
// or one without a camera change the result.
FaceTemplate faceSetUpWith(const QString& model, FaceCameraKind kind = FaceCameraKind::external)
{
    FaceTemplate face;
    face.printRevision = FaceAnalyzer::printRevision;
    face.samples = {FaceSample{{0.5f}, {1, 1}, std::nullopt}};
    face.createdAt = QDateTime::fromMSecsSinceEpoch(0, QTimeZone::utc());
    face.camera = FaceTemplate::EnrolledCamera{model, model + QStringLiteral(" Camera"), kind};
    return face;
}

// Holds what a coordinator needs and records what it asks for. Members are built from top to
// bottom and destroyed in reverse, so coordinator stands last: it is given pointers to members
// above it and has to go before them.
struct Rig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::TempDefaults defaults;
    ScriptedSession session;
    RecordedLooks looks;
    // Everything is ready by default; a test then spoils the part it is about.
    FaceUnlockReadiness readiness{true, true, CameraProbe::Result::Opens, true, {}};
    // The last input, on the clock's uptime: 10 s before the lock.
    double lastInput = -10;
    // What the desktop tells of the idle time in place of the seconds since lastInput, and who else hears
    // the input watch start and stop.
    std::function<std::optional<double>()> idleSeconds;
    // Answers the idle question that is asked with a callback. Unset, the seconds since lastInput
    // are given at once.
    std::function<void(std::function<void(std::optional<double>)>)> readIdle;
    std::function<void(bool)> inputWatch;
    // The history of the input watch: true for a start, false for a stop.
    std::vector<bool> keyWatch;
    // What the vault was asked to learn, and what it answers.
    std::vector<FaceUnlockLesson> learnt;
    // When set, the vault learns and returns this face; when empty, it fails with learnFailure.
    std::optional<StoredFaceTemplate> learnAnswer;
    FaceUnlockVault::ChangeError learnFailure = FaceUnlockVault::ChangeError::notWritten;
    std::vector<FaceCameraDevice> hints;
    // With the camera's looks: the saved face the keyring holds, whether it answers at once, the reads
    // still waiting for an answer, the faces a lock's read found.
    std::optional<StoredFaceTemplate> saved;
    bool keyringAnswersAtOnce = true;
    // Answered callbacks stay in the list, so an entry's place still tells which lock asked.
    std::vector<std::function<void(std::optional<StoredFaceTemplate>)>> waitingReads;
    int reads = 0;
    std::vector<StoredFaceTemplate> facesRead;
    std::unique_ptr<CameraFaceLooks> cameraLooks;
    // What the looks choose their camera from, and the devices they opened.
    FaceCameraSituation cameras{{cameraOf(QStringLiteral("A"), QStringLiteral("/dev/video0"))}, {}, {}};
    QStringList opened;
    test::TempDefaults settingsDefaults;
    SettingsManager settings{*settingsDefaults};
    FaceCameraWatch cameraWatch{settings};
    std::unique_ptr<FaceUnlockCoordinator> coordinator;

    enum class Looks { recorded, camera };
    explicit Rig(Looks kind = Looks::recorded)
    {
        // Has to come before the services are filled in, since the looks pointer below depends on
        // whether camera looks exist.
        if (kind == Looks::camera)
            makeCameraLooks();
        session.state.locked = true;
        FaceUnlockCoordinator::Services services;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.defaults = &*defaults;
        services.session = &session;
        services.looks = cameraLooks ? static_cast<FaceUnlockLooks*>(cameraLooks.get()) : &looks;
        services.learn = [this](const FaceUnlockLesson& lesson, auto done) {
            learnt.push_back(lesson);
            using Learnt = FaceUnlockCoordinator::Services::Learnt;
            done(learnAnswer ? Learnt(*learnAnswer) : Learnt(unexpected(learnFailure)));
        };
        services.postCameraHint = [this](const FaceCameraDevice& camera) { hints.push_back(camera); };
        services.readReadiness = [this](auto done) { done(readiness); };
        services.startsOnReturn = [] { return true; };
        services.displayAsleep = [] { return false; };
        // Without an override the idle time follows the clock: it grows while a test waits and
        // drops to 0 once lastInput is set to the present uptime.
        services.idleSeconds = [this] {
            return idleSeconds ? idleSeconds() : std::optional<double>(clock.uptime() - lastInput);
        };
        services.readIdle = [this](std::function<void(std::optional<double>)> done) {
            if (readIdle)
                readIdle(std::move(done));
            else
                done(clock.uptime() - lastInput);
        };
        services.watchKeys = [this](bool on) {
            keyWatch.push_back(on);
            if (inputWatch)
                inputWatch(on);
        };
        services.cameraWatch = &cameraWatch;
        coordinator = std::make_unique<FaceUnlockCoordinator>(services);
        coordinator->start();
        // These callbacks forward into the coordinator, so they are set only once it exists. They
        // close the circle: the coordinator orders a look, and the look's events and lessons come
        // back to it.
        if (cameraLooks) {
            cameraLooks->setReport([this](const Event& event) { coordinator->handle(event); });
            cameraLooks->setTaughtHandler(
                [this](FaceScanResult result, std::optional<FaceUnlockLesson> lesson) {
                    coordinator->scanTaught(result, std::move(lesson));
                });
            cameraLooks->setFaceReadHandler(
                [this](const StoredFaceTemplate& face) { facesRead.push_back(face); });
        }
    }
    void makeCameraLooks()
    {
        cameraLooks = std::make_unique<CameraFaceLooks>(
            scheduler,
            [this](std::function<void(std::optional<StoredFaceTemplate>)> done) {
                // Counted when asked and not when answered, so a read still waiting for the
                // keyring is included.
                ++reads;
                if (keyringAnswersAtOnce)
                    done(saved);
                else
                    waitingReads.push_back(std::move(done));
            },
            [this](FaceCamera::Mode mode) {
                // Cameras of either mode write to the same list, so the openings of probes and
                // scans appear in one sequence.
                return std::make_unique<FaceCamera>(mode, std::make_unique<NotedSource>(opened, scheduler),
                                                    std::make_shared<NobodyAnalyzer>(),
                                                    FaceCamera::Analysis::inline_);
            },
            [this] { return cameras; });
    }
    // Time passes without input.
    void wait(double seconds) { scheduler.advance(seconds); }
};

} // namespace

// A lock that cannot use Face Unlock leaves one log line with the reasons together, and starts
// neither timers nor the input watch.
TEST(FaceUnlockCoordinatorTest, NotReadyLogsTheLinuxReasonsAndRunsNothing)
{
    FaceUnlockLog log;
    Rig rig;
    // A default readiness has everything off, so the reasons appear side by side, and the
    // session's own detail text closes the list.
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
    // From here the reasons are asked for directly, without another lock.
    rig.readiness.camera = CameraProbe::Result::Refused;
    EXPECT_TRUE(rig.readiness.notReadyReasons().contains(
        QStringLiteral("camera refused (this user is not in the video group)")));
    // A face the keyring keeps to itself is not said to be missing.
    rig.readiness.keyringProblem = FaceUnlockSetup::KeyringProblem::locked;
    EXPECT_TRUE(rig.readiness.notReadyReasons().contains(
        QStringLiteral("a face is enrolled, but the keyring is locked and it cannot be read")));
    rig.readiness.keyringProblem = FaceUnlockSetup::KeyringProblem::unreadable;
    EXPECT_TRUE(rig.readiness.notReadyReasons().contains(
        QStringLiteral("the enrolled face cannot be read: no keyring answers")));
    // A keyring problem takes the place of the missing face: "no face enrolled" would send the
    // user to set up a face that already exists.
    EXPECT_FALSE(rig.readiness.notReadyReasons().contains(QStringLiteral("no face enrolled")));
}

// One lock from start to end, run twice: first the session unlocks as asked, then it ignores the
// request.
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
        // The first probe of the lock finds nobody looking: one attentive frame, where two are needed.
        EXPECT_EQ(rig.looks.calls, (QStringList{QStringLiteral("stop"), QStringLiteral("probe")}));
        rig.looks.attentive = 1;
        // The probe's 2 s run out here. With too few attentive frames it ends without a scan, and
        // the coordinator goes back to watching for input.
        rig.wait(2);
        EXPECT_TRUE(log.contains(QStringLiteral("Probe ended: no attentive face (1 attentive frames)")));
        rig.looks.attentive = 0;
        EXPECT_TRUE(rig.coordinator->isWatchingInput());
        // 2 s later a pointer moves: the user is back.
        rig.wait(1.75);
        // The idle time drops to 0 from here. The coordinator notices at its next check, which
        // falls within the 0.25 s that follow.
        rig.lastInput = rig.clock.uptime();
        rig.wait(0.25);
        EXPECT_EQ(rig.looks.calls.last(), QStringLiteral("scan returned"));
        EXPECT_FALSE(rig.coordinator->isWatchingInput());
        // The test delivers the match. The unlock request goes out within this call, as the
        // scripted session answers at once, so it can be counted on the next line.
        rig.coordinator->handle(Event::scanEnded(FaceScanResult::matched));
        EXPECT_EQ(rig.session.unlocks, 1);
        // Time enough for the coordinator to give up on a locker that has not obeyed.
        rig.wait(3);
        if (lockerObeys) {
            EXPECT_FALSE(log.contains(QStringLiteral("No automatic look: password only")));
            // The pair tells whether this lock was armed and whether the face opened it.
            EXPECT_EQ(rig.coordinator->didUnlock(), (std::pair{true, true}));
        } else {
            // Rejected: no more looks this lock, and the unlock that comes later is not the face's.
            EXPECT_TRUE(rig.coordinator->policy().isPasswordOnly);
            EXPECT_TRUE(log.contains(QStringLiteral("No automatic look: password only")));
            // Even an explicit double tap is refused now: the first scan stays the last call, and
            // no second request goes out.
            rig.coordinator->handle(Event::of(Event::Kind::modifierDoubleTap));
            EXPECT_EQ(rig.looks.calls.last(), QStringLiteral("scan returned"));
            EXPECT_EQ(rig.session.unlocks, 1);
            rig.wait(20);
            EXPECT_EQ(rig.coordinator->didUnlock(), (std::pair{true, false}));
        }
        // Nothing runs once unlocked.
        EXPECT_EQ(rig.keyWatch.back(), false);
        EXPECT_EQ(rig.scheduler.pendingCount(), 0);
        // When the face did not open the lock the count stays unset, not 0.
        EXPECT_EQ(rig.coordinator->policy().history.faceUnlocks,
                  lockerObeys ? std::optional<qint64>(1) : std::nullopt);
    }
}

// The idle time comes from a fake monitor on a private bus here. Bus messages arrive in real time
// while the rig's clock stands still, so waitUntil has to see each answer before the test moves
// the clock on.
TEST(FaceUnlockCoordinatorTest, OnWaylandTheIdleMonitorsUserActiveWatchIsTheReturn)
{
    FaceUnlockLog log;
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isReady());
    test::FakeIdleMonitor monitor(bus.address());
    ASSERT_TRUE(monitor.claim());
    // These 10000 ms become the 10.0 s in the log. A lock after a known idle time begins with a
    // probe, unlike one whose idle time is unknown.
    monitor.idleMs = 10000;
    Rig rig;
    MutterLockInputWatch watch(bus.connection(), rig.clock, rig.scheduler);
    rig.idleSeconds = [&] { return watch.idleSeconds(); };
    rig.readIdle = [&](auto done) { watch.readIdle(std::move(done)); };
    rig.inputWatch = [&](bool on) { watch.setWatching(on); };
    // Armed once the monitor told the idle time at the lock; its watches set, the first probe of the lock
    // finds nobody.
    rig.coordinator->arm();
    ASSERT_TRUE(test::waitUntil([&] { return watch.idleSeconds().has_value(); }));
    EXPECT_TRUE(log.contains(QStringLiteral("Locked (last input 10.0 s before")));
    EXPECT_EQ(rig.looks.calls, (QStringList{QStringLiteral("stop"), QStringLiteral("probe")}));
    rig.wait(3.75);
    EXPECT_TRUE(rig.coordinator->isWatchingInput());
    // The signal brings the watch's idle time to 0. The clock then moves on by 0.25 s so that the
    // coordinator's next check sees it.
    monitor.fire(monitor.watchOf(0));
    ASSERT_TRUE(test::waitUntil([&] { return watch.idleSeconds() == 0.0; }));
    rig.wait(0.25);
    EXPECT_EQ(rig.looks.calls.last(), QStringLiteral("scan returned"));
    EXPECT_TRUE(log.contains(QStringLiteral("Someone is back: input ")));
    // The monitor tells that input came, but not what kind, so nothing may be logged as a key.
    EXPECT_FALSE(log.contains(QStringLiteral("Key ")));
    rig.coordinator->didUnlock();
    // The unlock also takes the watches off the monitor. That travels over the bus, so the test
    // has to wait for it.
    ASSERT_TRUE(test::waitUntil([&] { return monitor.watches.empty(); }));
}

TEST(FaceUnlockCoordinatorTest, WithoutAnIdleTimeNothingCountsAsInput)
{
    FaceUnlockLog log;
    Rig rig;
    // An unknown idle time must not be read as 0: that would look like steady input and start a
    // scan once the first 30 s are over.
    rig.idleSeconds = [] { return std::nullopt; };
    rig.readIdle = [](auto done) { done(std::nullopt); };
    // Taken for a lock by hand: no look in the first 30 s; nothing after them either, as no input shows.
    rig.coordinator->arm();
    rig.wait(40);
    EXPECT_TRUE(rig.coordinator->isWatchingInput());
    // The list holds only the stop that begins a lock: neither a probe nor a scan followed it in
    // 40 s.
    EXPECT_EQ(rig.looks.calls, QStringList{QStringLiteral("stop")});
    EXPECT_FALSE(log.contains(QStringLiteral("Someone is back")));
    EXPECT_FALSE(log.contains(QStringLiteral("Input ")));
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
    // Not locked yet, so the same taps that start a scan at the end do nothing here.
    doubleTap(false);
    EXPECT_TRUE(rig.looks.calls.isEmpty());
    rig.coordinator->arm();
    // Lets the first probe run out, so that a keyboard scan seen later can only come from the
    // taps.
    rig.wait(2);
    // A key pressed while Control is down makes it a shortcut and not a tap, so the second press
    // is a first tap at best.
    doubleTap(true);
    EXPECT_NE(rig.looks.calls.last(), QStringLiteral("scan keyboard"));
    // The pause keeps the last tap of the failed attempt from pairing with the first tap of the
    // next one.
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
    // Loaded afresh from the defaults the coordinator was given, so the values must have been
    // written there and not only held in memory.
    const auto stored = FaceUnlockHistory::load(*rig.defaults);
    EXPECT_EQ(stored.faceUnlocks, 1);
    EXPECT_EQ(stored.cameraUse.size(), 1u); // the first probe, ended by the click
}

// A lock reads the keyring once and its scans use that result, so a face deleted or set up again
// between two locks takes effect at the next one.
TEST(FaceUnlockCoordinatorTest, TheSavedFaceIsReadAgainAtEachLock)
{
    FaceUnlockLog log;
    Rig rig(Rig::Looks::camera);
    // Scans are counted by their log line, since the camera looks keep no list of calls.
    const auto scansStarted = [&] { return log.lines().filter(QStringLiteral("Scan camera:")).size(); };
    rig.saved = StoredFaceTemplate::of(faceSetUpWith(QStringLiteral("A")));
    rig.coordinator->arm();
    EXPECT_EQ(rig.reads, 1);
    rig.coordinator->handle(Event::of(Event::Kind::click));
    EXPECT_EQ(scansStarted(), 1);
    rig.coordinator->didUnlock();

    // Deleted while unlocked: the next lock reads again and finds none, so a click scans nothing.
    rig.saved.reset();
    rig.coordinator->arm();
    EXPECT_EQ(rig.reads, 2);
    rig.coordinator->handle(Event::of(Event::Kind::click));
    EXPECT_EQ(scansStarted(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Scan not started: the saved face could not be read")));
    rig.coordinator->didUnlock();

    // A face made with the older face print is never matched: it has to be set up again.
    FaceTemplate older = faceSetUpWith(QStringLiteral("A"));
    // Prints of different revisions cannot be compared, so this face is refused although its
    // camera is the right one.
    older.printRevision = FaceAnalyzer::printRevision - 1;
    rig.saved = StoredFaceTemplate::of(older);
    rig.coordinator->arm();
    rig.coordinator->handle(Event::of(Event::Kind::click));
    EXPECT_EQ(scansStarted(), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("The saved face was made with face print 1, not 2")));
    rig.coordinator->didUnlock();
    rig.saved.reset();

    // Set up again, with the keyring slow to answer: a click waits for the read, the camera released.
    rig.saved = StoredFaceTemplate::of(faceSetUpWith(QStringLiteral("B")));
    rig.cameras.cameras = {cameraOf(QStringLiteral("B"), QStringLiteral("/dev/video0"))};
    rig.keyringAnswersAtOnce = false;
    rig.coordinator->arm();
    ASSERT_EQ(rig.waitingReads.size(), 1u);
    rig.coordinator->handle(Event::of(Event::Kind::click));
    EXPECT_EQ(rig.waitingReads.size(), 1u) << "the scan joins the read that is out";
    EXPECT_EQ(scansStarted(), 1);
    // The answer releases the waiting scan. It has to start a camera of its own, as there is no
    // probe left to take one over from.
    rig.waitingReads.front()(rig.saved);
    EXPECT_EQ(scansStarted(), 2);
    EXPECT_TRUE(
        log.lines().filter(QStringLiteral("Scan camera:")).last().contains(QStringLiteral(", starting,")));
    // Two faces so far, from the first lock and from this one: neither the empty read nor the
    // outdated face reached the handler.
    ASSERT_EQ(rig.facesRead.size(), 2u);
    EXPECT_EQ(rig.facesRead.back(), *rig.saved);
    // An answer that comes after the next lock began is dropped.
    rig.coordinator->didUnlock();
    rig.coordinator->arm();
    // The first entry belongs to the earlier lock, the second to this one. Calling the old one
    // with no face must neither change what is known now nor end the read that is still out.
    ASSERT_EQ(rig.waitingReads.size(), 2u);
    rig.waitingReads.front()(std::nullopt);
    rig.waitingReads.back()(rig.saved);
    EXPECT_EQ(rig.facesRead.size(), 3u);
}

TEST(FaceUnlockCoordinatorTest, LooksGoThroughTheCameraTheSettingChooses)
{
    const auto laptop = cameraOf(QStringLiteral("L"), QStringLiteral("/dev/video0"), FaceCameraKind::builtIn);
    const auto desk = cameraOf(QStringLiteral("D"), QStringLiteral("/dev/video2"));
    const auto chosen = [](const FaceCameraDevice& camera) {
        return FaceCameraPreference::forDevice(camera.id, camera.model, camera.name);
    };
    struct Case {
        const char* name;
        FaceCameraPreference preference;
        QString faceCamera;  // the model the saved face was set up with
        QString opened;      // the device the probe at the lock and a later click open; empty: none
        const char* cameras; // the cameras as the arming logs them
    };
    // The two cases that open nothing differ in their cause: the chosen camera is absent, or it is
    // present but the face was not set up with it. Neither falls back to another camera, although
    // the external one, which the face does know, is connected in both.
    const Case cases[] = {
        {"the chosen external camera, listed second", chosen(desk), QStringLiteral("D"), desk.id,
         "automatic: external \"D Camera\", on request: external \"D Camera\""},
        {"automatic: the built-in camera", FaceCameraPreference::automatic(), QStringLiteral("L"), laptop.id,
         "automatic: builtIn \"L Camera\", on request: builtIn \"L Camera\""},
        {"the chosen camera is unplugged",
         FaceCameraPreference::forDevice(QStringLiteral("/dev/video4"), QStringLiteral("G"),
                                         QStringLiteral("Gone Camera")),
         QStringLiteral("D"),
         {},
         "automatic: none (pickedCameraMissing (Gone Camera)), on request: none (pickedCameraMissing (Gone "
         "Camera))"},
        {"the face is not set up with the chosen camera",
         chosen(laptop),
         QStringLiteral("D"),
         {},
         "automatic: builtIn \"L Camera\" (face not set up with it), on request: builtIn \"L Camera\" (face "
         "not "
         "set up with it)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaceUnlockLog log;
        Rig rig(Rig::Looks::camera);
        rig.cameras = {{laptop, desk}, {}, c.preference};
        rig.saved = StoredFaceTemplate::of(faceSetUpWith(c.faceCamera, c.faceCamera == QStringLiteral("L")
                                                                           ? FaceCameraKind::builtIn
                                                                           : FaceCameraKind::external));
        rig.coordinator->arm();
        const QString cameras = QStringLiteral("lid none, 2 camera(s), ") + QString::fromUtf8(c.cameras);
        EXPECT_TRUE(log.contains(QStringLiteral("Lock: armed, starts on return true, ") + cameras))
            << log.lines().join(u'\n').toStdString();
        // The probe runs out first, so the click has to open the camera a second time; that is why
        // the expected list names the device twice.
        rig.wait(2);
        rig.coordinator->handle(Event::of(Event::Kind::click));
        rig.wait(0.1);
        const QStringList expected = c.opened.isEmpty() ? QStringList() : QStringList{c.opened, c.opened};
        EXPECT_EQ(rig.opened, expected);
        if (c.opened.isEmpty()) {
            // The policy knows there is no camera; asked all the same, the looks open none either.
            EXPECT_TRUE(log.contains(QStringLiteral("Cameras: automatic none, on request none")));
            // Called past the coordinator, to show that the looks refuse by themselves as well and
            // do not rely on the policy.
            rig.cameraLooks->startProbe();
            EXPECT_TRUE(
                log.contains(QStringLiteral("Probe not started: no usable camera (") + cameras + u')'));
            rig.cameraLooks->startScan(FaceScanTrigger::click, 5, false, 2);
            EXPECT_TRUE(log.contains(
                QStringLiteral("Scan not started: no camera the face was set up with (") + cameras + u')'));
            EXPECT_TRUE(rig.opened.isEmpty());
        }
        rig.coordinator->didUnlock();
    }

    // A scan that takes over the probe keeps the probe's camera, even when the setting now chooses another.
    FaceUnlockLog log;
    // No lock is armed in this part. The looks are driven directly, so reloadFace has to fetch the
    // face before the probe can choose a camera.
    Rig rig(Rig::Looks::camera);
    rig.cameras = {{laptop, desk}, {}, chosen(desk)};
    // The face is set up with both cameras, which leaves the setting alone to decide between them.
    FaceTemplate both = faceSetUpWith(QStringLiteral("D"));
    both.otherCameras =
        std::vector<FaceTemplate>{faceSetUpWith(QStringLiteral("L"), FaceCameraKind::builtIn)};
    rig.saved = StoredFaceTemplate::of(both);
    rig.cameraLooks->reloadFace();
    rig.cameraLooks->startProbe();
    EXPECT_TRUE(log.contains(QStringLiteral("Probe camera: external \"D Camera\", lid none")));
    rig.wait(0.1);
    rig.cameras.preference = chosen(laptop);
    // Passing true lets the scan take over the running probe, so no second device is opened and
    // the changed preference does not matter yet. The wait before it lets the probe's camera
    // finish opening.
    rig.cameraLooks->startScan(FaceScanTrigger::returned, 5, true, 2);
    EXPECT_EQ(rig.opened, QStringList{desk.id});
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Scan camera: external \"D Camera\", from the probe, matching with the feature print")));
    EXPECT_EQ(rig.cameraLooks->activeCamera(), desk);
    // A scan of its own opens the setting's camera.
    rig.cameraLooks->stop();
    // With false the scan starts a camera itself, and so the new preference applies.
    rig.cameraLooks->startScan(FaceScanTrigger::click, 5, false, 2);
    EXPECT_EQ(rig.opened, (QStringList{desk.id, laptop.id}));
    EXPECT_TRUE(log.contains(QStringLiteral("Scan camera: builtIn \"L Camera\", starting")));
}

TEST(FaceUnlockCoordinatorTest, ACameraUnpluggedWhileArmedEndsItsLookAndOnePluggedInLooks)
{
    const auto laptop = cameraOf(QStringLiteral("L"), QStringLiteral("/dev/video0"), FaceCameraKind::builtIn);
    const auto desk = cameraOf(QStringLiteral("D"), QStringLiteral("/dev/video2"));
    FaceUnlockLog log;
    Rig rig(Rig::Looks::camera);
    rig.cameras = {{laptop, desk}, {}, FaceCameraPreference::forDevice(desk.id, desk.model, desk.name)};
    rig.saved = StoredFaceTemplate::of(faceSetUpWith(QStringLiteral("D")));
    // The signal carries no details: the coordinator has to ask for the situation again, so a test
    // changes rig.cameras first and calls this afterwards.
    const auto changed = [&] { Q_EMIT rig.cameraWatch.changed(); };
    const auto lines = [&](const QString& start) { return log.lines().filter(start).size(); };
    // Unarmed, a change does nothing.
    changed();
    EXPECT_EQ(lines(QStringLiteral("Cameras:")), 0);

    rig.coordinator->arm();
    EXPECT_TRUE(
        log.contains(QStringLiteral("Lock: armed, starts on return true, lid none, 2 camera(s), "
                                    "automatic: external \"D Camera\", on request: external \"D Camera\"")));
    ASSERT_EQ(rig.opened, QStringList{desk.id});
    // A change that leaves the cameras as they were (another display) tells the policy nothing.
    const auto reports = lines(QStringLiteral("Cameras:"));
    // The number of camera reports before and after shows whether the policy was told. The running
    // probe has to survive a change that does not concern it.
    changed();
    EXPECT_EQ(lines(QStringLiteral("Cameras:")), reports);
    EXPECT_EQ(rig.coordinator->policy().activity.kind, FaceUnlockPolicy::Activity::Kind::probing);

    // The probe's camera is unplugged: the probe fails, and without the chosen camera a click scans nothing.
    rig.cameras.cameras = {laptop};
    // Two things follow from the signal: the look in progress ends as failed, and the policy
    // learns that no camera is left. The built-in camera does not step in, since the setting names
    // another one.
    changed();
    EXPECT_TRUE(
        log.contains(QStringLiteral("The camera in use went away (lid none, 1 camera(s), automatic: none "
                                    "(pickedCameraMissing (D Camera)), on request: none "
                                    "(pickedCameraMissing (D Camera)))")));
    EXPECT_TRUE(log.contains(QStringLiteral("Probe camera failed \u2192 ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Cameras: automatic none, on request none \u2192 ")));
    EXPECT_EQ(rig.coordinator->policy().activity.kind, FaceUnlockPolicy::Activity::Kind::idle);
    rig.wait(3);
    rig.coordinator->handle(Event::of(Event::Kind::click));
    EXPECT_EQ(rig.opened, QStringList{desk.id});

    // Plugged in again on another node: found by its model, and looks go through it.
    const auto back = cameraOf(QStringLiteral("D"), QStringLiteral("/dev/video3"));
    // The setting still holds /dev/video2 while the camera is now /dev/video3, so the match cannot
    // rest on the path.
    rig.cameras.cameras = {laptop, back};
    changed();
    EXPECT_TRUE(log.contains(QStringLiteral("Cameras: automatic yes, on request yes \u2192 ")));
    rig.wait(3);
    rig.coordinator->handle(Event::of(Event::Kind::click));
    rig.wait(0.1);
    ASSERT_FALSE(rig.opened.isEmpty());
    // Only the last entry is compared, since looks before the click may have opened the camera
    // too.
    EXPECT_EQ(rig.opened.last(), back.id);
    ASSERT_EQ(rig.coordinator->policy().activity.kind, FaceUnlockPolicy::Activity::Kind::scanning);
    // Unplugged while it scans: the scan ends without a camera.
    rig.cameras.cameras = {laptop};
    changed();
    EXPECT_TRUE(log.contains(QStringLiteral("Scan ended: cameraUnavailable \u2192 ")));
    // What comes after the failed scan is left open here; the policy just must not go on believing
    // that a scan is running.
    EXPECT_NE(rig.coordinator->policy().activity.kind, FaceUnlockPolicy::Activity::Kind::scanning);
    EXPECT_FALSE(rig.cameraLooks->activeCamera());
}

// A lesson is held back from the match until the unlock shows that the request was obeyed. Only
// then does the vault get it, so a match that opened nothing teaches nothing.
TEST(FaceUnlockCoordinatorTest, LearnsFromAMatchOnlyWhenItsRequestUnlocked)
{
    // The 0.8666 appears in the log rounded to two decimals, as 0.87.
    const FaceUnlockLesson taught{FaceLesson{FaceSample{{0.25f}, {1, 1}, std::nullopt}, 0.8666f},
                                  StoredFaceTemplate::of(faceSetUpWith(QStringLiteral("A"))),
                                  QStringLiteral("A")};
    struct Case {
        const char* name;
        bool lockerObeys;
        std::optional<FaceScanResult> laterScan; // another scan ended, without a lesson, before the match
        std::optional<FaceUnlockVault::ChangeError> refused; // why the vault wrote nothing; none: it learns
        bool learns;
        const char* line;
    };
    // In the two cases where the vault refuses, learns is still true: the vault is asked once, and
    // its refusal only changes the log line.
    const Case cases[] = {
        {"learnt", true, std::nullopt, std::nullopt, true,
         "Learnt the face from the match (face print at 0.87\u00d7"},
        {"a look without a verdict keeps it", true, FaceScanResult::noFace, std::nullopt, true,
         "Learnt the face"},
        {"a rejection drops it", true, FaceScanResult::notRecognized, std::nullopt, false, nullptr},
        {"the locker ignored the request", false, std::nullopt, std::nullopt, false, nullptr},
        {"the saved face changed", true, std::nullopt, FaceUnlockVault::ChangeError::notWritten, true,
         "Did not learn from the match: the saved face changed"},
        {"the keyring hangs", true, std::nullopt, FaceUnlockVault::ChangeError::timedOut, true,
         "Did not learn from the match: the keyring did not answer in time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FaceUnlockLog log;
        Rig rig;
        rig.session.lockerObeys = c.lockerObeys;
        if (c.refused)
            rig.learnFailure = *c.refused;
        else
            rig.learnAnswer = taught.face;
        rig.coordinator->arm();
        rig.coordinator->handle(Event::of(Event::Kind::click));
        // The lesson comes before the event that ends the scan, so it is already pending when that
        // event leads to the unlock request.
        rig.coordinator->scanTaught(FaceScanResult::matched, taught);
        if (c.laterScan)
            rig.coordinator->scanTaught(*c.laterScan, std::nullopt);
        rig.coordinator->handle(Event::scanEnded(FaceScanResult::matched));
        rig.wait(3);
        rig.coordinator->didUnlock();
        // Nothing may stay pending after the unlock, whether the lesson was learnt, refused or
        // dropped.
        EXPECT_FALSE(rig.coordinator->hasPendingLesson());
        ASSERT_EQ(rig.learnt.size(), c.learns ? 1u : 0u);
        if (c.learns) {
            EXPECT_EQ(rig.learnt.front().lesson, taught.lesson);
            EXPECT_EQ(rig.learnt.front().face, taught.face);
            EXPECT_EQ(rig.learnt.front().cameraKey, taught.cameraKey);
        }
        if (c.line) {
            EXPECT_TRUE(log.contains(QString::fromUtf8(c.line))) << log.lines().join(u'\n').toStdString();
        }
    }
    // A new lock forgets what the last one's scan taught.
    Rig rig;
    rig.coordinator->arm();
    rig.coordinator->scanTaught(FaceScanResult::matched, taught);
    EXPECT_TRUE(rig.coordinator->hasPendingLesson());
    // Armed again without an unlock in between, so it is arm itself that has to clear the lesson.
    rig.coordinator->arm();
    EXPECT_FALSE(rig.coordinator->hasPendingLesson());
}

// A camera is noted for the lock in progress, handed over by didUnlock and then forgotten.
TEST(FaceUnlockCoordinatorTest, ACameraWithoutTheFaceGetsItsHintAfterTheUnlock)
{
    const FaceCameraDevice desk{QStringLiteral("/dev/video2"), QStringLiteral("1234:5678"),
                                QStringLiteral("Desk Camera"), FaceCameraKind::external};
    Rig rig;
    // Face Unlock off or not ready: no lock is armed and nothing is noted.
    rig.readiness.enabled = false;
    rig.coordinator->arm();
    // Without an armed lock the note has no effect, and the didUnlock that follows finds nothing
    // to post.
    rig.coordinator->noteCameraNeedingSetup(desk);
    rig.coordinator->didUnlock();
    EXPECT_TRUE(rig.hints.empty());
    rig.readiness.enabled = true;
    rig.coordinator->arm();
    rig.coordinator->noteCameraNeedingSetup(desk);
    EXPECT_TRUE(rig.hints.empty()) << "not while locked";
    rig.coordinator->didUnlock();
    ASSERT_EQ(rig.hints.size(), 1u);
    EXPECT_EQ(rig.hints.front(), desk);
    // Noted for one lock only.
    rig.coordinator->arm();
    rig.coordinator->didUnlock();
    EXPECT_EQ(rig.hints.size(), 1u);
}

// The first half checks which camera still lacks the face, the second that its banner is posted
// once and leads to the right settings section.
TEST(FaceUnlockCameraHint, ShowsForTheChosenCameraWithoutTheFaceOncePerCamera)
{
    const FaceCameraDevice builtIn{QStringLiteral("/dev/video0"), QStringLiteral("0000:0001"),
                                   QStringLiteral("Integrated Camera"), FaceCameraKind::builtIn};
    const FaceCameraDevice desk{QStringLiteral("/dev/video2"), QStringLiteral("1234:5678"),
                                QStringLiteral("Desk Camera"), FaceCameraKind::external};
    const auto pick = [](const FaceCameraDevice& camera) {
        return FaceCameraPreference::forDevice(camera.id, camera.model, camera.name);
    };
    // Without its camera entry this face looks like one saved before templates named their camera.
    FaceTemplate legacy = faceSetUpWith(QStringLiteral("x"));
    legacy.camera.reset();
    struct Case {
        const char* name;
        std::vector<FaceCameraDevice> cameras;
        FaceCameraPreference preference;
        FaceTemplate face;
        std::optional<FaceCameraDevice> needsSetup;
    };
    // An empty preference means automatic choice, which takes the built-in camera when there is
    // one. With the chosen camera unplugged, or none at all, there is nothing to set up. The face
    // without a camera entry serves any camera on a computer that has no built-in one, so the last
    // case needs no hint either.
    const Case cases[] = {
        {"set up with the chosen camera",
         {builtIn, desk},
         {},
         faceSetUpWith(builtIn.model, builtIn.kind),
         {}},
        {"another camera chosen",
         {builtIn, desk},
         pick(desk),
         faceSetUpWith(builtIn.model, builtIn.kind),
         desk},
        {"found automatically", {desk}, {}, faceSetUpWith(builtIn.model, builtIn.kind), desk},
        {"chosen camera unplugged", {builtIn}, pick(desk), faceSetUpWith(builtIn.model, builtIn.kind), {}},
        {"no camera", {}, {}, faceSetUpWith(builtIn.model), {}},
        {"a face from before cameras were told apart", {desk}, {}, legacy, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            FaceUnlockCameraHint::cameraNeedingSetup({c.cameras, FaceCameraHardware{}, c.preference}, c.face),
            c.needsSetup);
    }

    test::TempDefaults defaults;
    SettingsRouter router;
    QSignalSpy opened(&router, &SettingsRouter::windowRequested);
    std::vector<NotchNotification> posted;
    const auto post = [&](NotchNotification banner) { posted.push_back(std::move(banner)); };
    // post returns whether it showed a banner. It notes the camera in the defaults, so the second
    // call for the same camera does nothing.
    EXPECT_TRUE(FaceUnlockCameraHint::post(desk, *defaults, post, router));
    EXPECT_FALSE(FaceUnlockCameraHint::post(desk, *defaults, post, router));
    // Without a model, a camera is known by its name.
    const FaceCameraDevice unnamed{
        QStringLiteral("/dev/video4"), {}, QStringLiteral("USB Camera"), FaceCameraKind::external};
    EXPECT_TRUE(FaceUnlockCameraHint::post(unnamed, *defaults, post, router));
    auto moved = unnamed;
    // Only the path changes, as it can when a camera is plugged in elsewhere. This must not count
    // as a new camera, or the banner would come again.
    moved.id = QStringLiteral("/dev/video6");
    EXPECT_FALSE(FaceUnlockCameraHint::post(moved, *defaults, post, router));
    // The stored entries follow the same rule: the model where there is one, otherwise the name.
    EXPECT_EQ(defaults->stringArray(QString::fromLatin1(FaceUnlockCameraHint::kShownKey)),
              (QStringList{desk.model, unnamed.name}));
    ASSERT_EQ(posted.size(), 2u);

    const NotchNotification& banner = posted.front();
    EXPECT_EQ(banner.key(), QStringLiteral("faceUnlockCamera"));
    EXPECT_EQ(banner.title, QStringLiteral("Set up Face Unlock for this camera"));
    EXPECT_EQ(banner.subtitle, QStringLiteral("Your face isn’t set up with “Desk Camera” yet"));
    EXPECT_EQ(banner.duration, std::chrono::seconds(10));
    ASSERT_TRUE(banner.action);
    EXPECT_EQ(banner.action->title, QStringLiteral("Set Up"));
    EXPECT_FALSE(banner.action->keepsBanner);
    // Set Up (and a click on the banner) opens Settings › Lock Screen.
    router.setPendingSection(std::nullopt);
    // The pending section was cleared just before, so the one seen afterwards was set by this
    // action and is no leftover. The same is done before the tap below.
    banner.action->perform();
    EXPECT_EQ(router.pendingSection(), SettingsSection::LockScreen);
    EXPECT_EQ(opened.count(), 1);
    router.setPendingSection(std::nullopt);
    // std::get throws if onTap holds another alternative than Perform, so this also checks what
    // kind of tap action the banner has.
    std::get<NotchNotification::Perform>(banner.onTap).perform();
    EXPECT_EQ(router.pendingSection(), SettingsSection::LockScreen);
    EXPECT_EQ(opened.count(), 2);
    router.setPendingSection(std::nullopt);
}

// The lock-screen controller.

namespace {

// Gives the controller plain values to look at: a test changes them, and the controller reads them
// through its services at the moment it needs them.
struct ControllerRig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool locked = false;
    bool placeable = true;
    double speed = 1;
    qint64 faceUnlocks = 0;
    int arms = 0;
    // The answer to didUnlock: first whether the lock was armed, then whether the face opened it.
    // A test has to set it before the lock ends, since the controller asks at that moment.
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
        // The order matters: the controller is told only that something changed and asks
        // isScreenLocked itself, so the flag has to be right by then.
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
    // The same kind of feedback can take two forms: notRecognized(true) stays in the wing and
    // leaves after 0.9 s, notRecognized(false) opens the island for 1.8 s. The setup notice and
    // the tip stay longest, 4 s.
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
        // The phase is taken from the controller and not listed per case: it matters only that it
        // differs from Locked and holds until the time is up.
        const Kind shown = rig.kind();
        EXPECT_NE(shown, Kind::Locked);
        EXPECT_EQ(rig.controller->presentation(), c.presentation);
        // Stopping 0.01 s short and then going the rest of the way pins the time from both sides:
        // neither too early nor too late.
        rig.scheduler.advance(c.settle - 0.01);
        EXPECT_EQ(rig.kind(), shown);
        rig.scheduler.advance(0.01);
        EXPECT_EQ(rig.kind(), Kind::Locked);
    }
}

TEST(LockScreenControllerTest, BlinkHintWaitsASecondLongerForPractisedUsers)
{
    // The counts 2 and 7 lie on either side of 5 face unlocks: below it the blink hint shows at
    // once, from there on only after a second.
    for (const qint64 count : {2, 7}) {
        SCOPED_TRACE(count);
        ControllerRig rig;
        rig.faceUnlocks = count;
        rig.setLocked(true);
        rig.controller->beginScanning(LockScreenController::Presentation::Wing);
        rig.controller->updateHint(FaceScanHint::blink);
        EXPECT_EQ(rig.controller->showsBlinkHint(), count < 5);
        rig.scheduler.advance(0.99);
        // Repeating the hint must not start the second again: it is repeated at 0.99 s, and 0.01 s
        // later it has to show.
        rig.controller->updateHint(FaceScanHint::blink);
        EXPECT_EQ(rig.controller->showsBlinkHint(), count < 5);
        rig.scheduler.advance(0.01);
        EXPECT_TRUE(rig.controller->showsBlinkHint());
        // Another hint hides the blink hint at once, for beginners and practised users alike.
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
    // Only a part of the time follows the animation speed. At double speed the face case drops
    // from 1.2 s to 0.95 s, not to 0.6 s; at quarter speed the password case grows from 1.5 s to
    // 2.3 s, not to 6 s.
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
        // Arming does not depend on drawing: Face Unlock starts with the lock even where nothing
        // can be shown above the locker.
        EXPECT_EQ(rig.arms, 1);
        EXPECT_FALSE(rig.controller->isOnLockScreen());
        EXPECT_EQ(rig.kind(), Kind::Hidden);
        // Feedback during such a lock must not bring up a phase, since there is no place to show
        // it.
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
        // After a face the check mark starts at 0 and has yet to be drawn; after a password it is
        // complete from the beginning, at 1.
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
    // The phase outlives the lock screen: 0.5 s have passed while locked, so the recognised face
    // stays for 1 s more, 1.5 s in all, and only then does Unlocked begin.
    rig.setLocked(false);
    EXPECT_FALSE(rig.controller->isOnLockScreen());
    EXPECT_EQ(rig.kind(), Kind::Recognized);
    rig.scheduler.advance(1);
    EXPECT_EQ(rig.kind(), Kind::Unlocked);
    EXPECT_TRUE(rig.controller->unlockedWithFace());
}
