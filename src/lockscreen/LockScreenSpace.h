#pragma once

class QWindow;

namespace lumrik {

// The window space that carries windows onto the lock screen. Nothing is drawn above a Linux screen
// locker (GNOME Shell and Plasma hide client windows while locked, X11 lockers grab the input and cover
// the screen, Wayland lockers use the session-lock protocol): the space never exists here, and its users
// (the notch panels) go on without it, so the notch stays off the lock screen.
class LockScreenSpace {
public:
    // The shared space, or null when it cannot be made (always, on Linux; the first request says so once
    // in the notch's log).
    static LockScreenSpace* shared();
    void adopt(QWindow*) {}
    void release(QWindow*) {}
};

} // namespace lumrik
