#pragma once

#include "settings/NotchMode.h"

namespace lumrik {

// The signals from which the closed notch chooses its live activity and decides whether it has content,
// gathered afresh at each read (NotchFeatureLinks::closedSignals). Every source is an observed model, so a
// reader that gathers them follows each of them.
struct ClosedNotchSignals {
    NotchMode page = NotchMode::Crypto; // the closed notch's page, else the current page
    bool cryptoEnabled = false;
    bool hasCryptoPrices = false;
    bool showsCryptoClosed = false;
    bool showsStocksClosed = false; // stocks shown closed and quotes held
    bool hasClockTimer = false;
    bool showsBrightness = false; // the brightness level shows and brightness is available
    bool showsVolume = false;
    bool showsCharging = false;
    bool showsKeepAwake = false; // a keep-awake session runs and is shown in the notch
    bool hasAccessory = false;
    bool hasColorPeek = false;
    bool hasNowPlaying = false;

    bool operator==(const ClosedNotchSignals&) const = default;
};

} // namespace lumrik
