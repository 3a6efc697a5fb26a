// The window inventory and the polite close request against a real X server: another client plays the
// applications and the window manager's client list.
#include "platform/linux/X11DesktopWindows.h"

#include "platform/WindowIcon.h"
#include "platform/linux/XcbConnection.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace lumrik;

namespace {

using xcb::atom;

// A client with its own connection, apart from the one the tested class reads through. `screen` is
// initialised from `c`, so `c` has to stay declared first, and it points into data that the
// connection owns. Disconnecting destroys the windows made here, but properties set on the root
// window stay on the server, which is why tests empty the client lists they wrote.
struct Client {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    ~Client() { xcb_disconnect(c); }

    // Waits until the server has handled every request sent so far.
    void sync() { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); }

    // Creates an unmapped child of the root, so it is not viewable until a test maps it. The
    // request is unchecked and may still sit in the output buffer on return; sync() makes sure
    // that the server has handled it.
    xcb_window_t window(int16_t x = 0, int16_t y = 0, uint16_t width = 10, uint16_t height = 10)
    {
        const xcb_window_t id = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, x, y, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        return id;
    }
    // `T` has to match `format`: char for 8, a 32-bit type for 32, because the length is sent as a
    // count of units of that format. An empty vector leaves the property in place with length
    // zero. Braced lists cannot deduce `T`, so callers spell it out.
    template <class T>
    void set(xcb_window_t window, const char* property, xcb_atom_t type, uint8_t format,
             const std::vector<T>& values)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, atom(c, property), type, format,
                            static_cast<uint32_t>(values.size()), values.data());
    }
    // The length comes from the string's size, not from a terminator, so NUL bytes inside the
    // value reach the server. The type is STRING in every case, so a UTF-8 title has to be written
    // without this helper.
    void text(xcb_window_t window, xcb_atom_t property, const std::string& value)
    {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(value.size()), value.data());
    }
};

std::string host()
{
    // One byte less than the buffer is offered and the buffer starts zeroed, so a name cut off at
    // 255 bytes still ends in NUL.
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

} // namespace

// Publishes five windows as the window manager would, expects four back in list order, then asks
// two of them to close and last overfills the list.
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
    // WM_CLASS holds two NUL-terminated strings, instance then class. The explicit 12 counts 5 + 1
    // + 5 + 1 bytes; without it the string would end at the first NUL and carry only "xlogo".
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

    // The checks below index the result by this order. The panel comes last and drops out, so the
    // first four keep their places.
    std::vector<xcb_window_t> list{polite, stubborn, twoPids, remote, panel};
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 32, list);
    // The server keeps no order between requests of different connections. Without this wait the
    // inventory could be read before the properties and the list are in place.
    app.sync();

    X11DesktopWindows windows;
    const QList<DesktopWindows::ClientWindow> listed = windows.clientWindows();
    ASSERT_EQ(listed.size(), 4);
    DesktopWindows::ClientWindow expected;
    expected.id = polite;
    expected.pid = 4242;
    expected.instanceName = QStringLiteral("xlogo");
    expected.className = QStringLiteral("XLogo");
    expected.acceptsClose = true;
    EXPECT_EQ(listed[0], expected);
    EXPECT_EQ(listed[1].id, stubborn);
    EXPECT_EQ(listed[1].pid, std::nullopt);
    EXPECT_FALSE(listed[1].acceptsClose);
    EXPECT_EQ(listed[2].pid, std::nullopt) << "a pid property of two values is not read";
    EXPECT_EQ(listed[3].pid, std::nullopt) << "another host's pid means nothing here";

    // The close request goes only to the window that lists it, as a WM_PROTOCOLS client message.
    EXPECT_FALSE(windows.askToClose(stubborn));
    EXPECT_TRUE(windows.askToClose(polite));
    // libxcb hands events over as malloc'ed memory, so they are released with free and not delete.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(nullptr, &std::free);
    // Each round polls one event and stops at the first client message, which stays in `event` for
    // the checks. The mask 0x7f removes the bit that marks an event as sent by a client: 161
    // becomes 33, XCB_CLIENT_MESSAGE. A message wrongly sent to the stubborn window would arrive
    // first and fail the window check.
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
    // The five entries grew to 260 by repeating `polite`. The panel is among the first 200 and is
    // skipped after being counted, which leaves 199. Repeated ids are listed again each time, not
    // merged.
    EXPECT_EQ(windows.clientWindows().size(), DesktopWindows::kMaxClientWindows - 1);
    // The root's property would outlive this client and name destroyed windows to whichever test
    // runs next.
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 32,
                          std::vector<xcb_window_t>{});
    app.sync();
}

// Three windows differ in type, state, desktop, title and frame, so each property is seen both
// present and absent. The same windows then serve the icon and close checks, which rely on the
// properties set before them.
TEST(X11DesktopWindowsOnX, InventoryReadsTheStackingAndEveryWindowProperty)
{
    Client app;
    ASSERT_FALSE(xcb_connection_has_error(app.c));
    const xcb_atom_t utf8 = atom(app.c, "UTF8_STRING");
    const xcb_atom_t dialogType = atom(app.c, "_NET_WM_WINDOW_TYPE_DIALOG");
    const xcb_atom_t hidden = atom(app.c, "_NET_WM_STATE_HIDDEN");
    const xcb_atom_t skipTaskbar = atom(app.c, "_NET_WM_STATE_SKIP_TASKBAR");

    // Bottom of the stack: a dialog on desktop 2 with a frame; then a minimised window titled only in
    // WM_NAME; on top a mapped window with a UTF-8 title that skips the task bar.
    const xcb_window_t dialog = app.window(30, 40, 400, 300);
    app.set<xcb_atom_t>(dialog, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM, 32, {dialogType});
    // Desktops are numbered from zero, so 1 is the second one.
    app.set<uint32_t>(dialog, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, 32, {1});
    // The order is left, right, top, bottom. The window at 30,40 sized 400x300 therefore gets a
    // frame at 30 - 2 = 28 and 40 - 20 = 20, with width 400 + 2 + 3 = 405 and height 300 + 20 + 4
    // = 324.
    app.set<uint32_t>(dialog, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 32, {2, 3, 20, 4});
    const xcb_window_t minimised = app.window(0, 0, 200, 100);
    app.text(minimised, XCB_ATOM_WM_NAME, "plain");
    app.set<xcb_atom_t>(minimised, "_NET_WM_STATE", XCB_ATOM_ATOM, 32, {hidden});
    app.set<uint32_t>(minimised, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, 32, {DesktopWindows::kAllDesktops});
    // A present value of zero has to read as fully transparent, unlike the dialog's missing
    // property, which reads as 1.0.
    app.set<uint32_t>(minimised, "_NET_WM_WINDOW_OPACITY", XCB_ATOM_CARDINAL, 32, {0});
    // Frame extents of nonsense size are left out.
    app.set<uint32_t>(minimised, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 32, {0xFFFFFFF0u, 0, 0, 0});
    const xcb_window_t front = app.window(500, 500, 320, 200);
    // The two escaped bytes are one é in UTF-8. The tags check that a title comes through as plain
    // text, neither stripped nor escaped.
    const std::string title = "Caf\xc3\xa9 <b>bold</b>";
    xcb_change_property(app.c, XCB_PROP_MODE_REPLACE, front, atom(app.c, "_NET_WM_NAME"), utf8, 8,
                        uint32_t(title.size()), title.data());
    app.text(front, XCB_ATOM_WM_NAME, "ignored");
    app.set<xcb_atom_t>(front, "_NET_WM_STATE", XCB_ATOM_ATOM, 32, {skipTaskbar});
    app.set<uint32_t>(front, "_NET_WM_DESKTOP", XCB_ATOM_CARDINAL, 32, {0});
    // Only this window is mapped, so it alone is expected to be viewable.
    xcb_map_window(app.c, front);
    // This list runs from bottom to top, while the inventory is expected front-most first, so the
    // indexes below are reversed.
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, 32,
                          std::vector<xcb_window_t>{dialog, minimised, front});
    app.set<uint32_t>(app.screen->root, "_NET_CURRENT_DESKTOP", XCB_ATOM_CARDINAL, 32, {0});
    app.sync();

    X11DesktopWindows windows;
    const DesktopWindows::WindowInventory inventory = windows.windowInventory();
    EXPECT_EQ(inventory.currentDesktop, 0u);
    ASSERT_EQ(inventory.windows.size(), 3);
    const DesktopWindows::ClientWindow& top = inventory.windows[0];
    EXPECT_EQ(top.id, front) << "the front-most first";
    EXPECT_EQ(top.title, QStringLiteral("Café <b>bold</b>"));
    EXPECT_TRUE(top.skipsTaskbar);
    EXPECT_TRUE(top.isViewable);
    EXPECT_EQ(top.desktop, 0u);
    EXPECT_EQ(top.frame, QRect(500, 500, 320, 200));
    EXPECT_EQ(top.kind, DesktopWindows::Kind::Normal) << "no type: a normal window";
    const DesktopWindows::ClientWindow& middle = inventory.windows[1];
    EXPECT_EQ(middle.title, QStringLiteral("plain"));
    EXPECT_TRUE(middle.isHidden);
    EXPECT_FALSE(middle.isViewable);
    EXPECT_EQ(middle.desktop, DesktopWindows::kAllDesktops);
    EXPECT_EQ(middle.opacity, 0.0);
    EXPECT_EQ(middle.frame, QRect(0, 0, 200, 100));
    const DesktopWindows::ClientWindow& bottom = inventory.windows[2];
    EXPECT_EQ(bottom.kind, DesktopWindows::Kind::Dialog);
    EXPECT_EQ(bottom.desktop, 1u);
    EXPECT_EQ(bottom.frame, QRect(28, 20, 405, 324)) << "with the window manager's frame";
    EXPECT_EQ(bottom.opacity, 1.0);

    // The window's own icon; one larger than is ever read is refused whole.
    std::vector<uint32_t> icon{2, 2, 0xff112233, 0xff112233, 0xff112233, 0xff112233};
    app.set<uint32_t>(front, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 32, icon);
    // The header still claims a 2x2 icon and enough pixels follow it, so only the property's total
    // length can be the reason for refusing it.
    std::vector<uint32_t> huge(WindowIcon::kMaxValues + 8, 0);
    huge[0] = huge[1] = 2;
    app.set<uint32_t>(dialog, "_NET_WM_ICON", XCB_ATOM_CARDINAL, 32, huge);
    app.sync();
    // The 32 asked for does not enlarge a smaller icon.
    EXPECT_EQ(windows.windowIcon(front, 32).size(), QSize(2, 2));
    EXPECT_TRUE(windows.windowIcon(dialog, 32).isNull());
    // Several asked at once come in their order; no window has no icon.
    const QList<QImage> icons = windows.windowIcons({dialog, front, 0}, 32);
    ASSERT_EQ(icons.size(), 3);
    EXPECT_TRUE(icons[0].isNull());
    EXPECT_EQ(icons[1].size(), QSize(2, 2));
    EXPECT_TRUE(icons[2].isNull());

    // Closing a chosen window is a _NET_CLOSE_WINDOW request to the window manager; a window it lists
    // without the close action (no close button) refuses, and no request goes out for it.
    const uint32_t watch = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Requests to the window manager are sent to the root window, and this mask lets the test
    // client receive them too. It belongs to this connection alone and takes nothing from other
    // clients.
    xcb_change_window_attributes(app.c, app.screen->root, XCB_CW_EVENT_MASK, &watch);
    const xcb_atom_t moveAction = atom(app.c, "_NET_WM_ACTION_MOVE");
    app.set<xcb_atom_t>(dialog, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM, 32, {moveAction});
    app.set<xcb_atom_t>(minimised, "_NET_WM_ALLOWED_ACTIONS", XCB_ATOM_ATOM, 32,
                        {moveAction, atom(app.c, "_NET_WM_ACTION_CLOSE")});
    app.sync();
    // The refused window is asked first, so that a request wrongly sent for it would be queued
    // ahead of the one the loop below waits for.
    EXPECT_FALSE(windows.closeWindow(dialog));
    EXPECT_TRUE(windows.closeWindow(minimised));
    const xcb_atom_t closeAtom = atom(app.c, "_NET_CLOSE_WINDOW");
    bool seen = false;
    QList<xcb_window_t> asked;
    ASSERT_TRUE(test::waitUntil([&] {
        // Drains the whole queue in each round. Other events under the root arrive as well and are
        // passed over, and every close request is noted, so the list can show one too many.
        while (auto event = xcb::owned(xcb_poll_for_event(app.c))) {
            if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
                continue;
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
            if (message->type == closeAtom)
                asked.push_back(message->window);
            seen = seen || (message->type == closeAtom && message->window == minimised);
        }
        return seen;
    }));
    EXPECT_EQ(asked, QList<xcb_window_t>{minimised}) << "the window without a close button was asked";
    const uint32_t none = 0;
    xcb_change_window_attributes(app.c, app.screen->root, XCB_CW_EVENT_MASK, &none);
    app.set<xcb_window_t>(app.screen->root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, 32,
                          std::vector<xcb_window_t>{});
    app.sync();
}

// A request for one of the program's own windows carries the user's press time: the client message names
// an application as its source with that time, and the window's user time (on the window that
// _NET_WM_USER_TIME_WINDOW names, when it names one) becomes that time. Here a client plays the window
// manager by taking the root window's redirect.
TEST(X11DesktopWindowsOnX, AnOwnWindowsRequestCarriesThePressTime)
{
    Client wm;
    ASSERT_FALSE(xcb_connection_has_error(wm.c));
    const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
    // Only one client at a time may hold the redirect on a window, and a second one gets an access
    // error. The checked form returns that error here instead of leaving it in the event queue.
    ASSERT_EQ(xcb_request_check(wm.c, xcb_change_window_attributes_checked(wm.c, wm.screen->root,
                                                                           XCB_CW_EVENT_MASK, &redirect)),
              nullptr)
        << "another client holds the redirect";
    const xcb_atom_t activeWindow = atom(wm.c, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t userTime = atom(wm.c, "_NET_WM_USER_TIME");
    // Reads one 32-bit unit. A missing property or one of another type yields a value length of 0,
    // not 4, and so counts as no time.
    const auto timeOn = [&](xcb_window_t window) -> std::optional<uint32_t> {
        auto reply = xcb::owned(xcb_get_property_reply(
            wm.c, xcb_get_property(wm.c, 0, window, userTime, XCB_ATOM_CARDINAL, 0, 1), nullptr));
        if (!reply || xcb_get_property_value_length(reply.get()) != 4)
            return std::nullopt;
        return *static_cast<uint32_t*>(xcb_get_property_value(reply.get()));
    };
    // Waits for the next _NET_ACTIVE_WINDOW message and drops other events on the way. It returns
    // at the first match, so later events stay queued for the next call. Qt's events are processed
    // in each round because the program under test shares this thread.
    const auto nextRequest = [&]() -> std::optional<xcb_client_message_event_t> {
        for (int tries = 0; tries < 3000; ++tries) { // 30 s at most
            QCoreApplication::processEvents();
            while (auto event = xcb::owned(xcb_poll_for_event(wm.c)))
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    // Copied, because the event's memory is freed when the loop moves on or
                    // returns.
                    const auto message = *reinterpret_cast<xcb_client_message_event_t*>(event.get());
                    if (message.type == activeWindow)
                        return message;
                }
            usleep(10'000);
        }
        return std::nullopt;
    };

    X11DesktopWindows windows;
    QWindow own;
    // Makes the native window without showing it, so that there is an id to put properties on.
    own.create();
    const auto id = static_cast<xcb_window_t>(own.winId());
    // The own window's user time window, as Qt names one; then none.
    const xcb_window_t timeWindow = wm.window();
    wm.set<xcb_window_t>(id, "_NET_WM_USER_TIME_WINDOW", XCB_ATOM_WINDOW, 32, {timeWindow});
    wm.sync();
    windows.activateOwn(&own, 81'234'567);
    std::optional<xcb_client_message_event_t> request = nextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->window, id);
    // In this message the first value is the source, with 1 for an application and 2 for a pager,
    // and the second is the time.
    EXPECT_EQ(request->data.data32[0], 1u) << "an application's request";
    EXPECT_EQ(request->data.data32[1], 81'234'567u);
    EXPECT_EQ(timeOn(timeWindow), 81'234'567u);
    // The time must land on the named window alone.
    EXPECT_EQ(timeOn(id), std::nullopt);

    xcb_delete_property(wm.c, id, atom(wm.c, "_NET_WM_USER_TIME_WINDOW"));
    wm.sync();
    // A later time than the first, so a value left over from the first request cannot satisfy the
    // checks.
    windows.activateOwn(&own, 81'240'000);
    request = nextRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->data.data32[1], 81'240'000u);
    EXPECT_EQ(timeOn(id), 81'240'000u);
}
