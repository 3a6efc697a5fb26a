#include "EnrollmentFrames.h"
#include "lockscreen/FaceCameraWatch.h"
#include "lockscreen/FaceEnrollmentScan.h"
#include "lockscreen/FaceIDChoreography.h"
#include "lockscreen/FaceUnlockOwnerCheck.h"
#include "lockscreen/FaceUnlockSettingsTexts.h"
#include "lockscreen/ui/CameraPreview.h"
#include "lockscreen/ui/FaceEnrollmentRing.h"
#include "lockscreen/ui/FaceEnrollmentSheet.h"
#include "lockscreen/ui/FaceEnrollmentStage.h"
#include "lockscreen/ui/FaceUnlockStartTips.h"
#include "lockscreen/ui/LockScreenSettingsContent.h"
#include "platform/Clock.h"
#include "platform/FolderFrameSource.h"
#include "settings/SettingsManager.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"
#include "settings/ui/SettingsMotion.h"
#include "settings/ui/SettingsRow.h"
#include "settings/ui/SettingsTextField.h"
#include "settings/ui/SettingsToggleRow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPushButton>
#include <QTest>

using namespace lumrik;
using namespace Qt::Literals::StringLiterals;
using Texts = FaceUnlockSettingsTexts::Settings;
using Step = FaceEnrollmentSheet::Step;

namespace {

FaceCameraDevice deskCamera()
{
    return {u"/dev/video0"_s, u"046d:0825"_s, u"Desk Camera"_s, FaceCameraKind::external};
}

FaceUnlockSetup readySetup()
{
    FaceUnlockSetup setup;
    setup.hasFace = true;
    setup.cameraStatus = FaceUnlockCameraStatus{
        FaceUnlockCameraStatus::Kind::ready, deskCamera(), FaceCameraSelection::Unavailable::noCamera, {}};
    return setup;
}

} // namespace

TEST(FaceUnlockSettingsTexts, StatusLineByState)
{
    FaceUnlockSetup noFace;
    FaceUnlockSetup refused = readySetup();
    refused.camera = CameraProbe::Result::Refused;
    FaceUnlockSetup missing = readySetup();
    missing.cameraStatus =
        FaceUnlockCameraStatus{FaceUnlockCameraStatus::Kind::unavailable, std::nullopt,
                               FaceCameraSelection::Unavailable::pickedCameraMissing, u"Old Cam"_s};
    FaceUnlockSetup otherCamera = readySetup();
    otherCamera.cameraStatus->kind = FaceUnlockCameraStatus::Kind::needsEnrollment;
    FaceUnlockSetup notBuilt;
    notBuilt.isAvailableInThisBuild = false;
    FaceUnlockSetup keyringLocked;
    keyringLocked.keyringProblem = FaceUnlockSetup::KeyringProblem::locked;
    FaceUnlockSetup noKeyring;
    noKeyring.keyringProblem = FaceUnlockSetup::KeyringProblem::unreadable;
    struct Case {
        FaceUnlockSetup setup;
        Texts settings;
        QString expected;
    };
    const Case cases[] = {
        {notBuilt, {}, u"Not available in this version of Lumrik"_s},
        {noFace, {true, true, true}, u"Set up your face below"_s},
        {keyringLocked,
         {true, true, true},
         u"Your face is set up, but your keyring is locked, so Face Unlock can’t read it. Unlock the "
         u"keyring, "
         u"or log out and in again"_s},
        {noKeyring,
         {false, true, true},
         u"Face Unlock can’t read your face: no keyring answers. Log out and in again, or check that your "
         u"desktop’s keyring runs"_s},
        {refused, {}, u"Your account can’t open the camera (it usually needs the video group)"_s},
        {missing, {}, u"“Old Cam” isn’t connected"_s},
        {otherCamera, {}, u"Set up your face for “Desk Camera”"_s},
        {readySetup(), {false, true, true}, u"Ready to turn on"_s},
        {readySetup(), {true, true, true}, u"On. Look at the camera when you come back and blink once"_s},
        {readySetup(), {true, false, true}, u"On. Double-tap Ctrl at the lock screen"_s},
        {readySetup(),
         {true, false, false},
         u"On. Turn on Start automatically so it looks when you come back"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceUnlockSettingsTexts::statusLine(c.setup, c.settings), c.expected);
    EXPECT_EQ(FaceUnlockSettingsTexts::cameraSubtitle(refused, {}),
              FaceUnlockSettingsTexts::cameraRefusedMessage());
    EXPECT_EQ(FaceUnlockSettingsTexts::cameraSubtitle(readySetup(), {true, true, false}),
              u"Look at the camera to unlock"_s);
    EXPECT_EQ(FaceUnlockSettingsTexts::faceSubtitle(readySetup(), {u"A"_s, u"B"_s}),
              u"Set up for "_s + QLocale().createSeparatedList({u"A"_s, u"B"_s}));
    EXPECT_EQ(FaceUnlockSettingsTexts::faceSubtitle(keyringLocked, {}),
              u"Set up, in your keyring, which is locked"_s);
    EXPECT_EQ(keyringLocked.needsPermission(), std::nullopt) << "not offered to turn on";
    // The requirements the switch and the allow step go by.
    EXPECT_EQ(noFace.needsPermission(), std::nullopt);
    EXPECT_EQ(readySetup().needsPermission(), false);
    EXPECT_EQ(refused.needsPermission(), true);
    EXPECT_EQ(notBuilt.needsPermission(), std::nullopt);
}

TEST(FaceEnrollmentRing, TicksGrowTurnGreenAndRunCounterClockwise)
{
    struct Case {
        double fill, length, green;
    };
    for (const Case c : {Case{0, 10, 0}, Case{0.5, 13.5, 0.275}, Case{1, 17, 1}}) {
        EXPECT_DOUBLE_EQ(EnrollmentTick::length(c.fill), c.length);
        EXPECT_DOUBLE_EQ(EnrollmentTick::greenOpacity(c.fill), c.green);
    }
    // Tick 0 at 3 o'clock, 12 at 12, 24 at 9, 36 at 6 (clockwise degrees from 12 o'clock).
    EXPECT_DOUBLE_EQ(EnrollmentTick::angleDegrees(0), 90);
    EXPECT_DOUBLE_EQ(EnrollmentTick::angleDegrees(12), 0);
    EXPECT_DOUBLE_EQ(EnrollmentTick::angleDegrees(24), -90);
    EXPECT_DOUBLE_EQ(EnrollmentTick::angleDegrees(36), -180);
    EXPECT_EQ(FaceUnlockStartTips::tips(true, true).size(), 3u);
    EXPECT_EQ(FaceUnlockStartTips::tips(false, false).size(), 1u);
}

namespace {

// A scan whose camera has started, on a manual clock, saving every face it is given.
struct StartedScan {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::unique_ptr<FaceEnrollmentScan> scan;

    StartedScan()
    {
        FaceEnrollmentScan::Services services;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.cameras = [] { return std::vector<FaceCameraDevice>{deskCamera()}; };
        services.ownerApprovedAt = [this] { return clock.now(); };
        services.save = [](const FaceTemplate&, bool, const std::optional<QDateTime>&,
                           std::function<void(FaceEnrollmentScan::SaveResult)> done) { done({}); };
        scan = std::make_unique<FaceEnrollmentScan>(services);
        scan->start();
        scan->cameraStarted(std::nullopt);
    }
};

} // namespace

TEST(FaceEnrollmentRing, TicksSpringToTheirFillWhileShownAndReadTheirPercent)
{
    StartedScan started;
    auto& [clock, scheduler, made] = started;
    FaceEnrollmentScan& scan = *made;
    FaceEnrollmentRing ring(scan, 130);
    SettingsMotion::provide(ring, clock, scheduler);
    EXPECT_DOUBLE_EQ(ring.scale(), 0.5);
    ring.show();
    EXPECT_FALSE(ring.isMoving()) << "nothing moves: no frames";
    test::turnHeadAround([&](float x, float y) {
        if (scan.state().kind != FaceEnrollmentState::Kind::scanning || scan.progress().neutral)
            return;
        scan.progress().smoothed = std::pair{x, y};
        scan.handleFrame(test::looking(x, y));
    });
    // Calibrated: now one look to the right fills the ticks there.
    for (int i = 0; i < 3; ++i) {
        scan.progress().smoothed = std::pair{12.0f, 0.0f};
        scan.handleFrame(test::looking(12, 0));
    }
    ASSERT_GT(scan.tickFill()[0], 0.5f);
    EXPECT_TRUE(ring.isMoving());
    scheduler.advance(0.05);
    EXPECT_GT(ring.shownFills()[0], 0);
    EXPECT_LT(ring.shownFills()[0], static_cast<double>(scan.tickFill()[0])) << "it grows, it does not jump";
    scheduler.advance(2);
    EXPECT_FALSE(ring.isMoving());
    EXPECT_DOUBLE_EQ(ring.shownFills()[0], static_cast<double>(scan.tickFill()[0]));
    EXPECT_EQ(ring.spokenValue(),
              QStringLiteral("%1 percent").arg(static_cast<int>(scan.ringProgress() * 100 + 1e-6)));
}

// A new instruction fades in on its quick spring; the first one is simply there.
TEST(FaceEnrollmentStage, ANewInstructionFadesIn)
{
    StartedScan started;
    auto& [clock, scheduler, made] = started;
    FaceEnrollmentStage stage(*made, QStringLiteral("Set Up Face Unlock"), 130);
    SettingsMotion::provide(stage, clock, scheduler);
    stage.show();
    const QString first = stage.message();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(stage.messageOpacity(), 1);
    scheduler.runDue();
    // A face in the frame: the next instruction.
    for (int i = 0; i < 20 && stage.message() == first; ++i) {
        made->progress().smoothed = std::pair{0.0f, 0.0f};
        made->handleFrame(test::looking(0, 0));
    }
    ASSERT_NE(stage.message(), first);
    EXPECT_LT(stage.messageOpacity(), 0.05);
    scheduler.advance(0.06);
    EXPECT_GT(stage.messageOpacity(), 0.1);
    EXPECT_LT(stage.messageOpacity(), 1);
    scheduler.advance(1);
    EXPECT_EQ(stage.messageOpacity(), 1);
}

// On completion the camera picture fades and shrinks while the face symbol grows in from 60 % on a spring,
// then plays its success from 0.1 s on; at rest no frames run.
TEST(FaceEnrollmentRing, ThePictureGivesWayToTheFaceSymbol)
{
    StartedScan started;
    auto& [clock, scheduler, made] = started;
    FaceEnrollmentScan& scan = *made;
    scheduler.runDue();
    ASSERT_EQ(scan.state().kind, FaceEnrollmentState::Kind::scanning);
    FaceEnrollmentRing ring(scan, 260);
    SettingsMotion::provide(ring, clock, scheduler);
    QImage grey(64, 48, QImage::Format_RGB32);
    grey.fill(QColor(128, 128, 128));
    ring.preview()->showFrame(grey);
    ring.show();
    const auto centre = [&] {
        QImage frame(ring.size(), QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        ring.render(&frame, QPoint(), QRegion(), QWidget::DrawChildren);
        return frame;
    };
    test::turnHeadAround([&](float x, float y) {
        if (scan.state().kind != FaceEnrollmentState::Kind::scanning)
            return;
        scan.progress().smoothed = std::pair{x, y};
        scan.handleFrame(test::looking(x, y));
    });
    ASSERT_EQ(scan.state().kind, FaceEnrollmentState::Kind::complete);
    EXPECT_FALSE(ring.preview()->isVisible()) << "the ring draws the last picture itself";
    EXPECT_TRUE(ring.isMoving());
    EXPECT_EQ(ring.completion(), 0);
    // The picture's edge, just inside its circle: grey, fading as it shrinks away from it.
    const QPoint edge(130 - 96, 130);
    const int before = qGray(centre().pixel(edge));
    scheduler.advance(0.05);
    EXPECT_GT(ring.completion(), 0.05);
    EXPECT_LT(ring.completion(), 0.9);
    EXPECT_EQ(ring.glyphTime(), 0) << "the success waits 0.1 s";
    const int during = qGray(centre().pixel(edge));
    EXPECT_LT(during, before);
    scheduler.advance(0.1);
    EXPECT_GT(ring.glyphTime(), 0);
    scheduler.advance(3);
    EXPECT_FALSE(ring.isMoving());
    EXPECT_EQ(ring.completion(), 1);
    EXPECT_DOUBLE_EQ(ring.glyphTime(), FaceIDChoreography::kDuration);
    EXPECT_EQ(qGray(centre().pixel(edge)), 0) << "the picture is gone";
    EXPECT_EQ(scheduler.pendingCount() > 0 && ring.isMoving(), false);
}

namespace {

// The page over a snapshot handed in, and settings of its own.
struct PageRig {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    FaceCameraWatch cameraWatch{settings};
    LockScreenSettingsContent::Snapshot snapshot;
    int deletes = 0;
    int reads = 0;
    std::unique_ptr<LockScreenSettingsContent> page;

    void open(FaceUnlockSetup setup, std::vector<FaceCameraDevice> cameras = {deskCamera()})
    {
        snapshot.setup = std::move(setup);
        snapshot.cameras = std::move(cameras);
        snapshot.automaticCameraName =
            snapshot.cameras.empty() ? std::nullopt : std::optional(snapshot.cameras.front().name);
        LockScreenSettingsContent::Services services;
        services.read = [this](QObject*,
                               std::function<void(const LockScreenSettingsContent::Snapshot&)> done) {
            ++reads;
            done(snapshot);
        };
        services.deleteFace = [this](QObject*, std::function<void()> done) {
            ++deletes;
            snapshot.setup.hasFace = false;
            done();
        };
        services.settings = &settings;
        services.cameraWatch = &cameraWatch;
        page = std::make_unique<LockScreenSettingsContent>(services);
        page->resize(640, 800);
        page->show();
    }
    QStringList buttonTexts() const
    {
        QStringList texts;
        for (QPushButton* b : page->faceButtons())
            texts << b->text() + (b->isEnabled() ? QString() : u" (off)"_s);
        return texts;
    }
};

} // namespace

TEST(LockScreenSettingsContent, RowsFollowTheSnapshot)
{
    {
        PageRig rig;
        rig.settings.faceUnlockEnabled.set(true);
        rig.open(FaceUnlockSetup{});
        EXPECT_FALSE(rig.page->faceUnlockRow()->isEnabled()) << "no face: the switch cannot be used";
        EXPECT_FALSE(rig.page->faceUnlockRow()->isOn()) << "and shows off whatever is stored";
        EXPECT_EQ(rig.buttonTexts(), QStringList{u"Set Up…"_s});
        EXPECT_EQ(rig.page->faceRow()->subtitle(),
                  u"Takes a few seconds: look at the camera and move your head in a circle"_s);
    }
    {
        PageRig rig;
        rig.snapshot.enrolledCameras = {u"Desk Camera"_s};
        rig.open(readySetup());
        EXPECT_TRUE(rig.page->faceUnlockRow()->isEnabled());
        EXPECT_EQ(rig.page->faceUnlockRow()->subtitle(), u"Ready to turn on"_s);
        EXPECT_EQ(rig.buttonTexts(), (QStringList{u"Delete"_s, u"Set Up Again"_s}));
        EXPECT_EQ(rig.page->faceRow()->subtitle(), u"Set up for Desk Camera"_s);
        // Nothing missing: the switch stores the setting.
        QTest::mouseClick(rig.page->faceUnlockRow(), Qt::LeftButton);
        EXPECT_TRUE(rig.settings.faceUnlockEnabled.get());
        EXPECT_TRUE(rig.page->faceUnlockRow()->isOn());
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return rig.page->faceUnlockRow()->subtitle() ==
                   u"On. Look at the camera when you come back and blink once"_s;
        }));
        // Delete: the face goes, the page reads again.
        rig.page->faceButtons().front()->click();
        EXPECT_EQ(rig.deletes, 1);
        EXPECT_EQ(rig.buttonTexts(), QStringList{u"Set Up…"_s});
        EXPECT_FALSE(rig.page->faceUnlockRow()->isOn());
    }
    {
        PageRig rig;
        FaceUnlockSetup refused = readySetup();
        refused.camera = CameraProbe::Result::Refused;
        rig.open(refused);
        EXPECT_EQ(rig.page->cameraRow()->subtitle(), FaceUnlockSettingsTexts::cameraRefusedMessage());
        EXPECT_EQ(rig.page->cameraPicker(), nullptr);
        EXPECT_EQ(rig.buttonTexts(), (QStringList{u"Delete"_s, u"Set Up Again (off)"_s}));
    }
    {
        PageRig rig;
        FaceUnlockSetup other = readySetup();
        other.cameraStatus->kind = FaceUnlockCameraStatus::Kind::needsEnrollment;
        rig.open(other);
        EXPECT_EQ(rig.buttonTexts(), (QStringList{u"Delete"_s, u"Set Up for This Camera…"_s}));
    }
    {
        // The face print's model is damaged: unavailable with the reason, nothing can be switched on or set
        // up.
        PageRig rig;
        rig.settings.faceUnlockEnabled.set(true);
        FaceUnlockSetup damaged = readySetup();
        damaged.modelProblem = u"The face recognition model is damaged (/m/face_recognition_model.bin)"_s;
        rig.open(damaged);
        EXPECT_EQ(rig.page->faceUnlockRow()->subtitle(),
                  u"Unavailable: The face recognition model is damaged (/m/face_recognition_model.bin)"_s);
        EXPECT_FALSE(rig.page->faceUnlockRow()->isEnabled());
        EXPECT_FALSE(rig.page->faceUnlockRow()->isOn());
        EXPECT_EQ(rig.buttonTexts(), (QStringList{u"Delete"_s, u"Set Up Again (off)"_s}));
    }
    {
        // A face of the older face print: it has to be set up again, and can be deleted.
        PageRig rig;
        rig.settings.faceUnlockEnabled.set(true);
        FaceUnlockSetup outdated = readySetup();
        outdated.hasFace = false;
        outdated.faceOutdated = true;
        rig.open(outdated);
        EXPECT_EQ(rig.page->faceUnlockRow()->subtitle(),
                  u"Set up your face again: Face Unlock now tells faces apart another way"_s);
        EXPECT_EQ(rig.page->faceRow()->subtitle(),
                  u"Made by an older version of Face Unlock: set it up again"_s);
        EXPECT_FALSE(rig.page->faceUnlockRow()->isOn());
        EXPECT_EQ(rig.buttonTexts(), (QStringList{u"Delete"_s, u"Set Up Again"_s}));
    }
    {
        PageRig rig;
        FaceUnlockSetup notBuilt;
        notBuilt.isAvailableInThisBuild = false;
        rig.open(notBuilt);
        EXPECT_EQ(rig.page->faceGroup()->rowCount(), 1);
        EXPECT_EQ(rig.page->faceUnlockRow(), nullptr);
    }
}

TEST(LockScreenSettingsContent, ReadsAgainWhenTheCamerasChange)
{
    PageRig rig;
    rig.open(readySetup());
    const int opened = rig.reads;
    Q_EMIT rig.cameraWatch.changed();
    EXPECT_EQ(rig.reads, opened + 1) << "a camera came or went";
    rig.settings.faceUnlockCamera.set(
        FaceCameraPreference::forDevice(u"/dev/video0"_s, u"046d:0825"_s, u"Desk"_s));
    EXPECT_EQ(rig.reads, opened + 2) << "another camera chosen";
    rig.page.reset();
    Q_EMIT rig.cameraWatch.changed();
    EXPECT_EQ(rig.reads, opened + 2) << "a closed page reads nothing";
}

TEST(LockScreenSettingsContent, AnUnpluggedCameraKeepsItsEntry)
{
    PageRig rig;
    rig.settings.faceUnlockCamera.set(
        FaceCameraPreference::forDevice(u"/dev/video4"_s, u"1234:5678"_s, u"Old Cam"_s));
    rig.open(readySetup());
    EXPECT_EQ(rig.page->cameraEntries(),
              (QStringList{u"Automatic (Desk Camera)"_s, u"Desk Camera"_s, u"Old Cam (not connected)"_s}));
    EXPECT_EQ(rig.page->cameraPicker()->selectedValue().toString(), u"/dev/video4"_s);
    // Choosing it again changes nothing.
    rig.page->cameraPicker()->setCurrentIndex(rig.page->cameraPicker()->count() - 1);
    EXPECT_EQ(rig.settings.faceUnlockCamera.get().device->id, u"/dev/video4"_s);
    // The same model under a new node is that camera.
    PageRig moved;
    moved.settings.faceUnlockCamera.set(
        FaceCameraPreference::forDevice(u"/dev/video4"_s, u"046d:0825"_s, u"Desk"_s));
    moved.open(readySetup());
    EXPECT_EQ(moved.page->cameraEntries(), (QStringList{u"Automatic (Desk Camera)"_s, u"Desk Camera"_s}));
    EXPECT_EQ(moved.page->cameraPicker()->selectedValue().toString(), u"/dev/video0"_s);
}

namespace {

// Accepts one password, refuses the rest.
class FakeAccountCheck : public AccountPasswordCheck {
public:
    Outcome check(const QByteArray& password) override
    {
        return {password == "right" ? Result::accepted : Result::rejected, {}};
    }
};

struct SheetRig {
    test::TempDefaults defaults;
    SettingsManager settings{*defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FaceUnlockOwnerCheck owner{std::make_shared<FakeAccountCheck>(), clock};
    FaceUnlockSetup setup = readySetup();
    FolderFrameSource* source = nullptr;
    std::vector<std::optional<QDateTime>> saves;

    FaceEnrollmentSheet::Services services()
    {
        FaceEnrollmentSheet::Services s;
        s.owner = &owner;
        s.makeScan = [this](QObject* parent) {
            auto made = std::make_unique<FolderFrameSource>(
                std::vector<QImage>{QImage(64, 48, QImage::Format_RGB32)}, clock, scheduler);
            source = made.get();
            auto* camera =
                new FaceCamera(FaceCamera::Mode::match, std::move(made),
                               std::make_shared<test::IdleAnalyzer>(), FaceCamera::Analysis::inline_);
            FaceEnrollmentScan::Services scan;
            scan.clock = &clock;
            scan.scheduler = &scheduler;
            scan.isScreenLocked = [] { return false; };
            scan.camera = camera;
            scan.cameras = [] { return std::vector<FaceCameraDevice>{deskCamera()}; };
            scan.hardware = [] { return FaceCameraHardware{}; };
            scan.preference = [] { return FaceCameraPreference::automatic(); };
            scan.ownerApprovedAt = [this] { return owner.approvedAt(); };
            scan.clearApproval = [this] { owner.clearApproval(); };
            scan.save = [this](const FaceTemplate&, bool, const std::optional<QDateTime>& approvedAt,
                               std::function<void(FaceEnrollmentScan::SaveResult)> done) {
                saves.push_back(approvedAt);
                done({});
            };
            auto* made2 = new FaceEnrollmentScan(scan, parent);
            camera->setParent(made2);
            return made2;
        };
        s.readSetup = [this](QObject*, std::function<void(const FaceUnlockSetup&)> done) { done(setup); };
        s.settings = &settings;
        return s;
    }

    void type(FaceEnrollmentSheet& sheet, const QString& text)
    {
        sheet.passwordField()->setText(text);
        sheet.submitPassword();
        EXPECT_TRUE(sheet.passwordField() == nullptr || sheet.passwordField()->text().isEmpty());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !owner.isChecking(); }, 10000));
        QCoreApplication::processEvents();
    }

    void completeScan(FaceEnrollmentSheet& sheet)
    {
        scheduler.runDue();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return sheet.scan()->state().kind == FaceEnrollmentState::Kind::scanning; }, 10000));
        test::turnHeadAround([&](float x, float y) {
            if (sheet.scan()->state().kind != FaceEnrollmentState::Kind::scanning)
                return;
            sheet.scan()->progress().smoothed = std::pair{x, y};
            sheet.scan()->handleFrame(test::looking(x, y));
        });
        ASSERT_EQ(sheet.scan()->state().kind, FaceEnrollmentState::Kind::complete);
        QTest::qWait(0);
        QCoreApplication::processEvents();
    }
};

QStringList texts(const QList<QPushButton*>& buttons)
{
    QStringList list;
    for (QPushButton* b : buttons)
        list << b->text();
    return list;
}

} // namespace

TEST(FaceEnrollmentSheet, PasswordThenScanThenDone)
{
    SheetRig rig;
    FaceEnrollmentSheet sheet(Step::scan, rig.services());
    SettingsMotion::provide(sheet, rig.clock, rig.scheduler);
    sheet.show();
    ASSERT_EQ(sheet.step(), Step::password) << "no approval yet: the password comes first";
    EXPECT_EQ(sheet.stepOpacity(), 1) << "the first step is simply there";
    EXPECT_FALSE(rig.source->isRunning());
    rig.type(sheet, u"wrong"_s);
    EXPECT_EQ(sheet.step(), Step::password);
    EXPECT_EQ(sheet.passwordError(), FaceUnlockOwnerCheck::wrongPasswordMessage());
    rig.type(sheet, u"right"_s);
    ASSERT_EQ(sheet.step(), Step::scan);
    // The next step fades in on its spring.
    EXPECT_LT(sheet.stepOpacity(), 0.05);
    rig.scheduler.advance(0.08);
    EXPECT_GT(sheet.stepOpacity(), 0.1);
    EXPECT_LT(sheet.stepOpacity(), 1);
    rig.scheduler.advance(1);
    EXPECT_EQ(sheet.stepOpacity(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(sheet.buttons()) == QStringList{u"Cancel"_s}; }));
    rig.completeScan(sheet);
    EXPECT_EQ(rig.saves.size(), 1u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(sheet.buttons()) == QStringList{u"Done"_s}; }));
    EXPECT_FALSE(rig.source->isRunning());
    sheet.button(u"Done"_s)->click();
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
}

// The step before fades out as the next fades in, while the sheet's height springs from the password's to
// the scan's on the same spring; at rest the layout keeps the height the motion ended at.
TEST(FaceEnrollmentSheet, AChangeOfStepCrossFadesWhileTheHeightSprings)
{
    SheetRig rig;
    FaceEnrollmentSheet sheet(Step::scan, rig.services());
    SettingsMotion::provide(sheet, rig.clock, rig.scheduler);
    sheet.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.step(), Step::password);
    EXPECT_EQ(sheet.leavingStepOpacity(), std::nullopt);
    const int passwordHeight = sheet.height();
    EXPECT_EQ(sheet.width(), FaceEnrollmentSheet::kWidth) << "whatever its texts";
    rig.type(sheet, u"right"_s);
    ASSERT_EQ(sheet.step(), Step::scan);
    // The scan step names its camera and shows its button once it has started.
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheet.leavingStepOpacity().has_value()) << "the password step fades out, it does not drop";
    EXPECT_GT(*sheet.leavingStepOpacity(), 0.95);
    EXPECT_EQ(sheet.height(), passwordHeight) << "the height starts where it was";
    const auto* leaving = sheet.findChild<SettingsTextField*>(u"faceUnlockPassword"_s);
    ASSERT_NE(leaving, nullptr);
    EXPECT_FALSE(leaving->hasFocus()) << "the field going takes no more keys";

    rig.scheduler.advance(0.08);
    const int midway = sheet.height();
    // Halfway, a screen reader asking what is where both steps lie finds the new one, not the one going.
    QWidget* going = const_cast<SettingsTextField*>(leaving);
    while (going && going->parentWidget() != &sheet)
        going = going->parentWidget();
    ASSERT_NE(going, nullptr);
    int overlapping = 0;
    for (QWidget* child : sheet.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != going && child->isVisibleTo(&sheet) && child->geometry().intersects(going->geometry())) {
            ++overlapping;
            EXPECT_TRUE(test::readsAt(sheet, child, (child->geometry() & going->geometry()).center()));
        }
    EXPECT_EQ(overlapping, 1) << "the new step over the one going";
    EXPECT_GT(*sheet.leavingStepOpacity(), 0.05);
    EXPECT_LT(*sheet.leavingStepOpacity(), 0.95);
    EXPECT_NEAR(*sheet.leavingStepOpacity() + sheet.stepOpacity(), 1, 1e-9);
    rig.scheduler.advance(1);
    EXPECT_EQ(sheet.leavingStepOpacity(), std::nullopt);
    EXPECT_EQ(sheet.stepOpacity(), 1);
    const int scanHeight = sheet.height();
    EXPECT_GT(scanHeight, passwordHeight + FaceEnrollmentSheet::kRingSize / 2) << "the ring needs room";
    EXPECT_GT(midway, passwordHeight);
    EXPECT_LT(midway, scanHeight) << "halfway, not at once";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet.height(), scanHeight) << "no jump once the layout has the height back";
    EXPECT_EQ(sheet.width(), FaceEnrollmentSheet::kWidth);
    EXPECT_EQ(sheet.findChild<SettingsTextField*>(u"faceUnlockPassword"_s), nullptr)
        << "the step before has gone";
}

TEST(FaceEnrollmentSheet, AMissingPermissionLeadsToTheAllowStepWhoseSkipTurnsFaceUnlockOff)
{
    SheetRig rig;
    rig.setup.camera = CameraProbe::Result::Refused;
    rig.settings.faceUnlockEnabled.set(true);
    QString typed = u"right"_s;
    rig.owner.verify(typed, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.owner.hasApproval(); }, 10000));
    FaceEnrollmentSheet sheet(Step::scan, rig.services());
    sheet.show();
    ASSERT_EQ(sheet.step(), Step::scan) << "a recent approval: straight to the scan";
    rig.completeScan(sheet);
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(sheet.buttons()) == QStringList{u"Next"_s}; }));
    sheet.button(u"Next"_s)->click();
    ASSERT_EQ(sheet.step(), Step::allow);
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.allowStep()->hasRead(); }));
    EXPECT_EQ(sheet.allowStep()->rowStates(), (QStringList{u"Needed"_s, u"Allowed"_s}));
    sheet.allowStep()->skipButton()->click();
    EXPECT_FALSE(rig.settings.faceUnlockEnabled.get());
    EXPECT_FALSE(sheet.isVisible());
}

TEST(FaceEnrollmentSheet, TheAllowStepTurnsFaceUnlockOnOnceNothingIsMissing)
{
    SheetRig rig;
    FaceEnrollmentSheet sheet(Step::allow, rig.services());
    sheet.show();
    EXPECT_FALSE(rig.source->isRunning()) << "opened at allow: the camera stays off";
    EXPECT_TRUE(QTest::qWaitFor([&] { return sheet.step() == Step::ready; }));
    EXPECT_TRUE(rig.settings.faceUnlockEnabled.get());
    EXPECT_EQ(texts(sheet.buttons()), QStringList{u"Done"_s});
    sheet.reject();
    EXPECT_FALSE(sheet.isVisible());
}

TEST(FaceEnrollmentSheet, TryAgainAsksForThePasswordOnceTheApprovalIsOld)
{
    SheetRig rig;
    QString typed = u"right"_s;
    rig.owner.verify(typed, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.owner.hasApproval(); }, 10000));
    FaceEnrollmentSheet sheet(Step::scan, rig.services());
    sheet.show();
    sheet.scan()->cameraStarted(FaceCamera::StartError::noCamera);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return texts(sheet.buttons()) == (QStringList{u"Cancel"_s, u"Try Again"_s});
    }));
    sheet.button(u"Try Again"_s)->click();
    EXPECT_EQ(sheet.step(), Step::scan) << "within 300 s the scan starts again";
    sheet.scan()->cameraStarted(FaceCamera::StartError::noCamera);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.button(u"Try Again"_s) != nullptr; }));
    rig.clock.advance(301);
    sheet.button(u"Try Again"_s)->click();
    EXPECT_EQ(sheet.step(), Step::password);
}

TEST(FaceEnrollmentSheet, ClosingStopsTheCamera)
{
    SheetRig rig;
    QString typed = u"right"_s;
    rig.owner.verify(typed, {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.owner.hasApproval(); }, 10000));
    FaceEnrollmentSheet sheet(Step::scan, rig.services());
    sheet.show();
    rig.scheduler.runDue();
    ASSERT_TRUE(rig.source->isRunning());
    sheet.close();
    EXPECT_FALSE(rig.source->isRunning());
}

// A typed password leaves nothing in the field: neither undo (in the field's own password mode or shown in
// the clear) nor Control+Z brings it back, after Continue, after Return or once the sheet is gone.
TEST(FaceEnrollmentSheet, NoStepOfTheFieldGivesATypedPasswordBack)
{
    SheetRig rig;
    FaceEnrollmentSheet sheet(Step::scan, rig.services());
    sheet.show();
    SettingsTextField* field = sheet.passwordField();
    ASSERT_NE(field, nullptr);
    const auto expectNothingBack = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_FALSE(field->isUndoAvailable());
        QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        field->undo();
        EXPECT_TRUE(field->text().isEmpty());
        field->setEchoMode(QLineEdit::Normal);
        field->undo();
        EXPECT_TRUE(field->text().isEmpty()) << "the history still held " << field->text().toStdString();
        field->setEchoMode(QLineEdit::Password);
    };
    QTest::keyClicks(field, u"wrong"_s);
    sheet.button(u"Continue"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.owner.isChecking(); }, 10000));
    QCoreApplication::processEvents();
    ASSERT_EQ(sheet.step(), Step::password);
    expectNothingBack("Continue");

    QTest::keyClicks(field, u"wrong again"_s);
    // Control+Z while typing does not undo to an earlier text either.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), u"wrong again"_s);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.owner.isChecking(); }, 10000));
    QCoreApplication::processEvents();
    expectNothingBack("Return");

    QTest::keyClicks(field, u"never sent"_s);
    sheet.hide();
    expectNothingBack("hidden");
}
