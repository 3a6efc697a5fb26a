#include "platform/linux/X11AltTabKeyTap.h"

#include "platform/AltTabKeyRouter.h"
#include "platform/Log.h"
#include "platform/linux/X11HotKeys.h"
#include "platform/linux/XcbConnection.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace lumrik {

namespace {

using xcb::owned;

// The lock modifiers grabbed alongside each combination: none, Caps Lock, Num Lock (Mod2), Scroll Lock
// (Mod5 on most layouts) and their mixes.
constexpr std::array<quint16, 8> kLockVariants{0,
                                               XCB_MOD_MASK_LOCK,
                                               XCB_MOD_MASK_2,
                                               XCB_MOD_MASK_5,
                                               XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2,
                                               XCB_MOD_MASK_LOCK | XCB_MOD_MASK_5,
                                               XCB_MOD_MASK_2 | XCB_MOD_MASK_5,
                                               XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 | XCB_MOD_MASK_5};
constexpr quint16 kRelevant = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

qint64 monotonicMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

} // namespace

std::unique_ptr<AltTabKeyTap> AltTabKeyTap::make()
{
    return std::make_unique<X11AltTabKeyTap>();
}

struct X11AltTabKeyTap::Worker {
    X11AltTabKeyTap* q = nullptr;
    quint64 generation = 0;
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    xcb_key_symbols_t* symbols = nullptr;
    int wake[2] = {-1, -1};
    std::thread thread;

    using Grab = std::pair<xcb_keycode_t, quint16>;

    std::mutex lock; // guards router, held and down
    AltTabKeyRouter router;
    // Whether the trigger's modifiers are down, as the server last told this thread while it captures: at
    // the keyboard's grab and at every modifier key since (the grab sends them all here).
    bool down = false;
    quint32 keyCode = 0;
    quint32 modifiers = 0;
    std::vector<Grab> held; // the trigger's grabs in place (none while refused or suspended)
    // The trigger was granted (also while suspended since); false while another program holds it and the
    // connection only waits for a sign that it may have let go. Written on the GUI thread only.
    std::atomic<bool> listening = false;

    bool open()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (!c || xcb_connection_has_error(c))
            return false;
        root = xcb::rootOfScreen(c, screenNumber);
        symbols = xcb_key_symbols_alloc(c);
        return root != XCB_WINDOW_NONE && symbols && pipe(wake) == 0;
    }

    // The passive grabs of the trigger: its key codes × (with and without Shift) × the lock variants.
    std::vector<Grab> triggerGrabs()
    {
        std::vector<Grab> grabs;
        const std::optional<quint32> keysym = X11HotKeys::keysymFor(int(keyCode));
        if (!keysym)
            return grabs;
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, *keysym);
        for (xcb_keycode_t* code = codes; code && *code != XCB_NO_SYMBOL; ++code)
            for (quint16 shift : {quint16(0), quint16(XCB_MOD_MASK_SHIFT)})
                for (quint16 locks : kLockVariants)
                    grabs.emplace_back(*code, quint16(router.hold | shift | locks));
        std::free(codes);
        std::sort(grabs.begin(), grabs.end());
        grabs.erase(std::unique(grabs.begin(), grabs.end()), grabs.end());
        return grabs;
    }

    void setTrigger()
    {
        router.hold = X11HotKeys::x11Modifiers(modifiers) & kRelevant & ~XCB_MOD_MASK_SHIFT;
        router.relevant = kRelevant;
        router.triggerKeys.clear();
        const std::optional<quint32> keysym = X11HotKeys::keysymFor(int(keyCode));
        if (!keysym)
            return;
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, *keysym);
        for (xcb_keycode_t* code = codes; code && *code != XCB_NO_SYMBOL; ++code)
            router.triggerKeys.insert(*code);
        std::free(codes);
    }

    // Grabs the trigger, checked: false (and nothing grabbed) when another client holds any combination.
    bool grabTrigger()
    {
        const auto grabs = triggerGrabs();
        if (grabs.empty() || !grab(grabs)) {
            ungrab(grabs);
            return false;
        }
        held = grabs;
        return true;
    }

    // The keyboard's layout changed: the trigger's key codes may have too. The new grabs are taken before
    // the old ones go, and unchanged ones are left alone, so a trigger pressed meanwhile is never lost (the
    // first key of a newly used input device changes the layout just before that key arrives).
    void followLayout()
    {
        setTrigger();
        if (held.empty())
            return;
        const auto grabs = triggerGrabs();
        std::vector<Grab> added, dropped;
        std::set_difference(grabs.begin(), grabs.end(), held.begin(), held.end(), std::back_inserter(added));
        std::set_difference(held.begin(), held.end(), grabs.begin(), grabs.end(),
                            std::back_inserter(dropped));
        if (added.empty() && dropped.empty())
            return;
        if (!grab(added))
            qCWarning(log::app) << "Window switcher: the trigger's new keys are taken by another program";
        ungrab(dropped);
        held = grabs;
    }

    // Checked grabs: false when any was refused.
    bool grab(const std::vector<Grab>& grabs)
    {
        std::vector<xcb_void_cookie_t> cookies;
        for (const auto& [code, mask] : grabs)
            cookies.push_back(
                xcb_grab_key_checked(c, 1, root, mask, code, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        bool refused = false;
        for (const auto& cookie : cookies) {
            if (xcb_generic_error_t* error = xcb_request_check(c, cookie)) {
                refused = true;
                std::free(error);
            }
        }
        return !refused;
    }

    void ungrab(const std::vector<Grab>& grabs)
    {
        for (const auto& [code, mask] : grabs)
            xcb_ungrab_key(c, code, root, mask);
        xcb_flush(c);
    }

    void ungrabTrigger()
    {
        ungrab(held);
        held.clear();
    }

    // Asks the server whether the trigger's modifiers are down (on this thread: the GUI never reads this
    // connection, whose thread then waits on its socket alone).
    void readModifiers()
    {
        auto pointer = owned(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr));
        std::lock_guard guard(lock);
        down = pointer && router.hold != 0 && (pointer->mask & router.hold) == router.hold;
    }

    void ungrabKeyboard()
    {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_flush(c);
    }

    void send(std::function<void(Handler&)> call)
    {
        {
            std::lock_guard guard(lock);
            router.sent(monotonicMs());
        }
        QMetaObject::invokeMethod(
            q, [q = q, generation = generation, call = std::move(call)] { q->deliver(generation, call); },
            Qt::QueuedConnection);
    }

    AltTabKeyTap::Key keyOf(const xcb_key_press_event_t* press, bool isTrigger)
    {
        AltTabKeyTap::Key key;
        key.shift = press->state & XCB_MOD_MASK_SHIFT;
        key.keysym = xcb_key_symbols_get_keysym(symbols, press->detail, 0);
        key.isTrigger = isTrigger;
        const xcb_keysym_t typed = xcb_key_symbols_get_keysym(symbols, press->detail, key.shift ? 1 : 0);
        const uint32_t scalar = xkb_keysym_to_utf32(typed ? typed : key.keysym);
        if (scalar != 0) {
            const char32_t text[] = {char32_t(scalar), 0};
            key.text = QString::fromUcs4(text, 1);
        }
        return key;
    }

    void handleKey(const xcb_generic_event_t* event)
    {
        const bool press = (event->response_type & 0x7f) == XCB_KEY_PRESS;
        const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
        const bool isModifier = xcb_is_modifier_key(xcb_key_symbols_get_keysym(symbols, key->detail, 0));
        AltTabKeyRouter::Outcome outcome;
        bool isTrigger = false;
        {
            std::lock_guard guard(lock);
            outcome = router.route(press ? AltTabKeyRouter::Type::Press : AltTabKeyRouter::Type::Release,
                                   key->detail, key->state, isModifier, monotonicMs());
            isTrigger = router.triggerKeys.count(key->detail) > 0 &&
                        (key->state & kRelevant & ~XCB_MOD_MASK_SHIFT) == router.hold;
        }
        switch (outcome) {
        case AltTabKeyRouter::Outcome::Open:
        case AltTabKeyRouter::Outcome::OpenBack: {
            // The keyboard is the switcher's from the trigger's press on; refused, nothing opens.
            auto reply = owned(xcb_grab_keyboard_reply(
                c, xcb_grab_keyboard(c, 0, root, key->time, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                nullptr));
            if (!reply || reply->status != XCB_GRAB_STATUS_SUCCESS) {
                std::lock_guard guard(lock);
                router.isCapturing = false;
                qCWarning(log::app) << "Window switcher: the keyboard could not be taken, not opening";
                return;
            }
            // Let go of before the grab (a quick press and release), the modifiers are up already; after it,
            // their release comes here.
            readModifiers();
            const bool reverse = outcome == AltTabKeyRouter::Outcome::OpenBack;
            qCDebug(log::app) << "Window switcher: trigger pressed, the keyboard is taken";
            send([reverse](Handler& h) {
                if (h.open)
                    h.open(reverse);
            });
            return;
        }
        case AltTabKeyRouter::Outcome::Deliver:
            send([k = keyOf(key, isTrigger)](Handler& h) {
                if (h.key)
                    h.key(k);
            });
            return;
        case AltTabKeyRouter::Outcome::Flags:
            readModifiers();
            send([](Handler& h) {
                if (h.modifiersChanged)
                    h.modifiersChanged();
            });
            return;
        case AltTabKeyRouter::Outcome::Release:
            free();
            return;
        case AltTabKeyRouter::Outcome::Pass:
        case AltTabKeyRouter::Outcome::Drop:
            return;
        }
    }

    void hint()
    {
        QMetaObject::invokeMethod(
            q,
            [q = q, generation = generation] {
                if (generation == q->m_generation && q->m_handler.mayBeFree)
                    q->m_handler.mayBeFree();
            },
            Qt::QueuedConnection);
    }

    // The GUI owes an answer too long: the keyboard goes back to the other programs.
    void free()
    {
        ungrabKeyboard();
        qCWarning(log::app) << "Window switcher: keys not handled for over a second, letting them through";
        QMetaObject::invokeMethod(
            q,
            [q = q, generation = generation] {
                if (generation == q->m_generation && q->m_handler.freed)
                    q->m_handler.freed();
            },
            Qt::QueuedConnection);
    }

    void run()
    {
        for (;;) {
            while (auto* raw = xcb_poll_for_event(c)) {
                const auto event = owned(raw);
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_KEY_PRESS || type == XCB_KEY_RELEASE) {
                    handleKey(event.get());
                } else if (type == XCB_MAPPING_NOTIFY) {
                    // The keyboard's layout changed: the trigger's key codes may have too.
                    auto* mapping = reinterpret_cast<xcb_mapping_notify_event_t*>(event.get());
                    xcb_refresh_keyboard_mapping(symbols, mapping);
                    {
                        std::lock_guard guard(lock);
                        followLayout();
                    }
                    // A holder often binds its keys by the layout: a new one may have freed the trigger.
                    if (!listening)
                        hint();
                }
            }
            if (xcb_connection_has_error(c))
                return;
            int timeout = -1;
            {
                std::lock_guard guard(lock);
                const qint64 now = monotonicMs();
                if (router.isCapturing && router.isOverdue(now)) {
                    router.isCapturing = false;
                    free();
                } else if (const std::optional<qint64> due = router.watchdogDue(now);
                           due && router.isCapturing) {
                    timeout = int(*due);
                }
            }
            pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake[0], POLLIN, 0}};
            if (poll(fds, 2, timeout) < 0 && errno != EINTR)
                return;
            if (fds[1].revents) {
                char byte = 0;
                [[maybe_unused]] const auto n = ::read(wake[0], &byte, 1);
                if (byte == 'q')
                    return;
            }
        }
    }

    // Wakes the thread so that it looks at the watchdog again.
    void nudge(char byte = 'w') { [[maybe_unused]] const auto n = ::write(wake[1], &byte, 1); }

    ~Worker()
    {
        if (thread.joinable()) {
            nudge('q');
            thread.join();
        }
        if (c) {
            // Every way out lets go of the keyboard and the trigger, done once the server answers: another
            // program that asks for the key as soon as the tap stopped gets it.
            ungrabKeyboard();
            ungrabTrigger();
            owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        }
        for (int fd : wake)
            if (fd >= 0)
                ::close(fd);
        if (symbols)
            xcb_key_symbols_free(symbols);
        if (c)
            xcb_disconnect(c);
    }
};

X11AltTabKeyTap::X11AltTabKeyTap() = default;

X11AltTabKeyTap::~X11AltTabKeyTap()
{
    stop();
}

AltTabKeyTap::Start X11AltTabKeyTap::start(quint32 keyCode, quint32 modifiers, Handler handler)
{
    // Waiting for the same trigger: asked again on the connection that waits, not a new one per try.
    if (m_worker && !m_worker->listening && m_worker->keyCode == keyCode &&
        m_worker->modifiers == modifiers && !xcb_connection_has_error(m_worker->c)) {
        Worker& w = *m_worker;
        m_handler = std::move(handler);
        bool granted = false;
        {
            std::lock_guard guard(w.lock);
            granted = w.grabTrigger();
            // Granted while a shortcut is being recorded: the recorder keeps the key until it is done.
            if (granted && w.router.isSuspended)
                w.ungrabTrigger();
        }
        w.listening = granted;
        // The checks read the connection here: events they took in wait in the queue for the thread.
        w.nudge();
        return granted ? Start::Listening : Start::Taken;
    }
    stop();
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (qEnvironmentVariableIsEmpty("DISPLAY") ||
        (app && QGuiApplication::platformName() != QLatin1String("xcb")))
        return Start::NoDisplay;
    auto worker = std::make_unique<Worker>();
    worker->q = this;
    worker->generation = ++m_generation;
    worker->keyCode = keyCode;
    worker->modifiers = modifiers;
    if (!worker->open())
        return Start::NoDisplay;
    worker->setTrigger();
    // Refused, the connection stays and its thread waits (in poll, costing nothing) for a layout change.
    worker->listening = worker->grabTrigger();
    const bool granted = worker->listening;
    m_handler = std::move(handler);
    worker->thread = std::thread([w = worker.get()] { w->run(); });
    m_worker = std::move(worker);
    return granted ? Start::Listening : Start::Taken;
}

void X11AltTabKeyTap::stop()
{
    ++m_generation; // events already on their way are dropped
    m_worker.reset();
    m_handler = {};
}

bool X11AltTabKeyTap::isListening() const
{
    return m_worker && m_worker->listening;
}

void X11AltTabKeyTap::setSuspended(bool suspended)
{
    if (!m_worker)
        return;
    Worker& w = *m_worker;
    std::lock_guard guard(w.lock);
    if (w.router.isSuspended == suspended)
        return;
    w.router.isSuspended = suspended;
    if (!w.listening)
        return; // nothing to let go of; the next start asks for the trigger
    if (suspended) {
        w.ungrabTrigger();
    } else if (w.held.empty() && !w.grabTrigger()) {
        // Another program took the key while the recorder had it: the tap waits again, and the switcher
        // is told to ask (it believed the key held).
        w.listening = false;
        w.hint();
    }
    // The check read the connection here: events it took in wait in the queue, where the thread's poll of
    // the socket never sees them.
    w.nudge();
}

void X11AltTabKeyTap::endCapture()
{
    if (!m_worker)
        return;
    Worker& w = *m_worker;
    {
        std::lock_guard guard(w.lock);
        w.router.isCapturing = false;
    }
    w.ungrabKeyboard();
}

bool X11AltTabKeyTap::isHeld()
{
    if (!m_worker)
        return false;
    // What the thread read: each change of the modifiers reaches it before the event that tells the GUI.
    std::lock_guard guard(m_worker->lock);
    return m_worker->router.isCapturing && m_worker->down;
}

void X11AltTabKeyTap::deliver(quint64 generation, const std::function<void(Handler&)>& call)
{
    if (generation != m_generation || !m_worker)
        return;
    Handler handler = m_handler; // the call may stop the tap
    call(handler);
    if (generation != m_generation || !m_worker)
        return;
    std::lock_guard guard(m_worker->lock);
    m_worker->router.handled();
}

} // namespace lumrik
