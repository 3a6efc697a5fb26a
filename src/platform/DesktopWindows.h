#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <optional>

class QWindow;

namespace lumrik {

// What Lumrik asks of the window manager: for its own floating windows, which window has the keyboard,
// handing the keyboard back to a window, and keeping a window off task bars, pagers and window switchers;
// of the other programs' windows, the inventory of their top-level windows, their icons, and the requests
// to close one.
class DesktopWindows {
public:
    using WindowId = quint64;

    // The window's role as its _NET_WM_WINDOW_TYPE tells it (no type: a normal window).
    enum class Kind { Normal, Dialog, Dock, Desktop, Other };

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

        // Read only for windowInventory():
        Kind kind = Kind::Normal;
        QString title; // _NET_WM_NAME, else WM_NAME; plain text
        // _NET_WM_DESKTOP: none when unset, kAllDesktops for a window shown on every desktop.
        std::optional<quint32> desktop;
        bool skipsTaskbar = false;
        bool isHidden = false;   // _NET_WM_STATE_HIDDEN: minimised
        bool isViewable = false; // mapped, with every ancestor
        // Where the window lies on the screen, with the window manager's frame (_NET_FRAME_EXTENTS).
        QRect frame;
        double opacity = 1.0; // _NET_WM_WINDOW_OPACITY

        // The desktop id its WM_CLASS names: the class, else the instance, in lower case.
        QString appID() const { return (className.isEmpty() ? instanceName : className).toLower(); }
        bool operator==(const ClientWindow&) const = default;
    };
    // What the window manager's lists tell of the desktops and the stacking of the windows.
    struct WindowInventory {
        QList<ClientWindow> windows; // every managed window, the front-most first
        std::optional<quint32> currentDesktop;
        bool operator==(const WindowInventory&) const = default;
    };
    static constexpr quint32 kAllDesktops = 0xFFFFFFFF;
    // At most this many windows are read per listing.
    static constexpr int kMaxClientWindows = 200;

    virtual ~DesktopWindows() = default;

    // The window the window manager reports as active, if any.
    virtual std::optional<WindowId> activeWindow() = 0;
    // Asks the window manager to activate window, as a pager would (so it is not refused as focus
    // stealing); from is the window giving up the keyboard, or none.
    virtual void activate(WindowId window, const QWindow* from) = 0;
    // Asks the window manager to give the keyboard to one of the program's own windows for the user's
    // press at userTime (the desktop's time stamp of the key or button press that asked for it): the window's
    // user time becomes that time and the request carries it, as an application's request (so a window
    // manager that prevents focus stealing weighs it against the focused window's last user time).
    virtual void activateOwn(QWindow* window, quint32 userTime)
    {
        Q_UNUSED(window)
        Q_UNUSED(userTime)
    }
    // The desktop's time stamp of this moment (the X server's time of a property change made just now), 0
    // where there is none: for a request that follows a user's action the program saw no event of (a press
    // through the screen reader's actions), so that no focus change made since is taken for newer.
    virtual quint32 serverTime() { return 0; }
    // The time of the user's action that a desktop's startup id or activation token carries
    // ("launcher-1234-host-_TIME81234567", as startup notification writes it); none for a token without one.
    static std::optional<quint32> timeOfStartup(const QString& startupId);
    // Marks window as skipping task bars and pagers. Before the window is shown the hint is written on
    // the window; while it is shown the window manager is asked to add it.
    virtual void keepOffTaskbars(QWindow* window) = 0;
    // Asks compositors to draw no shadow of their own around window, which draws its own soft shadow
    // inside its transparent margins: picom reads _COMPTON_SHADOW = 0 from the window. Called again once
    // the window is shown, it writes the opacity of the window manager's frame around it afresh: a
    // compositor that shadowed the new frame before it knew the frame is translucent (xcompmgr -c) looks
    // again and leaves the shadow out. That compositor hears of the frame's properties only from when it
    // takes in the frame's mapping, which on a busy machine comes late: the answer is whether a compositor
    // was listening to the frame when its opacity was written (false while the window is not shown or no
    // compositor listens yet; true where there is nothing to do).
    virtual bool keepCompositorShadowOff(QWindow* window)
    {
        Q_UNUSED(window)
        return true;
    }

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
    // Every managed window of every desktop in stacking order (_NET_CLIENT_LIST_STACKING), at most
    // kMaxClientWindows, every property read; the requests of the whole list are sent before the first
    // answer is read.
    virtual WindowInventory windowInventory() { return {}; }
    // Asks the window manager to close window as a task bar's close button does (_NET_CLOSE_WINDOW): for a
    // window the user chose. False without a window manager, and for a window the window manager offers no
    // close for (it has no close button: its allowed actions leave closing out).
    virtual bool closeWindow(WindowId window)
    {
        Q_UNUSED(window);
        return false;
    }
    // Asks the window manager to show desktop (as a pager does).
    virtual void showDesktop(quint32 desktop) { Q_UNUSED(desktop); }
    // The window's own icon (_NET_WM_ICON) nearest to size pixels; none when it has none or it does not
    // fit in its property (see WindowIcon).
    virtual QImage windowIcon(WindowId window, int size)
    {
        Q_UNUSED(window);
        Q_UNUSED(size);
        return {};
    }
    // The icons of windows as windowIcon reads each, in their order; the requests of all are sent before the
    // first answer is read.
    virtual QList<QImage> windowIcons(const QList<WindowId>& windows, int size)
    {
        QList<QImage> icons;
        icons.reserve(windows.size());
        for (WindowId window : windows)
            icons.push_back(windowIcon(window, size));
        return icons;
    }

    // The desktop's window manager (does nothing where there is no X11 display).
    static DesktopWindows& shared();
};

} // namespace lumrik
