// Decoding and verifying a signed remote configuration of the largest size taken (64 KiB): the size check,
// both JSON reads, the base64url decoding and the Ed25519 check together must stay within 1 ms on one core.
#include "QtBenchmarkMain.h"
#include "remote/RemoteConfig.h"
#include "remote/RemoteSigning.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

using namespace lumrik;

namespace {

// A configuration grown by an ignored member until its envelope is exactly the largest taken.
QByteArray largestEnvelope(const test::SigningKey& key)
{
    const auto envelopeOf = [&key](int padding) {
        const QByteArray payload =
            "{\"v\":1,\"issuedAt\":1,\"expires\":4102444800,\"crypto\":{\"providerOrder\":"
            "[\"kraken\",\"coinbase\"]},\"pad\":\"" +
            QByteArray(padding, 'x') + "\"}";
        return test::signedEnvelope(key, payload);
    };
    int padding = 40000;
    while (envelopeOf(padding + 1).size() <= SignedEnvelope::kMaxEnvelopeBytes)
        ++padding;
    return envelopeOf(padding);
}

void VerifyLargestEnvelope(benchmark::State& state)
{
    const test::SigningKey key;
    const TrustedKeys keys = key.keys();
    const QByteArray envelope = largestEnvelope(key);
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto config = RemoteConfig::verify(envelope, keys, std::nullopt, 0, true);
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!config) {
            state.SkipWithError("the envelope did not verify");
            return;
        }
        benchmark::DoNotOptimize(config);
    }
    state.counters["bytes"] = static_cast<double>(envelope.size());
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(VerifyLargestEnvelope)->Unit(benchmark::kMicrosecond);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
