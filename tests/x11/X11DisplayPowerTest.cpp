// Runs on a real X server (Xvfb), which has no DPMS extension, like Xwayland and many remote desktops.
#include "platform/linux/DisplayPower.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace lumrik;

TEST(X11DisplayPowerOnX, AServerWithoutDpmsKeepsTheProgramsConnection)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr) << "not on the xcb platform";
    xcb_connection_t* connection = x11->connection();
    // Asked while the screen is locked, every few seconds: a request of the missing extension would make
    // libxcb close the program's connection, and the program would end.
    EXPECT_FALSE(DisplayPower::displaysAreOff());
    DisplayPower::turnDisplaysOff();
    EXPECT_FALSE(DisplayPower::displaysAreOff());
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    EXPECT_NE(reply, nullptr);
    std::free(reply);
    EXPECT_EQ(xcb_connection_has_error(connection), 0);
}
