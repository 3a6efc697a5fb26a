// Parse throughput of each provider's largest wire sample, and one router refresh of 20 coins.
#include "QtBenchmarkMain.h"
#include "markets/data/CoinbaseProvider.h"
#include "markets/data/DexScreenerProvider.h"
#include "markets/data/KrakenProvider.h"
#include "markets/data/LumrikRelayProvider.h"
#include "markets/data/MarketDataRouter.h"
#include "markets/data/MarketListingCache.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using namespace lumrik;

namespace {
// Ends the program when the file cannot be opened, so that a parser is not timed on an empty body.
QByteArray sample(const char* name)
{
    QFile file(QStringLiteral(LUMRIK_FIXTURES_DIR "/wire/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "wire sample %s missing in %s\n", name, LUMRIK_FIXTURES_DIR "/wire");
        std::exit(1);
    }
    return file.readAll();
}

// A relay prices body of n coins.
QByteArray relayPrices(int n)
{
    // Coins are named C0 to C(n-1) and coin i costs 1.5 + i dollars, so C7 costs 8.5. The comma
    // goes before each entry but the first, which keeps the JSON valid, also for n = 0.
    QByteArray body = R"({"v":1,"asOf":1767225600,"prices":{)";
    for (int i = 0; i < n; ++i)
        body += (i ? "," : "") + QByteArray("\"C") + QByteArray::number(i) +
                "\":{\"usd\":" + QByteArray::number(1.5 + i) + ",\"chg24h\":-0.5}";
    return body + "}}";
}

// The body is made by the caller before the loop starts, so reading or building it is not timed.
// As a temporary argument it lives until this call returns, which covers every iteration.
template <class Decode> void parse(benchmark::State& state, const QByteArray& body, Decode decode)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(decode(body));
    // Total bytes are iterations times body size: 1000 passes over a 2000-byte body count as
    // 2,000,000 bytes, from which the library works out the throughput.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * body.size());
}

void BM_CoinbaseProducts(benchmark::State& state)
{
    // Read once, so the loop times the decoding and not the system clock.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    parse(state, sample("coinbase-products.json"),
          [&](const QByteArray& b) { return CoinbaseProvider::decodeQuotes(b, now); });
}
void BM_KrakenOHLC(benchmark::State& state)
{
    parse(state, sample("kraken-ohlc-recorded.json"), &KrakenProvider::decodeCandles);
}
void BM_DexScreenerPairs(benchmark::State& state)
{
    parse(state, sample("dexscreener-latest-dex-envelope.json"), &DexScreenerProvider::decodePairs);
}
void BM_RelayPrices(benchmark::State& state)
{
    parse(state, relayPrices(500), &LumrikRelayProvider::decodePrices);
}

// Answers every request at once from memory.
class MemoryHTTPClient final : public MarketHTTPClient {
public:
    // Keyed by the path alone: host and query play no part in the lookup. A path without an entry
    // still gets status 200, with an empty body.
    QHash<QString, QByteArray> bodies;
    // The completion runs before this call returns, so no network wait enters the measured time.
    void get(const QUrl& url, Completion done) override
    {
        HTTPResponse response;
        response.status = 200;
        response.body = bodies.value(url.path());
        done(std::move(response));
    }
};

void BM_RouterRefresh20Coins(benchmark::State& state)
{
    // The clock, client, cache and rates are declared before the router and its provider, which
    // are built on them, and so are destroyed after them.
    ManualClock clock;
    MemoryHTTPClient http;
    http.bodies.insert(QStringLiteral("/px/prices"), relayPrices(500));
    MarketListingCache cache{QString()};
    FXRateSet rates;
    rates.unitsPerUSD.insert(QStringLiteral("EUR"), 0.9);
    FixedFXRateSource fx(rates);
    MarketDataRouter::Providers providers;
    providers.push_back(std::make_unique<LumrikRelayProvider>(http, cache, clock,
                                                              QUrl(QStringLiteral("https://relay.invalid"))));
    MarketDataRouter router(MarketDataPolicy::defaults(), std::move(providers), fx, clock, [] { return 0.5; },
                            {});
    QStringList coins;
    // Gives C0, C7 and so on up to C133, all of them among the 500 coins of the body.
    for (int i = 0; i < 20; ++i)
        coins.push_back(QStringLiteral("C%1").arg(i * 7));
    for (auto _ : state) {
        clock.advance(31); // past the relay's snapshot: every refresh decodes the prices again
        bool done = false;
        startTask<MarketResult<QList<CryptoPrice>>>(router.prices(coins, QStringLiteral("EUR")),
                                                    [&](auto result) {
                                                        benchmark::DoNotOptimize(result);
                                                        done = true;
                                                    });
        // The refresh may need turns of the event loop to finish. The loop must not be left early,
        // because the callback writes to done, a local of this iteration.
        while (!done)
            QCoreApplication::processEvents();
    }
}
} // namespace

BENCHMARK(BM_CoinbaseProducts);
BENCHMARK(BM_KrakenOHLC);
BENCHMARK(BM_DexScreenerPairs);
BENCHMARK(BM_RelayPrices);
BENCHMARK(BM_RouterRefresh20Coins);

LUMRIK_QT_BENCHMARK_MAIN()
