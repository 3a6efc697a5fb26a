// Peak memory of the market-data client while a server sends an endless body: the transfer must end as
// too large with the process's peak resident size well under 100 MB (the body cap is 8 MiB).
#include "QtBenchmarkMain.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/RawHttpServer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <string>

#include <sys/resource.h>

using namespace lumrik;

namespace {

double peakResidentMB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void EndlessBody(benchmark::State& state)
{
    TimerScheduler& scheduler = TimerScheduler::shared();
    QtMarketHTTPClient client(scheduler);
    for (auto _ : state) {
        test::RawHttpServer endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {}, true);
        std::optional<MarketResult<HTTPResponse>> result;
        client.get(endless.url(), [&result](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
        QElapsedTimer timer;
        timer.start();
        while (!result && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!result || *result) {
            state.SkipWithError("the endless body did not end as too large");
            return;
        }
        state.counters["sentMB"] = static_cast<double>(endless.sent()) / (1024.0 * 1024.0);
    }
    const double peak = peakResidentMB();
    state.counters["peakRSS_MB"] = peak;
    if (peak >= 100) {
        static std::string message;
        message = "peak resident size " + std::to_string(peak) + " MB, over 100 MB";
        state.SkipWithError(message.c_str());
    }
}
BENCHMARK(EndlessBody)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
