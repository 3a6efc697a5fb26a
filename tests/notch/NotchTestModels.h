#pragma once

#include "activities/AccessoryActivityCenter.h"
#include "activities/BatteryMonitor.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/MediaKeyMonitor.h"
#include "colorpicker/ColorPickerController.h"
#include "lockscreen/LockScreenController.h"
#include "markets/converter/ConverterViewModel.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPlayerManager.h"
#include "notch/FullScreenMonitor.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchTestSupport.h"
#include "notch/NotchViewState.h"
#include "platform/AccessibilityAnnouncer.h"
#include "power/KeepAwakeController.h"

#include <memory>
#include <optional>

namespace lumrik::test {

class SilentSoundPlayer final : public NotchNotificationSoundPlayer {
public:
    void play(NotchNotificationSoundChoice) override {}
};

class SilentAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString&) override {}
};

class EmptyFXSource final : public FXRateSource {
public:
    Task<FXRateSet> currentRates() override { co_return FXRateSet{}; }
};

// Every model a notch view reads besides its own display's, on the harness's manual clock, private bus and
// settings, with one 1920 x 1080 display named screenID.
class NotchViewModels : public NotchModelsHarness {
public:
    explicit NotchViewModels(QString screen = QStringLiteral("screen-A")) : screenID(std::move(screen))
    {
        makeStore();
    }

    NotchViewServices viewServices()
    {
        NotchViewServices services{
            .settings = settings, .fullScreen = fullScreen, .notifications = notifications};
        NotchFeatureModels& features = services.features;
        features.provide(&lockScreen);
        features.provide(&music);
        features.provide(&stocks);
        features.provide(&clockTimer);
        features.provide(&mediaKeys);
        features.provide(&battery);
        features.provide(&keepAwake);
        features.provide(&accessories);
        features.provide(&colorPicker);
        features.provide(&selection);
        services.reduceMotion = [this] { return reduceMotion; };
        services.findScreen = [this](const std::optional<QString>& id) -> std::optional<NotchScreen> {
            if (id && *id != screenID)
                return std::nullopt;
            NotchScreen screen;
            screen.screenID = screenID;
            screen.frame = screenFrame;
            return screen;
        };
        features.provideMaker<ConverterViewModel>([this] {
            ++convertersBuilt;
            return std::make_shared<ConverterViewModel>(fx, service, ConverterViewModel::CoinSearch{},
                                                        *defaults, std::nullopt,
                                                        ConverterEnvironment{.settings = settings,
                                                                             .customCoins = peers.customCoins,
                                                                             .clock = clock,
                                                                             .scheduler = scheduler});
        });
        features.provideMaker<MusicCoverFlight>([] { return std::make_shared<MusicCoverFlight>(); });
        return services;
    }

    // The front application covers the display.
    void goFullScreen()
    {
        watch.front = FrontApplication{4242, {FrontWindow{QRectF(0, 0, 1920, 1080), true}}};
        fullScreen.refresh();
    }
    // The lock screen on the manual clock and these settings; never placed on a lock screen, face unlock off.
    LockScreenController::Services lockScreenServices()
    {
        LockScreenController::Services services;
        services.clock = &clock;
        services.scheduler = &scheduler;
        services.isScreenLocked = [] { return false; };
        services.animationSpeed = [this] { return settings.animationSpeed.get(); };
        services.canPlaceOnLockScreen = [] { return false; };
        services.arm = [] {};
        services.didUnlock = [] { return std::pair{false, false}; };
        services.visibilityChanged = [] {};
        services.faceUnlocks = [] { return qint64{0}; };
        services.hasAutomaticCamera = [] { return false; };
        services.handle = [](const FaceUnlockPolicy::Event&) {};
        return services;
    }
    void setLocked(bool locked)
    {
        using Phase = LockScreenController::Phase;
        lockScreen.setPhase(locked ? Phase{Phase::Kind::Locked} : Phase{});
    }

    const QString screenID;
    // The display's frame as the screen finder reports it.
    QRectF screenFrame{0, 0, 1920, 1080};
    int convertersBuilt = 0;
    LockScreenController lockScreen{lockScreenServices()};
    FakeWindowWatch watch;
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    FullScreenMonitor fullScreen{
        watch,    [this] {
            return QList<FullScreenMonitor::Screen>{{screenID, QRect(0, 0, 1920, 1080)}}; },
        settings, scheduler,
        1,        displays};
    SilentSoundPlayer sounds;
    SilentAnnouncer announcer;
    NotchNotificationCenter notifications{scheduler, sounds,
                                          [] { return NotchNotificationSoundChoice::Glass; }, announcer};
    ClockTimerMonitor clockTimer;
    MediaKeyMonitor mediaKeys;
    BatteryMonitor battery;
    KeepAwakeController keepAwake;
    AccessoryActivityCenter accessories{scheduler, clock};
    EmptyFXSource fx;
    bool reduceMotion = false;
};

} // namespace lumrik::test
