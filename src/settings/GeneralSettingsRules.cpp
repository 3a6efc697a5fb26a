#include "settings/GeneralSettingsRules.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumrik::GeneralSettingsRules {

namespace {

QString tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("GeneralSettings", text, comment);
}

bool pricesInClosedNotch(bool cryptoEnabled, bool cryptoShowInClosedNotch)
{
    return cryptoEnabled && cryptoShowInClosedNotch;
}

} // namespace

QList<NotchDisplayMode> closedNotchShowsOptions(bool cryptoEnabled, bool cryptoShowInClosedNotch)
{
    if (pricesInClosedNotch(cryptoEnabled, cryptoShowInClosedNotch))
        return {NotchDisplayMode::Auto, NotchDisplayMode::Crypto, NotchDisplayMode::Music};
    return {NotchDisplayMode::Auto, NotchDisplayMode::Music};
}

NotchDisplayMode displayedMode(NotchDisplayMode stored, bool cryptoEnabled, bool cryptoShowInClosedNotch)
{
    if (stored == NotchDisplayMode::Crypto && !pricesInClosedNotch(cryptoEnabled, cryptoShowInClosedNotch))
        return NotchDisplayMode::Auto;
    return stored;
}

QString closedNotchShowsFooter(NotchDisplayMode shown, bool cryptoEnabled, bool cryptoShowInClosedNotch,
                               bool musicEnabled)
{
    switch (shown) {
    case NotchDisplayMode::Crypto:
        return tr("Always show cryptocurrency prices");
    case NotchDisplayMode::Music:
        return musicEnabled ? tr("Always show the music player")
                            : tr("The music module is off, so this works like Auto");
    case NotchDisplayMode::Auto:
        break;
    }
    if (!cryptoEnabled)
        return tr("Show music when playing. The crypto module is off");
    if (!cryptoShowInClosedNotch)
        return tr("Show music when playing. Prices in the closed notch are off in Crypto settings");
    return tr("Show music when playing, crypto otherwise");
}

QString modeText(NotchDisplayMode mode)
{
    switch (mode) {
    case NotchDisplayMode::Crypto:
        return tr("Crypto");
    case NotchDisplayMode::Music:
        return tr("Music");
    case NotchDisplayMode::Auto:
        break;
    }
    return tr("Auto");
}

QString widthText(ClosedNotchWidthPreference preference)
{
    switch (preference) {
    case ClosedNotchWidthPreference::Full:
        return tr("Full");
    case ClosedNotchWidthPreference::Automatic:
        return tr("Automatic");
    case ClosedNotchWidthPreference::Compact:
        return tr("Compact");
    case ClosedNotchWidthPreference::ActivitiesOnly:
        return tr("Activities only");
    case ClosedNotchWidthPreference::HousingOnly:
        break;
    }
    return tr("Housing only");
}

QString widthSubtitle(ClosedNotchWidthPreference preference)
{
    switch (preference) {
    case ClosedNotchWidthPreference::Full:
        return tr(
            "Everything beside the camera, at the notch's full size, narrowing only where it would cover a "
            "menu bar icon");
    case ClosedNotchWidthPreference::Automatic:
        return tr(
            "Narrows beside the camera when menu bar icons or the app's menus sit there, so it never covers "
            "them");
    case ClosedNotchWidthPreference::Compact:
        return tr("Icons only beside the camera, narrower still if menu bar icons need the room");
    case ClosedNotchWidthPreference::ActivitiesOnly:
        return tr("Nothing beside the camera until something happens, like charging, AirPods, a timer or the "
                  "volume. Hover over the notch or click it to open it");
    case ClosedNotchWidthPreference::HousingOnly:
        break;
    }
    return tr("Nothing beside the camera. Hover over the notch or click it to open it");
}

QString hoverDelayText(double seconds)
{
    return tr("%1s", "A delay in seconds, e.g. 0.3s").arg(QLocale().toString(seconds, 'f', 1));
}

QString speedText(double factor)
{
    return QLocale().toString(factor, 'f', 1) + QChar(0x00D7);
}

} // namespace lumrik::GeneralSettingsRules
