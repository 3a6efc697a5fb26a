#pragma once

class QWindow;

namespace lumrik {

// Takes the pointer and the keyboard for one window, so that every click and key goes to the program (a
// full-screen picker's). On X11 these are the server's active grabs, which it refuses while another
// program holds either (an open menu, a drag, a screen locker).
class InputGrab {
public:
    virtual ~InputGrab() = default;
    // True when the window now holds both; false, holding neither, when the desktop refused either.
    virtual bool hold(QWindow* window) = 0;
    // Gives both back.
    virtual void release(QWindow* window) = 0;

    static InputGrab& shared();
};

} // namespace lumrik
