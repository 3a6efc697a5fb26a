#pragma once

#include <QString>

namespace lumrik::DesktopSession {

// Whether the program runs in a Wayland session (through XWayland, or with no X11 display at all): there
// an X11 client sees only the windows and the input of X11 programs.
bool isWayland();

// The socket of sway's i3-compatible interface ($SWAYSOCK) in a Wayland session that sway runs; empty
// elsewhere.
QString swaySocket();

// Whether the session's compositor is one that places X11 programs' windows by its own rules (sway and the
// other wlroots desktops float a small window in the middle of the screen, or tile it): a window that must
// stand where the program puts it goes unmanaged there.
bool placesWindowsItself();

// The desktop of the session, as far as it changes what an X11 program can do there.
enum class Desktop {
    X11,          // an X11 session: key grabs and the window list reach every program
    Gnome,        // GNOME Shell on Wayland
    Plasma,       // KDE Plasma (KWin) on Wayland
    Sway,         // sway on Wayland
    OtherWayland, // another Wayland desktop (the other wlroots desktops among them)
};

// What the session's variables tell: XDG_SESSION_TYPE, WAYLAND_DISPLAY and DISPLAY as isWayland reads
// them, the desktop from XDG_CURRENT_DESKTOP (a colon-separated list, any case) and SWAYSOCK.
struct Environment {
    QString sessionType;
    QString waylandDisplay;
    QString display;
    QString currentDesktop;
    QString swaySocket;
    static Environment ofProcess();
};
Desktop desktopOf(const Environment& environment);
// This process's session.
Desktop desktop();

} // namespace lumrik::DesktopSession
