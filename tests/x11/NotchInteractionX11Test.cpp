// The notch under a real pointer: xdotool moves it onto the notch and away, and drags a file onto it.
#include "app/NotchFeatureLinksMaker.h"
#include "app/ui/LumrikNotchPanel.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchGeometryModel.h"
#include "notch/NotchModules.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchScreenMetrics.h"
#include "notch/NotchTestSupport.h"
#include "notch/ui/NotchView.h"
#include "platform/Clock.h"
#include "platform/InputShape.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "support/FakeWindowing.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include "support/FileDragSource.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace lumrik;

namespace {

bool waitFor(const std::function<bool()>& condition, int ms = 5000)
{
    QElapsedTimer guard;
    guard.start();
    while (!condition() && guard.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

void xdotool(const QStringList& arguments)
{
    // Detached: a drag runs its own event loop while the pointer moves.
    ASSERT_TRUE(QProcess::startDetached(QStringLiteral("xdotool"), arguments));
}

// Moves the pointer and waits until the X server reports it there.
void movePointerAndWait(const QPoint& p)
{
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
    ASSERT_TRUE(waitFor([&] { return QCursor::pos() == p; })) << "the pointer did not arrive";
}

// One display's notch as the program builds it: a panel at the top centre with its notch view.
// The panel times what it hears on panelClock.
struct NotchOnScreen : test::NotchModelsHarness {
    NotchGeometryModel geometry{QStringLiteral("X"), NotchScreenMetrics{}};
    std::unique_ptr<CryptoViewModel> model = makeScreenViewModel();
    CryptoViewModel& viewModel = *model;
    test::FakeCompositorPointer pointer;
    Clock& panelClock;
    LumrikNotchPanel panel{geometry.screen().openSize().toSize(),
                           {InputShape::shared(), notchStates, settings, panelClock, TimerScheduler::shared(),
                            ScreenParameterWatcher::shared(), nullptr, nullptr, nullptr, &pointer}};
    NotchView* view = nullptr;

    explicit NotchOnScreen(Clock& clock = SystemClock::shared()) : panelClock(clock)
    {
        panel.setGeometryModel(&geometry);
        NotchView::Services services{settings,
                                     SystemClock::shared(),
                                     TimerScheduler::shared(),
                                     NotchNotificationCenter::shared(),
                                     FullScreenMonitor::shared(),
                                     GuidedTourAnchors::shared(),
                                     programNotchFeatures()};
        services.window = panel.windowPointer();
        view = new NotchView(geometry, viewModel, services, &panel);
        panel.followContent(view);
        view->setHitTesting([this] { return panel.hitTesting(); });
        view->setFileDragInProgress([this] { return panel.isFileDragging(); });
        panel.setDropHandler([this](const QMimeData* data) { return view->handleDrop(data); });
        view->resize(panel.size());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        panel.move(screen.center().x() - panel.width() / 2, screen.top());
        panel.show();
    }
    ~NotchOnScreen() { panel.setGeometryModel(nullptr); }

    std::unique_ptr<CryptoViewModel> makeScreenViewModel()
    {
        closedNotchSize = [this](const std::optional<QString>&) { return geometry.closedNotchSize(); };
        return makeViewModel(QStringLiteral("X"));
    }
    bool isExpanded() const { return viewModel.presentation() == NotchPresentation::Expanded; }

    QPoint notchPoint() const { return panel.mapToGlobal(view->closedNotchRect().center().toPoint()); }
};

using test::FileDragSource;

// Where the pointer was when a window last heard it move, and come in (a filter installed after the
// panel's sees what the panel drops).
struct MovesSeen : QObject {
    QPoint last;
    std::optional<QPoint> entered;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            last = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        else if (event->type() == QEvent::Enter)
            entered = static_cast<QEnterEvent*>(event)->globalPosition().toPoint();
        return false;
    }
};

QStringList point(const QPoint& p)
{
    return {QString::number(p.x()), QString::number(p.y())};
}

} // namespace

TEST(NotchOnX, PointerOnTheNotchOpensItAfterTheDelayAndAwayClosesIt)
{
    NotchOnScreen notch;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    movePointerAndWait(QPoint(20, 900));
    ASSERT_TRUE(waitFor([&] { return notch.panel.inputRegion() && !notch.panel.inputRegion()->isEmpty(); }));

    QElapsedTimer timer;
    timer.start();
    xdotool(QStringList{QStringLiteral("mousemove")} + point(notch.notchPoint()));
    ASSERT_TRUE(waitFor([&] { return notch.isExpanded(); })) << "the notch opens on hover";
    EXPECT_GE(timer.elapsed(), 250) << "only after the hover delay";
    EXPECT_TRUE(waitFor([&] { return notch.panel.isNotchExpanded(); })) << "the panel follows";

    xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("20"), QStringLiteral("900")});
    EXPECT_TRUE(waitFor([&] { return !notch.isExpanded(); })) << "moving away closes it";
}

// On KWin's Wayland session the X server keeps the pointer where it last was on the open notch once it has
// gone down onto a native window, and tells the window of no leave: the compositor's word that the pointer
// is elsewhere closes the notch, though X still has the pointer on it.
TEST(NotchOnX, TheCompositorsWordThatThePointerLeftClosesTheOpenNotch)
{
    NotchOnScreen notch;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    movePointerAndWait(QPoint(20, 900));
    ASSERT_TRUE(waitFor([&] { return notch.panel.inputRegion() && !notch.panel.inputRegion()->isEmpty(); }));
    EXPECT_FALSE(notch.pointer.isWatched()) << "nothing is asked while the notch is closed";
    xdotool(QStringList{QStringLiteral("mousemove")} + point(notch.notchPoint()));
    ASSERT_TRUE(waitFor([&] { return notch.isExpanded() && notch.panel.isNotchExpanded(); }));
    EXPECT_TRUE(notch.pointer.isWatched());

    // Down into the open notch, below where the closed one was, until the window has heard of it there (X
    // says nothing more after that): the compositor agrees it is there.
    const QRectF open = notch.view->openNotchRect();
    const QPoint inside = notch.view->mapToGlobal(QPoint(int(open.center().x()), int(open.bottom()) - 30));
    ASSERT_TRUE(waitFor([&] {
        return notch.panel.inputRegion()->contains(notch.panel.mapFromGlobal(inside));
    })) << "the open notch never took the pointer there";
    MovesSeen moves;
    notch.panel.windowHandle()->installEventFilter(&moves);
    xdotool(QStringList{QStringLiteral("mousemove")} + point(inside));
    ASSERT_TRUE(waitFor([&] { return moves.last == inside; }))
        << "the window never heard of the pointer there";
    notch.pointer.move(inside);
    EXPECT_TRUE(notch.isExpanded());
    // The compositor has it below the notch, X still on it.
    notch.pointer.move(inside + QPoint(0, 200));
    EXPECT_TRUE(waitFor([&] { return !notch.isExpanded(); })) << "the compositor's word closes it";
    EXPECT_TRUE(waitFor([&] { return !notch.pointer.isWatched(); }));
}

// Moves the pointer to p over the notch's window and waits until the window has heard of it there.
void moveOnWindow(NotchOnScreen& notch, const QPoint& p)
{
    MovesSeen moves;
    notch.panel.windowHandle()->installEventFilter(&moves);
    xdotool(QStringList{QStringLiteral("mousemove")} + point(p));
    EXPECT_TRUE(waitFor([&] { return moves.last == p; })) << "the window never heard of the pointer there";
    notch.panel.windowHandle()->removeEventFilter(&moves);
}

// Opens the notch by hover and moves the pointer down into it, below where the closed notch was, until the
// window has heard of it there; the place.
QPoint openByHoverAndRestInside(NotchOnScreen& notch)
{
    movePointerAndWait(QPoint(20, 900));
    EXPECT_TRUE(waitFor([&] { return notch.panel.inputRegion() && !notch.panel.inputRegion()->isEmpty(); }));
    xdotool(QStringList{QStringLiteral("mousemove")} + point(notch.notchPoint()));
    EXPECT_TRUE(waitFor([&] { return notch.isExpanded() && notch.panel.isNotchExpanded(); }));
    const QRectF open = notch.view->openNotchRect();
    const QPoint inside = notch.view->mapToGlobal(QPoint(int(open.center().x()), int(open.bottom()) - 30));
    EXPECT_TRUE(
        waitFor([&] { return notch.panel.inputRegion()->contains(notch.panel.mapFromGlobal(inside)); }));
    moveOnWindow(notch, inside);
    EXPECT_TRUE(notch.view->interaction().isPointerInside);
    return inside;
}

// After the compositor's word that the pointer left, X still keeps the pointer where it was on the open
// notch; the shortcut that opens the notch again grows the window over that place, and XWayland tells the
// window the pointer came in. It did not: the notch stays open, and nothing takes the pointer for hovering
// it. (Xvfb tells of no crossing as a window's input shape grows: the X pointer put back at its kept place
// while the notch is closed stands in for it.)
TEST(NotchOnX, TheShortcutAfterTheCompositorsLeaveOpensTheNotchForGood)
{
    NotchOnScreen notch;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    const QPoint inside = openByHoverAndRestInside(notch);
    const QPoint below = inside + QPoint(0, 200);
    notch.pointer.move(below);
    ASSERT_TRUE(waitFor([&] { return !notch.isExpanded() && !notch.panel.isNotchExpanded(); }));
    movePointerAndWait(QPoint(20, 900));

    notch.view->controller().toggleNotch(true);
    ASSERT_TRUE(waitFor([&] { return notch.isExpanded() && notch.pointer.isWatched(); }));
    ASSERT_TRUE(
        waitFor([&] { return notch.panel.inputRegion()->contains(notch.panel.mapFromGlobal(inside)); }));
    MovesSeen seen;
    notch.panel.windowHandle()->installEventFilter(&seen);
    xdotool(QStringList{QStringLiteral("mousemove")} + point(inside));
    ASSERT_TRUE(waitFor([&] { return seen.entered == inside; }))
        << "X tells of the pointer at its kept place";
    notch.panel.windowHandle()->removeEventFilter(&seen);
    // The compositor's first word, as it starts to tell: the pointer is still below.
    notch.pointer.move(below);
    EXPECT_FALSE(notch.view->interaction().isPointerInside) << "X's kept place is no pointer";
    EXPECT_FALSE(notch.view->controller().hover().hasPendingWork()) << "nothing is left to close it";
    EXPECT_TRUE(notch.isExpanded());

    // The pointer really comes back onto the notch (the compositor says so too) and leaves: hover works as
    // before.
    const QPoint back = inside - QPoint(40, 0);
    moveOnWindow(notch, back);
    notch.pointer.move(back);
    EXPECT_TRUE(notch.view->interaction().isPointerInside);
    notch.pointer.move(below);
    EXPECT_TRUE(waitFor([&] { return !notch.isExpanded(); }));
}

// X's word that the pointer is on the open notch can come after the compositor's newer word that it has
// left (the two come over separate connections): the compositor's word stands unless it says otherwise.
TEST(NotchOnX, XsLateWordThatThePointerIsOnTheNotchYieldsToTheCompositors)
{
    NotchOnScreen notch;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    const QPoint inside = openByHoverAndRestInside(notch);
    notch.pointer.move(inside);
    // The compositor has the pointer far away; X's word of a move on the notch comes after that.
    notch.pointer.move(QPoint(1900, 1070));
    moveOnWindow(notch, inside + QPoint(10, 0));
    EXPECT_TRUE(waitFor([&] { return !notch.isExpanded(); })) << "the compositor's word closes it";
}

// GNOME tells no place, only that a spell of input ended: input that the window did not hear closes the
// open notch (the pointer went off it where X no longer follows it), and a place kept by X counts for
// nothing after it; input the window heard leaves the notch open.
TEST(NotchOnX, InputTheWindowDidNotHearClosesTheOpenNotch)
{
    ManualClock clock;
    NotchOnScreen notch(clock);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    const QPoint inside = openByHoverAndRestInside(notch);
    clock.advance(1);
    moveOnWindow(notch, inside + QPoint(5, 0));

    // The spell that ended with that move, heard.
    clock.advance(0.5);
    notch.pointer.endInput(0.5);
    ASSERT_TRUE(waitFor([&] { return !notch.panel.isWeighingCompositorWord(); }));
    EXPECT_TRUE(notch.view->interaction().isPointerInside);
    EXPECT_TRUE(notch.isExpanded());

    // A jump away, in one move the window never heard.
    clock.advance(2);
    notch.pointer.endInput(0.3);
    EXPECT_TRUE(waitFor([&] { return !notch.isExpanded(); })) << "the unheard leave closes it";
    EXPECT_EQ(notch.panel.pointerHearing().stalePlace(), inside + QPoint(5, 0));
    EXPECT_TRUE(waitFor([&] { return !notch.pointer.isWatched(); }));
}

TEST(NotchOnX, DraggingAFileOntoTheNotchAddsItToTheTray)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/dropped.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    NotchOnScreen notch;
    FileDragSource source(QUrl::fromLocalFile(path));
    source.setGeometry(200, 600, 200, 200);
    source.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&source));
    ASSERT_TRUE(waitFor([&] { return notch.panel.inputRegion() && !notch.panel.inputRegion()->isEmpty(); }));
    movePointerAndWait(QPoint(300, 700));

    const QPoint target = notch.notchPoint();
    QStringList steps{QStringLiteral("mousemove"), QStringLiteral("300"),   QStringLiteral("700"),
                      QStringLiteral("sleep"),     QStringLiteral("0.3"),   QStringLiteral("mousedown"),
                      QStringLiteral("1"),         QStringLiteral("sleep"), QStringLiteral("0.3")};
    for (const QPoint& p : {QPoint(320, 680), QPoint(600, 400), QPoint(target.x() - 100, 60),
                            QPoint(target.x() - 10, target.y()), target, target + QPoint(2, 1)})
        steps << QStringLiteral("mousemove") << point(p) << QStringLiteral("sleep") << QStringLiteral("0.3");
    steps << QStringLiteral("mouseup") << QStringLiteral("1");
    xdotool(steps);

    ASSERT_TRUE(waitFor([&] { return !notch.view->tray().files().isEmpty(); }, 10000))
        << "the dropped file is in the tray";
    EXPECT_EQ(notch.view->tray().files().first(), QUrl::fromLocalFile(path));
    EXPECT_FALSE(notch.isExpanded()) << "a drop on the closed notch leaves it closed";
}
