#pragma once

#include "app/NotchMode.h"
#include "notch/ClosedNotchWidthPreference.h"

#include <optional>

namespace lumrik {

// The signals that decide what the closed notch shows, gathered by the notch view at each evaluation.
struct ClosedActivityFlags {
    NotchMode page = NotchMode::Crypto; // the page whose content the closed notch shows
    bool cryptoEnabled = false;
    bool hasPrices = false;
    bool cryptoShowInClosedNotch = false;
    bool showsStockQuotes = false;
    bool hasActiveTimer = false;
    bool showsBrightnessHUD = false;
    bool showsVolumeHUD = false;
    bool showsChargingHUD = false;
    bool showsKeepAwake = false;
    bool hasAccessoryActivity = false;
    bool showsColorPeek = false;
    bool hasNowPlaying = false;
    bool operator==(const ClosedActivityFlags&) const = default;
};

// The live activity the closed notch shows, in priority order.
enum class ClosedActivity { ColorPeek, Timer, Brightness, Volume, Accessory, Charging, KeepAwake };

// The highest-priority activity that is on; nothing when none is.
std::optional<ClosedActivity> closedNotchActivity(const ClosedActivityFlags& flags);
// Whether the closed notch has live content: an activity, the now-playing expansion on the music page,
// or the page's own closed content (none under activitiesOnly).
bool closedNotchHasActivity(ClosedNotchWidthPreference preference, bool showNowPlayingExpansion,
                            const ClosedActivityFlags& flags);

} // namespace lumrik
