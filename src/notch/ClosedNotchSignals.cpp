/*
 * Reads the models behind the closed notch once and returns their state as a plain value. Rules
 * that take the result, such as closedNotchActivity(), can then decide without access to the
 * models, and two snapshots can be compared directly.
 */
#include "notch/ClosedNotchSignals.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "colorpicker/ColorPickerController.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"

namespace lumrik {

ClosedNotchSignals ClosedNotchSignals::gather(const Sources& sources)
{
    ClosedNotchSignals signals;
    // The closed page wins; the current mode stands in only when there is none.
    signals.page = sources.viewModel.closedNotchPage().value_or(sources.viewModel.currentMode());
    signals.cryptoEnabled = sources.settings.cryptoEnabled();
    signals.hasCryptoPrices = sources.viewModel.store().hasPrices();
    signals.showsCryptoClosed = sources.settings.cryptoShowInClosedNotch();
    // Stocks are folded into one flag, so the setting without quotes gives false. For crypto the
    // setting and the held prices stay separate fields.
    signals.showsStocksClosed =
        sources.settings.effectiveStocksShowInClosedNotch() && sources.stocks.hasQuotes();
    signals.hasClockTimer = sources.clockTimer.hasActiveTimer();
    signals.showsBrightness =
        sources.mediaKeys.showBrightnessNotification() && sources.mediaKeys.brightnessAvailable();
    signals.showsVolume = sources.mediaKeys.showVolumeNotification();
    signals.showsCharging = sources.battery.showChargingNotification();
    signals.showsKeepAwake = sources.keepAwake.isActive() && sources.settings.keepAwakeShowInNotch();
    signals.hasAccessory = sources.accessories.current().has_value();
    signals.hasColorPeek = sources.colorPicker.peek().has_value();
    // Only presence is recorded: a change from one track to another leaves this signal equal.
    signals.hasNowPlaying = sources.music.nowPlaying().has_value();
    return signals;
}

} // namespace lumrik
