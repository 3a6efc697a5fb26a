#include "platform/linux/X11CompositorWatch.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <charconv>

namespace lumrik {

CompositorWatch& CompositorWatch::shared()
{
    return sharedInstance<X11CompositorWatch>();
}

int X11CompositorWatch::screenNumber(const QByteArray& displayName)
{
    // host:display.screen — the screen is the number after the last dot following the colon.
    int screen = 0;
    const qsizetype colon = displayName.lastIndexOf(':');
    const qsizetype dot = displayName.lastIndexOf('.');
    if (colon >= 0 && dot > colon) {
        const char* first = displayName.constData() + dot + 1;
        const char* last = displayName.constData() + displayName.size();
        int value = 0;
        if (const auto [end, error] = std::from_chars(first, last, value);
            error == std::errc() && end == last && value >= 0 && value < 256)
            screen = value;
    }
    return screen;
}

X11CompositorWatch::X11CompositorWatch(QObject* parent) : CompositorWatch(parent)
{
    xcb_connection_t* c = xcb::applicationConnection();
    if (!c)
        return;
    const int screen = screenNumber(qgetenv("DISPLAY"));
    const QByteArray name = QByteArrayLiteral("_NET_WM_CM_S") + QByteArray::number(screen);
    const xcb_atom_t atom = xcb::atom(c, name.constData());
    // Told first, asked second: a change between the two is not missed.
    const std::optional<uint8_t> firstEvent = xcb::watchSelectionOwner(c, xcb::rootOfScreen(c, screen), atom);
    if (!firstEvent)
        return;
    m_connection = c;
    m_atom = atom;
    m_firstEvent = *firstEvent;
    QCoreApplication::instance()->installNativeEventFilter(this);
    const auto owner =
        xcb::owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, m_atom), nullptr));
    m_composited = owner && owner->owner != XCB_WINDOW_NONE;
}

X11CompositorWatch::~X11CompositorWatch()
{
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11CompositorWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != m_firstEvent + XCB_XFIXES_SELECTION_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
    if (notify->selection != m_atom)
        return false;
    setComposited(notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER &&
                  notify->owner != XCB_WINDOW_NONE);
    return false; // others may follow the same selection
}

void X11CompositorWatch::setComposited(bool composited)
{
    if (composited == m_composited)
        return;
    m_composited = composited;
    qCDebug(log::app) << (composited ? "A compositor runs" : "No compositor runs");
    Q_EMIT compositedChanged(composited);
}

} // namespace lumrik
