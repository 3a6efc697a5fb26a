#pragma once

#include <cstdint>

struct xcb_connection_t;

namespace lumrik {

// Keeps the X server's own screen saver and display power saving from starting (MIT-SCREEN-SAVER 1.1
// Suspend), for desktops without an org.freedesktop.ScreenSaver service. The server counts a suspension per
// client and ends it with the client's connection, so a Lumrik that exits never leaves the display awake.
// GUI thread: it uses the program's own X connection.
class X11ScreenSaverSuspend {
public:
    // connection: the X connection to use; null uses the program's own, looked up when needed.
    explicit X11ScreenSaverSuspend(xcb_connection_t* connection = nullptr);
    ~X11ScreenSaverSuspend();
    X11ScreenSaverSuspend(const X11ScreenSaverSuspend&) = delete;
    X11ScreenSaverSuspend& operator=(const X11ScreenSaverSuspend&) = delete;

    // Suspends the screen saver; true when it is suspended, false away from X11 or on a server without the
    // extension (which is asked first: xcb closes a connection that uses an extension its server lacks).
    bool suspend();
    // Ends the suspension when one is held.
    void resume();
    bool isSuspended() const { return m_suspended != nullptr; }

private:
    xcb_connection_t* connection() const;

    xcb_connection_t* m_connection;
    // The connection the suspension was asked on, while one is held.
    xcb_connection_t* m_suspended = nullptr;
};

} // namespace lumrik
