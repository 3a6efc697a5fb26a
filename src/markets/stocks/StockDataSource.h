#pragma once

#include "common/Task.h"
#include "markets/data/ChartRecords.h"
#include "markets/stocks/StockRecords.h"
#include "net/MarketDataError.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace lumrik {

// One refresh's answer: whole quotes and price updates keyed by the requested symbol, and the symbols a
// source reported as unknown (404).
struct StockQuotesResult {
    QHash<QString, StockQuoteUpdate> quotes;
    QHash<QString, StockSparkUpdate> sparks;
    QSet<QString> notFound;
    bool isEmpty() const { return quotes.isEmpty() && sparks.isEmpty() && notFound.isEmpty(); }
};

// Where the stock quote store gets its quotes, charts and searches.
class StockDataSource {
public:
    virtual ~StockDataSource() = default;
    virtual Task<MarketResult<StockQuotesResult>> quotes(QStringList quoteSymbols,
                                                         QStringList sparkSymbols) = 0;
    virtual Task<MarketResult<std::vector<StockChartPoint>>> chart(QString symbol, TimeRange range) = 0;
    virtual Task<MarketResult<std::vector<StockSearchResult>>> search(QString query) = 0;
};

} // namespace lumrik
