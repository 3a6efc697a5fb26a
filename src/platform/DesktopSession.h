#pragma once

namespace lumrik::DesktopSession {

// Whether the program runs in a Wayland session (through XWayland, or with no X11 display at all): there
// an X11 client sees only the windows and the input of X11 programs.
bool isWayland();

} // namespace lumrik::DesktopSession
