#include "platform/linux/DisplayPower.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace lumrik::DisplayPower {

namespace {

xcb_connection_t* programConnection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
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
