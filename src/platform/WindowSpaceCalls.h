#pragma once

#include <QList>
#include <QWindow>

#include <memory>

namespace lumrik {

// The window-server operations behind a private window space: create one at a level, show or hide it,
// and move windows into or out of it.
class WindowSpaceCalls {
public:
    using SpaceId = quint64;
    virtual ~WindowSpaceCalls() = default;

    virtual SpaceId create() = 0;
    virtual void destroy(SpaceId space) = 0;
    virtual void setAbsoluteLevel(SpaceId space, int level) = 0;
    virtual void addWindows(const QList<QWindow*>& windows, SpaceId space) = 0;
    virtual void removeWindows(const QList<QWindow*>& windows, SpaceId space) = 0;
    virtual void hide(SpaceId space) = 0;
    virtual void show(SpaceId space) = 0;

    // The calls of this desktop, resolved once per process; none where windows cannot be kept above
    // others (anything but an X11 display).
    static WindowSpaceCalls* available();
};

} // namespace lumrik
