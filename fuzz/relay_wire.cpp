// Relay prices, chart and assets bodies: any input gives records or a typed error.
#include "markets/data/LumrikRelayProvider.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lumrik::LumrikRelayProvider::decodePrices(body);
    (void)lumrik::LumrikRelayProvider::decodeChart(body);
    (void)lumrik::LumrikRelayProvider::decodeAssets(body);
    return 0;
}
