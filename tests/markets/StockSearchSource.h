#pragma once

#include "markets/stocks/StockDataSource.h"

#include <QStringList>

#include <vector>

namespace lumrik {

// A stock source that only searches: it records every query and answers at once with its hits (AAPL and
// AAPU) or, while fails is set, with a failure.
class SearchSource final : public StockDataSource {
public:
    Task<MarketResult<StockQuotesResult>> quotes(QStringList, QStringList) override
    {
        co_return StockQuotesResult{};
    }
    Task<MarketResult<std::vector<StockChartPoint>>> chart(QString, TimeRange) override
    {
        co_return marketFailure(MarketDataError::chartUnavailable());
    }
    Task<MarketResult<std::vector<StockSearchResult>>> search(QString query) override
    {
        queries.append(query);
        if (fails)
            co_return marketFailure(MarketDataError::chartUnavailable());
        co_return hits;
    }
    QStringList queries;
    bool fails = false;
    std::vector<StockSearchResult> hits{
        {{QStringLiteral("AAPL"), QStringLiteral("Apple"), QStringLiteral("NASDAQ"), StockKind::Equity}},
        {{QStringLiteral("AAPU"), QStringLiteral("Direxion"), QStringLiteral("NASDAQ"), StockKind::Etf}}};
};

} // namespace lumrik
