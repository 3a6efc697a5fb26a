#include "platform/linux/X11ScreenSaverSuspend.h"

#include "platform/Log.h"
#include "platform/linux/XcbConnection.h"

#include <xcb/screensaver.h>

#include <utility>

namespace lumrik {

namespace {

// Whether the server speaks MIT-SCREEN-SAVER 1.1 or later (Suspend came with 1.1).
bool canSuspend(xcb_connection_t* c)
{
    if (xcb_connection_has_error(c))
        return false;
    const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return false;
    auto version = xcb::owned(xcb_screensaver_query_version_reply(
        c, xcb_screensaver_query_version(c, XCB_SCREENSAVER_MAJOR_VERSION, XCB_SCREENSAVER_MINOR_VERSION),
        nullptr));
    return version && (version->server_major_version > 1 ||
                       (version->server_major_version == 1 && version->server_minor_version >= 1));
}

} // namespace

X11ScreenSaverSuspend::X11ScreenSaverSuspend(xcb_connection_t* connection) : m_connection(connection)
{}

X11ScreenSaverSuspend::~X11ScreenSaverSuspend()
{
    resume();
}

xcb_connection_t* X11ScreenSaverSuspend::connection() const
{
    return m_connection ? m_connection : xcb::applicationConnection();
}

bool X11ScreenSaverSuspend::suspend()
{
    if (m_suspended)
        return true;
    xcb_connection_t* c = connection();
    if (!c || !canSuspend(c)) {
        qCDebug(log::app) << "Keep Awake: the X server cannot suspend its screen saver";
        return false;
    }
    xcb_screensaver_suspend(c, 1);
    xcb_flush(c);
    m_suspended = c;
    return true;
}

void X11ScreenSaverSuspend::resume()
{
    if (!m_suspended)
        return;
    xcb_connection_t* c = std::exchange(m_suspended, nullptr);
    // Only while the very connection that holds it is still the program's (Qt's closes at exit, and the
    // server then ends the suspension itself).
    if (c != connection() || xcb_connection_has_error(c))
        return;
    xcb_screensaver_suspend(c, 0);
    xcb_flush(c);
}

} // namespace lumrik
