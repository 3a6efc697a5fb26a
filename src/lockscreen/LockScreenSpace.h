#pragma once

class QWindow;

namespace lumrik {

// The window space that carries windows onto the lock screen. Nothing is drawn above a Linux screen
// locker: the space never exists here, and its users go on without it.
class LockScreenSpace {
public:
    // The shared space, or null when it cannot be made (always, on Linux).
    static LockScreenSpace* shared() { return nullptr; }
    void adopt(QWindow*) {}
    void release(QWindow*) {}
};

} // namespace lumrik
