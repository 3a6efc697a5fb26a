#pragma once

#include <QByteArray>

namespace lumrik {

// Why this copy of the program started: the user's own start (a launcher, a terminal, a file manager, a
// restart the user asked for) or the desktop's, at login, from an XDG autostart entry. A session manager
// hands a program it autostarts its client id in DESKTOP_AUTOSTART_ID (gnome-session, xfce4-session,
// ksmserver); systemd's XDG autostart generator runs the entry as the unit "app-<id>@autostart.service"
// (GNOME and Plasma started by systemd), named in the process's control groups.
enum class LaunchReason { User, Login };

namespace LaunchReasons {

// From the value of DESKTOP_AUTOSTART_ID (empty when unset) and the text of /proc/self/cgroup.
LaunchReason read(const QByteArray& autostartId, const QByteArray& controlGroups);
// This process's, read from its environment and /proc/self/cgroup: before the application object exists,
// whose session support takes DESKTOP_AUTOSTART_ID out of the environment.
LaunchReason readOwn();
// The process's reason as its start found it (User until set).
LaunchReason current();
void setCurrent(LaunchReason reason);

} // namespace LaunchReasons

} // namespace lumrik
