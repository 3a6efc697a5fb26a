// Runs on Xvfb, a server without DPMS: asking it about display power must not cost the program its X
// connection (xcb closes a connection that sends a request of an extension the server lacks).
#include "platform/linux/DisplayPower.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>

using namespace lumrik;

TEST(DisplayPowerOnX, AServerWithoutDpmsKeepsTheProgramsConnection)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    const xcb_query_extension_reply_t* dpms = xcb_get_extension_data(connection, &xcb_dpms_id);
    if (dpms && dpms->present)
        GTEST_SKIP() << "this X server has DPMS";

    EXPECT_FALSE(DisplayPower::displaysAreOff());
    DisplayPower::turnDisplaysOff();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    EXPECT_EQ(xcb_connection_has_error(connection), 0);
}
