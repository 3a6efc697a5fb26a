#pragma once

#include "platform/DesktopWindows.h"

namespace lumrik {

// The window manager's EWMH properties and client messages (_NET_ACTIVE_WINDOW, _NET_WM_STATE) over xcb.
class X11DesktopWindows final : public DesktopWindows {
public:
    std::optional<WindowId> activeWindow() override;
    void activate(WindowId window, const QWindow* from) override;
    void keepOffTaskbars(QWindow* window) override;
};

} // namespace lumrik
