#include "platform/linux/X11TrayHost.h"

#include "platform/SharedInstance.h"
#include "platform/linux/X11CompositorWatch.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace lumrik {

TrayHost& TrayHost::shared()
{
    return sharedInstance<X11TrayHost>();
}

X11TrayHost::X11TrayHost(QObject* parent) : TrayHost(parent)
{
    xcb_connection_t* c = xcb::applicationConnection();
    if (!c)
        return;
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    const auto version =
        xcb::owned(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    if (!version || version->major_version < 2)
        return;
    const int screen = X11CompositorWatch::screenNumber(qgetenv("DISPLAY"));
    const QByteArray name = QByteArrayLiteral("_NET_SYSTEM_TRAY_S") + QByteArray::number(screen);
    const xcb_window_t root = xcb::rootOfScreen(c, screen);
    m_selection = xcb::atom(c, name.constData());
    m_xembed = xcb::atom(c, "_XEMBED");
    if (root == XCB_WINDOW_NONE || m_selection == XCB_ATOM_NONE)
        return;
    m_connection = c;
    m_firstEvent = xfixes->first_event;
    QCoreApplication::instance()->installNativeEventFilter(this);
    xcb_xfixes_select_selection_input(c, root, m_selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    xcb_flush(c);
}

X11TrayHost::~X11TrayHost()
{
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11TrayHost::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    bool changedNow = false;
    if (type == m_firstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        changedNow =
            reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event)->selection == m_selection;
    } else if (m_icon && type == XCB_EXPOSE) {
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        changedNow = expose->window == m_icon && expose->count == 0; // the last of a burst
    } else if (m_icon && type == XCB_REPARENT_NOTIFY) {
        changedNow = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window == m_icon;
    } else if (m_icon && type == XCB_CLIENT_MESSAGE) {
        const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
        changedNow = client->window == m_icon && client->type == m_xembed;
    }
    if (changedNow)
        Q_EMIT changed();
    return false; // Qt embeds and paints the icon from the same events
}

} // namespace lumrik
