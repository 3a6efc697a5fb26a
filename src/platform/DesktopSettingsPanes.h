#pragma once

#include <QStringList>

namespace lumrik {

// The desktop's own settings panes that Lumrik sends the user to. Each pane is opened by a fixed argument
// list (never through a shell, never with text from outside): the first program of its list that is
// installed. A pane with no installed program has no command, and its button is not offered.
enum class DesktopPane { Sound, Notifications, Bluetooth, Camera };

namespace DesktopSettingsPanes {

// The fixed candidates of a pane, in the order they are tried (program name first).
QList<QStringList> candidates(DesktopPane pane);
// The first installed candidate, its program as a full path; empty when none is installed.
QStringList command(DesktopPane pane);
// Starts the pane's command detached; false when there is none or it could not start.
bool open(DesktopPane pane);

} // namespace DesktopSettingsPanes

} // namespace lumrik
