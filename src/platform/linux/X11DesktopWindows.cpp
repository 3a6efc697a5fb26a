#include "platform/linux/X11DesktopWindows.h"

#include "platform/SharedInstance.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace lumrik {

namespace {

// The EWMH atoms of the program's X11 connection, interned once.
struct Ewmh {
    xcb_connection_t* connection = nullptr;
    xcb_ewmh_connection_t atoms{};

    Ewmh()
    {
        auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
        auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection())
            return;
        connection = x11->connection();
        if (xcb_ewmh_init_atoms_replies(&atoms, xcb_ewmh_init_atoms(connection, &atoms), nullptr) == 0)
            connection = nullptr;
    }
    ~Ewmh()
    {
        if (connection)
            xcb_ewmh_connection_wipe(&atoms);
    }
    Ewmh(const Ewmh&) = delete;
    Ewmh& operator=(const Ewmh&) = delete;

    static Ewmh& get()
    {
        static Ewmh ewmh; // lives as long as the program's connection
        return ewmh;
    }
};

// EWMH source indication of a pager: window managers honour it even while they prevent focus stealing.
constexpr xcb_ewmh_client_source_type_t kPagerSource = XCB_EWMH_CLIENT_SOURCE_TYPE_OTHER;

bool isMapped(xcb_connection_t* connection, xcb_window_t window)
{
    std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr),
        &std::free);
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

} // namespace

DesktopWindows& DesktopWindows::shared()
{
    return sharedInstance<X11DesktopWindows>();
}

std::optional<DesktopWindows::WindowId> X11DesktopWindows::activeWindow()
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection)
        return std::nullopt;
    xcb_window_t active = XCB_NONE;
    if (!xcb_ewmh_get_active_window_reply(&ewmh.atoms, xcb_ewmh_get_active_window(&ewmh.atoms, 0), &active,
                                          nullptr) ||
        active == XCB_NONE)
        return std::nullopt;
    return WindowId(active);
}

void X11DesktopWindows::activate(WindowId window, const QWindow* from)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection || window == 0)
        return;
    const auto current = from ? static_cast<xcb_window_t>(from->winId()) : xcb_window_t(XCB_NONE);
    xcb_ewmh_request_change_active_window(&ewmh.atoms, 0, static_cast<xcb_window_t>(window), kPagerSource,
                                          XCB_CURRENT_TIME, current);
    xcb_flush(ewmh.connection);
}

void X11DesktopWindows::keepOffTaskbars(QWindow* window)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t skipTaskbar = ewmh.atoms._NET_WM_STATE_SKIP_TASKBAR;
    const xcb_atom_t skipPager = ewmh.atoms._NET_WM_STATE_SKIP_PAGER;
    if (isMapped(ewmh.connection, id)) {
        xcb_ewmh_request_change_wm_state(&ewmh.atoms, 0, id, XCB_EWMH_WM_STATE_ADD, skipTaskbar, skipPager,
                                         kPagerSource);
    } else {
        // A window manager reads the state when it maps the window; Qt merges its own states into it.
        std::vector<xcb_atom_t> states;
        xcb_ewmh_get_atoms_reply_t current;
        if (xcb_ewmh_get_wm_state_reply(&ewmh.atoms, xcb_ewmh_get_wm_state(&ewmh.atoms, id), &current,
                                        nullptr)) {
            states.assign(current.atoms, current.atoms + current.atoms_len);
            xcb_ewmh_get_atoms_reply_wipe(&current);
        }
        for (xcb_atom_t atom : {skipTaskbar, skipPager})
            if (std::find(states.begin(), states.end(), atom) == states.end())
                states.push_back(atom);
        xcb_ewmh_set_wm_state(&ewmh.atoms, id, static_cast<uint32_t>(states.size()), states.data());
    }
    xcb_flush(ewmh.connection);
}

} // namespace lumrik
