// Frankfurter's v2 and v1 answers must decode without crashing, into finite positive rates only.
#include "markets/data/FrankfurterProvider.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Gives the same bytes to both decoders, whichever version they resemble, and aborts on a rate
// that is zero, negative, infinite or NaN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The finite check is needed beside the sign check, since NaN <= 0 is false.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(0);
    for (const auto& set : {lumrik::FrankfurterProvider::makeRateSetV2(bytes, at),
                            lumrik::FrankfurterProvider::makeRateSetV1(bytes, at)})
        if (set)
            for (const double rate : set->unitsPerUSD)
                if (!std::isfinite(rate) || rate <= 0)
                    std::abort();
    return 0;
}
