#pragma once

#include "clipboard/FakeClipboardMonitor.h"
#include "colorpicker/ColorHistory.h"
#include "colorpicker/ColorPickerController.h"
#include "common/NotchStateChanges.h"
#include "markets/MarketsTestSupport.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "notch/FullScreenMonitor.h"
#include "platform/ScreenParameterWatcher.h"
#include "platform/WindowWatch.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumrik::test {

class FakeWindowWatch final : public WindowWatch {
public:
    std::optional<FrontApplication> front;
    std::optional<FrontApplication> frontApplication() const override { return front; }
};

// The displays worked on full screen as a notch view reads them, over a window watch the test sets (no
// front application: none), on the test's own settings and scheduler.
struct FullScreenDouble {
    FullScreenDouble(SettingsManager& settings, Scheduler& scheduler)
        : monitor(
              watch, [] { return QList<FullScreenMonitor::Screen>(); }, settings, scheduler, 1, displays)
    {}
    FakeWindowWatch watch;
    ScreenParameterWatcher displays{ScreenParameterWatcher::Unwatched{}};
    FullScreenMonitor monitor;
};

// Publishes a playing track on a player without sources, as a refresh would; nothing stops it.
inline void playTrack(MusicPlayerManager& music, const QString& title, double duration = 0,
                      const QString& artist = {})
{
    if (!title.isNull()) {
        NowPlayingInfo info;
        info.title = title;
        info.artist = artist;
        info.duration = duration;
        music.setNowPlaying(info);
    } else {
        music.setNowPlaying(std::nullopt);
    }
    music.setIsPlaying(!title.isNull());
}

// The models around one display's notch: settings, a price store over a fake pricing service, a stock
// store, the player, and a view model over them, all on the manual clock.
class NotchModelsHarness : public PriceStoreHarness {
public:
    // The closed size the view model takes (the default display's unless a test says otherwise).
    std::function<QSizeF(const std::optional<QString>&)> closedNotchSize;

    std::unique_ptr<CryptoViewModel>
    makeViewModel(const std::optional<QString>& screenID = QStringLiteral("A"))
    {
        if (!store)
            makeStore();
        CryptoViewModel::Environment env{
            .settings = settings,
            .notchStates = &notchStates,
            .hasNowPlaying = [&m = music] { return m.nowPlaying().has_value(); },
            .showsNowPlayingExpansion = [&m = music] { return m.showNowPlayingExpansion(); },
            .isMusicPlaying = [&m = music] { return m.isPlaying(); },
            .stocks = stocks,
            .selection = selection,
            .closedNotchSize = closedNotchSize,
            .runInBackground =
                [](std::function<void()> work, std::function<void()> then) {
                    work();
                    then();
                },
            .runDetached = [](std::function<void()> work) { work(); }};
        return std::make_unique<CryptoViewModel>(screenID, *store, focus, std::nullopt, env);
    }

    // Where the view models say that their notch opened or closed.
    NotchStateChanges notchStates;
    MusicPlayerManager music;
    // Whether the player publishes a track, as the share card reads it.
    std::function<bool()> hasTrack()
    {
        return [this] { return music.nowPlaying().has_value(); };
    }
    // The colour picker the notch shows the peek of, copying to a clipboard of its own.
    ColorHistory colors{*defaults};
    FakeClipboardMonitor clipboard;
    ColorPickerController colorPicker{{clock, scheduler, settings, {}, colors, clipboard, {}, {}, {}}};
    StockQuoteStore stocks{stockEnvironment()};
    MarketsSelection selection{stocks};
    WatchlistFocusRequest focus;
};

} // namespace lumrik::test
