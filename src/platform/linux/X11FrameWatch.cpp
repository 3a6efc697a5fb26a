#include "platform/linux/X11FrameWatch.h"

#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>

#include <utility>

namespace lumrik {

namespace {

// Window managers nest a client in a frame or two; a deeper tree is not worth walking.
constexpr int kMaxDepth = 8;

} // namespace

X11FrameWatch::X11FrameWatch()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installNativeEventFilter(this);
}

X11FrameWatch& X11FrameWatch::shared()
{
    static auto* watch = new X11FrameWatch; // lives as long as the program's connection
    return *watch;
}

bool X11FrameWatch::whenUnmapped(xcb_window_t window, std::function<void()> done)
{
    xcb_connection_t* c = xcb::applicationConnection();
    if (!c || window == XCB_WINDOW_NONE)
        return false;
    // The window's ancestor just below the root: its frame, or the window itself when nobody frames it.
    xcb_window_t top = window;
    for (int depth = 0;; ++depth) {
        auto tree = xcb::owned(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr));
        if (!tree || depth == kMaxDepth)
            return false;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            break;
        top = tree->parent;
    }
    // Listened to before its state is read, so that an unmap in between is not missed. The program's own
    // window already reports its structure to Qt; its mask stays as Qt set it.
    if (top != window) {
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, top, XCB_CW_EVENT_MASK, &mask);
    }
    auto attributes =
        xcb::owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr));
    if (!attributes || attributes->map_state == XCB_MAP_STATE_UNMAPPED) {
        done(); // gone, or unmapped already
        return true;
    }
    m_waiting[top].push_back(std::move(done));
    return true;
}

bool X11FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (m_waiting.empty() || eventType != "xcb_generic_event_t" || !message)
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_WINDOW_NONE;
    switch (event->response_type & 0x7f) {
    case XCB_UNMAP_NOTIFY:
        window = reinterpret_cast<xcb_unmap_notify_event_t*>(event)->window;
        break;
    case XCB_DESTROY_NOTIFY:
        window = reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window;
        break;
    default:
        return false;
    }
    auto found = m_waiting.find(window);
    if (found == m_waiting.end())
        return false;
    const std::vector<std::function<void()>> waiting = std::move(found->second);
    m_waiting.erase(found);
    for (const std::function<void()>& done : waiting)
        done();
    return false;
}

} // namespace lumrik
