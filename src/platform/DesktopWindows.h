#pragma once

#include <QtGlobal>

#include <optional>

class QWindow;

namespace lumrik {

// What Lumrik asks of the window manager for its own floating windows: which window has the keyboard,
// handing the keyboard back to a window, and keeping a window off task bars, pagers and window switchers.
class DesktopWindows {
public:
    using WindowId = quint64;
    virtual ~DesktopWindows() = default;

    // The window the window manager reports as active, if any.
    virtual std::optional<WindowId> activeWindow() = 0;
    // Asks the window manager to activate window, as a pager would (so it is not refused as focus
    // stealing); from is the window giving up the keyboard, or none.
    virtual void activate(WindowId window, const QWindow* from) = 0;
    // Marks window as skipping task bars and pagers. Before the window is shown the hint is written on
    // the window; while it is shown the window manager is asked to add it.
    virtual void keepOffTaskbars(QWindow* window) = 0;

    // The desktop's window manager (does nothing where there is no X11 display).
    static DesktopWindows& shared();
};

} // namespace lumrik
