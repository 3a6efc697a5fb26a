/*
 * Reports key presses and changes of the held modifiers while watching, and tells how long the
 * user has been idle. A Worker receives raw key events on a reading thread, sorts each key into a
 * kind and queues the outcome to the watch's own thread, where deliver turns it into a signal.
 * Each real start or stop raises the generation, and deliver drops what carries an older one. The
 * idle time is asked over a separate connection and does not need the Worker.
 */
#include "platform/linux/X11LockInputWatch.h"

#include "platform/linux/XInputRootThread.h"
#include "platform/linux/XcbConnection.h"

#include "platform/Log.h"

#include <xcb/screensaver.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xcb/xinput.h>

#include <algorithm>

namespace lumrik {

namespace {

using xcb::owned;

enum class KeyKind { ordinary, control, otherModifier, lock };

// What a key is, from its symbol in the first column: the symbol is not kept.
KeyKind kindOf(xcb_keysym_t symbol)
{
    switch (symbol) {
    case 0xffe3: // Control_L
    case 0xffe4: // Control_R
        return KeyKind::control;
    case 0xffe1: // Shift_L
    case 0xffe2: // Shift_R
    case 0xffe7: // Meta_L
    case 0xffe8: // Meta_R
    case 0xffe9: // Alt_L
    case 0xffea: // Alt_R
    case 0xffeb: // Super_L
    case 0xffec: // Super_R
    case 0xffed: // Hyper_L
    case 0xffee: // Hyper_R
    case 0xfe03: // ISO_Level3_Shift
    case 0xff7e: // Mode_switch
        return KeyKind::otherModifier;
    case 0xffe5: // Caps_Lock
    case 0xffe6: // Shift_Lock
    case 0xff7f: // Num_Lock
        return KeyKind::lock;
    default:
        // A key without a symbol (0) lands here too and counts as an ordinary press.
        return KeyKind::ordinary;
    }
}

} // namespace

struct X11LockInputWatch::Worker {
    X11LockInputWatch* q = nullptr;
    quint64 generation = 0;
    // Touched only on the reading thread.
    xcb_key_symbols_t* symbols = nullptr;
    int controlsDown = 0;
    int othersDown = 0;
    int lastMask = 0;
    std::unique_ptr<XInputRootThread> thread;

    bool open()
    {
        thread = XInputRootThread::start(
            XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE,
            [this](uint16_t type, const xcb_ge_generic_event_t* event) {
                if (type != XCB_INPUT_RAW_KEY_PRESS && type != XCB_INPUT_RAW_KEY_RELEASE)
                    return;
                const auto* key = reinterpret_cast<const xcb_input_raw_key_press_event_t*>(event);
                take(type == XCB_INPUT_RAW_KEY_PRESS, static_cast<xcb_keycode_t>(key->detail));
            },
            [this](xcb_connection_t* c) {
                symbols = xcb_key_symbols_alloc(c);
                return symbols != nullptr;
            });
        return thread != nullptr;
    }

    void take(bool press, xcb_keycode_t code)
    {
        // Column 0 is the symbol without Shift, so a key keeps its kind whatever else is held.
        const KeyKind kind = kindOf(xcb_key_symbols_get_keysym(symbols, code, 0));
        switch (kind) {
        case KeyKind::lock:
            return;
        case KeyKind::ordinary:
            if (press)
                send(true, lastMask);
            return;
        case KeyKind::control:
            // A key held since before the watch began sends a release without a press. Stopping at
            // 0 keeps the count usable: from -1, the next press would give 0 and Control would
            // seem up.
            controlsDown = std::max(0, controlsDown + (press ? 1 : -1));
            break;
        case KeyKind::otherModifier:
            othersDown = std::max(0, othersDown + (press ? 1 : -1));
            break;
        }
        // Left and right keys share a count: with both Controls down it is 2, and letting one go
        // leaves 1, so the mask stays as it was.
        const int mask = (controlsDown > 0 ? LockInputWatch::control : 0) |
                         (othersDown > 0 ? LockInputWatch::otherModifier : 0);
        // A held key repeats: only real changes of what is held count.
        if (mask != lastMask) {
            lastMask = mask;
            send(false, mask);
        }
    }

    void send(bool key, int mask)
    {
        // Called on the reading thread; the queued call runs on q's thread. It carries copies, so
        // it touches nothing of the Worker, which may be gone by then.
        QMetaObject::invokeMethod(
            q, [q = q, generation = generation, key, mask] { q->deliver(generation, key, mask); },
            Qt::QueuedConnection);
    }

    ~Worker()
    {
        // The thread ends before the key table it reads goes.
        thread.reset();
        if (symbols)
            xcb_key_symbols_free(symbols);
    }
};

// A connection of its own for the idle time, open while watching.
struct X11LockInputWatch::Idle {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    bool usable = false;

    Idle()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c))
            return;
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(c, &xcb_screensaver_id);
        root = xcb::rootOfScreen(c, screenNumber);
        usable = extension && extension->present && root != XCB_WINDOW_NONE;
    }
    ~Idle()
    {
        // Even a failed xcb_connect returns an object that has to be given back, so the error
        // state is not asked here.
        if (c)
            xcb_disconnect(c);
    }
};

X11LockInputWatch::X11LockInputWatch(QObject* parent) : LockInputWatch(parent)
{}

X11LockInputWatch::~X11LockInputWatch() = default;

void X11LockInputWatch::setWatching(bool watching)
{
    if (watching == isWatching())
        return;
    // Events already on their way from an earlier watch are dropped.
    ++m_generation;
    if (!watching) {
        m_worker.reset();
        m_idle.reset();
        return;
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return;
    auto worker = std::make_unique<Worker>();
    worker->q = this;
    // Set before open, since the reading thread may send an event with this number before open
    // returns.
    worker->generation = m_generation;
    if (!worker->open()) {
        qCWarning(log::faceUnlock) << "Keys cannot be followed while locked: no XInput 2 on this display";
        return;
    }
    // The move keeps the Worker's address, which the thread's callbacks hold. After a failed open
    // m_worker stays null, so a later call tries again.
    m_worker = std::move(worker);
}

std::optional<double> X11LockInputWatch::idleSeconds()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return std::nullopt;
    // Made at the first call and reused. An unusable one is kept as well, so later calls return at
    // once instead of connecting again.
    if (!m_idle)
        m_idle = std::make_unique<Idle>();
    if (!m_idle->usable)
        return std::nullopt;
    auto info = owned(xcb_screensaver_query_info_reply(
        m_idle->c, xcb_screensaver_query_info(m_idle->c, m_idle->root), nullptr));
    if (!info)
        return std::nullopt;
    return static_cast<double>(info->ms_since_user_input) / 1000.0;
}

void X11LockInputWatch::deliver(quint64 generation, bool key, int modifiers)
{
    // Start, stop and start again give generations 1, 2 and 3: an event queued under 1 is dropped
    // although a watch is running.
    if (generation != m_generation || !isWatching())
        return;
    if (key)
        Q_EMIT keyPressed();
    else
        Q_EMIT modifiersChanged(modifiers);
}

} // namespace lumrik
