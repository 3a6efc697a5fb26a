/*
 * Gathers the top space that panels reserve on an X11 desktop, works out which panels stay below
 * the followed windows, and emits changed() when the published result differs. Property events on
 * the root window or on a dock lead to read(), which queries the window list and each window's
 * properties, then runs restack() and publish(). A new stacking order, or a change in the followed
 * windows, runs only the last two on the struts that read() left in m_dockStruts. Event-driven
 * work goes through zero-delay timers with a pending flag, so a burst costs one pass.
 */
#include "platform/linux/X11TopPanels.h"

#include "platform/DesktopSession.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"
#include "platform/linux/SwayTopPanels.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <tuple>
#include <vector>

namespace lumrik {

namespace {

// More managed windows than this are not read (a desktop has a handful of panels).
constexpr uint32_t kMaxClients = 512;

struct PropertyValues {
    std::vector<uint32_t> values;
    xcb_atom_t type = XCB_ATOM_NONE;
};

// Blocks until the answer is there. A failed request, a missing property and one of another type
// or format all give empty values, so callers need no separate error path.
PropertyValues takeReply(xcb_connection_t* c, xcb_get_property_cookie_t cookie, xcb_atom_t type)
{
    PropertyValues result;
    auto reply = xcb::owned(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || reply->type != type || reply->format != 32)
        return result;
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes: a full partial strut of 48 bytes gives 12 values.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    result.values.assign(values, values + std::max(count, 0));
    result.type = reply->type;
    return result;
}

} // namespace

TopPanels& TopPanels::shared()
{
    // On sway the bars are Wayland clients that no X11 program sees: sway itself tells where they are.
    return sharedInstance<TopPanels>([]() -> TopPanels* {
        const QString sway = DesktopSession::swaySocket();
        if (!sway.isEmpty())
            return new SwayTopPanels(sway, sharedInstance<TimerScheduler>());
        return new X11TopPanels;
    });
}

std::optional<TopPanels::Strut> X11TopPanels::topStrut(const uint32_t* values, int count, int desktopWidth)
{
    // Partial: left, right, top, bottom, then the start and end of each edge; the top's are 8 and 9.
    if (count >= 12) {
        // The values are unsigned, so a negative number written by a client arrives as a huge one
        // and is refused before the casts to int. The start needs no limit of its own, as it may
        // not exceed the end.
        if (values[2] == 0 || values[2] > 0x7fff || values[9] < values[8] || values[9] > 0x7fff)
            return std::nullopt;
        return Strut{int(values[2]), int(values[8]), int(values[9])};
    }
    // Ends are inclusive: 0, 0, 32, 0 on a desktop 1920 wide gives height 32 from 0 to 1919.
    if (count == 4 && values[2] > 0 && values[2] <= 0x7fff && desktopWidth > 0)
        return Strut{int(values[2]), 0, desktopWidth - 1};
    return std::nullopt;
}

X11TopPanels::X11TopPanels(QObject* parent) : TopPanels(parent)
{
    xcb_connection_t* c = xcb::applicationConnection();
    if (!c)
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return;
    // Set only once a screen is found. While it is null no filter is installed, and followWindow()
    // and restackSoon() do nothing.
    m_connection = c;
    m_root = screen->root;
    m_desktopWidth = screen->width_in_pixels;
    const auto named =
        xcb::atoms<7>(c, {"_NET_CLIENT_LIST", "_NET_WORKAREA", "_NET_WM_STRUT_PARTIAL", "_NET_WM_STRUT",
                          "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DOCK", "_NET_CLIENT_LIST_STACKING"});
    m_clientList = named[0];
    m_workAreaAtom = named[1];
    m_strutPartial = named[2];
    m_strut = named[3];
    m_windowType = named[4];
    m_dockType = named[5];
    m_stackingAtom = named[6];
    QCoreApplication::instance()->installNativeEventFilter(this);
    // Told first, read second: a change between the two is not missed.
    xcb::addEventMask(c, m_root, XCB_EVENT_MASK_PROPERTY_CHANGE);
    read();
}

X11TopPanels::~X11TopPanels()
{
    if (m_connection && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool X11TopPanels::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client; masked off, both 28 and 156 count as
    // PropertyNotify.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    const bool fromRoot =
        notify->window == m_root && (notify->atom == m_clientList || notify->atom == m_workAreaAtom);
    const bool fromDock =
        m_watched.contains(notify->window) &&
        (notify->atom == m_strutPartial || notify->atom == m_strut || notify->atom == m_windowType);
    // A full reading restacks too, so the stacking list matters only when no reading is due. With
    // no followed window the order decides nothing and is ignored.
    if (fromRoot || fromDock)
        readSoon();
    else if (notify->window == m_root && notify->atom == m_stackingAtom && !m_followed.isEmpty())
        restackSoon();
    return false; // Qt and the other watches read the same events
}

void X11TopPanels::readSoon()
{
    // A panel that starts sets several properties at once: one reading after them all.
    if (m_readPending)
        return;
    m_readPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before read(), which may itself call readSoon() for a newly watched dock.
        // Cleared afterwards, that second reading would be swallowed by the flag.
        m_readPending = false;
        read();
    });
}

void X11TopPanels::followWindow(quint64 window)
{
    if (!m_connection || m_followed.contains(window))
        return;
    m_followed.push_back(window);
    restackSoon();
}

void X11TopPanels::forgetWindow(quint64 window)
{
    if (m_followed.removeAll(window) > 0)
        restackSoon();
}

void X11TopPanels::restackSoon()
{
    // Every raise on the desktop restacks: one reading after a burst of them.
    if (m_restackPending || !m_connection)
        return;
    m_restackPending = true;
    QTimer::singleShot(0, this, [this] {
        m_restackPending = false;
        restack();
        // Restacking does not ask for the work area, so the last known one is passed on and only
        // the struts can differ.
        publish(m_workArea);
    });
}

// Climbs to the root's child that holds the window and looks that up: a window framed by B in the
// order A, B, C ranks 1. Each step waits for the server. A window that is gone ranks -1.
int X11TopPanels::stackingRank(uint32_t window, const QList<uint32_t>& order)
{
    xcb_connection_t* c = m_connection;
    // The window manager's frame around the window: its ancestor among the root's children.
    uint32_t topLevel = window;
    // The climb is bounded; a window nested deeper ends on an ancestor that is not in the order,
    // and so ranks -1 as well.
    for (int depth = 0; depth < 8; ++depth) {
        auto tree = xcb::owned(xcb_query_tree_reply(c, xcb_query_tree(c, topLevel), nullptr));
        if (!tree)
            return -1;
        if (tree->parent == m_root || tree->parent == XCB_WINDOW_NONE)
            break;
        topLevel = tree->parent;
    }
    auto attributes =
        xcb::owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, topLevel), nullptr));
    // The map state tested is that of the outermost ancestor, not of the window itself.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        return -1;
    return int(order.indexOf(topLevel));
}

void X11TopPanels::restack()
{
    xcb_connection_t* c = m_connection;
    // With nothing followed, earlier decisions are dropped, so the next followed window starts
    // afresh.
    if (m_followed.isEmpty()) {
        m_keptBelow.clear();
        m_raised.clear();
        return;
    }
    QList<uint32_t> order;
    // If this query fails the order stays empty and every rank becomes -1.
    if (auto tree = xcb::owned(xcb_query_tree_reply(c, xcb_query_tree(c, m_root), nullptr))) {
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        order = QList<uint32_t>(children, children + std::max(xcb_query_tree_children_length(tree.get()), 0));
    }
    QList<Stacked> docks;
    for (const auto& [dock, strut] : m_dockStruts)
        docks.push_back({dock, stackingRank(dock, order)});
    QList<Stacked> windows;
    for (const quint64 window : m_followed)
        windows.push_back({window, stackingRank(uint32_t(window), order)});
    if (auto kept = docksKeptBelow(docks, windows, m_raised)) {
        m_keptBelow = *kept;
        return;
    }
    // A window being shown or hidden: what was decided stands, for the docks still there.
    QSet<quint64> listed;
    for (const Stacked& dock : docks)
        listed.insert(dock.window);
    m_keptBelow.intersect(listed);
}

void X11TopPanels::publish(const std::optional<QRectF>& workArea)
{
    QList<Strut> struts;
    // A copy on purpose: the flag is set on the published strut, while m_dockStruts keeps what the
    // dock told.
    for (auto [dock, strut] : m_dockStruts) {
        strut.keptBelow = m_keptBelow.contains(dock);
        struts.push_back(strut);
    }
    // Sorting makes the comparison below independent of the window list's order: two panels that
    // merely swap places there cause no signal.
    std::sort(struts.begin(), struts.end(), [](const Strut& a, const Strut& b) {
        return std::tie(a.height, a.startX, a.endX, a.keptBelow) <
               std::tie(b.height, b.startX, b.endX, b.keptBelow);
    });
    if (struts == m_struts && workArea == m_workArea)
        return;
    // Stored before the signal, so a slot that calls struts() or workArea() gets the new values.
    m_struts = struts;
    m_workArea = workArea;
    Q_EMIT changed();
}

void X11TopPanels::read()
{
    xcb_connection_t* c = m_connection;
    // Lengths in these requests count 32-bit units, so a longer list is cut to its first
    // kMaxClients windows.
    const auto clientsCookie = xcb_get_property(c, 0, m_root, m_clientList, XCB_ATOM_WINDOW, 0, kMaxClients);
    const auto areaCookie = xcb_get_property(c, 0, m_root, m_workAreaAtom, XCB_ATOM_CARDINAL, 0, 4);
    const std::vector<uint32_t> clients = takeReply(c, clientsCookie, XCB_ATOM_WINDOW).values;
    const std::vector<uint32_t> area = takeReply(c, areaCookie, XCB_ATOM_CARDINAL).values;

    // Every request before the first answer: one round trip for the whole list.
    struct Asked {
        xcb_window_t window;
        xcb_get_property_cookie_t type, partial, strut;
    };
    std::vector<Asked> asked;
    asked.reserve(clients.size());
    for (const xcb_window_t window : clients)
        asked.push_back({window, xcb_get_property(c, 0, window, m_windowType, XCB_ATOM_ATOM, 0, 8),
                         xcb_get_property(c, 0, window, m_strutPartial, XCB_ATOM_CARDINAL, 0, 12),
                         xcb_get_property(c, 0, window, m_strut, XCB_ATOM_CARDINAL, 0, 4)});
    QList<std::pair<uint32_t, Strut>> struts;
    QSet<uint32_t> docks;
    for (const Asked& window : asked) {
        const std::vector<uint32_t> types = takeReply(c, window.type, XCB_ATOM_ATOM).values;
        const std::vector<uint32_t> partial = takeReply(c, window.partial, XCB_ATOM_CARDINAL).values;
        const std::vector<uint32_t> strut = takeReply(c, window.strut, XCB_ATOM_CARDINAL).values;
        const bool isDock = std::find(types.begin(), types.end(), m_dockType) != types.end();
        std::optional<Strut> top;
        // A partial strut that is present settles it, even if it yields nothing: with a top of 0
        // there, a top of 30 in the older property is not used.
        if (!partial.empty())
            top = topStrut(partial.data(), int(partial.size()), m_desktopWidth);
        else if (!strut.empty())
            top = topStrut(strut.data(), int(strut.size()), m_desktopWidth);
        // A dock without top space is watched as well, since it may set its strut later; only
        // windows with a valid top strut enter the list.
        if (isDock || top)
            docks.insert(window.window);
        if (top)
            struts.push_back({window.window, *top});
    }
    // A dock that sets its strut after it is mapped tells it on its own window. A change it made between
    // the reading above and the watch starting sends no event: a dock newly watched is read once more.
    bool newlyWatched = false;
    for (const uint32_t dock : docks)
        if (!m_watched.contains(dock)) {
            xcb::addEventMask(c, dock, XCB_EVENT_MASK_PROPERTY_CHANGE);
            newlyWatched = true;
        }
    // Replaced before the repeat reading runs, which then finds the same docks already watched and
    // asks for no further one. Events from windows dropped here are ignored by the filter.
    m_watched = docks;
    xcb_flush(c);
    if (newlyWatched)
        readSoon();

    std::optional<QRectF> workArea;
    // Just the first desktop's four values were requested. A missing property or an empty area
    // leaves the work area unset.
    if (area.size() == 4 && area[2] > 0 && area[3] > 0)
        workArea = QRectF(area[0], area[1], area[2], area[3]);
    // restack() ranks the docks in this list and publish() combines it with the outcome, so the
    // order of these three steps matters.
    m_dockStruts = struts;
    restack();
    publish(workArea);
}

} // namespace lumrik
