// The readers of the market-data files (last prices, chart files) and of "Retry-After" values must take
// any bytes without crashing, and a snapshot they accept must write back and read again unchanged.
#include "markets/crypto/CryptoChartDiskCache.h"
#include "markets/crypto/PriceSnapshotFile.h"
#include "markets/data/CryptoPrice.h"
#include "net/MarketDataError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (auto snapshot = lumrik::PriceSnapshotFile::Snapshot::decode(bytes)) {
        if (auto encoded = snapshot->encode()) {
            auto again = lumrik::PriceSnapshotFile::Snapshot::decode(*encoded);
            if (!again || again->prices.size() != snapshot->prices.size())
                std::abort();
        }
    }
    if (auto chart = lumrik::CryptoChartDiskCache::decode(bytes, QStringLiteral("BTC"),
                                                          lumrik::TimeRange::OneDay, QStringLiteral("USD"))) {
        if (chart->chartData.size() < 2)
            std::abort();
    }
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1767268800, Qt::UTC);
    if (auto wait = lumrik::parseRetryAfter(QString::fromUtf8(bytes), now); wait && !(*wait >= 0))
        std::abort();
    return 0;
}
