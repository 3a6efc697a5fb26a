#pragma once

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace lumrik::xcb {

// A reply or event from xcb, freed when it goes out of scope.
template <class T> std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
{
    return {reply, &std::free};
}

// The program's own connection to its X display (Qt's), or null away from X11.
inline xcb_connection_t* applicationConnection()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The root window of the given screen of a connection, or XCB_WINDOW_NONE when there is no such screen.
inline xcb_window_t rootOfScreen(xcb_connection_t* c, int screenNumber)
{
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The atom of a name, interned on the connection (XCB_ATOM_NONE when the server does not answer).
inline xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    auto reply = owned(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The atoms of several names, every one asked before the first answer is read: one round trip for them all
// (XCB_ATOM_NONE for a name the server does not answer).
template <std::size_t N>
std::array<xcb_atom_t, N> atoms(xcb_connection_t* c, const std::array<const char*, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        auto reply = owned(xcb_intern_atom_reply(c, cookies[i], nullptr));
        result[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return result;
}

// Adds mask to the events this program selects on window. Event masks are per client: what the program
// already selected there stays.
inline void addEventMask(xcb_connection_t* c, xcb_window_t window, uint32_t mask)
{
    uint32_t current = 0;
    if (auto attributes =
            owned(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr)))
        current = attributes->your_event_mask;
    const uint32_t value = current | mask;
    xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &value);
}

// Asks XFixes to tell each change of selection's owner (a new owner, the owner's window destroyed, its
// client gone) on c, as events to root. Answers XFixes' first event number (its SelectionNotify comes at
// that plus XCB_XFIXES_SELECTION_NOTIFY), or nothing without XFixes 2 or later.
inline std::optional<uint8_t> watchSelectionOwner(xcb_connection_t* c, xcb_window_t root,
                                                  xcb_atom_t selection)
{
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present || root == XCB_WINDOW_NONE || selection == XCB_ATOM_NONE)
        return std::nullopt;
    // Selection events need XFixes 2 or later; asking the version also enables the extension.
    const auto version = owned(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    if (!version || version->major_version < 2)
        return std::nullopt;
    xcb_xfixes_select_selection_input(c, root, selection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    return xfixes->first_event;
}

// The window class names in a WM_CLASS reply (instance and class), joined by a blank.
inline QString windowClass(xcb_get_property_reply_t* reply)
{
    if (!reply || reply->format != 8)
        return {};
    const int length = xcb_get_property_value_length(reply);
    QByteArray value(static_cast<const char*>(xcb_get_property_value(reply)), length);
    value.replace('\0', ' ');
    return QString::fromLatin1(value.trimmed());
}

inline xcb_get_property_cookie_t askWindowClass(xcb_connection_t* c, xcb_window_t window)
{
    return xcb_get_property(c, 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 64);
}

// The class of window or of the nearest ancestor below root that carries one; each level asks for the
// class and the parent together. first is the class request of window when already sent.
inline QString classUpwards(xcb_connection_t* c, xcb_window_t root, xcb_window_t w,
                            std::optional<xcb_get_property_cookie_t> first = std::nullopt)
{
    for (int depth = 0; w && w != root && depth < 8; ++depth) {
        const xcb_get_property_cookie_t classCookie = first ? *first : askWindowClass(c, w);
        first.reset();
        const xcb_query_tree_cookie_t treeCookie = xcb_query_tree(c, w);
        const QString name = windowClass(owned(xcb_get_property_reply(c, classCookie, nullptr)).get());
        auto tree = owned(xcb_query_tree_reply(c, treeCookie, nullptr));
        if (!name.isEmpty())
            return name;
        if (!tree)
            return {};
        w = tree->parent;
    }
    return {};
}

// The window a _NET_ACTIVE_WINDOW request of the root window answers (0 for none).
inline xcb_window_t activeWindow(xcb_connection_t* c, xcb_get_property_cookie_t cookie)
{
    auto reply = owned(xcb_get_property_reply(c, cookie, nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return 0;
    return *static_cast<xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace lumrik::xcb
