#pragma once

#include <QObject>
#include <QPoint>

namespace lumrik {

// Where the desktop's compositor has the pointer, for the sessions whose X server stops hearing of it: on
// KWin's Wayland session XWayland keeps the pointer's last place on an X11 window once the pointer has gone
// onto a native window (KWin tells the X11 window no leave then). Followed from the first watcher added
// until the last one is removed; nothing runs otherwise. Elsewhere it reports nothing. GUI thread.
class CompositorPointer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CompositorPointer() override = default;

    void addWatcher();
    void removeWatcher();
    bool isWatched() const { return m_watchers > 0; }

    // This session's: KWin's on a Plasma Wayland session, one that never reports elsewhere.
    static CompositorPointer& shared();

Q_SIGNALS:
    // The pointer at a point of the desktop (global coordinates), told as it moves while watched.
    void moved(QPoint position);

protected:
    // The first watcher came, the last one went.
    virtual void start() = 0;
    virtual void stop() = 0;

private:
    int m_watchers = 0;
};

} // namespace lumrik
