#pragma once

#include "platform/InputGrab.h"

namespace lumrik {

// The X server's active pointer and keyboard grabs, checked: a grab counts only when the server answered
// that it took it. The pointer's grab reports events over the program's own windows to them as usual, so a
// picker with a window on each screen hears the pointer on all of them. Away from X11, the window
// system's own grabs through Qt.
class X11InputGrab final : public InputGrab {
public:
    bool hold(QWindow* window) override;
    void release(QWindow* window) override;
};

} // namespace lumrik
