/*
 * Emits changed() when the system tray's selection changes owner, or when the watched icon's
 * window is exposed, reparented or sent an _XEMBED message. The constructor subscribes to the
 * selection and installs the event filter, which compares later events with the stored atoms and
 * with the window set by watchIcon(). Each event is passed on to Qt.
 */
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
    const int screen = X11CompositorWatch::screenNumber(qgetenv("DISPLAY"));
    const QByteArray name = QByteArrayLiteral("_NET_SYSTEM_TRAY_S") + QByteArray::number(screen);
    const auto named = xcb::atoms<2>(c, {name.constData(), "_XEMBED"});
    m_selection = named[0];
    m_xembed = named[1];
    const std::optional<uint8_t> firstEvent =
        xcb::watchSelectionOwner(c, xcb::rootOfScreen(c, screen), m_selection);
    if (!firstEvent)
        return;
    // Set only after the watch has succeeded, so isAvailable() stays false otherwise and the
    // destructor removes only a filter that was installed.
    m_connection = c;
    m_firstEvent = *firstEvent;
    QCoreApplication::instance()->installNativeEventFilter(this);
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
    // Client messages from other programs carry the sent-event bit: 161 becomes 33 here, without
    // which they would not match.
    const uint8_t type = event->response_type & 0x7f;
    bool changedNow = false;
    // The server assigns extension event numbers at run time, hence the offset from the stored
    // base.
    if (type == m_firstEvent + XCB_XFIXES_SELECTION_NOTIFY) {
        changedNow =
            reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event)->selection == m_selection;
    } else if (m_icon && type == XCB_EXPOSE) {
        const auto* expose = reinterpret_cast<const xcb_expose_event_t*>(event);
        changedNow = expose->window == m_icon && expose->count == 0; // the last of a burst
    } else if (m_icon && type == XCB_REPARENT_NOTIFY) {
        // This field names the window that was moved, not the one the event was reported on.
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
