// Yahoo chart, spark and search bodies, relay stock bodies and stored stock cache files: any input gives
// records, a typed error or an empty list.
#include "markets/stocks/StockDiskCache.h"
#include "markets/stocks/StockRelayClient.h"
#include "markets/stocks/YahooFinance.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1740000000);
    (void)lumrik::YahooFinance::quoteUpdate(body, now);
    (void)lumrik::YahooFinance::chartPoints(body);
    (void)lumrik::YahooFinance::sparkUpdates(body);
    (void)lumrik::YahooFinance::searchResults(body);
    (void)lumrik::StockRelayClient::decodeQuote(body, now);
    (void)lumrik::StockRelayClient::decodeChart(body);
    (void)lumrik::StockRelayClient::decodeSearch(body);

    static QTemporaryDir dir;
    QFile file(QDir(dir.path()).filePath(QStringLiteral("quotes.json")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(body);
        file.close();
        (void)lumrik::StockDiskCache(dir.path()).loadQuotes();
    }
    return 0;
}
