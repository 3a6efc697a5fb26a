/*
 * Probes a display through a short-lived xcb connection.
 */
#include "platform/linux/X11Display.h"

#include <xcb/xcb.h>

#include <memory>

namespace lumrik::X11Display {

bool answers(const QString& name)
{
    // For an empty name xcb would fall back to DISPLAY.
    if (name.isEmpty())
        return false;
    const QByteArray display = name.toLocal8Bit();
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display.constData(), nullptr), &xcb_disconnect);
    // A failed xcb_connect yields a connection in an error state, not null.
    return connection && xcb_connection_has_error(connection.get()) == 0;
}

} // namespace lumrik::X11Display
