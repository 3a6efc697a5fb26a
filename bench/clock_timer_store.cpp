// One read of a Clock timers store of 12 running timers, as the countdown's monitor makes it on its worker
// thread (the connection and the prepared query kept between reads, as between the monitor's reads). The
// goal: at most 2 ms a read.
#include "activities/ClockTimerDatabase.h"
#include "activities/ClockTimerStore.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

using namespace lumrik;

static void BM_ReadTwelveTimers(benchmark::State& state)
{
    QTemporaryDir folder;
    {
        test::ClockTimerStore store(folder.path(), true);
        for (int i = 1; i <= 15; ++i)
            store.add(i, 900, 60.0 * i, 3, i, QStringLiteral("Timer %1").arg(i));
    }
    ClockTimerDatabase database(folder.path());
    database.read(); // opens the store and prepares the query
    for (auto _ : state) {
        const ClockTimerDatabase::Outcome outcome = database.read();
        benchmark::DoNotOptimize(outcome);
        if (std::get<ClockTimerDatabase::Running>(outcome.result).timers.size() != 12)
            state.SkipWithError("not 12 timers");
    }
}
BENCHMARK(BM_ReadTwelveTimers)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
