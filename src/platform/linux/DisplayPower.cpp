#include "platform/linux/DisplayPower.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace lumrik::DisplayPower {

namespace {

// The program's own X connection when its server speaks DPMS. A request of an extension the server lacks
// (Xvfb, most VNC servers) makes xcb close the whole connection, and the program with it: ask first.
xcb_connection_t* dpmsConnection()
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
    xcb_connection_t* connection = dpmsConnection();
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
    xcb_connection_t* connection = dpmsConnection();
    if (!connection)
        return;
    xcb_dpms_enable(connection);
    xcb_dpms_force_level(connection, XCB_DPMS_DPMS_MODE_OFF);
    xcb_flush(connection);
}

} // namespace lumrik::DisplayPower
