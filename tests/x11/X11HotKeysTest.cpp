// Runs on a real X server (Xvfb): grabs, presses sent with XTEST through xdotool, and a grab another client
// already holds.
#include "platform/linux/X11HotKeys.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <cstdlib>

using namespace lumrik;

TEST(X11HotKeysOnX, APressAnywhereReachesTheGrab)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    X11HotKeys keys;
    ASSERT_TRUE(keys.isAvailable());
    QList<quint32> pressed;
    QObject::connect(&keys, &HotKeys::pressed, [&](quint32 id) { pressed << id; });
    ASSERT_EQ(keys.grab(7, 0x2D, 0x100000 | 0x20000), 0); // Command-Shift-N: Super+Shift+n
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("key"), QStringLiteral("super+shift+n")}),
              0);
    ASSERT_TRUE(test::waitUntil([&] { return !pressed.isEmpty(); }));
    EXPECT_EQ(pressed, QList<quint32>{7});

    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+n")});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(pressed.size(), 1) << "another combination is not ours";

    keys.release(7);
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("super+shift+n")});
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(pressed.size(), 1);
}

TEST(X11HotKeysOnX, ACombinationHeldByAnotherProgramIsRefused)
{
    xcb_connection_t* other = xcb_connect(nullptr, nullptr);
    ASSERT_FALSE(xcb_connection_has_error(other));
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(other);
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, 'm');
    ASSERT_TRUE(codes);
    xcb_generic_error_t* error =
        xcb_request_check(other, xcb_grab_key_checked(other, 1, root, XCB_MOD_MASK_4, codes[0],
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);
    std::free(codes);
    xcb_key_symbols_free(symbols);

    X11HotKeys keys;
    EXPECT_EQ(keys.grab(3, 0x2E, 0x100000), XCB_ACCESS) << "BadAccess";
    EXPECT_EQ(keys.grab(4, 0x2E, 0x80000), 0) << "another combination of the key is free";
    xcb_disconnect(other);
}
