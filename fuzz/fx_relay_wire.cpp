// The relay's exchange-rate answer must decode without crashing, into finite positive rates only.
#include "markets/data/LumrikFXRelayProvider.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto set = lumrik::LumrikFXRelayProvider::makeRateSet(bytes, QDateTime::fromSecsSinceEpoch(0)))
        for (const double rate : set->unitsPerUSD)
            if (!std::isfinite(rate) || rate <= 0)
                std::abort();
    return 0;
}
