// The window inventory and the polite close request against a real X server: another client plays the
// applications and the window manager's client list.
#include "platform/linux/X11DesktopWindows.h"

#include "platform/linux/XcbConnection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace lumrik;

namespace {

using xcb::atom;

struct Client {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    ~Client() { xcb_disconnect(c); }

    // Waits until the server has handled every request sent so far.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    xcb_window_t window()
    {
        const xcb_window_t id = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        return id;
    }
    template <class T>
    void set(xcb_window_t window, const char* property, xcb_atom_t type, uint8_t format,
             const std::vector<T>& values)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, property), type, format,
                            static_cast<uint32_t>(values.size()), values.data());
    }
    void text(xcb_window_t window, xcb_atom_t property, const std::string& value)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(value.size()), value.data());
    }
};

std::string host()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

} // namespace

TEST(X11DesktopWindowsOnX, ListsNormalWindowsAndSkipsWhatDoesNotFit)
{
    Client app;
    ASSERT_FALSE(xcb_connection_has_error(app.c));
    const xcb_atom_t normal = atom(app.c, "_NET_WM_WINDOW_TYPE_NORMAL");
    const xcb_atom_t dock = atom(app.c, "_NET_WM_WINDOW_TYPE_DOCK");
    const xcb_atom_t deleteWindow = atom(app.c, "WM_DELETE_WINDOW");
    const std::string here = host();

    const xcb_window_t polite = app.window();
    app.set<xcb_atom_t>(polite, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, 32, {normal});
    app.set<uint32_t>(polite, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, {4242});
    app.text(polite, XCB_ATOM_WM_CLIENT_MACHINE, here);
    app.text(polite, XCB_ATOM_WM_CLASS, std::string("xlogo\0XLogo\0", 12));
    app.set<xcb_atom_t>(polite, "WM_PROTOCOLS", XCB_ATOM_ATOM, 32, {deleteWindow});

    // A pid of the wrong type, and no close protocol.
    const xcb_window_t stubborn = app.window();
    app.set<char>(stubborn, "_NET_WM_PID", XCB_ATOM_STRING, 8, {'4', '2'});
    app.text(stubborn, XCB_ATOM_WM_CLIENT_MACHINE, here);
    // Two pids, and a window of another host.
    const xcb_window_t twoPids = app.window();
    app.set<uint32_t>(twoPids, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, {1, 2});
    app.text(twoPids, XCB_ATOM_WM_CLIENT_MACHINE, here);
    const xcb_window_t remote = app.window();
    app.set<uint32_t>(remote, "_NET_WM_PID", XCB_ATOM_CARDINAL, 32, {4343});
    app.text(remote, XCB_ATOM_WM_CLIENT_MACHINE, "elsewhere");
    // A panel is no application window.
    const xcb_window_t panel = app.window();
    app.set<xcb_atom_t>(panel, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, 32, {dock});

    std::vector<xcb_window_t> list{polite, stubborn, twoPids, remote, panel};
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 32, list);
    app.sync();

    X11DesktopWindows windows;
    const QList<DesktopWindows::ClientWindow> listed = windows.clientWindows();
    ASSERT_EQ(listed.size(), 4);
    EXPECT_EQ(listed[0], (DesktopWindows::ClientWindow{polite, 4242, QStringLiteral("xlogo"),
                                                       QStringLiteral("XLogo"), true}));
    EXPECT_EQ(listed[1].id, stubborn);
    EXPECT_EQ(listed[1].pid, std::nullopt);
    EXPECT_FALSE(listed[1].acceptsClose);
    EXPECT_EQ(listed[2].pid, std::nullopt) << "a pid property of two values is not read";
    EXPECT_EQ(listed[3].pid, std::nullopt) << "another host's pid means nothing here";

    // The close request goes only to the window that lists it, as a WM_PROTOCOLS client message.
    EXPECT_FALSE(windows.askToClose(stubborn));
    EXPECT_TRUE(windows.askToClose(polite));
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(nullptr, &std::free);
    ASSERT_TRUE(test::waitUntil([&] {
        if (!event || (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            event.reset(xcb_poll_for_event(app.c));
        return event && (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE;
    }));
    const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
    EXPECT_EQ(message->window, polite);
    EXPECT_EQ(message->type, atom(app.c, "WM_PROTOCOLS"));
    EXPECT_EQ(message->data.data32[0], deleteWindow);

    // At most 200 windows are read, however long the list.
    list.resize(260, polite);
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 32, list);
    app.sync();
    EXPECT_EQ(windows.clientWindows().size(), DesktopWindows::kMaxClientWindows - 1);
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 32,
                          std::vector<xcb_window_t>{});
    app.sync();
}
