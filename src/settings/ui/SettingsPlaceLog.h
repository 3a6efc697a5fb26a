#pragma once

#include "settings/ui/SettingsSwitch.h" // so a row's toggle() converts

class QString;
class QWidget;

namespace lumrik {

// With the settings log at debug level, writes where a control is drawn on the screen each time that
// changes ("Settings control NAME at X Y", its centre): the journeys click what they read there. With an
// origin (a window the window manager may move without the control being drawn again), the centre is counted
// from the origin's corner: "Settings control NAME inside at X Y".
void logPlaceForJourneys(QWidget* control, const QString& name, QWidget* origin = nullptr);

} // namespace lumrik
