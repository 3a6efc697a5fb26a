#pragma once

#include <QList>
#include <QObject>
#include <QRectF>

#include <optional>

namespace lumrik {

// One on-screen window of the frontmost application.
struct FrontWindow {
    QRectF frame;                 // in global desktop coordinates
    bool fullScreenState = false; // the window manager shows it full screen
    bool operator==(const FrontWindow&) const = default;
};

// The frontmost application's visible windows, as the window manager reports them.
struct FrontApplication {
    qint64 pid = 0;
    QList<FrontWindow> windows;
};

// Watches which application is in front and how its windows lie, and says when that may have changed
// (another window activated, a window went full screen, the workspace switched).
class WindowWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Nothing when no application is in front or the desktop cannot tell.
    virtual std::optional<FrontApplication> frontApplication() const = 0;

Q_SIGNALS:
    void changed();
};

} // namespace lumrik
