#pragma once

#include "settings/ClosedNotchWidthPreference.h"
#include "settings/NotchDisplayMode.h"

#include <QList>
#include <QString>

namespace lumrik {

class SettingsManager;

// The choices and texts of the General settings page that follow from other settings.
namespace GeneralSettingsRules {

// The segments of "Closed notch shows": Auto, Crypto, Music while prices show in the closed notch, else
// Auto, Music (Music even while the music module is off).
QList<NotchDisplayMode> closedNotchShowsOptions(bool cryptoEnabled, bool cryptoShowInClosedNotch);
// The segment shown for the stored mode: a stored Crypto shows as Auto while prices are not in the closed
// notch (the stored value stays).
NotchDisplayMode displayedMode(NotchDisplayMode stored, bool cryptoEnabled, bool cryptoShowInClosedNotch);
QString closedNotchShowsFooter(NotchDisplayMode shown, bool cryptoEnabled, bool cryptoShowInClosedNotch,
                               bool musicEnabled);
QString modeText(NotchDisplayMode mode);
QString widthText(ClosedNotchWidthPreference preference);
QString widthSubtitle(ClosedNotchWidthPreference preference);
// "0.3s" and "1.0×": one fraction digit in the user's locale.
QString hoverDelayText(double seconds);
QString speedText(double factor);

} // namespace GeneralSettingsRules

} // namespace lumrik
