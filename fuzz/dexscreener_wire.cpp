// DEX Screener pair bodies, then the pair selection and ranking over whatever they hold.
#include "markets/data/DexScreenerProvider.h"

#include <QDateTime>

#include <cstddef>
#include <cstdint>

// Decodes the bytes as a pair list and, when that succeeds, runs the selection, ranking and symbol
// lookup over it, dropping their results.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using lumrik::DexScreenerProvider;
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto pairs = DexScreenerProvider::decodePairs(body);
    if (!pairs)
        return 0;
    // A fixed time, not the system clock, lets a saved input repeat the same run.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1767225600);
    (void)DexScreenerProvider::bestPairs(*pairs);
    for (const auto& token : DexScreenerProvider::tokenMarkets(*pairs, 10000, now))
        (void)DexScreenerProvider::listing(token);
    (void)DexScreenerProvider::resolveSymbol(QStringLiteral("SOL"), *pairs, now);
    return 0;
}
