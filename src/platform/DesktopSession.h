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

} // namespace lumrik::DesktopSession
