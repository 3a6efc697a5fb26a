#include "platform/linux/X11WindowWatch.h"

#include "platform/SharedInstance.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>

namespace lumrik {

struct X11WindowWatch::Private {
    xcb_connection_t* connection = nullptr;
    xcb_ewmh_connection_t ewmh{};
    bool ewmhReady = false;
    xcb_window_t root = 0;
    xcb_window_t watched = 0;
};

X11WindowWatch::X11WindowWatch(QObject* parent) : WindowWatch(parent), d(std::make_unique<Private>())
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    d->connection = x11->connection();
    d->ewmhReady =
        xcb_ewmh_init_atoms_replies(&d->ewmh, xcb_ewmh_init_atoms(d->connection, &d->ewmh), nullptr) != 0;
    if (!d->ewmhReady) {
        d->connection = nullptr;
        return;
    }
    d->root = d->ewmh.screens[0]->root;
    xcb::addEventMask(d->connection, d->root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    watchActiveWindow();
    xcb_flush(d->connection);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11WindowWatch::~X11WindowWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (d->ewmhReady)
        xcb_ewmh_connection_wipe(&d->ewmh);
}

X11WindowWatch& X11WindowWatch::shared()
{
    return sharedInstance<X11WindowWatch>();
}

bool X11WindowWatch::isAvailable() const
{
    return d->connection != nullptr;
}

void X11WindowWatch::watchActiveWindow()
{
    xcb_window_t active = 0;
    if (!xcb_ewmh_get_active_window_reply(&d->ewmh, xcb_ewmh_get_active_window(&d->ewmh, 0), &active,
                                          nullptr))
        active = 0;
    if (active == d->watched)
        return;
    d->watched = active;
    if (active)
        xcb::addEventMask(d->connection, active,
                          XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
}

std::optional<FrontApplication> X11WindowWatch::frontApplication() const
{
    if (!d->connection)
        return std::nullopt;
    xcb_window_t active = 0;
    if (!xcb_ewmh_get_active_window_reply(&d->ewmh, xcb_ewmh_get_active_window(&d->ewmh, 0), &active,
                                          nullptr) ||
        !active) {
        return std::nullopt;
    }
    uint32_t pid = 0;
    if (!xcb_ewmh_get_wm_pid_reply(&d->ewmh, xcb_ewmh_get_wm_pid(&d->ewmh, active), &pid, nullptr))
        pid = 0;
    FrontApplication front;
    front.pid = pid;

    // The application's windows: the active one, and, when its process is known, every client window of it.
    QList<xcb_window_t> windows{active};
    xcb_ewmh_get_windows_reply_t clients{};
    if (pid &&
        xcb_ewmh_get_client_list_reply(&d->ewmh, xcb_ewmh_get_client_list(&d->ewmh, 0), &clients, nullptr)) {
        for (uint32_t i = 0; i < clients.windows_len; ++i) {
            const xcb_window_t window = clients.windows[i];
            if (window == active)
                continue;
            uint32_t owner = 0;
            if (xcb_ewmh_get_wm_pid_reply(&d->ewmh, xcb_ewmh_get_wm_pid(&d->ewmh, window), &owner, nullptr) &&
                owner == pid)
                windows.push_back(window);
        }
        xcb_ewmh_get_windows_reply_wipe(&clients);
    }

    for (xcb_window_t window : windows) {
        bool hidden = false;
        bool fullScreen = false;
        xcb_ewmh_get_atoms_reply_t state{};
        if (xcb_ewmh_get_wm_state_reply(&d->ewmh, xcb_ewmh_get_wm_state(&d->ewmh, window), &state, nullptr)) {
            for (uint32_t i = 0; i < state.atoms_len; ++i) {
                hidden = hidden || state.atoms[i] == d->ewmh._NET_WM_STATE_HIDDEN;
                fullScreen = fullScreen || state.atoms[i] == d->ewmh._NET_WM_STATE_FULLSCREEN;
            }
            xcb_ewmh_get_atoms_reply_wipe(&state);
        }
        if (hidden)
            continue;
        auto* geometry =
            xcb_get_geometry_reply(d->connection, xcb_get_geometry(d->connection, window), nullptr);
        if (!geometry)
            continue;
        auto* origin = xcb_translate_coordinates_reply(
            d->connection, xcb_translate_coordinates(d->connection, window, d->root, 0, 0), nullptr);
        if (origin) {
            front.windows.push_back(FrontWindow{
                QRectF(origin->dst_x, origin->dst_y, geometry->width, geometry->height), fullScreen});
            std::free(origin);
        }
        std::free(geometry);
    }
    return front;
}

bool X11WindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!d->connection || eventType != "xcb_generic_event_t" || !message)
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_PROPERTY_NOTIFY) {
        auto* property = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (property->window == d->root &&
            (property->atom == d->ewmh._NET_ACTIVE_WINDOW || property->atom == d->ewmh._NET_CURRENT_DESKTOP ||
             property->atom == d->ewmh._NET_CLIENT_LIST)) {
            watchActiveWindow();
            Q_EMIT changed();
        } else if (property->window == d->watched && property->atom == d->ewmh._NET_WM_STATE) {
            Q_EMIT changed();
        }
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        if (configure->window == d->watched)
            Q_EMIT changed();
    }
    return false; // Qt sees these events too
}

} // namespace lumrik
