// Parsing proximity adverts as BlueZ hands them over during a scan: a mix of AirPods adverts, other Apple
// records before them, truncated ones and noise. It should pass 5 million adverts a second on one core
// (items_per_second), as discovery reports every advert nearby.
#include "QtBenchmarkMain.h"
#include "activities/ProximityPairingMessage.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

using namespace lumrik;

namespace {

std::vector<std::vector<std::uint8_t>> adverts()
{
    return {
        {0x07, 0x19, 0x01, 0x14, 0x20, 0x2B, 0x99, 0x8F, 0x01, 0x00, 0x00, 0x45, 0x12, 0x33,
         0x18, 0x90, 0x2C, 0x01, 0x10, 0x20, 0x55, 0x77, 0x90, 0x12, 0xAA, 0xBB, 0xCC},
        {0x10, 0x05, 0x01, 0x18, 0x44, 0x12, 0x33, 0x07, 0x19, 0x01, 0x0E, 0x20, 0x00, 0x55, 0x55, 0x08},
        {0x07, 0x19, 0x01, 0x0E, 0x20},
        {0x12, 0x02, 0x00, 0x01},
        {0x0C, 0x0E, 0x00, 0x5A, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC},
    };
}

void BM_ParseAdverts(benchmark::State& state)
{
    const auto samples = adverts();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& sample = samples[i++ % samples.size()];
        auto message = ProximityPairingMessage::parseApplePayload(sample);
        benchmark::DoNotOptimize(message);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ParseAdverts);

} // namespace

LUMRIK_QT_BENCHMARK_MAIN()
