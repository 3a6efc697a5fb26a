// Kraken Ticker, OHLC and AssetPairs bodies: any input gives tickers, candles, listings or a typed error.
#include "markets/data/KrakenProvider.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)lumrik::KrakenProvider::decodeTickers(body);
    if (const auto candles = lumrik::KrakenProvider::decodeCandles(body))
        (void)lumrik::KrakenProvider::referencePrice(*candles, 1.7e9, 900);
    (void)lumrik::KrakenProvider::decodePairs(body);
    return 0;
}
