// One evaluation of the downloads folder's listing by the finished-download detector: 5,000 entries, most of
// them handled since the baseline, a few hundred settling and a few partial downloads. It should stay under
// 2 ms, as the watcher runs one after every burst of changes while files settle.
#include "QtBenchmarkMain.h"
#include "tray/DownloadDetector.h"

#include <benchmark/benchmark.h>

using namespace lumrik;

namespace {

QList<DownloadDetector::Entry> listing(int count, int fresh)
{
    QList<DownloadDetector::Entry> entries;
    for (int i = 0; i < count; ++i) {
        const bool isNew = i >= count - fresh;
        const QString name = isNew && i % 10 == 0 ? QStringLiteral("download %1.iso.part").arg(i)
                                                  : QStringLiteral("file %1.pdf").arg(i);
        entries.push_back({name, 1000 + i, false, false});
    }
    return entries;
}

void BM_EvaluateListing(benchmark::State& state)
{
    const QList<DownloadDetector::Entry> entries = listing(5000, 300);
    const QList<DownloadDetector::Entry> baseline = entries.mid(0, 5000 - 300);
    qint64 now = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DownloadDetector detector(baseline);
        detector.evaluate(entries, DownloadDetector::Time(now));
        state.ResumeTiming();
        // The check a second later: the same listing, every candidate quiet.
        const auto result = detector.evaluate(entries, DownloadDetector::Time(now + 1000));
        benchmark::DoNotOptimize(result.finished.size());
        now += 2000;
    }
}
BENCHMARK(BM_EvaluateListing)->Unit(benchmark::kMicrosecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
