#pragma once

#include "platform/HotKeys.h"

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

struct xcb_connection_t;

namespace lumrik {

// Hot keys as X11 key grabs on the root window. Each combination is grabbed with and without Caps Lock and
// Num Lock, so those locks never stop a shortcut. A grab another program holds is refused with X's error
// code (BadAccess). When the keyboard's mapping changes (another layout, xmodmap), every hot key is grabbed
// again on the key codes that now carry its key. A combination held down is reported once, not at each of
// its key's repeats.
class X11HotKeys final : public HotKeys, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit X11HotKeys(QObject* parent = nullptr);
    ~X11HotKeys() override;

    // False when this is no X11 session; every grab is then refused.
    bool isAvailable() const { return m_connection != nullptr; }

    int grab(quint32 id, int keyCode, quint32 modifiers) override;
    void release(quint32 id) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X modifier mask of the settings' modifier bits (Shift, Control, Option = Mod1, Command = Mod4).
    static quint16 x11Modifiers(quint32 modifiers);
    // The X keysym of a shortcut key code, or nothing for a key without one.
    static std::optional<quint32> keysymFor(int keyCode);

private:
    struct Grab {
        quint8 keycode;
        quint16 modifiers;
    };
    struct Registration {
        int keyCode = 0;
        quint32 modifiers = 0;
        QList<Grab> grabs; // none while its key has no key code or another program holds it
    };
    QList<Grab> grabsFor(int keyCode, quint32 modifiers) const;
    // Grabs all of grabs, or none: X's error code of the first refusal, 0 when every grab holds.
    int grabAll(const QList<Grab>& grabs);
    void ungrab(const QList<Grab>& grabs);
    void followMapping();

    xcb_connection_t* m_connection = nullptr;
    quint32 m_root = 0;
    QHash<quint32, Registration> m_grabs;
    // The key codes of combinations pressed and not let go yet, and when each key was last let go.
    QSet<quint8> m_heldKeys;
    QHash<quint8, quint32> m_releaseTimes;
};

} // namespace lumrik
