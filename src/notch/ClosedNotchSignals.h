#pragma once

#include "settings/NotchMode.h"

namespace lumrik {

class AccessoryActivityCenter;
class BatteryMonitor;
class ClockTimerMonitor;
class ColorPickerController;
class CryptoViewModel;
class KeepAwakeController;
class MediaKeyMonitor;
class MusicPlayerManager;
class SettingsManager;
class StockQuoteStore;

// The signals from which the closed notch chooses its live activity and decides whether it has content,
// gathered afresh at each read. Every source is an observed model, so a reader that gathers them follows
// each of them.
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

    // Where the signals come from: one display's view model and the shared models.
    struct Sources {
        const CryptoViewModel& viewModel;
        const SettingsManager& settings;
        const StockQuoteStore& stocks;
        const ClockTimerMonitor& clockTimer;
        const MediaKeyMonitor& mediaKeys;
        const BatteryMonitor& battery;
        const KeepAwakeController& keepAwake;
        const AccessoryActivityCenter& accessories;
        const ColorPickerController& colorPicker;
        const MusicPlayerManager& music;
    };
    static ClosedNotchSignals gather(const Sources& sources);
};

} // namespace lumrik
