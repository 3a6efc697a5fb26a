// One listing of 60 application windows, as Quit All & Sleep reads them before quitting (every property
// request of the listing sent before the first reply is read). Run it on an X display (Xvfb). The goal: at
// most 10 ms a listing.
#include "platform/linux/X11DesktopWindows.h"
#include "platform/linux/XcbConnection.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

using namespace lumrik;

static void BM_ListSixtyWindows(benchmark::State& state)
{
    // Another client plays the applications and the window manager's client list.
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        state.SkipWithError("no X display");
        return;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const xcb_atom_t pid = xcb::atom(c, "_NET_WM_PID");
    const xcb_atom_t protocols = xcb::atom(c, "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = xcb::atom(c, "WM_DELETE_WINDOW");
    std::vector<xcb_window_t> windows;
    for (uint32_t i = 0; i < 60; ++i) {
        const xcb_window_t id = xcb_generate_id(c);
        xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
        const uint32_t process = 1000 + i / 3;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, pid, XCB_ATOM_CARDINAL, 32, 1, &process);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(std::strlen(host)), host);
        const std::string wmClass = "app" + std::to_string(i / 3) + std::string(1, '\0') + "App";
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            static_cast<uint32_t>(wmClass.size() + 1), wmClass.c_str());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, protocols, XCB_ATOM_ATOM, 32, 1, &deleteWindow);
        windows.push_back(id);
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, xcb::atom(c, "_NET_CLIENT_LIST"),
                        XCB_ATOM_WINDOW, 32, static_cast<uint32_t>(windows.size()), windows.data());
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));

    X11DesktopWindows desktop;
    for (auto _ : state) {
        const QList<DesktopWindows::ClientWindow> listed = desktop.clientWindows();
        benchmark::DoNotOptimize(listed);
        if (listed.size() != 60)
            state.SkipWithError("not 60 windows");
    }
    xcb_disconnect(c);
}
BENCHMARK(BM_ListSixtyWindows)->Unit(benchmark::kMillisecond);

LUMRIK_QT_GUI_BENCHMARK_MAIN()
