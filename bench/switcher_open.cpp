// The window switcher as it opens, on an X display (Xvfb): one listing of 60 application windows (the
// window manager's stacking list read and the listing rules applied; goal ≤ 15 ms), and the previews of 40
// windows of 800x600 taken and scaled to the tiles at scale 1 (goal ≤ 400 ms for all 40). Another client
// plays the applications and the window manager's lists.
#include "platform/linux/X11DesktopWindows.h"
#include "platform/linux/X11WindowCapture.h"
#include "platform/linux/XcbConnection.h"
#include "switcher/AltTabWindowSource.h"

#include "QtBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <string>
#include <vector>

using namespace lumrik;

namespace {

// Builds a set of plain windows on an X connection of its own, then times the switcher's code
// reading them over its own path. Both benchmarks make a Desktop before their loop, so its setup
// stays out of the timing, and leave early when there is no display. It must outlive the loop,
// since the server destroys its windows once the connection closes. Each pass checks its count, so
// a listing or capture that comes up short is reported as an error.
struct Desktop {
    xcb_connection_t* c = nullptr;
    std::vector<xcb_window_t> windows;

    // count windows of 800x600, mapped, in three-window applications, named in the window manager's lists.
    explicit Desktop(int count)
    {
        c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const xcb_atom_t pid = xcb::atom(c, "_NET_WM_PID");
        const xcb_atom_t name = xcb::atom(c, "_NET_WM_NAME");
        const xcb_atom_t utf8 = xcb::atom(c, "UTF8_STRING");
        for (int i = 0; i < count; ++i) {
            const xcb_window_t id = xcb_generate_id(c);
            // The values follow the order of the mask bits: the background first, then
            // override-redirect. Window 1 gets 0x00213141; up to window 59 no colour byte
            // overflows into the next.
            const uint32_t values[] = {0x00203040u + uint32_t(i) * 0x010101u, 1};
            xcb_create_window(c, XCB_COPY_FROM_PARENT, id, screen->root, int16_t(i * 10), int16_t(i * 5), 800,
                              600, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
            const uint32_t process = 1000 + uint32_t(i) / 3;
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, pid, XCB_ATOM_CARDINAL, 32, 1, &process);
            // WM_CLASS holds two strings, each ended by a null, so the inner null is added by
            // length and size() + 1 sends the last one. Window 4 gives app1, null, App, null: 9
            // bytes.
            const std::string wmClass = "app" + std::to_string(i / 3) + std::string(1, '\0') + "App";
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                uint32_t(wmClass.size() + 1), wmClass.c_str());
            const std::string title = "Document " + std::to_string(i);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, uint32_t(title.size()),
                                title.c_str());
            xcb_map_window(c, id);
            windows.push_back(id);
        }
        // Creation order serves for both lists, as each new window starts on top of the earlier
        // ones.
        for (const char* list : {"_NET_CLIENT_LIST", "_NET_CLIENT_LIST_STACKING"})
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, xcb::atom(c, list), XCB_ATOM_WINDOW,
                                32, uint32_t(windows.size()), windows.data());
        // Waiting for a reply flushes the queued requests and proves the server has handled them,
        // so other connections then see every window and both lists.
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    ~Desktop()
    {
        // A failed xcb_connect still returns an object that has to be released, hence no error
        // check here.
        if (c)
            xcb_disconnect(c);
    }
    bool ok() const { return c && !xcb_connection_has_error(c); }
};

} // namespace

static void BM_ListSixtyWindows(benchmark::State& state)
{
    Desktop desktop(60);
    if (!desktop.ok()) {
        state.SkipWithError("no X display");
        return;
    }
    X11DesktopWindows windows;
    AltTabWindowSource source(windows);
    const AltTabWindowSource::Own own{1, QStringLiteral("Lumrik"), {}, {}};
    const QList<QRect> screens{QRect(0, 0, 1920, 1080)};
    for (auto _ : state) {
        const QList<AltTabWindow> listed = source.snapshot(own, screens, {});
        benchmark::DoNotOptimize(listed);
        if (listed.size() != 60)
            state.SkipWithError("not 60 windows listed");
    }
}
BENCHMARK(BM_ListSixtyWindows)->Unit(benchmark::kMillisecond);

static void BM_FortyPreviews(benchmark::State& state)
{
    Desktop desktop(40);
    if (!desktop.ok()) {
        state.SkipWithError("no X display");
        return;
    }
    X11WindowCapture capture;
    capture.keepContents(true);
    WindowCapture::Request request;
    for (xcb_window_t id : desktop.windows)
        request.windows.push_back(id);
    request.maxSize = {160, 100};
    for (auto _ : state) {
        int taken = 0;
        capture.start(request, [&](quint64, const QImage&) { ++taken; });
        QElapsedTimer limit;
        limit.start();
        // The limit of 10 s ends the wait if a preview never arrives.
        while (taken < 40 && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (taken != 40)
            state.SkipWithError("not 40 previews");
    }
}
// Wall time is measured because CPU time would leave out the waits for the X server.
BENCHMARK(BM_FortyPreviews)->Unit(benchmark::kMillisecond)->UseRealTime();

LUMRIK_QT_GUI_BENCHMARK_MAIN()
