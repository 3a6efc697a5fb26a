// The stored exchange rates ("fxRates") must read without crashing; whatever reads writes back the same.
#include "markets/data/FXRateSet.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto set = lumrik::FXRateSet::decode(bytes)) {
        const auto written = set->encoded();
        if (!written || lumrik::FXRateSet::decode(*written) != set)
            std::abort();
    }
    return 0;
}
