/*
 * Works out what the General settings page offers and says, from the values passed in; no setting
 * is read or written here. One shared test, crypto on and its prices allowed in the closed notch,
 * decides both which segments exist and how a stored mode maps onto them, so the displayed mode
 * can be found among the offered segments. The footer expects that displayed mode, not the stored
 * one. Texts are looked up at each call, so they follow the translator installed at the time.
 */
#include "settings/GeneralSettingsRules.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumrik::GeneralSettingsRules {

namespace {

// Needs both switches: the closed-notch option can stay on while the crypto module is off, and
// then counts for nothing.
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
    // Keeps the selection inside closedNotchShowsOptions, which has no Crypto segment in this
    // case. A stored Music or Auto passes through.
    if (stored == NotchDisplayMode::Crypto && !pricesInClosedNotch(cryptoEnabled, cryptoShowInClosedNotch))
        return NotchDisplayMode::Auto;
    return stored;
}

// Pass the result of displayedMode as shown: the Crypto branch promises prices without looking at
// the crypto flags.
QString closedNotchShowsFooter(NotchDisplayMode shown, bool cryptoEnabled, bool cryptoShowInClosedNotch,
                               bool musicEnabled)
{
    switch (shown) {
    case NotchDisplayMode::Crypto:
        return QCoreApplication::translate("GeneralSettings", "Always show cryptocurrency prices");
    case NotchDisplayMode::Music:
        return musicEnabled ? QCoreApplication::translate("GeneralSettings", "Always show the music player")
                            : QCoreApplication::translate("GeneralSettings",
                                                          "The music module is off, so this works like Auto");
    case NotchDisplayMode::Auto:
        break;
    }
    // The module is tested before its option, so with both off the text names the module, the
    // switch to turn on first.
    if (!cryptoEnabled)
        return QCoreApplication::translate("GeneralSettings",
                                           "Show music when playing. The crypto module is off");
    if (!cryptoShowInClosedNotch)
        return QCoreApplication::translate(
            "GeneralSettings",
            "Show music when playing. Prices in the closed notch are off in Crypto settings");
    return QCoreApplication::translate("GeneralSettings", "Show music when playing, crypto otherwise");
}

QString modeText(NotchDisplayMode mode)
{
    // No default label, so a compiler that warns on unhandled enumerators reports a mode added
    // later; the return after the switch gives Auto its text and every path a value.
    switch (mode) {
    case NotchDisplayMode::Crypto:
        return QCoreApplication::translate("GeneralSettings", "Crypto");
    case NotchDisplayMode::Music:
        return QCoreApplication::translate("GeneralSettings", "Music");
    case NotchDisplayMode::Auto:
        break;
    }
    return QCoreApplication::translate("GeneralSettings", "Auto");
}

QString widthText(ClosedNotchWidthPreference preference)
{
    switch (preference) {
    case ClosedNotchWidthPreference::Full:
        return QCoreApplication::translate("GeneralSettings", "Full");
    case ClosedNotchWidthPreference::Automatic:
        return QCoreApplication::translate("GeneralSettings", "Automatic");
    case ClosedNotchWidthPreference::Compact:
        return QCoreApplication::translate("GeneralSettings", "Compact");
    case ClosedNotchWidthPreference::ActivitiesOnly:
        return QCoreApplication::translate("GeneralSettings", "Activities only");
    case ClosedNotchWidthPreference::HousingOnly:
        break;
    }
    return QCoreApplication::translate("GeneralSettings", "Housing only");
}

QString widthSubtitle(ClosedNotchWidthPreference preference)
{
    // No top panel is measured beside the notch (a Linux desktop has no global menu bar to read), so
    // Full and Automatic fit alike: only the size's Width narrows the wings, never below the icons.
    switch (preference) {
    case ClosedNotchWidthPreference::Full:
        return QCoreApplication::translate(
            "GeneralSettings",
            "Everything in the closed notch at its full width, or as much as fits the Width below");
    case ClosedNotchWidthPreference::Automatic:
        return QCoreApplication::translate(
            "GeneralSettings",
            "Like Full: the top panel is not measured, so only the Width below narrows the closed notch");
    case ClosedNotchWidthPreference::Compact:
        return QCoreApplication::translate("GeneralSettings",
                                           "Icons only in the closed notch, at its narrowest");
    case ClosedNotchWidthPreference::ActivitiesOnly:
        return QCoreApplication::translate(
            "GeneralSettings",
            "Nothing in the closed notch until something happens, like charging, headphones, a timer "
            "or the volume. Hover over the notch or click it to open it");
    case ClosedNotchWidthPreference::HousingOnly:
        break;
    }
    return QCoreApplication::translate(
        "GeneralSettings", "Nothing in the closed notch. Hover over the notch or click it to open it");
}

QString hoverDelayText(double seconds)
{
    // The third argument tells translators what the text is; the number is put in after the
    // lookup, so one catalogue entry serves any delay.
    return QCoreApplication::translate("GeneralSettings", "%1s", "A delay in seconds, e.g. 0.3s")
        .arg(QLocale().toString(seconds, 'f', 1));
}

QString speedText(double factor)
{
    // Uses the default locale: 1.5 reads "1.5" in English and "1,5" in German. The multiplication
    // sign is joined on without translation.
    return QLocale().toString(factor, 'f', 1) + QChar(0x00D7);
}

} // namespace lumrik::GeneralSettingsRules
