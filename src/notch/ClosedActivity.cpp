#include "notch/ClosedActivity.h"

namespace lumrik {

std::optional<ClosedActivity> closedNotchActivity(const ClosedActivityFlags& flags)
{
    if (flags.showsColorPeek)
        return ClosedActivity::ColorPeek;
    if (flags.hasActiveTimer)
        return ClosedActivity::Timer;
    if (flags.showsBrightnessHUD)
        return ClosedActivity::Brightness;
    if (flags.showsVolumeHUD)
        return ClosedActivity::Volume;
    if (flags.hasAccessoryActivity)
        return ClosedActivity::Accessory;
    if (flags.showsChargingHUD)
        return ClosedActivity::Charging;
    if (flags.showsKeepAwake)
        return ClosedActivity::KeepAwake;
    return std::nullopt;
}

bool closedNotchHasActivity(ClosedNotchWidthPreference preference, bool showNowPlayingExpansion,
                            const ClosedActivityFlags& flags)
{
    if (flags.hasActiveTimer || flags.showsBrightnessHUD || flags.showsVolumeHUD || flags.showsChargingHUD ||
        flags.showsKeepAwake || flags.hasAccessoryActivity || flags.showsColorPeek)
        return true;
    if (showNowPlayingExpansion && flags.hasNowPlaying && flags.page == NotchMode::Music)
        return true;
    const bool allowed = preference != ClosedNotchWidthPreference::ActivitiesOnly;
    switch (flags.page) {
    case NotchMode::Music:
        return flags.hasNowPlaying && allowed;
    case NotchMode::Converter:
        return allowed;
    case NotchMode::Crypto:
    case NotchMode::Tray:
    case NotchMode::Clipboard:
    case NotchMode::Calendar:
    case NotchMode::Stocks:
        break;
    }
    return ((flags.cryptoEnabled && flags.hasPrices && flags.cryptoShowInClosedNotch) ||
            flags.showsStockQuotes) &&
           allowed;
}

} // namespace lumrik
