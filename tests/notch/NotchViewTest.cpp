/*
 * Drives a notch view through pointer moves, file drops and posted notices, and checks when it
 * opens, closes, draws and takes files. Each test builds its own ViewFixture, acts on the view
 * directly or through the shared notification center, and moves a manual scheduler forward so that
 * delays run out without real waiting. Results are read back from the view model, the view's
 * interaction state, its tray and the recorder of posted notices. The order of steps matters,
 * since most checks depend on how much manual time has passed since the action before them.
 */
#include "notch/ui/NotchView.h"
#include "app/AppNotifications.h"
#include "app/NotchModules.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/NotchViewModel.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"
#include "tray/TrayAddRequest.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

// Members are built in the order they stand and destroyed in reverse, so the view, which is handed
// the geometry, the view model and the services, must stay last. The view model's callback reads
// the settings whenever it is called, so a test can switch a page on after the fixture exists.
struct ViewFixture {
    test::TempDefaults defaults;
    NotificationCenter center;
    SettingsManager settings{*defaults, center};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::NotificationRecorder recorder{center};
    NotchGeometryModel geometry{QStringLiteral("A"), NotchScreenMetrics{}};
    BasicNotchViewModel viewModel{
        QStringLiteral("A"), center,
        QSizeF(geometry.screen().closedWidth(), geometry.screen().closedHeight()),
        [this](NotchMode mode) { return notchModules(settings).availableMode(mode); }};
    NotchView view{geometry, viewModel, {settings, center, clock, scheduler}};

    // The fixed size is what the literal points in the tests rely on: with a width of 1000 the
    // middle is x = 500, so (500, 150) lies below the notch and (100, 200) lies well to its left.
    ViewFixture() { view.resize(1000, 300); }

    QPointF notchCentre() const { return {500, view.closedNotchRect().center().y()}; }
    // Posts a notice addressed to one display through its screen ID. The default "A" matches the
    // geometry and view model above; passing another name shows that the view ignores notices
    // meant for other displays.
    void notice(const QString& name, bool value, const QString& screen = QStringLiteral("A"))
    {
        center.post(name, value, {{AppNotifications::screenIDKey(), screen}});
    }
    // Walks all recorded notices and lets later matches overwrite earlier ones, so the result is
    // the newest value. It stays empty if the name was never posted, which makes a comparison with
    // true or false fail in that case too.
    std::optional<bool> lastFlag(const QString& name) const
    {
        std::optional<bool> flag;
        for (const Notification& n : recorder.notifications())
            if (n.name == name)
                flag = n.object.toBool();
        return flag;
    }
};

// The returned object has no parent, so the caller owns it and has to delete it; the drop test
// does so with a unique_ptr.
QMimeData* filesData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

} // namespace

TEST(NotchView, PointerOnTheNotchOpensItAndLeavingClosesIt)
{
    ViewFixture f;
    f.view.pointerMoved({100, 200});
    f.scheduler.advance(1);
    EXPECT_FALSE(f.viewModel.isExpanded()) << "away from the notch nothing happens";

    f.view.pointerMoved(f.notchCentre());
    // Brackets the hover delay: still closed 0.29 s after the move onto the notch, open by 0.31 s.
    // The earlier wait of 1 s does not count, because the pointer was elsewhere then.
    f.scheduler.advance(0.29);
    EXPECT_FALSE(f.viewModel.isExpanded());
    f.scheduler.advance(0.02);
    ASSERT_TRUE(f.viewModel.isExpanded());
    EXPECT_EQ(f.lastFlag(AppNotifications::notchStateChanged()), true);
    EXPECT_EQ(f.geometry.footprint().openNotchWidth, BasicNotchViewModel::kOpenWidth);

    f.view.pointerMoved({500, 150}); // inside the open notch
    f.scheduler.advance(1);
    EXPECT_TRUE(f.viewModel.isExpanded());
    f.view.pointerLeft();
    f.scheduler.advance(0.11);
    EXPECT_FALSE(f.viewModel.isExpanded());
    EXPECT_EQ(f.lastFlag(AppNotifications::notchStateChanged()), false);
    // The open width is present in the footprint just while the notch is open, so closing must
    // empty it again rather than leave the old width behind.
    EXPECT_FALSE(f.geometry.footprint().openNotchWidth);
}

TEST(NotchView, PanelReleaseEndsAPressOnAStrip)
{
    ViewFixture f;
    f.viewModel.expand();
    // Reports a press straight to the strip sink, without a mouse event. The pointer then leaves,
    // which would close the notch within 0.11 s if no press were held.
    f.view.stripInteraction().handler(StripInteraction::PressBegan);
    f.view.pointerLeft();
    f.scheduler.advance(1);
    EXPECT_TRUE(f.viewModel.isExpanded()) << "a held press keeps the notch open";
    // The release reaches the view as a notice instead of a PressEnded report. The pointer is
    // already outside, so ending the press is enough to let the notch close, here within 0.61 s.
    f.notice(AppNotifications::notchPressChanged(), false);
    EXPECT_FALSE(f.view.interaction().isPressingInside);
    f.scheduler.advance(0.61);
    EXPECT_FALSE(f.viewModel.isExpanded());
}

TEST(NotchView, FilesDroppedOnTheTargetedClosedNotchGoToTheTray)
{
    QTemporaryDir dir;
    ViewFixture f;
    const QUrl a = QUrl::fromLocalFile(dir.path() + QStringLiteral("/a.txt"));
    const QUrl b = QUrl::fromLocalFile(dir.path() + QStringLiteral("/b.txt"));
    // The list names a.txt twice, and the tray and the status message below count it once: three
    // URLs, two files. Neither file is created on disk, so a drop takes URLs without the files
    // having to exist, unlike the tray requests in the last test.
    std::unique_ptr<QMimeData> data(filesData({a, b, a}));
    EXPECT_FALSE(f.view.handleDrop(data.get())) << "not targeted: not taken";

    f.notice(AppNotifications::notchFileDragTargetingChanged(), true, QStringLiteral("B"));
    EXPECT_FALSE(f.view.interaction().isFileDragTargeted()) << "another display's notice";
    f.notice(AppNotifications::notchFileDragTargetingChanged(), true);
    EXPECT_TRUE(f.view.isClosedFileDragTargeted());
    EXPECT_EQ(f.lastFlag(AppNotifications::notchFileDropInteractionChanged()), true);

    // The same data that was refused above is taken now, because the targeting notice for this
    // display has arrived in between.
    EXPECT_TRUE(f.view.handleDrop(data.get()));
    EXPECT_EQ(f.view.tray().files(), (QList<QUrl>{a, b}));
    EXPECT_EQ(f.view.fileDropStatusMessage(), QStringLiteral("Saved 2 files to Files Tray"));
    f.notice(AppNotifications::notchFileDragTargetingChanged(), false);
    EXPECT_TRUE(f.view.isClosedFileDragTargeted()) << "the chooser stays until the drop settles";

    // The drop has settled by 0.96 s. That step ends the targeting held since the drop, reports
    // the end of the interaction and asks once for the file drag to be suppressed.
    f.scheduler.advance(0.96);
    EXPECT_FALSE(f.view.isClosedFileDragTargeted());
    EXPECT_EQ(f.lastFlag(AppNotifications::notchFileDropInteractionChanged()), false);
    EXPECT_EQ(f.recorder.count(AppNotifications::notchFileDragSuppressionRequested()), 1);
    EXPECT_FALSE(f.viewModel.isExpanded()) << "a drop never opens the notch";

    f.notice(AppNotifications::notchFileDragTargetingChanged(), true);
    EXPECT_FALSE(f.view.interaction().isFileDragTargeted()) << "ignored during the cool-down";
    // Brings the time since the drop to 0.96 + 1.25 = 2.21 s. The settle step came at 0.96 s at
    // the latest, so the cool-down is over by 2.16 s, and the 2 s of the status line have passed
    // as well.
    f.scheduler.advance(1.25); // the cool-down runs 1.2 s from the settle step
    EXPECT_FALSE(f.view.fileDropStatusMessage()) << "the status line goes after 2 s";
    f.notice(AppNotifications::notchFileDragTargetingChanged(), true);
    EXPECT_TRUE(f.view.interaction().isFileDragTargeted());
}

TEST(NotchView, DropWithoutFilesReportsAndSettles)
{
    ViewFixture f;
    f.notice(AppNotifications::notchFileDragTargetingChanged(), true);
    QMimeData text;
    text.setText(QStringLiteral("just text"));
    // A targeted drop counts as handled even when it holds no URLs. The user gets a message
    // instead of saved files, and the settling and cool-down run as they do after a successful
    // drop.
    EXPECT_TRUE(f.view.handleDrop(&text));
    EXPECT_EQ(f.view.fileDropStatusMessage(), QStringLiteral("Could not read dropped files"));
    EXPECT_TRUE(f.view.tray().files().isEmpty());
    f.scheduler.advance(0.96);
    EXPECT_FALSE(f.view.isDropSettling());
    EXPECT_TRUE(f.view.interaction().fileDropCooldownUntil().has_value());
}

TEST(NotchView, DrawsTheClosedNotchAndTheOpenPage)
{
    ViewFixture f;
    QImage closed = f.view.grab().toImage();
    EXPECT_EQ(closed.pixelColor(500, 5), QColor(Qt::black));
    EXPECT_EQ(closed.pixelColor(100, 200).alpha(), 0);
    f.viewModel.expand();
    QImage open = f.view.grab().toImage();
    // The point lies 200 to the left of the middle and 100 down, so it is black once the notch has
    // grown in both directions.
    EXPECT_EQ(open.pixelColor(300, 100), QColor(Qt::black)) << "the open notch is wider";
}

TEST(NotchView, RevealPageOpensOnEnabledPagesOnly)
{
    ViewFixture f;
    f.center.post(AppNotifications::clipboardRevealRequested(), QVariant());
    EXPECT_FALSE(f.viewModel.isExpanded()) << "the clipboard is off by default";
    f.settings.clipboardEnabled.set(true);
    f.view.interaction().isGuidedTourActive.set(true);
    f.view.revealPage(NotchMode::Clipboard);
    EXPECT_FALSE(f.viewModel.isExpanded()) << "not during the tour";
    f.view.interaction().isGuidedTourActive.set(false);

    f.view.pointerMoved(f.notchCentre()); // a hover open is under way
    f.center.post(AppNotifications::clipboardRevealRequested(), QStringLiteral("B"));
    EXPECT_FALSE(f.viewModel.isExpanded()) << "another display's request";
    // Opens without any advance of the scheduler, so the reveal does not wait for the hover delay.
    // The hover open begun above has to be dropped, or it would still fire later on a notch that
    // is already open.
    f.center.post(AppNotifications::clipboardRevealRequested(), QStringLiteral("A"));
    EXPECT_TRUE(f.viewModel.isExpanded());
    EXPECT_EQ(f.viewModel.currentMode(), NotchMode::Clipboard);
    EXPECT_FALSE(f.view.hover().hasPendingWork()) << "the pending hover open was cancelled";
}

TEST(NotchView, ColourPickClosesTheNotchAndAPointerOnItAfterwardsHovers)
{
    ViewFixture f;
    QPointF pointer(100, 200);
    // The callback captures the variable by reference, so assigning to pointer later changes what
    // the view sees without a mouse event.
    f.view.setPointerLocation([&] { return pointer; });
    f.viewModel.expand();
    f.view.interaction().isHovering.set(true);
    f.center.post(NotchView::colorPickerWillPick());
    EXPECT_FALSE(f.viewModel.isExpanded()) << "closed at once";
    EXPECT_FALSE(f.view.interaction().isHovering());

    f.center.post(NotchView::colorPickerDidReturn());
    EXPECT_FALSE(f.view.interaction().isHovering()) << "the pointer is elsewhere";
    // Asserted rather than expected, because the next steps call through it. The watch exists
    // since the pointer was off the notch when the picker returned.
    ASSERT_TRUE(f.view.interaction().colorPickHoverWatch);
    pointer = f.notchCentre();
    f.view.interaction().colorPickHoverWatch->check(); // the pointer moved onto the notch
    EXPECT_TRUE(f.view.interaction().isHovering());
    EXPECT_FALSE(f.view.interaction().colorPickHoverWatch) << "the watch hands over once";
    f.scheduler.advance(0.31);
    EXPECT_TRUE(f.viewModel.isExpanded()) << "then opens after the hover delay";
}

TEST(NotchView, TrayAddRequestsAddFilesAndRevealTheTray)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/download.zip");
    QFile file(path);
    // The file has to exist for a tray request to add it, so an empty one is created and closed
    // before the requests are posted.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ViewFixture f;
    const QUrl url = QUrl::fromLocalFile(path);
    f.center.post(TrayAddRequest::notificationName(),
                  QVariant::fromValue(TrayAddRequest{{url}, QStringLiteral("B")}));
    EXPECT_TRUE(f.view.tray().files().isEmpty()) << "meant for another display";
    // Names no display, so it is meant for this view as well, but its file does not exist. The
    // tray stays unchanged, as the single entry checked at the end confirms.
    f.center.post(
        TrayAddRequest::notificationName(),
        QVariant::fromValue(TrayAddRequest{{QUrl::fromLocalFile(dir.path() + QStringLiteral("/gone"))}, {}}));
    EXPECT_FALSE(f.viewModel.isExpanded()) << "nothing added, nothing revealed";
    f.center.post(TrayAddRequest::notificationName(),
                  QVariant::fromValue(TrayAddRequest{{url}, std::nullopt}));
    EXPECT_EQ(f.view.tray().files(), QList<QUrl>{url});
    EXPECT_TRUE(f.viewModel.isExpanded());
    EXPECT_EQ(f.viewModel.currentMode(), NotchMode::Tray);
}
