#include "platform/linux/X11HotKeys.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include <array>
#include <cstdlib>
#include <utility>

namespace lumrik {

namespace {

// Refusals when no X11 session is there to grab from.
constexpr int kUnavailable = -1;
constexpr int kNoSuchKey = -2;

// The lock modifiers grabbed alongside each combination: none, Caps Lock, Num Lock (Mod2), both.
constexpr std::array<quint16, 4> kLockVariants{0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                               XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

// The shortcut settings' key codes and the X keysyms they stand for.
constexpr std::pair<int, quint32> kKeysyms[] = {
    {0x00, 'a'},    {0x01, 's'},    {0x02, 'd'},    {0x03, 'f'},    {0x04, 'h'},    {0x05, 'g'},
    {0x06, 'z'},    {0x07, 'x'},    {0x08, 'c'},    {0x09, 'v'},    {0x0B, 'b'},    {0x0C, 'q'},
    {0x0D, 'w'},    {0x0E, 'e'},    {0x0F, 'r'},    {0x10, 'y'},    {0x11, 't'},    {0x12, '1'},
    {0x13, '2'},    {0x14, '3'},    {0x15, '4'},    {0x16, '6'},    {0x17, '5'},    {0x18, '='},
    {0x19, '9'},    {0x1A, '7'},    {0x1B, '-'},    {0x1C, '8'},    {0x1D, '0'},    {0x1E, ']'},
    {0x1F, 'o'},    {0x20, 'u'},    {0x21, '['},    {0x22, 'i'},    {0x23, 'p'},    {0x24, 0xff0d},
    {0x25, 'l'},    {0x26, 'j'},    {0x27, '\''},   {0x28, 'k'},    {0x29, ';'},    {0x2A, '\\'},
    {0x2B, ','},    {0x2C, '/'},    {0x2D, 'n'},    {0x2E, 'm'},    {0x2F, '.'},    {0x30, 0xff09},
    {0x31, ' '},    {0x32, '`'},    {0x33, 0xff08}, {0x35, 0xff1b}, {0x60, 0xffc2}, {0x61, 0xffc3},
    {0x62, 0xffc4}, {0x63, 0xffc0}, {0x64, 0xffc5}, {0x65, 0xffc6}, {0x67, 0xffc8}, {0x69, 0xffca},
    {0x6A, 0xffcd}, {0x6B, 0xffcb}, {0x6D, 0xffc7}, {0x6F, 0xffc9}, {0x71, 0xffcc}, {0x72, 0xff6a},
    {0x73, 0xff50}, {0x74, 0xff55}, {0x75, 0xffff}, {0x76, 0xffc1}, {0x77, 0xff57}, {0x78, 0xffbf},
    {0x79, 0xff56}, {0x7A, 0xffbe}, {0x7B, 0xff51}, {0x7C, 0xff53}, {0x7D, 0xff54}, {0x7E, 0xff52},
};

constexpr quint16 kRelevantModifiers =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

} // namespace

HotKeys& HotKeys::shared()
{
    return sharedInstance<X11HotKeys>();
}

X11HotKeys::X11HotKeys(QObject* parent) : HotKeys(parent)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    m_connection = x11->connection();
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    if (!screens.rem) {
        m_connection = nullptr;
        return;
    }
    m_root = screens.data->root;
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11HotKeys::~X11HotKeys()
{
    if (!m_connection)
        return;
    for (const Registration& registration : std::as_const(m_grabs))
        ungrab(registration.grabs);
    xcb_flush(m_connection);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

quint16 X11HotKeys::x11Modifiers(quint32 modifiers)
{
    quint16 mask = 0;
    if (modifiers & 0x20000)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & 0x40000)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & 0x80000)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & 0x100000)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

std::optional<quint32> X11HotKeys::keysymFor(int keyCode)
{
    for (const auto& [code, keysym] : kKeysyms) {
        if (code == keyCode)
            return keysym;
    }
    return std::nullopt;
}

QList<X11HotKeys::Grab> X11HotKeys::grabsFor(int keyCode, quint32 modifiers) const
{
    QList<Grab> grabs;
    const auto keysym = keysymFor(keyCode);
    if (!keysym)
        return grabs;
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
    if (!symbols)
        return grabs;
    xcb_keycode_t* keycodes = xcb_key_symbols_get_keycode(symbols, *keysym);
    const quint16 mask = x11Modifiers(modifiers);
    for (xcb_keycode_t* code = keycodes; code && *code != XCB_NO_SYMBOL; ++code) {
        for (quint16 lock : kLockVariants)
            grabs.push_back(Grab{*code, static_cast<quint16>(mask | lock)});
    }
    std::free(keycodes);
    xcb_key_symbols_free(symbols);
    return grabs;
}

int X11HotKeys::grab(quint32 id, int keyCode, quint32 modifiers)
{
    release(id);
    if (!m_connection)
        return kUnavailable;
    const QList<Grab> grabs = grabsFor(keyCode, modifiers);
    if (grabs.isEmpty())
        return kNoSuchKey;
    if (const int status = grabAll(grabs); status != 0)
        return status;
    m_grabs.insert(id, Registration{keyCode, modifiers, grabs});
    return 0;
}

int X11HotKeys::grabAll(const QList<Grab>& grabs)
{
    // Sent together, checked together: one round trip for every lock variant.
    QList<xcb_void_cookie_t> cookies;
    for (const Grab& g : grabs) {
        cookies.push_back(xcb_grab_key_checked(m_connection, 1, m_root, g.modifiers, g.keycode,
                                               XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    int status = 0;
    for (const auto& cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
            status = error->error_code;
            std::free(error);
        }
    }
    if (status != 0) {
        ungrab(grabs);
        xcb_flush(m_connection);
    }
    return status;
}

// The keys moved: each hot key lets go of its old key codes and takes the ones that carry its key now.
void X11HotKeys::followMapping()
{
    for (auto it = m_grabs.begin(); it != m_grabs.end(); ++it) {
        Registration& registration = it.value();
        ungrab(registration.grabs);
        registration.grabs.clear();
        const QList<Grab> grabs = grabsFor(registration.keyCode, registration.modifiers);
        if (grabs.isEmpty())
            continue; // the key is gone from the keyboard; it comes back with a later mapping
        if (const int status = grabAll(grabs); status != 0) {
            qCWarning(log::app) << "A shortcut could not be taken again after a keyboard change: X error"
                                << status;
            continue;
        }
        registration.grabs = grabs;
    }
    xcb_flush(m_connection);
}

void X11HotKeys::release(quint32 id)
{
    const QList<Grab> grabs = m_grabs.take(id).grabs;
    if (!m_connection || grabs.isEmpty())
        return;
    ungrab(grabs);
    xcb_flush(m_connection);
}

void X11HotKeys::ungrab(const QList<Grab>& grabs)
{
    for (const Grab& g : grabs)
        xcb_ungrab_key(m_connection, g.keycode, m_root, g.modifiers);
}

bool X11HotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) == XCB_MAPPING_NOTIFY) {
        // Qt refreshes its own key tables from the same event: it is never taken from it.
        if (reinterpret_cast<xcb_mapping_notify_event_t*>(event)->request == XCB_MAPPING_KEYBOARD)
            followMapping();
        return false;
    }
    if ((event->response_type & 0x7f) == XCB_KEY_RELEASE) {
        // The key of a held combination let go: its next press is a new one. (Qt asks the server for
        // detectable auto-repeat, so a key held down repeats its press alone, without releases between.)
        const auto* release = reinterpret_cast<xcb_key_release_event_t*>(event);
        m_heldKeys.remove(release->detail);
        m_releaseTimes.insert(release->detail, release->time);
        return false;
    }
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
    const quint16 state = press->state & kRelevantModifiers;
    for (auto it = m_grabs.cbegin(); it != m_grabs.cend(); ++it) {
        for (const Grab& g : it.value().grabs) {
            if (g.keycode == press->detail && (g.modifiers & kRelevantModifiers) == state) {
                // A combination held down reports once: its key's repeats are taken and dropped (else the
                // notch would close and open again while the shortcut is held).
                // Without detectable auto-repeat a repeat comes as a release and a press of the same time.
                const bool repeat = m_heldKeys.contains(press->detail) ||
                                    m_releaseTimes.value(press->detail, press->time + 1) == press->time;
                m_heldKeys.insert(press->detail);
                if (repeat)
                    return true;
                // Qt never sees the press (it is taken here), so its own notion of the latest user time
                // stays older than the focused window's.
                notePressTime(press->time);
                Q_EMIT pressed(it.key());
                return true;
            }
        }
    }
    return false;
}

} // namespace lumrik
