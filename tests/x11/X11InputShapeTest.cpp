// Window shapes against a real X server: what reaches the server, and how often.
#include "platform/linux/X11InputShape.h"
#include "platform/linux/X11CompositorWatch.h"
#include "x11/WindowPixels.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdlib>

using namespace lumrik;

namespace {

QRegion serverShape(xcb_connection_t* c, QWindow& window, xcb_shape_sk_t kind)
{
    return test::serverShape(c, static_cast<xcb_window_t>(window.winId()), kind);
}

// The same over the program's own connection (which sends whatever it holds first).
QRegion serverShape(QWindow& window, xcb_shape_sk_t kind)
{
    return serverShape(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection(), window,
                       kind);
}

// A window of 200 × 100 with its native window made.
struct Window {
    QWindow window;
    Window()
    {
        window.setGeometry(0, 0, 200, 100);
        window.create();
    }
};

} // namespace

TEST(X11InputShapeOnX, SendsAShapeOnlyWhenItChanges)
{
    Window fixture;
    QWindow& window = fixture.window;
    X11CompositorWatch compositor;
    X11InputShape shape(compositor);
    const QRegion closed(QRect(50, 0, 100, 30));
    const QRegion open = QRegion(QRect(20, 0, 160, 80)) + QRegion(QRect(30, 80, 140, 10));

    // Every frame of a motion asks again; only the changes reach the server, each kind on its own.
    for (const QRegion& region : {closed, closed, open, open})
        shape.setVisibleRegion(&window, region);
    shape.setInputRegion(&window, closed);
    shape.setInputRegion(&window, closed);
    EXPECT_EQ(shape.sentCount(), 3);
    EXPECT_EQ(serverShape(window, XCB_SHAPE_SK_BOUNDING), open);
    EXPECT_EQ(serverShape(window, XCB_SHAPE_SK_INPUT), closed);

    // Back to the whole window.
    shape.setVisibleRegion(&window, std::nullopt);
    shape.setVisibleRegion(&window, std::nullopt);
    EXPECT_EQ(shape.sentCount(), 4);
    EXPECT_EQ(serverShape(window, XCB_SHAPE_SK_BOUNDING), QRegion(QRect(0, 0, 200, 100)));
}

// A rounded outline of many rows (each band of rows as the region holds it) reaches the server whole, as a
// bounding and as an input shape.
TEST(X11InputShapeOnX, AnOutlineOfManyRowsArrivesWhole)
{
    Window fixture;
    QWindow& window = fixture.window;
    X11CompositorWatch compositor;
    X11InputShape shape(compositor);
    const QRegion outline(QRect(20, 0, 160, 100), QRegion::Ellipse);
    const QRegion twoParts = outline + QRegion(QRect(0, 90, 30, 10)) + QRegion(QRect(170, 85, 30, 15));
    ASSERT_GT(twoParts.rectCount(), 50);
    shape.setVisibleRegion(&window, twoParts);
    shape.setInputRegion(&window, outline);
    EXPECT_EQ(serverShape(window, XCB_SHAPE_SK_BOUNDING), twoParts);
    EXPECT_EQ(serverShape(window, XCB_SHAPE_SK_INPUT), outline);
}

TEST(X11InputShapeOnX, ARecreatedWindowGetsItsShapeAgain)
{
    Window fixture;
    QWindow& window = fixture.window;
    X11CompositorWatch compositor;
    X11InputShape shape(compositor);
    const QRegion region(QRect(10, 0, 50, 20));
    shape.setInputRegion(&window, region);
    window.destroy();
    window.create(); // a new native window, with no shape of its own
    shape.setInputRegion(&window, region);
    EXPECT_EQ(shape.sentCount(), 2);
    EXPECT_EQ(serverShape(window, XCB_SHAPE_SK_INPUT), region);
}

// A shape is written to the server when the event loop next turns, with nothing else flushing the
// program's connection: another client sees it.
TEST(X11InputShapeOnX, AShapeReachesTheServerWhenTheEventLoopTurns)
{
    Window fixture;
    QWindow& window = fixture.window;
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(other), 0);
    const QRegion region(QRect(10, 0, 50, 20));
    X11CompositorWatch compositor;
    X11InputShape shape(compositor);
    shape.setInputRegion(&window, region);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return serverShape(other, window, XCB_SHAPE_SK_INPUT) == region; }, 10000));
    xcb_disconnect(other);
}
