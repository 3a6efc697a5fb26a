#include "support/GlibSessionBus.h"

#include <gio/gio.h>
#include <libsecret/secret.h>

namespace lumrik::test {

void releaseGlibSessionBus()
{
    // The connection libsecret holds, or a new one to the same bus when there is none yet: either way the
    // shared one, closed here without the signal and forgotten once its last reference goes.
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    secret_service_disconnect();
    if (!bus)
        return;
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    g_dbus_connection_close_sync(bus, nullptr, nullptr);
    g_object_unref(bus);
}

} // namespace lumrik::test
