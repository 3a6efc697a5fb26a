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
#include "notch/ui/NotchMotionFrames.h"
#include "notch/ui/NotchView.h"
#include "platform/Clock.h"
#include "platform/InputShape.h"
#include "platform/ScreenParameterWatcher.h"
#include "settings/SettingsManager.h"
#include "support/FakeWindowing.h"
#include "support/TestSupport.h"
#include "x11/WindowPixels.h"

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

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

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

namespace {

// A connection of the test's own to the panel's X server: the panel's bounding shape as the server tells
// of its changes, and the screen's pixels over the panel.
struct ScreenWatch {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_window_t panel = 0;
    xcb_window_t backdrop = 0;
    uint8_t shapeEvent = 0;

    // Puts a plain window of one colour under the panel (the server paints it itself) and follows the
    // panel's shape.
    ScreenWatch(QWindow& window, uint32_t colour) : panel(static_cast<xcb_window_t>(window.winId()))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        backdrop = xcb_generate_id(c);
        const QRect area = window.geometry();
        const uint32_t values[] = {colour, 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, backdrop, screen->root, int16_t(area.x()),
                          int16_t(area.y()), uint16_t(area.width()), uint16_t(area.height()), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        const uint32_t below[] = {panel, XCB_STACK_MODE_BELOW};
        xcb_configure_window(c, backdrop, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, below);
        xcb_map_window(c, backdrop);
        shapeEvent = xcb_get_extension_data(c, &xcb_shape_id)->first_event;
        xcb_shape_select_input(c, panel, 1);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    ~ScreenWatch()
    {
        xcb_destroy_window(c, backdrop);
        xcb_flush(c);
        xcb_disconnect(c);
    }
    // The bounding shape's changes told since last asked (the input shape's in inputChanges).
    int boundingChanges()
    {
        int changes = 0;
        inputChanges = 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == shapeEvent + XCB_SHAPE_NOTIFY) {
                const auto kind = reinterpret_cast<xcb_shape_notify_event_t*>(event)->shape_kind;
                changes += kind == XCB_SHAPE_SK_BOUNDING;
                inputChanges += kind == XCB_SHAPE_SK_INPUT;
            }
            std::free(event);
        }
        return changes;
    }
    int inputChanges = 0;
    QRegion boundingShape() { return test::serverShape(c, panel, XCB_SHAPE_SK_BOUNDING); }
    // What the screen shows over area (of the root window), as 32-bit pixels.
    QImage screen(const QRect& area)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        auto* reply = xcb_get_image_reply(c,
                                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(area.x()),
                                                        int16_t(area.y()), uint16_t(area.width()),
                                                        uint16_t(area.height()), ~0u),
                                          nullptr);
        QImage image;
        if (reply && xcb_get_image_data_length(reply) >= area.width() * area.height() * 4)
            image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4,
                           QImage::Format_RGB32)
                        .copy();
        std::free(reply);
        return image;
    }
};

// The pixels of image (panel coordinates) that are black outside allowed.
QRegion blackOutside(const QImage& image, const QRegion& allowed)
{
    QRegion black;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] & 0xffffff) == 0 && !allowed.contains(QPoint(x, y)))
                black += QRect(x, y, 1, 1);
    }
    return black;
}

std::string describe(const QRegion& region)
{
    const QRect r = region.boundingRect();
    return std::to_string(region.rectCount()) + " rectangles in " + std::to_string(r.width()) + "x" +
           std::to_string(r.height()) + "+" + std::to_string(r.x()) + "+" + std::to_string(r.y());
}

} // namespace

// Without a compositor the panel is shaped to the notch as drawn. Opening, the outline only grows: the
// shape is set a few frames ahead of it, and the screen beneath shows between outline and shape (nothing
// black anywhere outside the outline, on the screen); closing, the shape follows the outline down, once a
// frame. At rest the shape is the outline.
TEST(NotchOnX, TheOpeningNotchIsShapedAheadAndShowsNothingBlackOutsideItsOutline)
{
    NotchOnScreen notch;
    std::vector<QRegion> drawn;
    notch.view->setDrawnRegionHandler([&](const QRegion& region) {
        notch.panel.setDrawnRegion(region);
        drawn.push_back(region);
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    ScreenWatch watch(*notch.panel.windowHandle(), 0x3366cc);
    const QRect area = notch.panel.geometry();
    // At rest: the shape is the outline, and the screen is black only inside it.
    const auto atRest = [&] {
        EXPECT_TRUE(waitFor([&] { return watch.boundingShape() == *notch.panel.drawnRegion(); }))
            << "at rest the shape is the outline";
        EXPECT_EQ(describe(blackOutside(watch.screen(area), *notch.panel.drawnRegion())), describe({}));
    };
    movePointerAndWait(QPoint(20, 900));
    ASSERT_TRUE(waitFor([&] { return notch.panel.inputRegion() && !notch.panel.inputRegion()->isEmpty(); }));
    atRest();
    (void)watch.boundingChanges();

    // Follows one motion until it rests: the screen read after each turn of the event loop is black only
    // inside the outlines drawn about then; the outline's changes, the shapes' and the screens read.
    struct Motion {
        int outlines = 0;
        int shapes = 0;
        int inputShapes = 0;
        int screensRead = 0;
        QRegion strayBlack;
    };
    const auto follow = [&](const std::function<bool()>& done) {
        Motion motion;
        const size_t first = drawn.size();
        QElapsedTimer guard;
        guard.start();
        while (guard.elapsed() < 10000 && !(done() && !notch.view->animator().isAnimating() &&
                                            !notch.view->motionFrames().isHolding())) {
            const size_t before = drawn.size();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            const QImage shown = watch.screen(area);
            if (drawn.size() == first || shown.isNull())
                continue;
            QRegion allowed = drawn.back();
            for (size_t i = std::max(first, before) - 1; i < drawn.size(); ++i)
                allowed += drawn[i];
            motion.strayBlack += blackOutside(shown, allowed);
            ++motion.screensRead;
        }
        atRest();
        motion.outlines = int(drawn.size() - first);
        motion.shapes = watch.boundingChanges();
        motion.inputShapes = watch.inputChanges;
        std::cout << motion.outlines << " outlines, " << motion.shapes << " bounding shapes, "
                  << motion.inputShapes << " input shapes, " << motion.screensRead << " screens read\n";
        return motion;
    };

    xdotool(QStringList{QStringLiteral("mousemove")} + point(notch.notchPoint()));
    const Motion opening = follow([&] { return notch.isExpanded() && notch.panel.isNotchExpanded(); });
    ASSERT_GT(opening.outlines, 10) << "the notch opened in a motion of frames";
    EXPECT_GT(opening.screensRead, 5);
    EXPECT_EQ(describe(opening.strayBlack), describe({}));
    EXPECT_LE(opening.shapes * 3, opening.outlines * 2)
        << opening.shapes << " shapes for " << opening.outlines << " outlines";
    EXPECT_LE(opening.inputShapes, 2) << "the input shape changes with the notch's state, not its frames";

    xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("20"), QStringLiteral("900")});
    const Motion closing = follow([&] { return !notch.isExpanded() && !notch.panel.isNotchExpanded(); });
    ASSERT_GT(closing.outlines, 10) << "the notch closed in a motion of frames";
    EXPECT_EQ(describe(closing.strayBlack), describe({}));
    EXPECT_LE(closing.shapes, closing.outlines) << "one shape a frame at most";
    EXPECT_LE(closing.inputShapes, 2);
}

// A window's depth as the server has it.
int windowDepth(QWindow& window)
{
    xcb_connection_t* c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    auto* reply =
        xcb_get_geometry_reply(c, xcb_get_geometry(c, static_cast<xcb_window_t>(window.winId())), nullptr);
    const int depth = reply ? reply->depth : 0;
    std::free(reply);
    return depth;
}

// Without a compositor the panel's window has the screen's depth (the server would compose one with an
// alpha channel itself); a compositor that starts later has it made anew with one, and the notch opens in
// it with all it shows, and closes as before.
TEST(NotchOnX, ACompositorStartingMakesTheWindowAnewWithAnAlphaChannel)
{
    NotchOnScreen notch;
    notch.view->setDrawnRegionHandler([&](const QRegion& region) { notch.panel.setDrawnRegion(region); });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notch.panel));
    movePointerAndWait(QPoint(20, 900));
    EXPECT_EQ(windowDepth(*notch.panel.windowHandle()), 24);
    const WId plain = notch.panel.winId();

    QProcess compositor;
    compositor.start(QStringLiteral("xcompmgr"), {});
    ASSERT_TRUE(waitFor([&] { return notch.panel.testAttribute(Qt::WA_TranslucentBackground); }, 10000));
    ASSERT_TRUE(
        waitFor([&] { return notch.panel.windowHandle() && notch.panel.windowHandle()->isExposed(); }));
    EXPECT_NE(notch.panel.winId(), plain);
    EXPECT_EQ(windowDepth(*notch.panel.windowHandle()), 32);
    ASSERT_TRUE(waitFor([&] { return notch.panel.inputRegion() && !notch.panel.inputRegion()->isEmpty(); }));

    xdotool(QStringList{QStringLiteral("mousemove")} + point(notch.notchPoint()));
    ASSERT_TRUE(waitFor([&] { return notch.isExpanded(); })) << "the notch opens on hover";
    // The open page's icons and text, painted by the widgets once the motion rests.
    const QRect area = notch.panel.geometry();
    const auto lit = [&] {
        const QImage shot =
            notch.panel.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += qGray(shot.pixel(x, y)) > 160;
        return count;
    };
    EXPECT_TRUE(waitFor([&] {
        return !notch.view->animator().isAnimating() && !notch.view->motionFrames().isHolding() &&
               lit() > 100;
    })) << "the open notch shows its page";
    xdotool(QStringList{QStringLiteral("mousemove"), QStringLiteral("20"), QStringLiteral("900")});
    EXPECT_TRUE(waitFor([&] { return !notch.isExpanded(); })) << "moving away closes it";
    compositor.kill();
    compositor.waitForFinished();
    EXPECT_TRUE(waitFor([&] { return !notch.panel.testAttribute(Qt::WA_TranslucentBackground); }, 10000));
}
