// The coin page's hero chart on the recorded 721-row Kraken sample: building its drawing (thinning to 120
// points, laying them out, smoothing the line; goal: under 1 ms), and a pointer sweep across the shown chart
// and its price readout in an offscreen window on one core, one pointer move per frame (goal: p95 frame at
// most 4 ms). A frame's cost is the move and every paint it causes.
#include "common/Palette.h"
#include "markets/crypto/ChartLineMemory.h"
#include "markets/crypto/ChartScrub.h"
#include "markets/crypto/HeroChartPathCache.h"
#include "markets/crypto/ui/CryptoHeroChart.h"
#include "markets/crypto/ui/CryptoHeroPrice.h"
#include "markets/data/KrakenProvider.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include "FrameTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace lumrik;

namespace {

// The pointer sweep below spells this width out again as 190 and moves at y = 29, half the height,
// so a new size has to be carried over there by hand.
const QSizeF kChartSize(190, 58);

// A file that cannot be opened and one that does not decode both end as an empty vector; only the
// first also prints a message.
std::vector<ChartDataPoint> recordedSample()
{
    QFile file(QStringLiteral(LUMRIK_FIXTURES_DIR "/wire/kraken-ohlc-recorded.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "wire sample kraken-ohlc-recorded.json missing in %s\n", LUMRIK_FIXTURES_DIR);
        return {};
    }
    const auto candles = KrakenProvider::decodeCandles(file.readAll());
    std::vector<ChartDataPoint> points;
    if (candles)
        for (const auto& candle : *candles)
            points.emplace_back(QDateTime::fromSecsSinceEpoch(static_cast<qint64>(candle.time)),
                                candle.close);
    return points;
}

void BM_HeroChartBuilt(benchmark::State& state)
{
    const std::vector<ChartDataPoint> sample = recordedSample();
    // Without this check an empty or shortened sample would be timed as a very quick build.
    if (sample.size() != 721) {
        state.SkipWithError("the recorded sample has not 721 rows");
        return;
    }
    const QString key = QStringLiteral("BTC-1M-fiat-true");
    for (auto _ : state) {
        // The key is the same in every iteration, so the cache is emptied first to make the
        // drawing be built again. The clearing is inside the timed loop and counts too.
        HeroChartPathCache::clear();
        const auto& built = HeroChartPathCache::built(sample, key, kChartSize);
        benchmark::DoNotOptimize(built.line.elementCount());
    }
}
BENCHMARK(BM_HeroChartBuilt)->Unit(benchmark::kMicrosecond);

void BM_HeroChartScrubSweep(benchmark::State& state)
{
    const std::vector<ChartDataPoint> sample = recordedSample();
    // Neither the clock nor the scheduler is advanced in this benchmark, so the frames measure
    // what the pointer moves cause and not the passing of time.
    ManualClock clock;
    ManualScheduler scheduler(clock);
    // Shared by the readout and the chart: a move sent to the chart reaches the price through it.
    // It is declared before both because they are handed a reference to it.
    ChartScrubState scrub;
    ChartLineMemory memory;
    // Declared before its two children, which also live on the stack: they are destroyed first and
    // leave the window's child list, so the window does not try to delete them.
    QWidget window;
    window.resize(static_cast<int>(kChartSize.width()), 120);
    CryptoHeroPrice price(scrub, &window);
    price.setGeometry(0, 0, static_cast<int>(kChartSize.width()), 56);
    CryptoHeroPrice::Inputs readout;
    readout.priceText = QStringLiteral("$43,250");
    readout.widestPriceText = readout.priceText;
    readout.currencyCode = QStringLiteral("USD");
    readout.range = TimeRange::OneMonth;
    readout.change = 2.5;
    readout.changeColor = Palette::marketUp;
    readout.scrubColor = Palette::marketUp;
    price.setInputs(readout);
    CryptoHeroChart chart(scrub, clock, scheduler, true, &window);
    chart.setGeometry(0, 60, static_cast<int>(kChartSize.width()), static_cast<int>(kChartSize.height()));
    CryptoHeroChart::Inputs inputs;
    inputs.data = sample;
    inputs.lineColor = Palette::marketUp;
    inputs.scrubColor = Palette::marketUp;
    inputs.replayKey = QStringLiteral("BTC-1M-fiat-true");
    inputs.hasPlayed = true;
    inputs.memory = &memory;
    chart.setInputs(inputs);
    window.show();
    // Showing the window and painting it for the first time happen here, before any timer runs, so
    // the first frame of the sweep does not carry that cost.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);

    std::vector<double> frameMs;
    for (auto _ : state) {
        // Left to right and back, one pointer move per frame.
        for (int step = 0; step <= 2 * 190; step += 2) {
            // Steps 0 to 190 run right and the rest mirror back: step 192 gives x = 188 and step
            // 380 gives x = 0, which makes 191 moves in one iteration.
            const double x = step <= 190 ? step : 2 * 190 - step;
            const QPointF at(x, 29);
            QElapsedTimer timer;
            timer.start();
            QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QCoreApplication::sendEvent(&chart, &move);
            // The move only asks for repaints, which Qt posts as update requests. Sending them now
            // puts the paints inside the timed frame; a null receiver covers the whole window,
            // readout included.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            frameMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    }
    reportFrameTimes(state, std::move(frameMs));
}
// The library's own time is for a whole sweep of 191 moves; the time of a single frame comes from
// the collected list.
BENCHMARK(BM_HeroChartScrubSweep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
