#include "app/NotchFeatureLinksMaker.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "colorpicker/ColorPickerController.h"
#include "lockscreen/LockScreenController.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "notch/NotchViewState.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"

#include <algorithm>

namespace lumrik {

namespace {

const QString kStockPrefix = QStringLiteral("stock:");

template <class T> void orShared(T*& model)
{
    if (!model)
        model = &T::shared();
}

ClosedNotchSignals closedSignals(const CryptoViewModel& viewModel, const NotchViewServices& s)
{
    const SettingsManager& settings = *s.settings;
    ClosedNotchSignals signals;
    signals.page = viewModel.closedNotchPage().value_or(viewModel.currentMode());
    signals.cryptoEnabled = settings.cryptoEnabled();
    signals.hasCryptoPrices = viewModel.store().hasPrices();
    signals.showsCryptoClosed = settings.cryptoShowInClosedNotch();
    signals.showsStocksClosed = settings.effectiveStocksShowInClosedNotch() && s.stocks->hasQuotes();
    signals.hasClockTimer = s.clockTimer->hasActiveTimer();
    signals.showsBrightness = s.mediaKeys->showBrightnessNotification() && s.mediaKeys->brightnessAvailable();
    signals.showsVolume = s.mediaKeys->showVolumeNotification();
    signals.showsCharging = s.battery->showChargingNotification();
    signals.showsKeepAwake = s.keepAwake->isActive() && settings.keepAwakeShowInNotch();
    signals.hasAccessory = s.accessories->current().has_value();
    signals.hasColorPeek = s.colorPicker->peek().has_value();
    signals.hasNowPlaying = s.music->nowPlaying().has_value();
    return signals;
}

std::optional<ClosedPillSides> activityWings(const NotchViewServices& s, ClosedActivity activity, bool island,
                                             double height)
{
    switch (activity) {
    case ClosedActivity::ColorPeek:
        return colorPeekWidths(s.colorPicker->peek(), island);
    case ClosedActivity::Timer: {
        const QList<ClockTimerSnapshot>& timers = s.clockTimer->timers();
        return clockTimerCountdownWidth(island, timers.isEmpty() ? 0 : timers.first().remainingTime, height);
    }
    case ClosedActivity::Brightness:
    case ClosedActivity::Volume:
        return ClosedPillSides{26, 42};
    case ClosedActivity::Accessory:
        return island ? ClosedPillSides{height, height} : ClosedPillSides{30, 26};
    case ClosedActivity::Charging:
        return ClosedPillSides{28, 29};
    case ClosedActivity::KeepAwake:
        return keepAwakeLabelWidth(s.keepAwake->session(), island);
    }
    return std::nullopt;
}

ConverterClosedWidths converterWidths(const ConverterViewModel& converter)
{
    const std::optional<double> amount = converter.convertedAmount();
    const std::optional<QString> amountText =
        amount ? std::optional<QString>(formatConverterValue(*amount)) : std::nullopt;
    return {closedNotchTextWidth(converter.fromCurrency().symbol, converter.toCurrency().symbol, amountText),
            closedNotchLabelWidth(converter.toCurrency().symbol, amountText)};
}

void revealCoin(CryptoViewModel& viewModel, const NotchViewServices& s, const QString& id,
                MarketsSelection* selection, const std::function<void(NotchMode)>& showPage)
{
    const SettingsManager& settings = *s.settings;
    MarketsSelection& chosen = selection ? *selection : MarketsSelection::shared();
    if (id.startsWith(kStockPrefix)) {
        if (settings.effectiveStocksEnabled()) {
            const QString symbol = id.mid(kStockPrefix.size());
            StockQuoteStore& stocks = *s.stocks;
            if (stocks.selectedSymbol() != symbol)
                stocks.setSelectedSymbol(symbol);
            chosen.select(id);
            showPage(settings.separateCryptoAndStocks() ? NotchMode::Stocks : NotchMode::Crypto);
        }
    } else if (settings.cryptoEnabled()) {
        const auto& coins = viewModel.store().cryptos();
        const auto found = std::find_if(coins.begin(), coins.end(),
                                        [&](const CryptoPrice& price) { return price.coinId == id; });
        if (found != coins.end()) {
            const CryptoPrice price = *found;
            showPage(NotchMode::Crypto);
            chosen.select(price.coinId);
            viewModel.showCoin(price);
        }
    }
}

} // namespace

NotchFeatureLinks makeNotchFeatureLinks(NotchViewModel& notchViewModel, NotchViewServices& services)
{
    orShared(services.lockScreen);
    orShared(services.music);
    orShared(services.stocks);
    orShared(services.clockTimer);
    orShared(services.mediaKeys);
    orShared(services.battery);
    orShared(services.keepAwake);
    orShared(services.accessories);
    orShared(services.colorPicker);

    CryptoViewModel* viewModel = &CryptoViewModel::of(notchViewModel);
    const NotchViewServices s = services;
    NotchFeatureLinks links;
    links.closedSignals = [viewModel, s] { return closedSignals(*viewModel, s); };
    links.activityWings = [s](ClosedActivity activity, bool island, double height) {
        return activityWings(s, activity, island, height);
    };
    links.converterWidths = &converterWidths;
    LockScreenController* lock = s.lockScreen;
    links.lockPhase = [lock] { return lock->phase(); };
    links.lockShowsBlinkHint = [lock] { return lock->showsBlinkHint(); };
    links.lockExpandsNotch = [lock] { return lock->expandsNotch(); };
    links.lockPresentation = [lock] { return lock->presentation(); };
    links.lockScreenClick = [lock] { lock->handleClick(); };
    links.isColorPicking = [picker = s.colorPicker] { return picker->isPicking(); };
    links.pickColor = [] { ColorPickerController::shared().pick(); };
    links.showsNowPlayingExpansion = [music = s.music] { return music->showNowPlayingExpansion(); };
    links.togglePlayPause = [music = s.music] { music->togglePlayPause(); };
    links.makeConverter = [make = s.makeConverter]() -> std::shared_ptr<ConverterViewModel> {
        return make ? make() : ConverterViewModel::makeShared();
    };
    links.makeCoverFlight = [] { return std::make_shared<MusicCoverFlight>(); };
    links.clearClosedCoverSlots = [](MusicCoverFlight& flight) {
        if (!flight.closedSlots().empty())
            flight.setClosedSlots({});
    };
    links.reloadConverterPairs = [](ConverterViewModel& converter) {
        converter.setRecentPairs({});
        converter.loadRecentPairs();
    };
    links.revealCoin = [viewModel, s](const QString& id, MarketsSelection* selection,
                                      const std::function<void(NotchMode)>& showPage) {
        revealCoin(*viewModel, s, id, selection, showPage);
    };
    return links;
}

} // namespace lumrik
