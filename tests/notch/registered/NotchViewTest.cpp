#include "notch/ui/NotchView.h"
#include "common/ui/MotionSurface.h"
#include "common/ui/WindowStorePresenter.h"
#include "lockscreen/LockScreenController.h"
#include "markets/crypto/ui/CompactCryptoView.h"
#include "notch/CompactFileDropChooser.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchModules.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/NotchTestModels.h"
#include "notch/TrayAddRequest.h"
#include "notch/TrayDragOutActivity.h"
#include "notch/ui/NotchMotionFrames.h"
#include "notch/ui/NotchNotificationBannerView.h"
#include "notch/ui/NotchPageStack.h"
#include "notch/ui/PageMotionLayer.h"
#include "notch/ui/TopNavigationBar.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using namespace lumrik;

namespace {

// One display's notch view over its own settings, stores, feature models, banner centre and manual clock.
struct ViewFixture : test::NotchViewModels {
    ViewFixture() : NotchViewModels(QStringLiteral("A")) { view.resize(1000, 300); }

    test::NotchStateLog notchChanges{notchStates};
    NotchNotificationCenter banners{scheduler, sounds, [] { return NotchNotificationSoundChoice::None; },
                                    announcer};
    NotchGeometryModel geometry{QStringLiteral("A"), NotchScreenMetrics{}};
    std::unique_ptr<CryptoViewModel> model = makeClosedViewModel();
    CryptoViewModel& viewModel = *model;
    GuidedTourAnchors tourAnchors{scheduler};
    // What the window says of the pointer.
    ObservationRegistrar windowRegistrar;
    Observed<bool> pressHeld{windowRegistrar, false};
    Observed<bool> dragTargeting{windowRegistrar, false};
    Observed<bool> dragApproaching{windowRegistrar, false};
    NotchView view{geometry,
                   viewModel,
                   {settings,
                    clock,
                    scheduler,
                    banners,
                    fullScreen,
                    tourAnchors,
                    viewServices().features,
                    {},
                    {[this] { return pressHeld.get(); }, [this] { return dragTargeting.get(); },
                     [this] { return dragApproaching.get(); }}}};

    std::unique_ptr<CryptoViewModel> makeClosedViewModel()
    {
        closedNotchSize = [this](const std::optional<QString>&) { return geometry.closedNotchSize(); };
        return makeViewModel();
    }
    bool isExpanded() const { return viewModel.presentation() == NotchPresentation::Expanded; }

    QPointF notchCentre() const { return {500, view.closedNotchRect().center().y()}; }
    // The last opening or closing the notch told, with its display.
    std::optional<test::NotchStateLog::Change> lastChange() const
    {
        if (notchChanges.changes().empty())
            return std::nullopt;
        return notchChanges.changes().back();
    }
};

// Counts the paint events a widget gets.
class PaintCounter final : public QObject {
public:
    PaintCounter(QWidget& widget, int& count) : m_count(count) { widget.installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* event) override
    {
        m_count += event->type() == QEvent::Paint ? 1 : 0;
        if (event->type() == QEvent::Paint)
            qDebug() << "PAINT" << o << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

private:
    int& m_count;
};

QMimeData* filesData(const QList<QUrl>& urls)
{
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
}

} // namespace

// The closed notch draws nothing of the converter: its model (and its first exchange-rate request, which
// loads the network's TLS backend) is built on the event loop's next turn, once the panel has shown.
TEST(NotchView, TheConverterIsBuiltOnlyAfterTheViewIsMade)
{
    ViewFixture f;
    ASSERT_TRUE(f.settings.converterEnabled());
    EXPECT_EQ(f.convertersBuilt, 0);
    f.scheduler.runDue();
    EXPECT_EQ(f.convertersBuilt, 1);
}

TEST(NotchView, PointerOnTheNotchOpensItAndLeavingClosesIt)
{
    ViewFixture f;
    f.view.pointerMoved({100, 200});
    f.scheduler.advance(1);
    EXPECT_FALSE(f.isExpanded()) << "away from the notch nothing happens";

    f.view.pointerMoved(f.notchCentre());
    f.scheduler.advance(0.29);
    EXPECT_FALSE(f.isExpanded());
    f.scheduler.advance(0.02);
    ASSERT_TRUE(f.isExpanded());
    EXPECT_EQ(f.lastChange(), (test::NotchStateLog::Change{QStringLiteral("A"), true}));
    EXPECT_EQ(f.geometry.footprint().openNotchWidth, CryptoViewModel::kOpenWidth);

    f.view.pointerMoved({500, 150}); // inside the open notch
    f.scheduler.advance(1);
    EXPECT_TRUE(f.isExpanded());
    f.view.pointerLeft();
    f.scheduler.advance(0.11);
    EXPECT_FALSE(f.isExpanded());
    EXPECT_EQ(f.lastChange(), (test::NotchStateLog::Change{QStringLiteral("A"), false}));
    EXPECT_FALSE(f.geometry.footprint().openNotchWidth);
}

TEST(NotchView, ThePointerOnItsWindowOpensTheNotchAndClicksReachTheNavigationBar)
{
    ViewFixture f;
    QList<QRegion> drawn;
    f.view.setDrawnRegionHandler([&drawn](const QRegion& region) { drawn << region; });
    f.view.show();
    QWindow* window = f.view.windowHandle();
    ASSERT_NE(window, nullptr);

    // The pointer as the window sees it: the pages above the root view never hide it.
    // (The offscreen platform has no pointer of its own: the hover's later checks ask the test.)
    QPointF pointer = f.notchCentre();
    f.view.setPointerLocation([&pointer] { return pointer; });
    // The offscreen platform reports entering the window at its own idea of the pointer, after the
    // first move: the second move is where the pointer is.
    QTest::mouseMove(window, pointer.toPoint());
    QTest::mouseMove(window, pointer.toPoint() + QPoint(1, 0));
    f.scheduler.advance(0.31);
    ASSERT_TRUE(f.isExpanded());
    f.scheduler.advance(2); // the opening settles
    // The drawn shape grew through the frames of the opening, from the closed notch to the open one.
    ASSERT_GE(drawn.size(), 4);
    EXPECT_LT(drawn.front().boundingRect().width(), drawn.back().boundingRect().width());
    QSet<int> widths;
    for (const QRegion& region : drawn)
        widths.insert(region.boundingRect().width());
    EXPECT_GE(widths.size(), 4);

    // A click on a page icon of the open notch's bar switches the page.
    TopNavigationBar* bar = f.view.pageStack().navigationBar();
    ASSERT_NE(bar, nullptr);
    const auto music = bar->iconCentre(NotchNavigationItem::section(NotchMode::Music));
    ASSERT_TRUE(music.has_value());
    const QPoint at = bar->mapTo(&f.view, music->toPoint());
    pointer = at;
    QTest::mouseMove(window, at);
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    f.scheduler.advance(1);
    EXPECT_EQ(f.viewModel.currentMode(), NotchMode::Music);
    EXPECT_TRUE(f.isExpanded());
}

TEST(NotchView, LeavingTheWindowEndsTheHoverOfAListThatWentAway)
{
    for (const bool leftTheShapeFirst : {false, true}) {
        SCOPED_TRACE(leftTheShapeFirst);
        ViewFixture f;
        f.view.pointerMoved(f.notchCentre());
        f.scheduler.advance(0.31);
        ASSERT_TRUE(f.isExpanded());
        // A list under the pointer that was hidden there tells of the enter but never of the leave.
        f.view.interaction().isHoveringList = true;
        if (leftTheShapeFirst) {
            f.view.pointerMoved({5, 5});
            f.scheduler.advance(1);
            EXPECT_TRUE(f.isExpanded()) << "the list holds the notch open";
        }
        f.view.pointerLeft();
        f.scheduler.advance(1);
        EXPECT_FALSE(f.isExpanded());
        EXPECT_FALSE(f.view.interaction().isHoveringList);
    }

    // A menu opened over the list takes the pointer from the window: the list still holds the notch open.
    ViewFixture f;
    f.view.pointerMoved(f.notchCentre());
    f.scheduler.advance(0.31);
    f.view.interaction().isHoveringList = true;
    QMenu menu;
    menu.addAction(QStringLiteral("Convert to"));
    menu.popup(QPoint(0, 0));
    ASSERT_EQ(QApplication::activePopupWidget(), &menu);
    f.view.pointerLeft();
    f.scheduler.advance(1);
    EXPECT_TRUE(f.isExpanded());
    EXPECT_TRUE(f.view.interaction().isHoveringList);
    menu.close();
}

TEST(NotchView, TheEndOfADragOutClosesTheNotchWhereThePointerLeftUnheard)
{
    // The drag began only once the pointer had left (the leave came while the button was down): the window
    // still counts the pointer inside, over the tray's list. Where the pointer is at the end decides.
    for (const bool pointerOnNotch : {false, true}) {
        SCOPED_TRACE(pointerOnNotch);
        ViewFixture f;
        QPointF pointer = f.notchCentre();
        f.view.setPointerLocation([&pointer] { return pointer; });
        f.view.pointerMoved(pointer);
        f.scheduler.advance(0.31);
        ASSERT_TRUE(f.isExpanded());
        f.view.interaction().isHoveringList = true;
        setTrayDragOutActive(true);
        pointer = pointerOnNotch ? QPointF(500, 150) : QPointF(-300, 900);
        setTrayDragOutActive(false);
        f.scheduler.advance(1);
        EXPECT_EQ(f.isExpanded(), pointerOnNotch);
    }
}

TEST(NotchView, PanelReleaseEndsAPressOnAStrip)
{
    ViewFixture f;
    f.viewModel.expand();
    f.view.stripInteraction().handler(StripInteraction::PressBegan);
    f.pressHeld.set(true);
    f.view.pointerLeft();
    f.scheduler.advance(1);
    EXPECT_TRUE(f.isExpanded()) << "a held press keeps the notch open";
    f.pressHeld.set(false);
    EXPECT_FALSE(f.view.interaction().isPressingInside);
    f.scheduler.advance(0.61);
    EXPECT_FALSE(f.isExpanded());
}

TEST(NotchView, FilesDroppedOnTheTargetedClosedNotchGoToTheTray)
{
    QTemporaryDir dir;
    ViewFixture f;
    QSignalSpy suppressions(&f.view, &NotchView::fileDragSuppressionRequested);
    const QUrl a = QUrl::fromLocalFile(dir.path() + QStringLiteral("/a.txt"));
    const QUrl b = QUrl::fromLocalFile(dir.path() + QStringLiteral("/b.txt"));
    std::unique_ptr<QMimeData> data(filesData({a, b, a}));
    EXPECT_FALSE(f.view.handleDrop(data.get())) << "not targeted: not taken";

    f.dragTargeting.set(true);
    EXPECT_TRUE(f.view.isClosedFileDragTargeted());
    EXPECT_TRUE(f.view.controller().isFileDropInteractionShown());
    f.scheduler.advance(0.5);
    // The chooser's Files Tray card, highlighted under the drag.
    std::optional<CompactFileDropChooser> chooser = f.view.shell().look().chooser;
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isTrayTargeted);
    EXPECT_EQ(chooser->cardSubtitle(), QStringLiteral("Keep for later"));
    EXPECT_DOUBLE_EQ(chooser->cardScale(), CompactFileDropChooser::kHighlightScale);

    EXPECT_TRUE(f.view.handleDrop(data.get()));
    EXPECT_EQ(f.view.tray().files(), (QList<QUrl>{a, b}));
    EXPECT_EQ(f.view.fileDropStatusMessage(), QStringLiteral("Saved 2 files to Files Tray"));
    f.scheduler.advance(0.05);
    chooser = f.view.shell().look().chooser;
    ASSERT_TRUE(chooser);
    EXPECT_TRUE(chooser->isConfirmed());
    EXPECT_EQ(chooser->cardSubtitle(), QStringLiteral("Added"));
    EXPECT_EQ(chooser->headerText(), QStringLiteral("Saved 2 files to Files Tray"));
    f.dragTargeting.set(false);
    EXPECT_TRUE(f.view.isClosedFileDragTargeted()) << "the chooser stays until the drop settles";

    f.scheduler.advance(0.96);
    EXPECT_FALSE(f.view.isClosedFileDragTargeted());
    EXPECT_FALSE(f.view.controller().isFileDropInteractionShown());
    EXPECT_EQ(suppressions.count(), 1);
    EXPECT_EQ(suppressions.front().front().toDouble(), NotchView::kDropCooldown);
    EXPECT_FALSE(f.isExpanded()) << "a drop never opens the notch";

    f.dragTargeting.set(true);
    EXPECT_FALSE(f.view.interaction().isFileDragTargeted()) << "ignored during the cool-down";
    f.scheduler.advance(1.25); // the cool-down runs 1.2 s from the settle step
    EXPECT_FALSE(f.view.fileDropStatusMessage()) << "the status line goes after 2 s";
    f.dragTargeting.set(false); // the drag leaves and comes back
    f.dragTargeting.set(true);
    EXPECT_TRUE(f.view.interaction().isFileDragTargeted());
}

TEST(NotchView, TheChoosersCardSpringsIntoItsHighlightAndItsConfirmation)
{
    QTemporaryDir dir;
    ViewFixture f;
    f.dragTargeting.set(true);
    f.scheduler.advance(0.5);
    const auto card = [&] { return *f.view.shell().look().chooser; };
    ASSERT_TRUE(f.view.shell().look().chooser);
    EXPECT_EQ(card().highlightMotion, 1.0) << "a chooser that comes in highlighted is drawn so at once";
    EXPECT_DOUBLE_EQ(card().drawnScale(), CompactFileDropChooser::kHighlightScale);

    // The drag leaves the card but not the chooser: the highlight springs back (0.26 s, damping 0.82).
    f.view.interaction().isTrayDropTargeted.set(false);
    f.scheduler.advance(0.05);
    EXPECT_GT(*card().highlightMotion, 0);
    EXPECT_LT(*card().highlightMotion, 1);
    EXPECT_GT(card().drawnActivity(), 0);
    f.scheduler.advance(1);
    EXPECT_DOUBLE_EQ(*card().highlightMotion, 0);
    EXPECT_DOUBLE_EQ(card().drawnScale(), 1);
    f.view.interaction().isTrayDropTargeted.set(true);
    f.scheduler.advance(1);

    // The drop lands: the confirmation springs in (0.3 s, damping 0.85) and the card shrinks back to size.
    std::unique_ptr<QMimeData> data(filesData({QUrl::fromLocalFile(dir.path() + QStringLiteral("/a.txt"))}));
    ASSERT_TRUE(f.view.handleDrop(data.get()));
    f.scheduler.advance(0.05);
    ASSERT_TRUE(card().isConfirmed());
    EXPECT_GT(*card().confirmationMotion, 0);
    EXPECT_LT(*card().confirmationMotion, 1);
    EXPECT_GT(card().drawnScale(), 1);
    EXPECT_LT(card().drawnScale(), CompactFileDropChooser::kHighlightScale);
    f.scheduler.advance(0.8);
    EXPECT_DOUBLE_EQ(card().drawnScale(), 1);
    EXPECT_DOUBLE_EQ(card().drawnActivity(), 1);
    f.scheduler.advance(3);
    EXPECT_FALSE(f.view.shell().look().chooser);
    EXPECT_FALSE(f.view.animator().isAnimating()) << "no frame once the card rests";
}

TEST(NotchView, DropWithoutFilesReportsAndSettles)
{
    ViewFixture f;
    f.dragTargeting.set(true);
    QMimeData text;
    text.setText(QStringLiteral("just text"));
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
    EXPECT_EQ(open.pixelColor(300, 100), QColor(Qt::black)) << "the open notch is wider";
}

TEST(NotchView, RevealPageOpensOnEnabledPagesOnly)
{
    ViewFixture f;
    f.view.controller().clipboardRevealRequested(std::nullopt);
    EXPECT_FALSE(f.isExpanded()) << "the clipboard is off by default";
    f.settings.clipboardEnabled.set(true);
    f.view.interaction().isGuidedTourActive.set(true);
    f.view.revealPage(NotchMode::Clipboard);
    EXPECT_FALSE(f.isExpanded()) << "not during the tour";
    f.view.interaction().isGuidedTourActive.set(false);

    f.view.pointerMoved(f.notchCentre()); // a hover open is under way
    f.view.controller().clipboardRevealRequested(QStringLiteral("B"));
    EXPECT_FALSE(f.isExpanded()) << "another display's request";
    f.view.controller().clipboardRevealRequested(QStringLiteral("A"));
    EXPECT_TRUE(f.isExpanded());
    EXPECT_EQ(f.viewModel.currentMode(), NotchMode::Clipboard);
    EXPECT_FALSE(f.view.hover().hasPendingWork()) << "the pending hover open was cancelled";
}

TEST(NotchView, ColourPickClosesTheNotchAndAPointerOnItAfterwardsHovers)
{
    ViewFixture f;
    QPointF pointer(100, 200);
    f.view.setPointerLocation([&] { return pointer; });
    f.viewModel.expand();
    f.view.interaction().isHovering.set(true);
    f.view.colorPickStarting();
    EXPECT_FALSE(f.isExpanded()) << "closed at once";
    EXPECT_FALSE(f.view.interaction().isHovering());

    f.view.colorPickReturned();
    EXPECT_FALSE(f.view.interaction().isHovering()) << "the pointer is elsewhere";
    ASSERT_TRUE(f.view.interaction().colorPickHoverWatch);
    pointer = f.notchCentre();
    f.view.interaction().colorPickHoverWatch->check(); // the pointer moved onto the notch
    EXPECT_TRUE(f.view.interaction().isHovering());
    EXPECT_FALSE(f.view.interaction().colorPickHoverWatch) << "the watch hands over once";
    f.scheduler.advance(0.31);
    EXPECT_TRUE(f.isExpanded()) << "then opens after the hover delay";
}

TEST(NotchView, TrayAddRequestsAddFilesAndRevealTheTray)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/download.zip");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ViewFixture f;
    const QUrl url = QUrl::fromLocalFile(path);
    f.view.controller().trayAddRequested({{url}, QStringLiteral("B")});
    EXPECT_TRUE(f.view.tray().files().isEmpty()) << "meant for another display";
    f.view.controller().trayAddRequested({{QUrl::fromLocalFile(dir.path() + QStringLiteral("/gone"))}, {}});
    EXPECT_FALSE(f.isExpanded()) << "nothing added, nothing revealed";
    f.view.controller().trayAddRequested({{url}, std::nullopt});
    EXPECT_EQ(f.view.tray().files(), QList<QUrl>{url});
    EXPECT_TRUE(f.isExpanded());
    EXPECT_EQ(f.viewModel.currentMode(), NotchMode::Tray);
}

TEST(NotchView, OpeningAnimatesTheDrawnNotchAndReportsTheOpenWidth)
{
    ViewFixture f;
    const QRectF closed = f.view.drawnNotchRect();
    EXPECT_EQ(closed, f.view.closedNotchRect()) << "the first render lands at once";
    EXPECT_EQ(f.geometry.footprint().closedNotch, closed.size());

    f.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { f.viewModel.expand(); });
    EXPECT_EQ(f.geometry.footprint().openNotchWidth, CryptoViewModel::kOpenWidth);
    EXPECT_FALSE(f.geometry.footprint().closedNotch);
    EXPECT_EQ(f.view.drawnNotchRect(), closed) << "the drawn notch starts where it was";
    f.scheduler.advance(0.1);
    const QRectF midway = f.view.drawnNotchRect();
    EXPECT_GT(midway.height(), closed.height());
    EXPECT_EQ(QRectF(f.view.shell().geometry()), midway.toAlignedRect());
    f.scheduler.advance(2);
    EXPECT_EQ(f.view.drawnNotchRect().size(), f.view.openNotchRect().size());
    EXPECT_FALSE(f.view.animator().isAnimating());
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "nothing ticks once the notch rests";
}

// The music page's previous, play and next buttons nudge the whole notch: its shape stretches away from
// one edge or squeezes about its top centre and comes back to rest, while the pages inside stay put.
TEST(NotchView, ANudgeStretchesOrSqueezesTheNotchShapeAndComesBackToRest)
{
    ViewFixture f;
    f.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { f.viewModel.expand(); });
    f.scheduler.advance(2);
    NotchShell& shell = f.view.shell();
    const QRect rest = shell.geometry();
    const QPoint content = shell.content()->mapTo(&f.view, QPoint());
    for (const NotchNudge::Kind kind :
         {NotchNudge::Kind::Leading, NotchNudge::Kind::Trailing, NotchNudge::Kind::Press}) {
        SCOPED_TRACE(static_cast<int>(kind));
        f.view.state().nudge().trigger(kind);
        f.scheduler.advance(0.2); // the motion's peak
        const QRect peak = shell.geometry();
        switch (kind) {
        case NotchNudge::Kind::Leading:
            EXPECT_NEAR(peak.right(), rest.right(), 1);
            EXPECT_NEAR(peak.width(), rest.width() * 1.014, 2);
            break;
        case NotchNudge::Kind::Trailing:
            EXPECT_NEAR(peak.left(), rest.left(), 1);
            EXPECT_NEAR(peak.width(), rest.width() * 1.014, 2);
            break;
        case NotchNudge::Kind::Press:
            EXPECT_EQ(peak.top(), rest.top());
            EXPECT_NEAR(peak.center().x(), rest.center().x(), 1);
            EXPECT_NEAR(peak.width(), rest.width() * 0.986, 2);
            break;
        }
        EXPECT_EQ(shell.content()->mapTo(&f.view, QPoint()), content) << "the pages do not move";
        f.scheduler.advance(1.2);
        EXPECT_EQ(shell.geometry(), rest);
    }
    EXPECT_EQ(f.scheduler.pendingCount(), 0) << "nothing ticks once the nudge is over";
}

TEST(NotchView, ABannerHangsBehindTheClosedNotchAndLeavesAfterItsDuration)
{
    using namespace std::chrono_literals;
    ViewFixture f;
    f.view.resize(680, 340);
    NotchNotification notice(QStringLiteral("download"));
    notice.title = QStringLiteral("report.pdf");
    notice.duration = 3s;
    f.banners.post(notice);
    ASSERT_NE(f.view.banner(), nullptr);
    f.scheduler.advance(1);
    const QRect frame = f.view.banner()->geometry();
    EXPECT_EQ(frame.top(), qRound(f.view.bannerTopInset())) << "below the closed notch";
    EXPECT_EQ(f.view.bannerTopInset(), f.view.closedNotchRect().bottom() + 8);
    EXPECT_EQ(f.geometry.footprint().banners.value(NotchFootprint::Banner::Notification), QRectF(frame))
        << "the panel takes clicks on the banner";
    // Behind the notch column: the shell is stacked above it.
    const QObjectList& children = f.view.children();
    EXPECT_LT(children.indexOf(f.view.banner()), children.indexOf(&f.view.shell()));

    f.scheduler.advance(3);
    EXPECT_FALSE(f.banners.queue().current);
    EXPECT_TRUE(f.geometry.footprint().banners.isEmpty()) << "a leaving banner takes no clicks";
    f.scheduler.advance(1);
    EXPECT_EQ(f.view.banner(), nullptr);
    EXPECT_TRUE(f.geometry.bannerFrames().isEmpty());
}

// During the guided tour the banner stays in view but the pointer passes through it: a click neither
// dismisses it nor runs its tap; once the tour ends it takes clicks again.
TEST(NotchView, DuringTheTourTheBannerIgnoresThePointer)
{
    using namespace std::chrono_literals;
    ViewFixture f;
    f.view.resize(680, 340);
    f.view.show();
    int taps = 0;
    NotchNotification notice(QStringLiteral("download"));
    notice.title = QStringLiteral("report.pdf");
    notice.duration = 30s;
    notice.onTap = NotchNotification::Perform{[&taps] { ++taps; }};
    f.view.interaction().isGuidedTourActive.set(true);
    f.banners.post(notice);
    f.scheduler.advance(1);
    NotchNotificationBannerView* banner = f.view.banner();
    ASSERT_NE(banner, nullptr);
    const QPoint inside = banner->geometry().center();
    const auto reachesBanner = [&] {
        QWidget* hit = f.view.childAt(inside);
        return hit && (hit == banner || banner->isAncestorOf(hit));
    };
    EXPECT_FALSE(reachesBanner()) << "the pointer passes through the banner";
    EXPECT_TRUE(f.banners.queue().current) << "still on screen";

    f.view.interaction().isGuidedTourActive.set(false);
    f.scheduler.advance(0.1);
    EXPECT_TRUE(reachesBanner());
    QTest::mouseClick(banner, Qt::LeftButton, {}, banner->rect().center());
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(f.banners.queue().current);
}

// A banner wider than the closed notch (Quit All's countdown) grows out of the notch while it fades in: its
// first frame shows nothing beside the notch (it is not slid whole under it, its middle hidden and its
// ends showing), every frame keeps it within the tuck of its place, and at rest it is drawn as it is.
TEST(NotchView, ABannerGrowsOutOfTheNotchInsteadOfSlidingFromUnderIt)
{
    using namespace std::chrono_literals;
    ViewFixture f;
    f.view.resize(680, 340);
    f.view.show(); // its resize lands now, not at the first picture (which would finish every motion)
    f.view.animator().finish();
    NotchNotification notice(QStringLiteral("quit-all:test"));
    notice.title = QStringLiteral("Quitting 2 apps and sleeping…");
    notice.subtitle = QStringLiteral("In 3 s. Press Ctrl+Alt+Super+Q to go now");
    notice.action =
        NotchNotification::Action{QStringLiteral("Cancel"), QStringLiteral("xmark"), false, [] {}};
    notice.showsCloseButton = true;
    notice.duration = 10s;
    f.banners.post(notice);
    NotchNotificationBannerView* banner = f.view.banner();
    ASSERT_NE(banner, nullptr);
    const QRectF notch = f.view.closedNotchRect();
    const double top = f.view.bannerTopInset();
    ASSERT_GT(banner->width(), notch.width() + 60) << "the banner reaches out beside the notch";
    // What shows beside the closed notch, over the banner's rows.
    const auto besideTheNotch = [&] {
        const QImage picture = f.view.grab().toImage();
        int shown = 0;
        for (int y = 0; y < qRound(top) + banner->height(); ++y)
            for (int x = banner->x(); x < banner->x() + banner->width(); ++x)
                if ((x < notch.left() - 12 || x > notch.right() + 12) &&
                    picture.pixelColor(x, y).alpha() > 40)
                    ++shown;
        return shown;
    };
    EXPECT_EQ(besideTheNotch(), 0) << "the first frame draws no banner beside the notch";
    EXPECT_DOUBLE_EQ(banner->emergence().opacity, 0);
    for (int frame = 0; frame < 90; ++frame) {
        f.scheduler.advance(1.0 / 60);
        EXPECT_GE(banner->y(), qFloor(top - NotchView::kBannerTuck)) << "frame " << frame;
        EXPECT_LE(banner->y(), qCeil(top)) << "frame " << frame;
    }
    EXPECT_EQ(banner->y(), qRound(top));
    EXPECT_EQ(banner->emergence(), NotchNotificationBannerView::EmergeFromNotch{}.effect(true));
    EXPECT_EQ(banner->graphicsEffect(), nullptr) << "a banner at rest is drawn directly";
    EXPECT_GT(besideTheNotch(), 1000) << "at rest the banner shows";
}

TEST(NotchView, RendersABlackNotchOnAClearPanel)
{
    ViewFixture f;
    f.view.resize(680, 340);
    f.view.animator().finish();
    const QImage image = f.view.grab().toImage();
    const QPoint centre = f.view.closedNotchRect().center().toPoint();
    EXPECT_EQ(image.pixelColor(centre), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(10, 300).alpha(), 0) << "the rest of the panel stays clear";
}

TEST(NotchView, MeasuresTheClosedCoinPillOncePricesArrive)
{
    ViewFixture f;
    EXPECT_FALSE(f.view.state().coinShortSides.peek()) << "no items, no pill";
    f.showPrices({"BTC"});
    const auto sides = f.view.state().coinShortSides.peek();
    ASSERT_TRUE(sides);
    // Measured as shown: the change or the price, as the setting says.
    const auto [leading, trailing] =
        CompactCryptoView::width(f.viewModel.closedNotchItems(), f.settings.cryptoShowChange(), false);
    EXPECT_EQ(sides->leading, std::ceil(leading));
    EXPECT_EQ(sides->trailing, std::ceil(trailing));
}

// The pages are clipped to the outline on every frame of an opening and a closing: by a mask where
// the outline cuts into them, by nothing where they lie wholly inside it.
TEST(NotchView, ThePagesShowOnlyInsideTheOutlineOnEveryFrame)
{
    ViewFixture f;
    NotchShell& shell = f.view.shell();
    QWidget& content = *shell.content();
    std::set<bool> masked;
    const auto check = [&](const char* when) {
        const QRect bounds(QPoint(), content.size());
        const QRegion inside = shell.outlineRegion().translated(-content.pos()) & bounds;
        const QRegion shown = content.mask().isEmpty() ? QRegion(bounds) : content.mask() & bounds;
        EXPECT_EQ(shown, inside) << when << " at height " << shell.height();
        masked.insert(!content.mask().isEmpty());
    };
    check("closed");
    f.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { f.viewModel.expand(); });
    for (int frame = 0; frame < 40; ++frame) {
        f.scheduler.advance(1.0 / 60);
        check("opening");
    }
    f.scheduler.advance(2);
    check("open");
    f.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { f.viewModel.collapse(); });
    for (int frame = 0; frame < 40; ++frame) {
        f.scheduler.advance(1.0 / 60);
        check("closing");
    }
    EXPECT_EQ(masked.size(), 2u) << "both kinds of frame were seen";
}

// Frames that move the notch by less than a pixel (its size, its content and its radii to the whole
// pixel stay as they were, and no page is on its way in or out) paint nothing and send no new shape; the
// frame that lands the motion draws the exact outline.
TEST(NotchView, FramesThatMoveLessThanAPixelPaintNothing)
{
    ViewFixture f;
    f.view.show();
    int paints = 0;
    PaintCounter counter(f.view, paints);
    int shapes = 0;
    f.view.setDrawnRegionHandler([&](const QRegion&) { ++shapes; });
    QCoreApplication::processEvents();
    NotchShell& shell = f.view.shell();
    const auto drawn = [&] {
        const NotchShell::Look& look = shell.look();
        return std::tuple(shell.geometry(), shell.content()->geometry(), std::round(look.outline.flareRadius),
                          std::round(look.outline.footRadius), look.opacity, look.contentOpacity);
    };
    f.view.animate(NotchAnimation::spring(0.42, 0.8), [&] { f.viewModel.expand(); });
    int frames = 0;
    int still = 0;
    const auto pagesMove = [&] {
        const auto layers = f.view.findChildren<PageMotionLayer*>();
        return std::any_of(layers.begin(), layers.end(),
                           [](const PageMotionLayer* layer) { return layer->isPlaying(); });
    };
    while (f.view.animator().isAnimating() && frames < 200) {
        const auto before = drawn();
        const bool pagesMovedBefore = pagesMove();
        const int paintsBefore = paints;
        const int shapesBefore = shapes;
        f.scheduler.advance(NotchAnimator::kFrameInterval);
        QCoreApplication::processEvents();
        ++frames;
        if (!pagesMovedBefore && !pagesMove() && drawn() == before) {
            ++still;
            EXPECT_EQ(paints, paintsBefore) << "frame " << frames;
            EXPECT_EQ(shapes, shapesBefore) << "frame " << frames;
        }
    }
    EXPECT_FALSE(f.view.animator().isAnimating());
    EXPECT_GE(still, 1) << "some frames moved by less than a pixel";
    EXPECT_EQ(shell.look().outline, f.view.state().outline()) << "at rest the outline is exact";
}

// The top line darkens the outline's first row between the line's insets, over whatever content is
// there, and nothing below it: for a notch and for an island.
TEST(NotchShell, TheTopLineCoversTheFirstRowOfTheOutlineBetweenItsInsets)
{
    for (const double island : {0.0, 1.0}) {
        SCOPED_TRACE(island);
        NotchShell::Look look;
        look.outline = NotchOutline{10, 20, island, 18};
        look.topLineInset = 19;
        const QRectF rect(0, 0, 300, 120);
        QImage image(rect.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            NotchShell::paintOverlays(painter, rect, look);
        }
        const QPainterPath path = look.outline.path(rect);
        int expected = 0;
        int black = 0;
        for (int x = 0; x < image.width(); ++x) {
            const bool inLine = x >= 19 && x < image.width() - 19;
            expected += inLine && path.contains(QPointF(x + 0.5, 0.5)) ? 1 : 0;
            const QColor pixel = image.pixelColor(x, 0);
            black += pixel == QColor(Qt::black) ? 1 : 0;
            if (!inLine) {
                EXPECT_EQ(pixel, QColor(Qt::white)) << "outside the line at " << x;
            }
            EXPECT_EQ(image.pixelColor(x, 1), QColor(Qt::white)) << "below the line at " << x;
        }
        EXPECT_EQ(image.pixelColor(150, 0), QColor(Qt::black));
        EXPECT_NEAR(black, expected, 2) << "the outline's part of the line, to a pixel at either end";
    }
}

TEST(NotchView, TheLockScreenPictureStandsInForThePagesWhileItsPhaseShows)
{
    ViewFixture f;
    NotchLockLayer* layer = f.view.lockLayer();
    ASSERT_NE(layer, nullptr) << "the lock-screen feature registers its layer";
    EXPECT_TRUE(layer->isHidden());
    EXPECT_FALSE(f.view.pageStack().isHidden());

    // An unlock plays in the closed notch: the picture fades in over the drawn notch, the pages go.
    f.view.state().features().get<LockScreenController>().setPhase(
        LockScreenPhase{LockScreenPhase::Kind::Unlocked});
    f.scheduler.advance(2);
    EXPECT_FALSE(layer->isHidden());
    EXPECT_TRUE(f.view.pageStack().isHidden());
    EXPECT_EQ(layer->geometry(), f.view.shell().rect());
    const QImage shown = f.view.grab().toImage();
    const QRectF notch = f.view.drawnNotchRect();
    // The open padlock in the left wing: white on the black notch.
    bool white = false;
    for (int x = int(notch.left()); x < int(notch.left() + 26) && !white; ++x)
        for (int y = int(notch.top()); y < int(notch.bottom()) && !white; ++y)
            white = shown.pixelColor(x, y).value() > 200;
    EXPECT_TRUE(white);

    f.view.state().features().get<LockScreenController>().setPhase(LockScreenPhase{});
    f.scheduler.advance(2);
    EXPECT_TRUE(layer->isHidden());
    EXPECT_FALSE(f.view.pageStack().isHidden());
}

namespace {

// Keeps the frames in an image of its own, as the shared-memory presenter does.
class OwnImagePresenter final : public FramePresenter {
public:
    QImage image{QSize(1000, 300), QImage::Format_ARGB32_Premultiplied};
    std::vector<QRegion> damages;

    QImage* beginFrame(const QRegion& damage) override
    {
        damages.push_back(damage);
        return &image;
    }
    void endFrame() override {}
    void resize(const QSize&) override {}
};

// The view in a translucent window with a motion surface, as the notch's panel holds it (or without one:
// the widgets then show every frame).
struct SurfacedView : ViewFixture {
    QWidget window;
    WindowStorePresenter store{window};
    OwnImagePresenter* presenter = nullptr;
    MotionSurface* surface = nullptr;

    explicit SurfacedView(bool surfaced = true)
    {
        window.setAttribute(Qt::WA_TranslucentBackground);
        window.resize(1000, 300);
        view.setParent(&window);
        view.setGeometry(window.rect());
        auto own = std::make_unique<OwnImagePresenter>();
        own->image.fill(Qt::transparent);
        presenter = own.get();
        if (surfaced)
            surface = new MotionSurface(
                window, std::move(own), [this] { return store.shown(); }, scheduler);
        window.show();
        QCoreApplication::processEvents();
    }
    // The view is the fixture's own, not the window's.
    ~SurfacedView() { view.setParent(nullptr); }
    QImage shown(const QRect& area) const { return store.shown() ? store.shown()->copy(area) : QImage(); }
    // The frame shown over area, in the pixels of the store (which may have no alpha channel).
    QImage presented(const QRect& area) const
    {
        return presenter->image.copy(area).convertToFormat(store.shown()->format());
    }
    // Paints of the notch's shell into the window's store, and paints of the shell or the moving pages
    // anywhere (a frame composed from pictures paints no widget).
    int storePaints = 0;
    int widgetPaints = 0;
    bool comparing = false; // the test paints the widgets itself
    struct StorePaints final : QObject {
        explicit StorePaints(SurfacedView& f) : f(f)
        {
            f.view.shell().installEventFilter(this);
            f.view.pageStack().motion()->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !f.comparing)
                ++f.widgetPaints;
            if (event->type() == QEvent::Paint && watched == &f.view.shell()) {
                // The device the shell's paint goes to.
                QPainter probe(&f.view.shell());
                const QPaintEngine* engine = probe.paintEngine();
                if (engine && engine->paintDevice() == f.store.shown())
                    ++f.storePaints;
            }
            return QObject::eventFilter(watched, event);
        }
        SurfacedView& f;
    } storePaintCounter{*this};
    // The window's widgets as they paint area now, over transparency (in the pixels of the store).
    QImage widgetsPaint(const QRect& area, bool asStored = true)
    {
        comparing = true;
        QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        window.render(&image, QPoint(), QRegion(area), QWidget::DrawChildren);
        comparing = false;
        return asStored ? image.convertToFormat(store.shown()->format()) : image;
    }
    // One frame of the notch, and whatever it sent the window.
    void frame()
    {
        scheduler.advance(NotchAnimator::kFrameInterval);
        scheduler.runDue();
        QCoreApplication::processEvents();
    }
};

} // namespace

// While the notch opens or closes its frames go to the window's surface, each composed from the notch's
// pictures (no widget paints) over only the area the notch covers then and covered at the frame before,
// one present per frame, pixel for pixel what the widgets would paint, while the widgets' repaints wait
// (an exposure of the growing shape among them too). At rest, or once the notch shows what
// its pictures do not hold (the page arrived), the widgets take over and paint all that the motion
// covered. At rest nothing waits for a frame. Where the desktop shows only the drawn shape (no compositor),
// the shadow around it is neither painted nor presented, and what the shape shows is the same. The widgets
// stay where they were while the frames are held, the drawn shape following each frame; they take the
// last frame's place before the repaint at rest. A twin view without a surface, whose widgets show every
// frame, tells what each frame must look like.
TEST(NotchView, OpeningAndClosingAreShownOnTheWindowsSurfaceAndHandedBackAtRest)
{
    for (const bool aroundShows : {true, false}) {
        SCOPED_TRACE(aroundShows ? "the shadow shows" : "only the drawn shape shows");
        SurfacedView f;
        SurfacedView twin(false);
        f.view.setShowsAroundOutline(aroundShows);
        twin.view.setShowsAroundOutline(aroundShows);
        const auto placed = [](SurfacedView& v) {
            const NotchShell& shell = v.view.shell();
            return std::tuple(shell.geometry(), shell.content()->geometry(), shell.content()->mask());
        };
        for (const bool open : {true, false}) {
            SCOPED_TRACE(open ? "opening" : "closing");
            const int presentedBefore = f.surface->framesPresented();
            f.presenter->damages.clear();
            for (SurfacedView* v : {&f, &twin})
                v->view.animate(NotchAnimation::spring(0.42, 0.8), [&] {
                    if (open)
                        v->viewModel.expand();
                    else
                        v->viewModel.collapse();
                });
            int held = 0;
            int storePaints = 0;
            int widgetPaints = 0;
            std::tuple<QRect, QRect, QRegion> heldWidgets;
            QRect motion;
            QRect before = f.view.shell().drawnGeometry();
            bool compared = false;
            bool snapshotMidway = false;
            for (int frame = 0; frame < 200 && f.view.animator().isAnimating(); ++frame) {
                const size_t presents = f.presenter->damages.size();
                f.frame();
                twin.frame();
                const QRect drawn = f.view.shell().drawnGeometry();
                EXPECT_EQ(drawn, twin.view.shell().geometry()) << frame;
                EXPECT_EQ(f.view.drawnRegion(), twin.view.drawnRegion())
                    << "the drawn shape at frame " << frame;
                // The notch of this frame and of the one before, with its shadow around it where that shows.
                const int margin = aroundShows ? 40 : 0;
                const QRect reach = (before | drawn).adjusted(-margin, -margin, margin, margin);
                before = drawn;
                if (!f.view.motionFrames().isHolding())
                    continue;
                if (held++ == 0) {
                    storePaints = f.storePaints;
                    widgetPaints = f.widgetPaints;
                    heldWidgets = placed(f);
                }
                EXPECT_EQ(placed(f), heldWidgets) << "frame " << frame << ": the widgets moved";
                if (held == 5) {
                    // The window system asks for the window again (its shape grew): the frame answers.
                    QExposeEvent exposure(QRegion(f.window.rect()));
                    QCoreApplication::sendEvent(f.window.windowHandle(), &exposure);
                }
                EXPECT_EQ(f.storePaints, storePaints) << "frame " << frame << ": the widgets repainted";
                EXPECT_EQ(f.widgetPaints, widgetPaints)
                    << "frame " << frame << ": a widget painted the frame";
                EXPECT_LE(f.presenter->damages.size(), presents + 1) << "one present per frame";
                if (f.presenter->damages.size() == presents)
                    continue; // a frame that moved nothing by a pixel
                const QRect damage = f.presenter->damages.back().boundingRect();
                EXPECT_TRUE(damage.contains(drawn)) << frame;
                EXPECT_EQ(f.presented(damage), twin.widgetsPaint(damage))
                    << "the widgets paint frame " << frame;
                EXPECT_TRUE(reach.contains(damage)) << frame;
                if (!aroundShows && !compared && held >= 8) {
                    compared = true;
                    // Within the drawn shape the frame is what it is with the shadow painted under the notch.
                    const QImage without = twin.widgetsPaint(damage, false);
                    twin.view.setShowsAroundOutline(true);
                    const QImage with = twin.widgetsPaint(damage, false);
                    twin.view.setShowsAroundOutline(false);
                    int differing = 0;
                    for (const QRect& rect : f.view.drawnRegion().translated(-damage.topLeft()))
                        for (int y = rect.top(); y <= rect.bottom(); ++y)
                            for (int x = rect.left(); x <= rect.right(); ++x)
                                differing +=
                                    (with.pixel(x, y) & 0xffffff) != (without.pixel(x, y) & 0xffffff);
                    EXPECT_EQ(differing, 0) << "frame " << frame;
                    EXPECT_NE(with, without) << "the shadow around the shape is left out";
                }
                motion |= damage;
                if (held >= 8 && !snapshotMidway) {
                    snapshotMidway = true;
                    // A page that starts moving now (in both views) is snapshot as the frame lays it out.
                    for (SurfacedView* v : {&f, &twin}) {
                        QWidget page(&v->view.pageStack());
                        page.setGeometry(0, 0, 40, 10);
                        v->view.pageStack().motion()->playRemoval(
                            &page, {{1, 1, 0}, {0, 1, 0}, std::nullopt, PageTransitionLeg::Anchor::TopCentre},
                            PageMotionCurve::easeOut(0.05));
                    }
                    EXPECT_EQ(placed(f), placed(twin)) << "frame " << frame;
                    heldWidgets = placed(f);
                }
            }
            EXPECT_GT(f.surface->framesPresented() - presentedBefore, 10);
            EXPECT_GT(held, 10);
            EXPECT_EQ(compared, !aroundShows);
            EXPECT_TRUE(snapshotMidway);
            QCoreApplication::processEvents();
            EXPECT_FALSE(f.view.motionFrames().isHolding());
            EXPECT_EQ(placed(f), placed(twin)) << "the widgets at rest stand where the last frame drew";
            EXPECT_GT(f.storePaints, storePaints) << "the widgets paint the notch at rest";
            // What the window shows of the store: the notch's drawn shape where the widgets paint it opaque
            // (the rest is transparent, or shaped away where the store has no alpha channel, as here: there
            // the widgets blend their edges over whatever the store held).
            const QImage shown = f.shown(motion);
            const QImage widgets = f.widgetsPaint(motion);
            const QImage opaque = f.widgetsPaint(motion, false);
            int differing = 0;
            for (const QRect& rect : f.view.drawnRegion().translated(-motion.topLeft()))
                for (int y = rect.top(); y <= rect.bottom(); ++y)
                    for (int x = rect.left(); x <= rect.right(); ++x)
                        differing +=
                            qAlpha(opaque.pixel(x, y)) == 255 && shown.pixel(x, y) != widgets.pixel(x, y);
            EXPECT_EQ(differing, 0) << "the widgets at rest paint all the motion covered";
            EXPECT_FALSE(f.surface->isFramePending());
        }
    }
}

namespace {

// Where each widget of a view is laid out when it shows, in the view's coordinates, and whether the
// view's frames were held then.
struct ShownAt final : QObject {
    struct Shown {
        QString name;
        QRect rect;
        bool held;
    };
    explicit ShownAt(NotchView& view) : view(view) { QCoreApplication::instance()->installEventFilter(this); }
    ~ShownAt() override { QCoreApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && widget && view.isAncestorOf(widget))
            shown.push_back(
                {QString::fromLatin1(widget->metaObject()->className()) + u'/' + widget->objectName(),
                 QRect(widget->mapTo(&view, QPoint()), widget->size()), view.motionFrames().isHolding()});
        return QObject::eventFilter(watched, event);
    }
    NotchView& view;
    std::vector<Shown> shown;
};

// Every widget under the view with its place in the view, in the order of the widget tree.
std::vector<std::pair<QString, QRect>> laidOut(const NotchView& view)
{
    std::vector<std::pair<QString, QRect>> widgets;
    for (const QWidget* widget : view.findChildren<QWidget*>()) {
        if (widget->isVisible())
            widgets.emplace_back(QString::fromLatin1(widget->metaObject()->className()) + u'/' +
                                     widget->objectName(),
                                 QRect(widget->mapTo(&view, QPoint()), widget->size()));
    }
    return widgets;
}

std::string placeText(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

std::string className(const QWidget* widget)
{
    return widget ? widget->metaObject()->className() : "nothing";
}

} // namespace

// The open page comes in while the frames are still drawn from pictures: it shows where the frame lays
// it out (what a page does as it shows, reading its place on the screen, sees the notch of that frame),
// and at rest every widget stands where the twin whose widgets followed every frame has it, a click at
// its centre reaching it.
TEST(NotchView, APageThatArrivesWhileTheFramesAreHeldShowsWhereTheFrameLaysItOut)
{
    SurfacedView f;
    SurfacedView twin(false);
    ShownAt held(f.view);
    ShownAt followed(twin.view);
    for (SurfacedView* v : {&f, &twin})
        v->view.animate(NotchAnimation::spring(0.42, 0.8), [v] { v->viewModel.expand(); });
    for (int frame = 0; frame < 200 && f.view.animator().isAnimating(); ++frame) {
        f.frame();
        twin.frame();
    }
    QCoreApplication::processEvents();
    ASSERT_FALSE(f.view.animator().isAnimating());
    EXPECT_TRUE(std::any_of(held.shown.begin(), held.shown.end(), [](const auto& s) { return s.held; }))
        << "no widget showed while the frames were held";
    ASSERT_EQ(held.shown.size(), followed.shown.size());
    for (size_t i = 0; i < held.shown.size(); ++i)
        EXPECT_EQ(placeText(held.shown[i].rect), placeText(followed.shown[i].rect))
            << held.shown[i].name.toStdString() << (held.shown[i].held ? " shown while held" : "");

    const auto atRest = laidOut(f.view);
    const auto twinAtRest = laidOut(twin.view);
    ASSERT_EQ(atRest.size(), twinAtRest.size());
    for (size_t i = 0; i < atRest.size(); ++i) {
        const auto& [name, rect] = atRest[i];
        EXPECT_EQ(name, twinAtRest[i].first);
        EXPECT_EQ(placeText(rect), placeText(twinAtRest[i].second)) << name.toStdString() << " at rest";
        EXPECT_EQ(className(f.view.childAt(rect.center())), className(twin.view.childAt(rect.center())))
            << "a click at the centre of " << name.toStdString();
    }
}
