// The window watch against a real X server: EWMH properties set the way a window manager sets them.
#include "platform/linux/X11WindowWatch.h"

#include "platform/linux/XcbConnection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

using namespace lumrik;

namespace {

using xcb::atom;

} // namespace

// Two rounds, each one writing properties over the second connection, flushing, waiting for the
// signal count to rise, then reading the watch's answer.
TEST(X11WindowWatchOnX, ReportsTheActiveWindowsProcessFrameAndFullScreenState)
{
    X11WindowWatch watch;
    ASSERT_TRUE(watch.isAvailable());
    int changes = 0;
    QObject::connect(&watch, &WindowWatch::changed, [&] { ++changes; });

    // Another client plays the application and the window manager.
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
    const xcb_window_t window = xcb_generate_id(other);
    // Place and size are what the frame check below expects: 0, 0, 1920 × 1080.
    xcb_create_window(other, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1920, 1080, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(other, window);
    const uint32_t pid = 777;
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, atom(other, "_NET_WM_PID"), XCB_ATOM_CARDINAL,
                        32, 1, &pid);
    const xcb_atom_t fullScreen = atom(other, "_NET_WM_STATE_FULLSCREEN");
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, atom(other, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        1, &fullScreen);
    // Written last: the server handles one client's requests in order, so whoever reacts to this
    // change finds the process number and state already on the window.
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, screen->root, atom(other, "_NET_ACTIVE_WINDOW"),
                        XCB_ATOM_WINDOW, 32, 1, &window);
    // xcb holds requests back until a flush or a wait for a reply; without this the last change
    // could stay in the buffer and the wait below run out.
    xcb_flush(other);

    ASSERT_TRUE(test::waitUntil([&] { return changes > 0; }));
    const auto front = watch.frontApplication();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->pid, 777);
    // Fatal on failure, since the next lines index the first window.
    ASSERT_EQ(front->windows.size(), 1);
    EXPECT_EQ(front->windows[0].frame, QRectF(0, 0, 1920, 1080));
    EXPECT_TRUE(front->windows[0].fullScreenState);

    // Leaving full screen on the active window is noticed too.
    const int before = changes;
    // Zero elements leave the property in place with an empty list. The root's active window is
    // not written again, so only the window's own property changes here.
    xcb_change_property(other, XCB_PROP_MODE_REPLACE, window, atom(other, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        0, nullptr);
    xcb_flush(other);
    ASSERT_TRUE(test::waitUntil([&] { return changes > before; }));
    EXPECT_FALSE(watch.frontApplication()->windows[0].fullScreenState);
    // The server destroys the window along with the connection that made it.
    xcb_disconnect(other);
}
