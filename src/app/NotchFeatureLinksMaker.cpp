#include "app/NotchFeatureLinksMaker.h"

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "app/MarketInstances.h"
#include "colorpicker/ColorPickerController.h"
#include "lockscreen/LockScreenController.h"
#include "markets/MarketLogos.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CoinLogos.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "net/RemoteImageCache.h"
#include "notch/NotchViewState.h"
#include "power/KeepAwakeController.h"
#include "settings/SettingsManager.h"

#include <algorithm>

namespace lumrik {

namespace {

const QString kStockPrefix = QStringLiteral("stock:");

// The feature models a notch reads, from its display's slots.
struct Models {
    const SettingsManager* settings;
    const NotchFeatureModels* features;
    StockQuoteStore& stocks() const { return features->get<StockQuoteStore>(); }
};

ClosedNotchSignals closedSignals(const CryptoViewModel& viewModel, const Models& s)
{
    const SettingsManager& settings = *s.settings;
    const NotchFeatureModels& f = *s.features;
    const MediaKeyMonitor& mediaKeys = f.get<MediaKeyMonitor>();
    ClosedNotchSignals signals;
    signals.page = viewModel.closedNotchPage().value_or(viewModel.currentMode());
    signals.cryptoEnabled = settings.cryptoEnabled();
    signals.hasCryptoPrices = viewModel.store().hasPrices();
    signals.showsCryptoClosed = settings.cryptoShowInClosedNotch();
    signals.showsStocksClosed = settings.effectiveStocksShowInClosedNotch() && s.stocks().hasQuotes();
    signals.hasClockTimer = f.get<ClockTimerMonitor>().hasActiveTimer();
    signals.showsBrightness = mediaKeys.showBrightnessNotification() && mediaKeys.brightnessAvailable();
    signals.showsVolume = mediaKeys.showVolumeNotification();
    signals.showsCharging = f.get<BatteryMonitor>().showChargingNotification();
    signals.showsKeepAwake = f.get<KeepAwakeController>().isActive() && settings.keepAwakeShowInNotch();
    signals.hasAccessory = f.get<AccessoryActivityCenter>().current().has_value();
    signals.hasColorPeek = f.get<ColorPickerController>().peek().has_value();
    signals.hasNowPlaying = f.get<MusicPlayerManager>().nowPlaying().has_value();
    return signals;
}

std::optional<ClosedPillSides> activityWings(const Models& s, ClosedActivity activity, bool island,
                                             double height)
{
    const NotchFeatureModels& f = *s.features;
    switch (activity) {
    case ClosedActivity::ColorPeek:
        return colorPeekWidths(f.get<ColorPickerController>().peek(), island);
    case ClosedActivity::Timer: {
        const QList<ClockTimerSnapshot>& timers = f.get<ClockTimerMonitor>().timers();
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
        return keepAwakeLabelWidth(f.get<KeepAwakeController>().session(), island);
    }
    return std::nullopt;
}

ConverterClosedWidths converterWidths(const ConverterViewModel& converter)
{
    const std::optional<double> amount = converter.convertedAmount();
    const std::optional<QString> amountText =
        amount ? std::optional<QString>(formatConverterAmount(*amount, converter.toCurrency()))
               : std::nullopt;
    return {closedNotchTextWidth(converter.fromCurrency().symbol, converter.toCurrency().symbol, amountText),
            closedNotchLabelWidth(converter.toCurrency().symbol, amountText)};
}

void revealCoin(CryptoViewModel& viewModel, const Models& s, const QString& id,
                const std::function<void(NotchMode)>& showPage)
{
    const SettingsManager& settings = *s.settings;
    MarketsSelection& chosen = s.features->get<MarketsSelection>();
    if (id.startsWith(kStockPrefix)) {
        if (settings.effectiveStocksEnabled()) {
            const QString symbol = id.mid(kStockPrefix.size());
            StockQuoteStore& stocks = s.stocks();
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

// A banner's coin logo: the one that ships with the program, else the coin's remote image (held, or once
// it has loaded; a failed load answers with a null image).
void bannerCoinLogo(const MarketLogos& logos, const QString& id, const std::optional<QString>& imageURL,
                    const NotchFeatureLinks::CoinLogoDone& done)
{
    if (const std::optional<QImage> bundled = logos.bundled.bundledImage(id)) {
        done(*bundled);
        return;
    }
    if (!imageURL || !RemoteImageCache::isAllowed(QUrl(*imageURL)))
        return;
    if (const std::optional<QImage> held = logos.images.cached(*imageURL)) {
        done(*held);
        return;
    }
    logos.images.load(*imageURL, done);
}

} // namespace

NotchFeatureModels programNotchFeatures()
{
    NotchFeatureModels f;
    f.provide(&LockScreenController::shared());
    f.provide(&MusicPlayerManager::shared());
    f.provide(&StockQuoteStore::shared());
    f.provide(&ClockTimerMonitor::shared());
    f.provide(&MediaKeyMonitor::shared());
    f.provide(&BatteryMonitor::shared());
    f.provide(&KeepAwakeController::shared());
    f.provide(&AccessoryActivityCenter::shared());
    f.provide(&ColorPickerController::shared());
    // The shared selection is made only when a coin is revealed.
    f.provideMaker<MarketsSelection>([] {
        return std::shared_ptr<MarketsSelection>(&MarketsSelection::shared(), [](MarketsSelection*) {});
    });
    f.provideMaker<ConverterViewModel>(
        [] { return std::shared_ptr<ConverterViewModel>(ConverterViewModel::makeShared()); });
    f.provideMaker<MusicCoverFlight>([] { return std::make_shared<MusicCoverFlight>(); });
    return f;
}

NotchFeatureLinks makeNotchFeatureLinks(NotchViewModel& notchViewModel, NotchViewServices& services)
{
    NotchFeatureModels& f = services.features;
    CryptoViewModel* viewModel = &CryptoViewModel::of(notchViewModel);
    const Models s{&services.settings, &f};
    NotchFeatureLinks links;
    links.closedSignals = [viewModel, s] { return closedSignals(*viewModel, s); };
    links.activityWings = [s](ClosedActivity activity, bool island, double height) {
        return activityWings(s, activity, island, height);
    };
    links.converterWidths = [features = &f] { return converterWidths(features->get<ConverterViewModel>()); };
    LockScreenController* lock = &f.get<LockScreenController>();
    links.lockPhase = [lock] { return lock->phase(); };
    links.lockShowsBlinkHint = [lock] { return lock->showsBlinkHint(); };
    links.lockExpandsNotch = [lock] { return lock->expandsNotch(); };
    links.lockPresentation = [lock] { return lock->presentation(); };
    links.lockScreenClick = [lock] { lock->handleClick(); };
    links.isColorPicking = [picker = &f.get<ColorPickerController>()] { return picker->isPicking(); };
    links.pickColor = [] { ColorPickerController::shared().pick(); };
    MusicPlayerManager* music = &f.get<MusicPlayerManager>();
    links.showsNowPlayingExpansion = [music] { return music->showNowPlayingExpansion(); };
    links.togglePlayPause = [music] { music->togglePlayPause(); };
    links.clearClosedCoverSlots = [features = &f] {
        MusicCoverFlight& flight = features->get<MusicCoverFlight>();
        if (!flight.closedSlots().empty())
            flight.setClosedSlots({});
    };
    links.reloadConverterPairs = [features = &f] {
        ConverterViewModel& converter = features->get<ConverterViewModel>();
        converter.setRecentPairs({});
        converter.loadRecentPairs();
    };
    links.revealCoin = [viewModel, s](const QString& id, const std::function<void(NotchMode)>& showPage) {
        revealCoin(*viewModel, s, id, showPage);
    };
    links.coinLogo = [](const QString& id, const std::optional<QString>& imageURL,
                        const NotchFeatureLinks::CoinLogoDone& done) {
        bannerCoinLogo(marketLogos(), id, imageURL, done);
    };
    return links;
}

} // namespace lumrik
