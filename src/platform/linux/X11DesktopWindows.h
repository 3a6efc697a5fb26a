#pragma once

#include "platform/DesktopWindows.h"

namespace lumrik {

// The window manager's EWMH properties and client messages (_NET_ACTIVE_WINDOW, _NET_WM_STATE,
// _NET_CLIENT_LIST, _NET_CLIENT_LIST_STACKING) and the ICCCM close request over xcb: the one reader of the
// desktop's windows. askToClose is only ever WM_DELETE_WINDOW (quitting all applications is polite and never
// forces one); closeWindow is _NET_CLOSE_WINDOW, which many window managers turn into killing a client that
// lacks the protocol, and serves only a window the user chose, as a task bar's close button does.
class X11DesktopWindows final : public DesktopWindows {
public:
    std::optional<WindowId> activeWindow() override;
    void activate(WindowId window, const QWindow* from) override;
    void activateOwn(QWindow* window, quint32 userTime) override;
    quint32 serverTime() override;
    void keepOffTaskbars(QWindow* window) override;
    bool keepCompositorShadowOff(QWindow* window) override;
    QList<ClientWindow> clientWindows() override;
    bool askToClose(WindowId window) override;
    WindowInventory windowInventory() override;
    bool closeWindow(WindowId window) override;
    QImage windowIcon(WindowId window, int size) override;
    QList<QImage> windowIcons(const QList<WindowId>& windows, int size) override;
    void showDesktop(quint32 desktop) override;
};

} // namespace lumrik
