// The open music page rendered offscreen at 680 × 340 (a track with its cover and tint, the glow behind
// it), one full repaint per frame, pinned to one core: reports the median, 95th percentile and longest
// frame (goal: p95 under 4 ms). And the synced-lyrics parser over 1 MB of LRC text (bytes per second).
// With LUMRIK_BENCH_RENDER_DIR set it saves a render of the page and of the flying cover at progress 0,
// 0.5 and 1 between the page's artwork and the closed row's cover, for looking at them.
#include "music/Lyrics.h"
#include "music/MusicCoverFlight.h"
#include "music/MusicPageState.h"
#include "music/MusicPlayerManager.h"
#include "music/ui/ExpandedMusicContent.h"
#include "music/ui/MusicCoverFlightLayer.h"
#include "music/ui/MusicPageGlow.h"
#include "notch/NotchTourSamples.h"
#include "onboarding/GuidedTourSamples.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include "FrameTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace lumrik;

namespace {

constexpr QSize kPage(680, 340);

class SilentAnnouncer final : public AccessibilityAnnouncer {
public:
    void announce(const QString&) override {}
};

// The page as the notch shows it: the glow under it, the page 146 high at the top of a black panel.
struct MusicPage {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("defaults.conf"))};
    SettingsManager settings{defaults};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    MusicPlayerManager player;
    MusicPageState pageState;
    NotchTourSamples tour;
    SilentAnnouncer silent;
    QWidget panel;
    MusicPageGlow* glow = new MusicPageGlow(&panel);
    ExpandedMusicContent* page;

    MusicPage()
    {
        NowPlayingInfo track = GuidedTourSamples::makeNowPlaying();
        player.setNowPlaying(track);
        player.setIsPlaying(true);
        panel.setAutoFillBackground(true);
        QPalette palette = panel.palette();
        palette.setColor(QPalette::Window, Qt::black);
        panel.setPalette(palette);
        panel.resize(kPage);
        glow->setGeometry(panel.rect());
        ExpandedMusicContent::Hooks hooks;
        hooks.glow = [this](std::optional<MusicGlowSource> source) {
            glow->setGlow(source ? std::optional(source->artworkBounds.center()) : std::nullopt,
                          source ? source->tint : std::nullopt);
        };
        page = new ExpandedMusicContent(
            player, settings, scheduler,
            {pageState, tour, silent, [](const LyricsService::Track&, LyricsService::Completion) {}},
            std::move(hooks), &panel);
        page->setGeometry(0, 30, kPage.width(), 146);
        panel.show();
    }
};

void BM_MusicPageFrame(benchmark::State& state)
{
    MusicPage music;
    QImage frame(kPage, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> milliseconds;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        music.panel.render(&frame);
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(frame.constBits());
    }
    reportFrameTimes(state, std::move(milliseconds));
}
BENCHMARK(BM_MusicPageFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

// About 1 MB of synced lyrics: timed lines, some with two stamps, a few blank and a few untimed.
QString lrcText()
{
    QString text;
    text += QStringLiteral("[ar:Bench Artist]\n[ti:Bench Song]\n[offset:+120]\n");
    for (int i = 0; text.size() < 1'000'000; ++i) {
        const int centis = i * 137;
        const QString stamp = QStringLiteral("[%1:%2.%3]")
                                  .arg(centis / 6000, 2, 10, QLatin1Char('0'))
                                  .arg(centis / 100 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(centis % 100, 2, 10, QLatin1Char('0'));
        if (i % 17 == 0)
            text += stamp + QLatin1Char('\n');
        else if (i % 23 == 0)
            text += QStringLiteral("an untimed line of words\n");
        else if (i % 5 == 0)
            text += stamp + stamp + QStringLiteral(" la la, the chorus comes round again ♪\n");
        else
            text += stamp + QStringLiteral(" I feel your breath upon my neck, line %1\n").arg(i);
    }
    return text;
}

void BM_ParseSyncedLyrics1MB(benchmark::State& state)
{
    const QString text = lrcText();
    const qint64 bytes = text.toUtf8().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(parseSyncedLyrics(text));
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_ParseSyncedLyrics1MB)->Unit(benchmark::kMillisecond);

void saveRenders(const QString& folder)
{
    MusicPage music;
    QImage page(kPage, QImage::Format_ARGB32_Premultiplied);
    music.panel.render(&page);
    page.save(folder + QStringLiteral("/music_page.png"));

    // The cover between the page's artwork and the closed row (height 32, full fit, 220 wide).
    const QPointF centre(kPage.width() / 2.0, 16);
    const MusicCoverSlot open{ExpandedMusicContent::layoutFor(kPage.width()).artwork.translated(0, 30), 10};
    const MusicCoverFlight::ClosedRow row{ClosedWingFit::Full, ClosedNotchLayout{32, false}, 220, 0};
    const MusicCoverSlot closed = MusicCoverFlight::closedTargetSlot(row, centre, {});
    const QImage artwork = music.player.nowPlaying()->artwork;
    for (const double progress : {0.0, 0.5, 1.0}) {
        QImage image(kPage, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        MusicCoverFlightLayer::paintCover(
            painter, MusicCoverFlight::flyingCover(open, closed, 0, progress, centre, true), artwork);
        painter.end();
        image.save(folder + QStringLiteral("/cover_flight_%1.png").arg(progress, 0, 'f', 1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv, saveRenders);
}
