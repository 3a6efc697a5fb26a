// The share card: a picture of the open notch (the notch view built off screen on the music page with the
// sample content, drawn until it settles; the waits run on a manual clock, so only the work is timed) plus
// the 1600 × 900 card around it, pinned to one core (goal: at most 150 ms together). Counters: the peak
// memory the first card added (goal: at most 40 MB) and the memory still held after everything made for it
// was freed (goal: none of it).
#include "app/NotchFeatureLinksMaker.h"
#include "calendar/CalendarSampleSlot.h"
#include "markets/crypto/CryptoPriceStore.h"
#include "markets/crypto/CryptoViewModel.h"
#include "markets/crypto/MarketShelf.h"
#include "markets/crypto/WatchlistFocusRequest.h"
#include "markets/stocks/StockQuoteStore.h"
#include "music/MusicPlayerManager.h"
#include "music/MusicSampleSlot.h"
#include "notch/FullScreenMonitor.h"
#include "notch/GuidedTourAnchors.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchSamples.h"
#include "onboarding/GuidedTourSamples.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "share/ShareCard.h"
#include "share/ui/ShareNotchSnapshotter.h"

#include "FrameTiming.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace lumrik;

namespace {

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct ShareCardRun {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.conf"))};
    SettingsManager settings{defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};

    // One card: the settled picture of the notch, then the card around it.
    QImage make()
    {
        CryptoViewModel::Environment environment{
            .settings = settings,
            .hasNowPlaying = [] { return MusicPlayerManager::shared().nowPlaying().has_value(); },
            .showsNowPlayingExpansion = [] { return MusicPlayerManager::shared().showNowPlayingExpansion(); },
            .stocks = StockQuoteStore::shared(),
            .selection = MarketsSelection::shared()};
        CryptoViewModel viewModel(std::nullopt, CryptoPriceStore::shared(), WatchlistFocusRequest::shared(),
                                  std::nullopt, environment);
        ShareNotchSnapshotter snapshotter(
            viewModel, {settings, clock, scheduler, NotchNotificationCenter::shared(),
                        FullScreenMonitor::shared(), GuidedTourAnchors::shared(), programNotchFeatures()});
        NotchSamples samples;
        samples.set<CalendarSampleSlot>(GuidedTourSamples::makeCalendarEvents(clock.now()));
        samples.set<MusicSampleSlot>(GuidedTourSamples::makeNowPlaying());
        std::optional<ShareNotchImage> picture;
        bool done = false;
        auto job =
            snapshotter.render(ShareCardPage::Music, samples, [&](std::optional<ShareNotchImage> image) {
                picture = std::move(image);
                done = true;
            });
        while (!done)
            scheduler.advance(0.12);
        return ShareCard::render(ShareCardPage::Music, picture,
                                 QUrl(QStringLiteral("https://lumrik.example")));
    }
};

void BM_SnapshotAndCard(benchmark::State& state)
{
    ShareCardRun run;
    const long residentBefore = residentKilobytes();
    const long peakBefore = peakKilobytes();
    run.make();
    const long peakAdded = peakKilobytes() - peakBefore;
    for (auto _ : state)
        benchmark::DoNotOptimize(run.make());
    state.counters["peak_added_MB"] = static_cast<double>(peakAdded) / 1024.0;
    state.counters["held_after_MB"] = static_cast<double>(residentKilobytes() - residentBefore) / 1024.0;
}
BENCHMARK(BM_SnapshotAndCard)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
