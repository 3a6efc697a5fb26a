#include "platform/linux/X11OutsideClickWatch.h"

#include "platform/linux/XcbConnection.h"

#include "platform/Log.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

#include <cerrno>
#include <cstdlib>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace lumrik {

namespace {

using xcb::owned;

constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kRightButton = 3;
constexpr int kMaxDepth = 16;

} // namespace

struct X11OutsideClickWatch::Worker {
    X11OutsideClickWatch* q = nullptr;
    quint64 generation = 0;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    uint8_t xinputOpcode = 0;
    int wake[2] = {-1, -1};
    std::thread thread;

    bool open()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c))
            return false;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_input_id);
        if (!extension || !extension->present)
            return false;
        xinputOpcode = extension->major_opcode;
        auto version =
            owned(xcb_input_xi_query_version_reply(c, xcb_input_xi_query_version(c, 2, 0), nullptr));
        if (!version || version->major_version < 2)
            return false;
        root = xcb::rootOfScreen(c, screenNumber);
        if (root == XCB_WINDOW_NONE)
            return false;
        struct {
            xcb_input_event_mask_t head;
            uint32_t mask;
        } selection{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS};
        xcb_input_xi_select_events(c, root, 1, &selection.head);
        xcb_flush(c);
        return pipe(wake) == 0;
    }

    // The windows under the pointer, from the root's child down to the deepest one.
    std::vector<quint32> windowsUnderPointer()
    {
        std::vector<quint32> chain;
        xcb_window_t window = root;
        for (int depth = 0; depth < kMaxDepth; ++depth) {
            auto pointer = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr));
            if (!pointer || pointer->child == XCB_WINDOW_NONE)
                break;
            window = pointer->child;
            chain.push_back(window);
        }
        return chain;
    }

    void run()
    {
        for (;;) {
            while (auto* raw = xcb_poll_for_event(c)) {
                const auto event = owned(raw);
                if ((event->response_type & 0x7f) != XCB_GE_GENERIC)
                    continue;
                const auto* generic = reinterpret_cast<const xcb_ge_generic_event_t*>(event.get());
                if (generic->extension != xinputOpcode || generic->event_type != XCB_INPUT_RAW_BUTTON_PRESS)
                    continue;
                const auto* press = reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event.get());
                // Wheel steps come as buttons 4 to 7; only real clicks count.
                if (press->detail != kLeftButton && press->detail != kRightButton)
                    continue;
                QMetaObject::invokeMethod(
                    q,
                    [q = q, generation = generation, chain = windowsUnderPointer()] {
                        q->handlePress(generation, chain);
                    },
                    Qt::QueuedConnection);
            }
            if (xcb_connection_has_error(c))
                return;
            pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
        }
    }

    ~Worker()
    {
        if (thread.joinable()) {
            const char byte = 1;
            [[maybe_unused]] const auto n = ::write(wake[1], &byte, 1);
            thread.join();
        }
        for (int fd : wake)
            if (fd >= 0)
                ::close(fd);
        if (c)
            xcb_disconnect(c);
    }
};

X11OutsideClickWatch::X11OutsideClickWatch(QObject* parent) : OutsideClickWatch(parent)
{}

X11OutsideClickWatch::~X11OutsideClickWatch() = default;

X11OutsideClickWatch& X11OutsideClickWatch::shared()
{
    static auto* watch = new X11OutsideClickWatch;
    return *watch;
}

void X11OutsideClickWatch::setWatching(bool watching)
{
    if (watching == isWatching())
        return;
    // Presses already on their way from an earlier watch are dropped.
    ++m_generation;
    if (!watching) {
        m_worker.reset();
        return;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    auto worker = std::make_unique<Worker>();
    worker->q = this;
    worker->generation = m_generation;
    if (!worker->open()) {
        qCWarning(log::app) << "Clicks in other programs cannot be followed: no XInput 2 on this display";
        return;
    }
    worker->thread = std::thread([w = worker.get()] { w->run(); });
    m_worker = std::move(worker);
}

void X11OutsideClickWatch::handlePress(quint64 generation, const std::vector<quint32>& windowsUnderPointer)
{
    if (generation != m_generation || !isWatching())
        return;
    const auto windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        if (!window->handle() || !window->isVisible())
            continue;
        const auto id = static_cast<quint32>(window->winId());
        if (std::find(windowsUnderPointer.begin(), windowsUnderPointer.end(), id) !=
            windowsUnderPointer.end())
            return;
    }
    Q_EMIT pressedElsewhere();
}

} // namespace lumrik
