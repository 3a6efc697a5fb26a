#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

class QWindow;

namespace lumrik {

// What Lumrik asks of the window manager: for its own floating windows, which window has the keyboard,
// handing the keyboard back to a window, and keeping a window off task bars, pagers and window switchers;
// of the other programs' windows, the inventory of their top-level windows and the polite request to close
// one.
class DesktopWindows {
public:
    using WindowId = quint64;

    // One top-level window of a program, as the window manager lists it.
    struct ClientWindow {
        WindowId id = 0;
        // The owner's process, only when the window says it runs on this host.
        std::optional<qint64> pid;
        // WM_CLASS: the instance and the class name.
        QString instanceName;
        QString className;
        // The window takes a polite close request (WM_DELETE_WINDOW among its WM_PROTOCOLS).
        bool acceptsClose = false;
        bool operator==(const ClientWindow&) const = default;
    };
    // At most this many windows are read per listing.
    static constexpr int kMaxClientWindows = 200;

    virtual ~DesktopWindows() = default;

    // The window the window manager reports as active, if any.
    virtual std::optional<WindowId> activeWindow() = 0;
    // Asks the window manager to activate window, as a pager would (so it is not refused as focus
    // stealing); from is the window giving up the keyboard, or none.
    virtual void activate(WindowId window, const QWindow* from) = 0;
    // Marks window as skipping task bars and pagers. Before the window is shown the hint is written on
    // the window; while it is shown the window manager is asked to add it.
    virtual void keepOffTaskbars(QWindow* window) = 0;

    // The window manager's client list: normal top-level windows in its order, at most
    // kMaxClientWindows; properties of the wrong type or size are left unread. Empty without a window
    // manager.
    virtual QList<ClientWindow> clientWindows() { return {}; }
    // Asks a window to close as its close button would (WM_DELETE_WINDOW), only when it lists that
    // protocol; never forces it. True when asked.
    virtual bool askToClose(WindowId window)
    {
        Q_UNUSED(window);
        return false;
    }

    // The desktop's window manager (does nothing where there is no X11 display).
    static DesktopWindows& shared();
};

} // namespace lumrik
