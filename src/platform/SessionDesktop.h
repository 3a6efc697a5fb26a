#pragma once

#include <QString>

namespace lumrik::DesktopSession {

// The desktop of the session, as far as it changes what an X11 program can do there.
enum class Desktop {
    X11,          // an X11 session: key grabs and the window list reach every program
    Gnome,        // GNOME Shell on Wayland
    Plasma,       // KDE Plasma (KWin) on Wayland
    Sway,         // sway on Wayland
    OtherWayland, // another Wayland desktop (the other wlroots desktops among them)
};

// What the session's variables tell: a Wayland session by XDG_SESSION_TYPE or WAYLAND_DISPLAY, the desktop
// from XDG_CURRENT_DESKTOP (a colon-separated list, any case) and SWAYSOCK.
struct Environment {
    QString sessionType;
    QString waylandDisplay;
    QString currentDesktop;
    QString swaySocket;
    static Environment ofProcess();
};
Desktop desktopOf(const Environment& environment);
// This process's session.
Desktop desktop();

} // namespace lumrik::DesktopSession
