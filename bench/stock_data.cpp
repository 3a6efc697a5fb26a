// Parse throughput of the Yahoo Finance wire samples, and one 30-symbol stock refresh on canned bodies.
#include "QtBenchmarkMain.h"
#include "markets/stocks/StockDataRouter.h"
#include "markets/stocks/StockRelayClient.h"
#include "markets/stocks/YahooFinance.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace lumrik;

namespace {
// A sample that can't be opened ends the whole process with exit code 1, so no benchmark goes on
// to time an empty body.
QByteArray sample(const char* name)
{
    QFile file(QStringLiteral(LUMRIK_FIXTURES_DIR "/wire/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "wire sample %s missing in %s\n", name, LUMRIK_FIXTURES_DIR "/wire");
        std::exit(1);
    }
    return file.readAll();
}

// The caller has read the body before the loop starts, so file access stays out of the timing.
template <class Decode> void parse(benchmark::State& state, const QByteArray& body, Decode decode)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(body));
    // Total bytes decoded, from which the library works out bytes per second: 1000 iterations over
    // a 20,000-byte body count as 20,000,000.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
}

// One fixed moment for both the quote decoder and the refresh's manual clock, so results don't
// depend on when the benchmark runs.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1740085140, QTimeZone::utc());

void BM_YahooChartQuote(benchmark::State& state)
{
    parse(state, sample("yahoo-chart-aapl-split-events.json"),
          [](const QByteArray& b) { return YahooFinance::quoteUpdate(b, kNow); });
}
// Decodes the same body as BM_YahooChartQuote, so the two throughputs can be compared directly.
void BM_YahooChartPoints(benchmark::State& state)
{
    parse(state, sample("yahoo-chart-aapl-split-events.json"), &YahooFinance::chartPoints);
}
void BM_YahooSearch(benchmark::State& state)
{
    parse(state, sample("yahoo-search.json"), &YahooFinance::searchResults);
}

// Answers every request at once with the same chart body.
class MemoryHTTPClient final : public MarketHTTPClient {
public:
    QByteArray body;
    // Ignores the URL and calls done before returning, so a caller must be ready for its answer
    // while still inside get.
    void get(const QUrl&, Completion done) override
    {
        HTTPResponse response;
        response.status = 200;
        response.body = body;
        done(std::move(response));
    }
};

// The CPU cost of one refresh of 30 whole quotes: requests, decoding and merging the answers.
void BM_StockRefresh30Symbols(benchmark::State& state)
{
    ManualClock clock{kNow};
    MemoryHTTPClient http;
    http.body = sample("yahoo-chart-aapl-split-events.json");
    YahooHosts hosts;
    hosts.chart = QUrl(QStringLiteral("https://yahoo.invalid"));
    hosts.search = hosts.chart;
    StockDataRouter router(http, StockRelayClient(http, QUrl()), hosts, clock, [] { return 0.5; }, {});
    // Thirty distinct names, S0 to S29, though each request gets the same chart body back.
    QStringList symbols;
    for (int i = 0; i < 30; ++i)
        symbols.push_back(QStringLiteral("S%1").arg(i));
    // The router is built once outside the loop, so its construction isn't timed and any state it
    // keeps carries over between iterations.
    for (auto _ : state) {
        bool done = false;
        startTask<MarketResult<StockQuotesResult>>(router.quotes(symbols, {}), [&](auto result) {
            benchmark::DoNotOptimize(result);
            done = true;
        });
        // The callback writes to this iteration's local flag, so the iteration may not end before
        // it has run.
        while (!done)
            QCoreApplication::processEvents();
    }
}
} // namespace

BENCHMARK(BM_YahooChartQuote);
BENCHMARK(BM_YahooChartPoints);
BENCHMARK(BM_YahooSearch);
BENCHMARK(BM_StockRefresh30Symbols);

LUMRIK_QT_BENCHMARK_MAIN()
