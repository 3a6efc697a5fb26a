// Coinbase products and candles bodies: any input gives quotes, listings, points or a typed error.
#include "markets/data/CoinbaseProvider.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lumrik::CoinbaseProvider::decodeQuotes(body, QDateTime::fromSecsSinceEpoch(1767225600));
    (void)lumrik::CoinbaseProvider::decodeListings(body);
    (void)lumrik::CoinbaseProvider::decodeCandles(body);
    return 0;
}
