/*
 * Decides what the closed notch shows and whether it counts as active. One function picks a single
 * activity by fixed priority; the other also weighs the current page and the width preference, so
 * it can be true when the first finds nothing.
 */
#include "notch/ClosedActivity.h"

namespace lumrik {

// The order of the tests is the priority: with volume and charging both signalled, the answer is
// Volume.
std::optional<ClosedActivity> closedNotchActivity(const ClosedNotchSignals& signals)
{
    if (signals.hasColorPeek)
        return ClosedActivity::ColorPeek;
    if (signals.hasClockTimer)
        return ClosedActivity::Timer;
    if (signals.showsBrightness)
        return ClosedActivity::Brightness;
    if (signals.showsVolume)
        return ClosedActivity::Volume;
    if (signals.hasAccessory)
        return ClosedActivity::Accessory;
    if (signals.showsCharging)
        return ClosedActivity::Charging;
    if (signals.showsKeepAwake)
        return ClosedActivity::KeepAwake;
    return std::nullopt;
}

bool closedNotchHasActivity(ClosedNotchWidthPreference preference, bool showNowPlayingExpansion,
                            const ClosedNotchSignals& signals)
{
    // The same seven signals as in closedNotchActivity, so any activity found there counts here
    // whatever the preference. A signal added to one belongs in both.
    if (signals.hasClockTimer || signals.showsBrightness || signals.showsVolume || signals.showsCharging ||
        signals.showsKeepAwake || signals.hasAccessory || signals.hasColorPeek)
        return true;
    // Checked before the preference, so playing music on its own page counts even under
    // ActivitiesOnly.
    if (showNowPlayingExpansion && signals.hasNowPlaying && signals.page == NotchMode::Music)
        return true;
    const bool allowed = preference != ClosedNotchWidthPreference::ActivitiesOnly;
    switch (signals.page) {
    case NotchMode::Music:
        return signals.hasNowPlaying && allowed;
    case NotchMode::Converter:
        return allowed;
    case NotchMode::Crypto:
    case NotchMode::Tray:
    case NotchMode::Clipboard:
    case NotchMode::Calendar:
    case NotchMode::Stocks:
        break;
    }
    // Reached from the five pages that break above, not just Crypto and Stocks: on Tray,
    // showsStocksClosed alone is enough unless the preference is ActivitiesOnly.
    return ((signals.cryptoEnabled && signals.hasCryptoPrices && signals.showsCryptoClosed) ||
            signals.showsStocksClosed) &&
           allowed;
}

} // namespace lumrik
