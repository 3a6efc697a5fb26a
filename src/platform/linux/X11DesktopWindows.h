#pragma once

#include "platform/DesktopWindows.h"

namespace lumrik {

// The window manager's EWMH properties and client messages (_NET_ACTIVE_WINDOW, _NET_WM_STATE,
// _NET_CLIENT_LIST) and the ICCCM close request over xcb. The close request is only ever WM_DELETE_WINDOW:
// never _NET_CLOSE_WINDOW, which many window managers turn into killing a client that lacks the protocol.
class X11DesktopWindows final : public DesktopWindows {
public:
    std::optional<WindowId> activeWindow() override;
    void activate(WindowId window, const QWindow* from) override;
    void keepOffTaskbars(QWindow* window) override;
    QList<ClientWindow> clientWindows() override;
    bool askToClose(WindowId window) override;
};

} // namespace lumrik
