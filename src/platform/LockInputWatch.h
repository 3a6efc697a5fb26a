#pragma once

#include <QObject>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class Scheduler;

// What face unlock watches while the session is locked: key presses (only that one happened, never which
// key) and the Control key alone or with other modifiers, plus the seconds since the last input of any
// kind. Nothing is watched until setWatching(true).
class LockInputWatch : public QObject {
    Q_OBJECT
public:
    // The modifiers held, as a mask: Control alone, or any other modifier with or without it.
    enum Modifier { control = 2, otherModifier = 1 };

    using QObject::QObject;
    virtual void setWatching(bool watching) = 0;
    virtual bool isWatching() const = 0;
    // Seconds since the last input of any kind (keys, pointer), when the desktop tells (GNOME's idle
    // monitor only while watching, once it answered).
    virtual std::optional<double> idleSeconds() = 0;
    // The same, read now also when not watching; the answer may come later, on the GUI thread.
    virtual void readIdle(std::function<void(std::optional<double>)> done) { done(idleSeconds()); }

    // The desktop's watch: on X11 XInput 2 and MIT-SCREEN-SAVER; on a Wayland session GNOME's idle monitor
    // where it runs (no keys are seen there), which it asks on clock and scheduler.
    static LockInputWatch* make(Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

Q_SIGNALS:
    void keyPressed();
    void modifiersChanged(int modifiers);
};

} // namespace lumrik
