#include "platform/linux/DisplayPower.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/dpms.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace lumrik::DisplayPower {

bool displaysAreOff()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t* connection = x11->connection();
    xcb_dpms_info_reply_t* info = xcb_dpms_info_reply(connection, xcb_dpms_info(connection), nullptr);
    if (!info)
        return false;
    const bool off = info->state && info->power_level != XCB_DPMS_DPMS_MODE_ON;
    std::free(info);
    return off;
}

} // namespace lumrik::DisplayPower
