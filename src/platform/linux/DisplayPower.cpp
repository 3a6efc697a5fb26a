#include "platform/linux/DisplayPower.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace lumrik::DisplayPower {

namespace {

// The program's own X connection, when its server has the DPMS extension. A request of an extension the
// server lacks (Xvfb, Xwayland, many remote-desktop servers) makes libxcb close the connection for good,
// which ends the program; the answer to the check is kept by libxcb, so asking again costs nothing.
xcb_connection_t* programConnection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* dpms = xcb_get_extension_data(connection, &xcb_dpms_id);
    return dpms && dpms->present ? connection : nullptr;
}

} // namespace

bool displaysAreOff()
{
    xcb_connection_t* connection = programConnection();
    if (!connection)
        return false;
    xcb_dpms_info_reply_t* info = xcb_dpms_info_reply(connection, xcb_dpms_info(connection), nullptr);
    if (!info)
        return false;
    const bool off = info->state && info->power_level != XCB_DPMS_DPMS_MODE_ON;
    std::free(info);
    return off;
}

void turnDisplaysOff()
{
    xcb_connection_t* connection = programConnection();
    if (!connection)
        return;
    xcb_dpms_enable(connection);
    xcb_dpms_force_level(connection, XCB_DPMS_DPMS_MODE_OFF);
    xcb_flush(connection);
}

} // namespace lumrik::DisplayPower
