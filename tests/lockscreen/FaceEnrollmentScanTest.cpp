/*
 * Drives a FaceEnrollmentScan through whole enrolments with no real camera, time or storage: one
 * rig supplies its services as lambdas over plain fields. A test sets those fields, starts the
 * scan, then moves the manual clock or hands in frames, and reads back the state and the rig's
 * counters. Advancing the clock runs nothing by itself; the scheduler's runDue() has to follow.
 * Each way out of a scan is also checked for what it leaves running.
 */
#include "lockscreen/FaceEnrollmentScan.h"
#include "EnrollmentFrames.h"
#include "lockscreen/FaceUnlockSetup.h"
#include "platform/Clock.h"
#include "platform/FolderFrameSource.h"
#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <QTest>

using namespace lumrik;
using Kind = FaceEnrollmentState::Kind;

namespace {

// The services capture `this`, so a rig has to stay where it was built. Members are destroyed in
// reverse order, so `scan`, declared last, goes first, while the camera, clock and fields its
// services use still exist.
struct Rig {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::ObservedValue<bool> locked;
    // Any other change of the system's activity (audio, an open notch) runs the scan's lock check too.
    test::ObservedValue<int> otherActivity;
    // Not owned: the camera holds the source, so this pointer is good only as long as `camera` is.
    FolderFrameSource* source = nullptr;
    std::unique_ptr<FaceCamera> camera;
    std::vector<FaceCameraDevice> cameras{{QStringLiteral("/dev/video0"), QStringLiteral("046d:0825"),
                                           QStringLiteral("Desk Camera"), FaceCameraKind::external}};
    std::optional<QDateTime> approval;
    int cleared = 0;
    int saved = 0;
    // The approval time handed to each save, in call order, recorded before `refuse` is looked at,
    // so refused saves are listed too.
    std::vector<std::optional<QDateTime>> saves;
    std::optional<FaceUnlockVault::SaveError> refuse;
    std::unique_ptr<FaceEnrollmentScan> scan;

    Rig()
    {
        auto made = std::make_unique<FolderFrameSource>(
            std::vector<QImage>{QImage(64, 48, QImage::Format_RGB32)}, clock, scheduler);
        // Has to come before the move into the camera below, which leaves `made` null.
        source = made.get();
        camera = std::make_unique<FaceCamera>(FaceCamera::Mode::match, std::move(made),
                                              std::make_shared<test::IdleAnalyzer>(),
                                              FaceCamera::Analysis::inline_);
        approval = clock.now();
        FaceEnrollmentScan::Services services;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.isScreenLocked = [this] {
            (void)otherActivity();
            return locked();
        };
        services.camera = camera.get();
        services.cameras = [this] { return cameras; };
        services.hardware = [] { return FaceCameraHardware{}; };
        services.preference = [] { return FaceCameraPreference::automatic(); };
        services.ownerApprovedAt = [this] { return approval; };
        // Counts as well as resets, so a test can tell one clearing from several.
        services.clearApproval = [this] {
            ++cleared;
            approval.reset();
        };
        // Calls `done` before it returns, so the outcome of a save is already in the scan's state
        // when the last frame's handleFrame() comes back; no test has to wait for it.
        services.save = [this](const FaceTemplate&, bool, const std::optional<QDateTime>& approvedAt,
                               std::function<void(FaceEnrollmentScan::SaveResult)> done) {
            saves.push_back(approvedAt);
            if (refuse)
                done(unexpected(*refuse));
            else
                done({});
        };
        services.saved = [this] { ++saved; };
        scan = std::make_unique<FaceEnrollmentScan>(services);
    }

    // The wait spins the real event loop for up to 10 s, while the manual clock stands still, so
    // no scan time passes here. A failed ASSERT leaves only this helper, not the test that called
    // it.
    void startScanning()
    {
        scan->start();
        scheduler.runDue();
        ASSERT_TRUE(QTest::qWaitFor([this] { return scan->state().kind == Kind::scanning; }, 10000));
    }
    bool everythingStopped() const
    {
        return !camera->isRunning() && !scan->isTiming() && !scan->isWatchingLock();
    }

    // Turns the head once around the circle and looks straight again: a complete enrolment.
    void turnHead()
    {
        // Frames left over after the scan has completed or failed are dropped, so the state a test
        // reads is the one the scan ended in.
        test::turnHeadAround([this](float x, float y) {
            if (scan->state().kind != Kind::scanning)
                return;
            // Putting the smoothed direction where the frame looks makes each frame count at its
            // full angle at once, without many repeats for the smoothing to catch up.
            scan->progress().smoothed = std::pair{x, y};
            scan->handleFrame(test::looking(x, y));
        });
    }
};

} // namespace

// An approval counts only when it lies in the past and is recent enough; all three refusals happen
// inside start().
TEST(FaceEnrollmentScan, NeedsTheOwnersRecentApprovalBeforeTheCamera)
{
    for (const double age : {-1.0, 301.0}) {
        Rig rig;
        // The sign is turned round: an age of -1 gives an approval one second in the future, 301
        // one just over five minutes old.
        rig.approval = rig.clock.now().addMSecs(static_cast<qint64>(-age * 1000));
        rig.scan->start();
        EXPECT_EQ(rig.scan->state(), FaceEnrollmentState::failed(FaceEnrollmentScan::ownerApprovalMessage()));
        // The source was never opened, so the approval is checked ahead of the camera, not after a
        // brief start.
        EXPECT_EQ(rig.source->opened(), 0);
        EXPECT_TRUE(rig.everythingStopped());
    }
    Rig none;
    none.approval.reset();
    none.scan->start();
    EXPECT_EQ(none.scan->state().kind, Kind::failed);
}

TEST(FaceEnrollmentScan, GivesUpAfter45SecondsAndStopsTheCamera)
{
    Rig rig;
    rig.startScanning();
    EXPECT_TRUE(rig.camera->isRunning());
    EXPECT_EQ(enrollmentGuidanceText(rig.scan->state(), rig.scan->hint()),
              u"Center your face in the circle.");
    // The clock has not moved since the start, so this is the whole time elapsed: still scanning
    // at 44.9 s, given up at 45.0 s.
    rig.clock.advance(44.9);
    rig.scheduler.runDue();
    EXPECT_EQ(rig.scan->state().kind, Kind::scanning);
    rig.clock.advance(0.1);
    rig.scheduler.runDue();
    EXPECT_EQ(rig.scan->state(), FaceEnrollmentState::failed(FaceEnrollmentScan::tooLongMessage()));
    EXPECT_EQ(enrollmentGuidanceText(rig.scan->state(), rig.scan->hint()),
              FaceEnrollmentScan::tooLongMessage());
    EXPECT_TRUE(rig.everythingStopped());
}

TEST(FaceEnrollmentScan, ALockStopsItAnUnlockedNoticeDoesNot)
{
    Rig rig;
    rig.startScanning();
    // Makes the lock check run again while the screen is still unlocked; the scan must go by the
    // answer, not by the fact that something changed. The event loop gets a turn before the state
    // is read, so that a deferred check has run.
    rig.otherActivity.set(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.scan->state().kind, Kind::scanning);
    rig.locked.set(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.scan->state(), FaceEnrollmentState::failed(FaceEnrollmentScan::lockedMessage()));
    EXPECT_TRUE(rig.everythingStopped());
}

// Two routes to the same message: an empty device list fails inside start() with no device chosen,
// while a listed device may still be reported missing once the camera tries to start.
TEST(FaceEnrollmentScan, NoCameraFailsAtOnce)
{
    Rig empty;
    empty.cameras.clear();
    empty.scan->start();
    EXPECT_EQ(empty.scan->state(), FaceEnrollmentState::failed(FaceEnrollmentScan::noCameraMessage()));
    EXPECT_FALSE(empty.scan->device());
    EXPECT_TRUE(empty.everythingStopped());

    Rig refused;
    // The scheduler is not run, so the scan is still starting and the camera's answer can be given
    // by hand below.
    refused.scan->start();
    EXPECT_EQ(refused.scan->device()->name, u"Desk Camera");
    refused.scan->cameraStarted(FaceCamera::StartError::noCamera);
    EXPECT_EQ(refused.scan->state(), FaceEnrollmentState::failed(FaceEnrollmentScan::noCameraMessage()));
    EXPECT_TRUE(refused.everythingStopped());
}

TEST(FaceEnrollmentScan, FramesMoveTheRingOnlyWhileScanning)
{
    Rig rig;
    rig.scan->start();
    ASSERT_EQ(rig.scan->state().kind, Kind::starting);
    // Six frames are enough to calibrate and radius 12 fills ticks at full strength, so if frames
    // were counted while starting, twenty of them would move both the ring and the hint.
    for (int i = 0; i < 20; ++i)
        rig.scan->handleFrame(test::looking(12, 0));
    EXPECT_EQ(rig.scan->ringProgress(), 0);
    EXPECT_EQ(rig.scan->hint(), FaceEnrollmentProgress::Hint::positionFace);

    std::array<float, FaceEnrollmentProgress::kTicks> fills{};
    // One tick short of the full 48: the mean is 47 × 0.5 / 48 = 0.4896, which rounds to 0.49.
    for (int i = 0; i < 47; ++i)
        fills[static_cast<size_t>(i)] = 0.5f;
    EXPECT_DOUBLE_EQ(FaceEnrollmentScan::ringProgressOf(fills), 0.49);
    fills.fill(1.0f);
    EXPECT_DOUBLE_EQ(FaceEnrollmentScan::ringProgressOf(fills), 1.0);
    fills.fill(0.0f);
    fills[0] = 0.25f; // 0.0052: up to a hundredth
    EXPECT_DOUBLE_EQ(FaceEnrollmentScan::ringProgressOf(fills), 0.01);
    fills[0] = 0.2f; // 0.0042: down to nothing
    EXPECT_DOUBLE_EQ(FaceEnrollmentScan::ringProgressOf(fills), 0.0);
}

TEST(FaceEnrollmentScan, ACompleteScanSavesWithTheApprovalAndSpendsIt)
{
    Rig rig;
    rig.startScanning();
    // Copied now, because completing the scan resets the rig's own approval before the comparison
    // below.
    const auto approvedAt = rig.approval;
    // Has to exist before the head turns, as the lines it is asked for are logged while the scan
    // completes.
    test::CapturedLog log("com.quorvanta.app.FaceUnlock");
    rig.turnHead();
    ASSERT_EQ(rig.scan->state().kind, Kind::complete);
    EXPECT_EQ(rig.saves, (std::vector<std::optional<QDateTime>>{approvedAt}));
    // The saved face in the log: its samples, those with a face print and the print it matches with, at
    // the default level; its limits at debug.
    const QStringList enrolled = log.shownLines().filter(QStringLiteral("Enrolled"));
    // The limits line starts with "Enrolled" too, so a single match also shows that it stayed out
    // of the default level.
    ASSERT_EQ(enrolled.size(), 1) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^Enrolled \\d+ samples, \\d+ with a face print \\(matched with the "
                                   "(face|feature) print\\)$"))
                    .match(enrolled.first())
                    .hasMatch())
        << enrolled.first().toStdString();
    EXPECT_EQ(log.levelOf(QStringLiteral("Enrolled limits ")), QtDebugMsg);
    EXPECT_EQ(rig.scan->ringProgress(), 1.0);
    for (float fill : rig.scan->tickFill())
        EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(rig.cleared, 1) << "a further set-up asks for the password again";
    EXPECT_EQ(rig.saved, 1);
    EXPECT_TRUE(rig.everythingStopped());
    // A late time-out or lock leaves it complete.
    rig.locked.set(true);
    rig.clock.advance(60);
    rig.scheduler.runDue();
    EXPECT_EQ(rig.scan->state().kind, Kind::complete);
}

TEST(FaceEnrollmentScan, ARefusedSaveSaysWhy)
{
    for (const auto error :
         {FaceUnlockVault::SaveError::ownerApprovalNeeded, FaceUnlockVault::SaveError::keyringFailed}) {
        Rig rig;
        // Set before the scan starts; the save is reached only at the end of the turn, so the scan
        // runs normally up to there.
        rig.refuse = error;
        rig.startScanning();
        rig.turnHead();
        EXPECT_EQ(rig.scan->state(), FaceEnrollmentState::failed(FaceUnlockVault::saveErrorMessage(error)));
        EXPECT_EQ(rig.saved, 0);
        // Only a refusal for the approval forgets it.
        EXPECT_EQ(rig.approval.has_value(), error == FaceUnlockVault::SaveError::keyringFailed);
    }
}

// Each refusal differs from `ready`, or from its call, in one thing only, so a wrong answer points
// at that condition.
TEST(FaceEnrollmentScan, SwitchesFaceUnlockOnOnlyWhenNothingIsMissing)
{
    FaceUnlockSetup ready;
    ready.hasFace = true;
    EXPECT_TRUE(FaceEnrollmentScan::shouldTurnOnAfterSave(ready, false));
    EXPECT_FALSE(FaceEnrollmentScan::shouldTurnOnAfterSave(ready, true));
    FaceUnlockSetup noCamera = ready;
    noCamera.camera = CameraProbe::Result::Refused;
    EXPECT_FALSE(FaceEnrollmentScan::shouldTurnOnAfterSave(noCamera, false));
    FaceUnlockSetup notBuilt = ready;
    notBuilt.isAvailableInThisBuild = false;
    EXPECT_FALSE(FaceEnrollmentScan::shouldTurnOnAfterSave(notBuilt, false));
}
