#pragma once

namespace lumrik::test {

// Lets go of GLib's connection to the session bus (the one libsecret talks over) before a test's own bus
// daemon ends. GLib raises SIGTERM in its own process when the session bus it is connected to goes away,
// on the next turn of the event loop: the test after the one whose bus ended would die of it. Call while
// DBUS_SESSION_BUS_ADDRESS still names the ending bus. The next libsecret call connects afresh.
void releaseGlibSessionBus();

} // namespace lumrik::test
