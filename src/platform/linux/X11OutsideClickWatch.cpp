/*
 * Reports a left or right press that lands on none of this program's visible top-level windows. A
 * Worker hears raw button presses on a reading thread, collects the windows under the pointer
 * there and queues them to the watch's own thread. handlePress then compares them with Qt's
 * windows and emits the signal when none matches. The generation ties each queued press to the
 * watch that was running when it came.
 */
#include "platform/linux/X11OutsideClickWatch.h"

#include "platform/SharedInstance.h"
#include "platform/linux/XInputRootThread.h"
#include "platform/linux/XcbConnection.h"

#include "platform/Log.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace lumrik {

namespace {

using xcb::owned;

constexpr uint32_t kLeftButton = 1;
constexpr uint32_t kRightButton = 3;
// Limits how far windowsUnderPointer descends, and with it the round trips one press can cost: at
// most 16.
constexpr int kMaxDepth = 16;

} // namespace

struct X11OutsideClickWatch::Worker {
    X11OutsideClickWatch* q = nullptr;
    quint64 generation = 0;
    std::unique_ptr<XInputRootThread> thread;

    bool open()
    {
        thread = XInputRootThread::start(
            XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS,
            [this](uint16_t type, const xcb_ge_generic_event_t* event) {
                if (type == XCB_INPUT_RAW_BUTTON_PRESS)
                    take(reinterpret_cast<const xcb_input_raw_button_press_event_t*>(event));
            });
        return thread != nullptr;
    }

    // The windows under the pointer, from the root's child down to the deepest one.
    std::vector<quint32> windowsUnderPointer()
    {
        xcb_connection_t* c = thread->connection();
        std::vector<quint32> chain;
        xcb_window_t window = thread->root();
        for (int depth = 0; depth < kMaxDepth; ++depth) {
            // Each answer names the child of the asked window that holds the pointer, so the walk
            // goes one level down per round trip. A failed query ends it with the windows found so
            // far.
            auto pointer = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, window), nullptr));
            if (!pointer || pointer->child == XCB_WINDOW_NONE)
                break;
            window = pointer->child;
            chain.push_back(window);
        }
        return chain;
    }

    void take(const xcb_input_raw_button_press_event_t* press)
    {
        // Wheel steps come as buttons 4 to 7; only real clicks count.
        if (press->detail != kLeftButton && press->detail != kRightButton)
            return;
        // The capture runs windowsUnderPointer here, on the reading thread, before the call is
        // queued: asked later, the pointer could already be over another window.
        QMetaObject::invokeMethod(
            q,
            [q = q, generation = generation, chain = windowsUnderPointer()] {
                q->handlePress(generation, chain);
            },
            Qt::QueuedConnection);
    }
};

X11OutsideClickWatch::X11OutsideClickWatch(QObject* parent) : OutsideClickWatch(parent)
{}

X11OutsideClickWatch::~X11OutsideClickWatch() = default;

X11OutsideClickWatch& X11OutsideClickWatch::shared()
{
    return sharedInstance<X11OutsideClickWatch>([] { return new X11OutsideClickWatch; });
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
    // The reading thread may hand over a press before open returns, so both fields are filled in
    // first.
    worker->q = this;
    worker->generation = m_generation;
    if (!worker->open()) {
        qCWarning(log::app) << "Clicks in other programs cannot be followed: no XInput 2 on this display";
        return;
    }
    m_worker = std::move(worker);
}

void X11OutsideClickWatch::handlePress(quint64 generation, const std::vector<quint32>& windowsUnderPointer)
{
    if (generation != m_generation || !isWatching())
        return;
    const auto windows = QGuiApplication::topLevelWindows();
    for (const QWindow* window : windows) {
        // winId() would create a native window for one that has none, so those are passed over
        // before it is called.
        if (!window->handle() || !window->isVisible())
            continue;
        const auto id = static_cast<quint32>(window->winId());
        // The whole chain is searched, not just its first entry: a window manager may put a window
        // inside a frame of its own, which is then the root's child.
        if (std::find(windowsUnderPointer.begin(), windowsUnderPointer.end(), id) !=
            windowsUnderPointer.end())
            return;
    }
    // An empty chain, as over the bare root window, matches nothing and is reported too.
    Q_EMIT pressedElsewhere();
}

} // namespace lumrik
