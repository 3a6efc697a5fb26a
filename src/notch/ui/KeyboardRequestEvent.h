#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace lumrik {

// Sent by a view inside the notch to its window when it starts (or stops) needing keys without a press
// on a field, e.g. the navigation bar's rearrange mode, which ends on Escape, or the notch view when the
// open-notch shortcut opened it (target: the window itself; the request holds until the notch is open).
// The notch's panel never takes the keyboard on its own: it takes it for such a request, and hands it back
// when the request ends or the notch closes.
class KeyboardRequestEvent : public QEvent {
public:
    KeyboardRequestEvent(QWidget* target, bool wanted) : QEvent(type()), m_target(target), m_wanted(wanted) {}

    static QEvent::Type type()
    {
        static const auto registered = static_cast<QEvent::Type>(QEvent::registerEventType());
        return registered;
    }
    // Asks target's window for the keyboard (wanted) or gives it back, and focuses target.
    static void send(QWidget* target, bool wanted)
    {
        if (!target)
            return;
        KeyboardRequestEvent event(target, wanted);
        QCoreApplication::sendEvent(target->window(), &event);
    }

    QWidget* target() const { return m_target; }
    bool wanted() const { return m_wanted; }

private:
    QPointer<QWidget> m_target;
    bool m_wanted;
};

} // namespace lumrik
