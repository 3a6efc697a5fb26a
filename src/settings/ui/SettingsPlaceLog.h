#pragma once

#include "settings/ui/SettingsSwitch.h" // so a row's toggle() converts

class QString;
class QWidget;

namespace lumrik {

// With the settings log at debug level, writes where a control is drawn on the screen each time that
// changes ("Settings control NAME at X Y", its centre): the journeys click what they read there.
void logPlaceForJourneys(QWidget* control, const QString& name);

} // namespace lumrik
