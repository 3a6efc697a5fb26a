#include "platform/linux/X11DesktopWindows.h"

#include "platform/SharedInstance.h"
#include "platform/WindowIcon.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include "platform/linux/XcbConnection.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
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

std::optional<quint32> DesktopWindows::timeOfStartup(const QString& startupId)
{
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    if (at < 0)
        return std::nullopt;
    const QByteArray digits = startupId.mid(at + 5).toLatin1();
    quint32 time = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), time);
    if (error != std::errc() || end != digits.constData() + digits.size() || digits.isEmpty() || time == 0)
        return std::nullopt;
    return time;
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

void X11DesktopWindows::activateOwn(QWindow* window, quint32 userTime)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection || !window)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    // Window managers read the user time from the window that _NET_WM_USER_TIME_WINDOW names (Qt makes one
    // once it first writes the time), else from the window itself. The property is of type WINDOW, as Qt
    // writes it (xcb-ewmh's own reader asks for a CARDINAL and finds nothing).
    xcb_window_t timeWindow = id;
    if (auto reply = xcb::owned(xcb_get_property_reply(ewmh.connection,
                                                       xcb_get_property(ewmh.connection, 0, id,
                                                                        ewmh.atoms._NET_WM_USER_TIME_WINDOW,
                                                                        XCB_ATOM_WINDOW, 0, 1),
                                                       nullptr));
        reply && reply->format == 32 && xcb_get_property_value_length(reply.get()) == 4) {
        if (const xcb_window_t named = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
            named != XCB_NONE)
            timeWindow = named;
    }
    xcb_ewmh_set_wm_user_time(&ewmh.atoms, timeWindow, userTime);
    const QWindow* focused = QGuiApplication::focusWindow();
    xcb_ewmh_request_change_active_window(
        &ewmh.atoms, 0, id, XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL, userTime,
        focused && focused != window ? static_cast<xcb_window_t>(focused->winId()) : xcb_window_t(XCB_NONE));
    xcb_flush(ewmh.connection);
}

quint32 X11DesktopWindows::serverTime()
{
    if (!Ewmh::get().connection)
        return 0;
    // Qt reads every event of the program's own connection: the stamp is asked on a connection of its own,
    // on a window no one sees, and its answer waited for at most a second.
    int screenNumber = 0;
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> c(xcb_connect(nullptr, &screenNumber),
                                                                         &xcb_disconnect);
    if (xcb_connection_has_error(c.get()))
        return 0;
    const xcb_window_t root = xcb::rootOfScreen(c.get(), screenNumber);
    const xcb_atom_t stamp = xcb::atom(c.get(), "_LUMRIK_TIME_STAMP");
    if (root == XCB_WINDOW_NONE || stamp == XCB_ATOM_NONE)
        return 0;
    const xcb_window_t window = xcb_generate_id(c.get());
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c.get(), XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_change_property(c.get(), XCB_PROP_MODE_APPEND, window, stamp, XCB_ATOM_INTEGER, 32, 0, nullptr);
    xcb_flush(c.get());
    const QDeadlineTimer deadline(1000);
    while (!deadline.hasExpired()) {
        while (auto event = xcb::owned(xcb_poll_for_event(c.get()))) {
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                continue;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            if (notify->window == window && notify->atom == stamp)
                return notify->time;
        }
        if (xcb_connection_has_error(c.get()))
            return 0;
        pollfd wait{xcb_get_file_descriptor(c.get()), POLLIN, 0};
        poll(&wait, 1, static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    return 0;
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

bool X11DesktopWindows::keepCompositorShadowOff(QWindow* window)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection || !window)
        return true;
    xcb_connection_t* c = ewmh.connection;
    static const xcb_atom_t shadowAtom = xcb::atom(c, "_COMPTON_SHADOW");
    static const xcb_atom_t opacityAtom = xcb::atom(c, "_NET_WM_WINDOW_OPACITY");
    const auto id = static_cast<xcb_window_t>(window->winId());
    const uint32_t noShadow = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, shadowAtom, XCB_ATOM_CARDINAL, 32, 1, &noShadow);
    bool heard = false;
    if (isMapped(c, id)) {
        // Compositors read the top-level window: the window manager's frame around this one.
        xcb_window_t frame = id;
        for (int depth = 0; depth < 8; ++depth) {
            auto tree = xcb::owned(xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr));
            if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
                break;
            frame = tree->parent;
        }
        if (frame != id)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, frame, shadowAtom, XCB_ATOM_CARDINAL, 32, 1,
                                &noShadow);
        // Someone listens to the frame's properties: the window manager does not (it reads this window's),
        // a compositor does once it has taken in the frame.
        auto attributes =
            xcb::owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr));
        heard = attributes && (attributes->all_event_masks & XCB_EVENT_MASK_PROPERTY_CHANGE) != 0;
        // The value Qt writes for the window's opacity, which the window manager copies to its frame:
        // written there again unchanged, it only makes compositors look again.
        const auto opacity =
            static_cast<uint32_t>(qRound64(std::clamp(window->opacity(), 0.0, 1.0) * 0xffffffff));
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, frame, opacityAtom, XCB_ATOM_CARDINAL, 32, 1, &opacity);
        if (heard) {
            // A compositor that takes the shadow away late may leave it on screen beyond the frame, where
            // nothing of this window is drawn again: the desktop's own exposure of that ring makes it draw
            // the ring anew.
            auto geometry = xcb::owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr));
            if (geometry) {
                constexpr int kRing = 64;
                const int x = std::max(0, geometry->x - kRing);
                const int y = std::max(0, geometry->y - kRing);
                const int right = geometry->x + geometry->width + 2 * geometry->border_width + kRing;
                const int bottom = geometry->y + geometry->height + 2 * geometry->border_width + kRing;
                xcb_clear_area(c, 1, geometry->root, static_cast<int16_t>(x), static_cast<int16_t>(y),
                               static_cast<uint16_t>(right - x), static_cast<uint16_t>(bottom - y));
            }
        }
    }
    xcb_flush(c);
    return heard;
}

namespace {

// The windows of one of the window manager's lists, in its order, at most kMaxClientWindows.
std::vector<xcb_window_t> listedWindows(Ewmh& ewmh, xcb_atom_t list)
{
    xcb_connection_t* c = ewmh.connection;
    auto reply = xcb::owned(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, ewmh.atoms.screens[0]->root, list, XCB_ATOM_WINDOW, 0,
                                                DesktopWindows::kMaxClientWindows),
                               nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
    return std::vector<xcb_window_t>(values, values + std::max(length, 0) / 4);
}

DesktopWindows::Kind kindOf(const Ewmh& ewmh, const std::vector<xcb_atom_t>& types)
{
    // The first type the window manager knows is the one it follows; no type at all is a normal window.
    for (xcb_atom_t type : types) {
        const xcb_ewmh_connection_t& a = ewmh.atoms;
        if (type == a._NET_WM_WINDOW_TYPE_NORMAL)
            return DesktopWindows::Kind::Normal;
        if (type == a._NET_WM_WINDOW_TYPE_DIALOG)
            return DesktopWindows::Kind::Dialog;
        if (type == a._NET_WM_WINDOW_TYPE_DOCK)
            return DesktopWindows::Kind::Dock;
        if (type == a._NET_WM_WINDOW_TYPE_DESKTOP)
            return DesktopWindows::Kind::Desktop;
        if (type == a._NET_WM_WINDOW_TYPE_TOOLBAR || type == a._NET_WM_WINDOW_TYPE_MENU ||
            type == a._NET_WM_WINDOW_TYPE_UTILITY || type == a._NET_WM_WINDOW_TYPE_SPLASH ||
            type == a._NET_WM_WINDOW_TYPE_DROPDOWN_MENU || type == a._NET_WM_WINDOW_TYPE_POPUP_MENU ||
            type == a._NET_WM_WINDOW_TYPE_TOOLTIP || type == a._NET_WM_WINDOW_TYPE_NOTIFICATION ||
            type == a._NET_WM_WINDOW_TYPE_COMBO || type == a._NET_WM_WINDOW_TYPE_DND)
            return DesktopWindows::Kind::Other;
    }
    return types.empty() ? DesktopWindows::Kind::Normal : DesktopWindows::Kind::Other;
}

QString textOf(xcb_get_property_reply_t* reply, xcb_atom_t type, bool utf8)
{
    const auto bytes = propertyValues<char>(reply, type, 8);
    QByteArray text(bytes.data(), qsizetype(bytes.size()));
    if (const qsizetype end = text.indexOf('\0'); end >= 0)
        text.truncate(end);
    return utf8 ? QString::fromUtf8(text) : QString::fromLatin1(text);
}

// The longest title read, in bytes.
constexpr uint32_t kTitleLongs = 256;

// Reads the windows of a list: with full, every property of the inventory, else those of the client list.
QList<DesktopWindows::ClientWindow> readWindows(Ewmh& ewmh, const std::vector<xcb_window_t>& ids, bool full)
{
    xcb_connection_t* c = ewmh.connection;
    const xcb_ewmh_connection_t& a = ewmh.atoms;
    const CloseAtoms& close = CloseAtoms::get(c);
    static const xcb_atom_t opacityAtom = xcb::atom(c, "_NET_WM_WINDOW_OPACITY");
    const xcb_window_t root = a.screens[0]->root;
    // Every request first, then every reply: one round trip for the whole list.
    struct Asked {
        xcb_get_property_cookie_t type, pid, wmClass, protocols, machine;
        xcb_get_property_cookie_t name, legacyName, desktop, state, extents, opacity;
        xcb_get_window_attributes_cookie_t attributes;
        xcb_get_geometry_cookie_t geometry;
        xcb_translate_coordinates_cookie_t position;
    };
    std::vector<Asked> asked(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const xcb_window_t id = ids[i];
        Asked& q = asked[i];
        q.type = xcb_get_property(c, 0, id, a._NET_WM_WINDOW_TYPE, XCB_ATOM_ATOM, 0, 32);
        q.pid = xcb_get_property(c, 0, id, a._NET_WM_PID, XCB_ATOM_CARDINAL, 0, 1);
        q.wmClass = xcb_get_property(c, 0, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256);
        q.protocols = xcb_get_property(c, 0, id, close.protocols, XCB_ATOM_ATOM, 0, 64);
        q.machine = xcb_get_property(c, 0, id, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 0, 64);
        if (!full)
            continue;
        q.name = xcb_get_property(c, 0, id, a._NET_WM_NAME, a.UTF8_STRING, 0, kTitleLongs);
        q.legacyName = xcb_get_property(c, 0, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, kTitleLongs);
        q.desktop = xcb_get_property(c, 0, id, a._NET_WM_DESKTOP, XCB_ATOM_CARDINAL, 0, 1);
        q.state = xcb_get_property(c, 0, id, a._NET_WM_STATE, XCB_ATOM_ATOM, 0, 32);
        q.extents = xcb_get_property(c, 0, id, a._NET_FRAME_EXTENTS, XCB_ATOM_CARDINAL, 0, 4);
        q.opacity = xcb_get_property(c, 0, id, opacityAtom, XCB_ATOM_CARDINAL, 0, 1);
        q.attributes = xcb_get_window_attributes(c, id);
        q.geometry = xcb_get_geometry(c, id);
        q.position = xcb_translate_coordinates(c, id, root, 0, 0);
    }
    const QString host = hostName();
    QList<DesktopWindows::ClientWindow> windows;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const Asked& q = asked[i];
        auto type = xcb::owned(xcb_get_property_reply(c, q.type, nullptr));
        auto pid = xcb::owned(xcb_get_property_reply(c, q.pid, nullptr));
        auto wmClass = xcb::owned(xcb_get_property_reply(c, q.wmClass, nullptr));
        auto protocols = xcb::owned(xcb_get_property_reply(c, q.protocols, nullptr));
        auto machine = xcb::owned(xcb_get_property_reply(c, q.machine, nullptr));
        DesktopWindows::ClientWindow window;
        window.id = ids[i];
        window.kind = kindOf(ewmh, propertyValues<xcb_atom_t>(type.get(), XCB_ATOM_ATOM, 32));
        const auto classBytes = propertyValues<char>(wmClass.get(), XCB_ATOM_STRING, 8);
        const QList<QByteArray> names =
            QByteArray(classBytes.data(), qsizetype(classBytes.size())).split('\0');
        window.instanceName = names.value(0).isEmpty() ? QString() : QString::fromLatin1(names.value(0));
        window.className = names.value(1).isEmpty() ? QString() : QString::fromLatin1(names.value(1));
        window.acceptsClose = listsDeleteWindow(protocols.get(), close);
        const QString machineName = textOf(machine.get(), XCB_ATOM_STRING, false);
        const auto pids = propertyValues<uint32_t>(pid.get(), XCB_ATOM_CARDINAL, 32);
        if (pids.size() == 1 && pids.front() > 0 && !host.isEmpty() && machineName == host)
            window.pid = qint64(pids.front());
        if (full) {
            auto name = xcb::owned(xcb_get_property_reply(c, q.name, nullptr));
            auto legacyName = xcb::owned(xcb_get_property_reply(c, q.legacyName, nullptr));
            auto desktop = xcb::owned(xcb_get_property_reply(c, q.desktop, nullptr));
            auto state = xcb::owned(xcb_get_property_reply(c, q.state, nullptr));
            auto extents = xcb::owned(xcb_get_property_reply(c, q.extents, nullptr));
            auto opacity = xcb::owned(xcb_get_property_reply(c, q.opacity, nullptr));
            auto attributes = xcb::owned(xcb_get_window_attributes_reply(c, q.attributes, nullptr));
            auto geometry = xcb::owned(xcb_get_geometry_reply(c, q.geometry, nullptr));
            auto position = xcb::owned(xcb_translate_coordinates_reply(c, q.position, nullptr));
            window.title = textOf(name.get(), a.UTF8_STRING, true);
            if (window.title.isEmpty())
                window.title = textOf(legacyName.get(), XCB_ATOM_STRING, false);
            if (const auto values = propertyValues<uint32_t>(desktop.get(), XCB_ATOM_CARDINAL, 32);
                values.size() == 1)
                window.desktop = values.front();
            for (xcb_atom_t s : propertyValues<xcb_atom_t>(state.get(), XCB_ATOM_ATOM, 32)) {
                window.skipsTaskbar = window.skipsTaskbar || s == a._NET_WM_STATE_SKIP_TASKBAR;
                window.isHidden = window.isHidden || s == a._NET_WM_STATE_HIDDEN;
            }
            if (const auto values = propertyValues<uint32_t>(opacity.get(), XCB_ATOM_CARDINAL, 32);
                values.size() == 1)
                window.opacity = double(values.front()) / double(0xFFFFFFFFu);
            window.isViewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            if (geometry && position) {
                // Extents beyond any screen's size are nonsense and left out.
                auto sides = propertyValues<uint32_t>(extents.get(), XCB_ATOM_CARDINAL, 32);
                if (sides.size() != 4 ||
                    std::any_of(sides.begin(), sides.end(), [](uint32_t v) { return v > 0x7FFF; }))
                    sides.assign(4, 0);
                window.frame = QRect(position->dst_x - int(sides[0]), position->dst_y - int(sides[2]),
                                     geometry->width + int(sides[0] + sides[1]),
                                     geometry->height + int(sides[2] + sides[3]));
            }
        }
        windows.push_back(window);
    }
    return windows;
}

} // namespace

QList<DesktopWindows::ClientWindow> X11DesktopWindows::clientWindows()
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection)
        return {};
    QList<ClientWindow> windows = readWindows(ewmh, listedWindows(ewmh, ewmh.atoms._NET_CLIENT_LIST), false);
    windows.removeIf([](const ClientWindow& window) { return window.kind != Kind::Normal; });
    return windows;
}

DesktopWindows::WindowInventory X11DesktopWindows::windowInventory()
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection)
        return {};
    xcb_connection_t* c = ewmh.connection;
    const xcb_get_property_cookie_t current = xcb_get_property(
        c, 0, ewmh.atoms.screens[0]->root, ewmh.atoms._NET_CURRENT_DESKTOP, XCB_ATOM_CARDINAL, 0, 1);
    std::vector<xcb_window_t> ids = listedWindows(ewmh, ewmh.atoms._NET_CLIENT_LIST_STACKING);
    std::reverse(ids.begin(), ids.end()); // the list runs from the bottom up
    WindowInventory inventory;
    auto desktop = xcb::owned(xcb_get_property_reply(c, current, nullptr));
    if (const auto values = propertyValues<uint32_t>(desktop.get(), XCB_ATOM_CARDINAL, 32);
        values.size() == 1)
        inventory.currentDesktop = values.front();
    inventory.windows = readWindows(ewmh, ids, true);
    return inventory;
}

bool X11DesktopWindows::closeWindow(WindowId window)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection || window == 0)
        return false;
    const auto id = static_cast<xcb_window_t>(window);
    // A window manager drops the request for a window it lists without the close action (one whose hints
    // take its close button away); a window without the list is asked as before.
    xcb_ewmh_get_atoms_reply_t actions;
    if (xcb_ewmh_get_wm_allowed_actions_reply(&ewmh.atoms, xcb_ewmh_get_wm_allowed_actions(&ewmh.atoms, id),
                                              &actions, nullptr)) {
        const xcb_atom_t* begin = actions.atoms;
        const xcb_atom_t* end = begin + actions.atoms_len;
        const bool closes = std::find(begin, end, ewmh.atoms._NET_WM_ACTION_CLOSE) != end;
        xcb_ewmh_get_atoms_reply_wipe(&actions);
        if (!closes)
            return false;
    }
    xcb_ewmh_request_close_window(&ewmh.atoms, 0, id, XCB_CURRENT_TIME, kPagerSource);
    xcb_flush(ewmh.connection);
    return true;
}

void X11DesktopWindows::showDesktop(quint32 desktop)
{
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection)
        return;
    xcb_ewmh_request_change_current_desktop(&ewmh.atoms, 0, desktop, XCB_CURRENT_TIME);
    xcb_flush(ewmh.connection);
}

QImage X11DesktopWindows::windowIcon(WindowId window, int size)
{
    return windowIcons({window}, size).value(0);
}

QList<QImage> X11DesktopWindows::windowIcons(const QList<WindowId>& windows, int size)
{
    QList<QImage> icons(windows.size());
    Ewmh& ewmh = Ewmh::get();
    if (!ewmh.connection)
        return icons;
    xcb_connection_t* c = ewmh.connection;
    std::vector<std::optional<xcb_get_property_cookie_t>> asked;
    asked.reserve(size_t(windows.size()));
    for (WindowId window : windows)
        asked.push_back(window == 0 ? std::nullopt
                                    : std::optional(xcb_get_property(
                                          c, 0, static_cast<xcb_window_t>(window), ewmh.atoms._NET_WM_ICON,
                                          XCB_ATOM_CARDINAL, 0, uint32_t(WindowIcon::kMaxValues))));
    for (qsizetype i = 0; i < windows.size(); ++i) {
        if (!asked[size_t(i)])
            continue;
        auto reply = xcb::owned(xcb_get_property_reply(c, *asked[size_t(i)], nullptr));
        // A property larger than what is read is refused whole.
        if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || reply->bytes_after != 0)
            continue;
        const int length = xcb_get_property_value_length(reply.get());
        icons[i] = WindowIcon::choose(static_cast<const uint32_t*>(xcb_get_property_value(reply.get())),
                                      std::size_t(std::max(length, 0)) / 4, size);
    }
    return icons;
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
