// A start of the calendar with nothing changed since the last: the read cache taken in from its file and
// today's and tomorrow's read of every file, as the service runs it on its worker thread; and the first
// start of a new day, with the cache the day before wrote. The folder is LUMRIK_BENCH_CALENDAR (a vdir
// root, as bench/make_calendar.py writes one); the first pass reads every file and writes the cache. The
// goal: at most 1 s of CPU for 100,000 files, a new day alike.
#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/CalendarStore.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

using namespace lumrik;

static void BM_CalendarStartNothingChanged(benchmark::State& state)
{
    const char* root = std::getenv("LUMRIK_BENCH_CALENDAR");
    if (!root) {
        state.SkipWithError("LUMRIK_BENCH_CALENDAR names no calendar folder");
        return;
    }
    // LUMRIK_BENCH_CALENDAR_CACHE keeps the cache between runs (for profiling the start alone).
    QTemporaryDir caches;
    const char* kept = std::getenv("LUMRIK_BENCH_CALENDAR_CACHE");
    const QString file = kept ? QString::fromLocal8Bit(kept) : caches.filePath(QStringLiteral("read-cache"));
    const QDateTime from = QDate::currentDate().startOfDay();
    const QDateTime to = from.addDays(2);
    const QStringList roots{QString::fromLocal8Bit(root)};
    if (!QFileInfo::exists(file)) {
        CalendarReadCache first(file);
        first.loadOnce();
        CalendarReadControl control;
        control.cache = &first;
        CalendarStore::read(roots, from, to, {}, control);
        first.save();
    }
    for (auto _ : state) {
        CalendarReadCache cache(file);
        cache.loadOnce();
        CalendarReadControl control;
        control.cache = &cache;
        const CalendarStoreRead read = CalendarStore::read(roots, from, to, {}, control);
        benchmark::DoNotOptimize(read);
        const QDateTime written = QFileInfo(file).lastModified();
        cache.save(); // writes nothing: nothing changed
        if (cache.parsedCount() != 0)
            state.SkipWithError("a file was parsed again");
        if (QFileInfo(file).lastModified() != written)
            state.SkipWithError("the cache was written again");
    }
}
BENCHMARK(BM_CalendarStartNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_CalendarStartNewDay(benchmark::State& state)
{
    const char* root = std::getenv("LUMRIK_BENCH_CALENDAR");
    if (!root) {
        state.SkipWithError("LUMRIK_BENCH_CALENDAR names no calendar folder");
        return;
    }
    QTemporaryDir caches;
    const QString yesterday = caches.filePath(QStringLiteral("yesterday"));
    const QString file = caches.filePath(QStringLiteral("read-cache"));
    const QDateTime from = QDate::currentDate().startOfDay();
    const QStringList roots{QString::fromLocal8Bit(root)};
    {
        CalendarReadCache first(yesterday);
        first.loadOnce();
        CalendarReadControl control;
        control.cache = &first;
        CalendarStore::read(roots, from.addDays(-1), from.addDays(1), {}, control);
        first.save();
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(file);
        QFile::copy(yesterday, file);
        state.ResumeTiming();
        CalendarReadCache cache(file);
        cache.loadOnce();
        CalendarReadControl control;
        control.cache = &cache;
        const CalendarStoreRead read = CalendarStore::read(roots, from, from.addDays(2), {}, control);
        benchmark::DoNotOptimize(read);
        cache.save();
        state.counters["parsed"] = cache.parsedCount();
    }
}
BENCHMARK(BM_CalendarStartNewDay)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
