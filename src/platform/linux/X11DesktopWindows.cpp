#include "platform/linux/X11DesktopWindows.h"

#include "platform/SharedInstance.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "platform/linux/XcbConnection.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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

// The ICCCM atoms of the close request, interned once.
struct CloseAtoms {
    xcb_atom_t protocols = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow = XCB_ATOM_NONE;

    static const CloseAtoms& get(xcb_connection_t* connection)
    {
        static const CloseAtoms atoms{xcb::atom(connection, "WM_PROTOCOLS"),
                                      xcb::atom(connection, "WM_DELETE_WINDOW")};
        return atoms;
    }
};

// A property's value when it has the given type and format, else empty.
template <class T>
std::vector<T> propertyValues(xcb_get_property_reply_t* reply, xcb_atom_t type, uint8_t format)
{
    // A value of another type, format or length (more than asked for) is not read.
    if (!reply || reply->type != type || reply->format != format || reply->bytes_after != 0)
        return {};
    const int length = xcb_get_property_value_length(reply);
    if (length <= 0 || length % static_cast<int>(sizeof(T)) != 0)
        return {};
    const auto* values = static_cast<const T*>(xcb_get_property_value(reply));
    return std::vector<T>(values, values + length / sizeof(T));
}

QString hostName()
{
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name);
}

bool listsDeleteWindow(xcb_get_property_reply_t* reply, const CloseAtoms& atoms)
{
    const auto listed = propertyValues<xcb_atom_t>(reply, XCB_ATOM_ATOM, 32);
    return atoms.deleteWindow != XCB_ATOM_NONE &&
           std::find(listed.begin(), listed.end(), atoms.deleteWindow) != listed.end();
}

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

QList<DesktopWindows::ClientWindow> X11DesktopWindows::clientWindows()
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection)
        return {};
    xcb_connection_t* c = ewmh.connection;
    std::vector<xcb_window_t> ids;
    xcb_ewmh_get_windows_reply_t list;
    if (xcb_ewmh_get_client_list_reply(&ewmh.atoms, xcb_ewmh_get_client_list(&ewmh.atoms, 0), &list,
                                       nullptr)) {
        ids.assign(list.windows, list.windows + std::min<uint32_t>(list.windows_len, kMaxClientWindows));
        xcb_ewmh_get_windows_reply_wipe(&list);
    }
    const CloseAtoms& close = CloseAtoms::get(c);
    // Every request first, then every reply: one round trip for the whole list.
    struct Asked {
        xcb_get_property_cookie_t type, pid, wmClass, protocols, machine;
    };
    std::vector<Asked> asked;
    asked.reserve(ids.size());
    for (xcb_window_t id : ids) {
        asked.push_back({xcb_get_property(c, 0, id, ewmh.atoms._NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 0, 32),
                         xcb_get_property(c, 0, id, ewmh.atoms._NET_WM_PID, XCB_ATOM_CARDINAL, 0, 1),
                         xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
                         xcb_get_property(c, 0, id, close.protocols, XCB_ATOM_ATOM, 0, 64),
                         xcb_get_property(c, 0, id, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 0, 64)});
    }
    const QString host = hostName();
    QList<ClientWindow> windows;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto type = xcb::owned(xcb_get_property_reply(c, asked[i].type, nullptr));
        auto pid = xcb::owned(xcb_get_property_reply(c, asked[i].pid, nullptr));
        auto wmClass = xcb::owned(xcb_get_property_reply(c, asked[i].wmClass, nullptr));
        auto protocols = xcb::owned(xcb_get_property_reply(c, asked[i].protocols, nullptr));
        auto machine = xcb::owned(xcb_get_property_reply(c, asked[i].machine, nullptr));
        // Normal windows only: no type at all counts as normal.
        const auto types = propertyValues<xcb_atom_t>(type.get(), XCB_ATOM_ATOM, 32);
        if (!types.empty() && types.front() != ewmh.atoms._NET_WM_WINDOW_TYPE_NORMAL)
            continue;
        ClientWindow window;
        window.id = ids[i];
        const auto classBytes = propertyValues<char>(wmClass.get(), XCB_ATOM_STRING, 8);
        const QList<QByteArray> names =
            QByteArray(classBytes.data(), qsizetype(classBytes.size())).split('\0');
        window.instanceName = names.value(0).isEmpty() ? QString() : QString::fromLatin1(names.value(0));
        window.className = names.value(1).isEmpty() ? QString() : QString::fromLatin1(names.value(1));
        window.acceptsClose = listsDeleteWindow(protocols.get(), close);
        const auto machineBytes = propertyValues<char>(machine.get(), XCB_ATOM_STRING, 8);
        QByteArray machineName(machineBytes.data(), qsizetype(machineBytes.size()));
        if (const qsizetype end = machineName.indexOf('\0'); end >= 0)
            machineName.truncate(end);
        const auto pids = propertyValues<uint32_t>(pid.get(), XCB_ATOM_CARDINAL, 32);
        if (pids.size() == 1 && pids.front() > 0 && !host.isEmpty() &&
            QString::fromLatin1(machineName) == host)
            window.pid = qint64(pids.front());
        windows.push_back(window);
    }
    return windows;
}

bool X11DesktopWindows::askToClose(WindowId window)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection || window == 0)
        return false;
    xcb_connection_t* c = ewmh.connection;
    const CloseAtoms& close = CloseAtoms::get(c);
    const auto id = static_cast<xcb_window_t>(window);
    auto protocols = xcb::owned(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, close.protocols, XCB_ATOM_ATOM, 0, 64), nullptr));
    if (!listsDeleteWindow(protocols.get(), close))
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = close.protocols;
    event.data.data32[0] = close.deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, id, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
    xcb_flush(c);
    return true;
}

} // namespace lumrik
