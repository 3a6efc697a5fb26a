#pragma once

#include <QObject>

namespace lumrik {

// System-wide key combinations: grabbed for the whole desktop and reported when pressed anywhere.
// Keys are the shortcut settings' key codes; modifiers are the settings' modifier bits.
class HotKeys : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Status 0 when the combination is now held for id; anything else is the desktop's refusal.
    virtual int grab(quint32 id, int keyCode, quint32 modifiers) = 0;
    virtual void release(quint32 id) = 0;

    // The desktop's time stamp of the latest press reported (0 before the first): a request for the
    // keyboard that the press asked for carries it, so that a window manager that prevents focus stealing
    // (xfwm4) takes it for the user's.
    quint32 lastPressTime() const { return m_lastPressTime; }

    // The program's hot keys on this desktop (X11 key grabs); on a desktop without them every grab is
    // refused.
    static HotKeys& shared();

Q_SIGNALS:
    void pressed(quint32 id);

protected:
    // Noted before pressed is emitted.
    void notePressTime(quint32 time) { m_lastPressTime = time; }

private:
    quint32 m_lastPressTime = 0;
};

} // namespace lumrik
