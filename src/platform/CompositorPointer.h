#pragma once

#include <QObject>
#include <QPoint>

namespace lumrik {

class Clock;
class Scheduler;

// The desktop's compositor's word on the pointer, for the sessions whose X server stops hearing of it: on a
// Wayland session XWayland keeps the pointer's last place on an X11 window once the pointer has gone straight
// off the window onto a native one (an absolute pointer: a tablet, a virtual machine's or a remote desktop's
// pointer, the compositors' own test input), and tells the window no leave. KWin says where the pointer is;
// GNOME's Mutter says only when a spell of input ends. Followed from the first watcher added until the last
// one is removed; nothing runs otherwise. Elsewhere it reports nothing. GUI thread.
class CompositorPointer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CompositorPointer() override = default;

    void addWatcher();
    void removeWatcher();
    bool isWatched() const { return m_watchers > 0; }

    // This session's: KWin's on a Plasma Wayland session, Mutter's on a GNOME one (which asks on clock
    // and scheduler), one that never reports elsewhere.
    static CompositorPointer* make(Clock& clock, Scheduler& scheduler, QObject* parent = nullptr);

Q_SIGNALS:
    // The pointer at a point of the desktop (global coordinates), told as it moves while watched.
    void moved(QPoint position);
    // A spell of input (the pointer, its buttons, keys: anywhere on the desktop) ended, its last input at
    // most secondsAgo seconds before now; told by a compositor that cannot say where the pointer is, at each
    // end while watched.
    void inputEnded(double secondsAgo);

protected:
    // The first watcher came, the last one went.
    virtual void start() = 0;
    virtual void stop() = 0;

private:
    int m_watchers = 0;
};

} // namespace lumrik
