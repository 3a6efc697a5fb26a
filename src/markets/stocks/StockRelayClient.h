#pragma once

#include "common/Task.h"
#include "markets/data/ChartRecords.h"
#include "markets/stocks/StockRecords.h"
#include "net/MarketDataError.h"

#include <QUrl>

namespace lumrik {

class MarketHTTPClient;

// The vendor's price relay for stocks, below "<relay>/px/stocks": quote, chart and search in its own
// compact format (version 1 only). No state, no retries, no log lines of its own.
class StockRelayClient {
public:
    // origin: the relay's origin; empty leaves the relay out (isConfigured false).
    StockRelayClient(MarketHTTPClient& http, QUrl origin) : m_http(http), m_origin(std::move(origin)) {}

    bool isConfigured() const { return !m_origin.isEmpty(); }

    Task<MarketResult<StockQuoteUpdate>> quote(QString symbol, QDateTime now);
    Task<MarketResult<std::vector<StockChartPoint>>> chart(QString symbol, TimeRange range);
    Task<MarketResult<std::vector<StockSearchResult>>> search(QString query);

    // The request address: each segment one path component ("/" encoded); nothing for an empty
    // segment, "." or "..".
    std::optional<QUrl> url(const QStringList& segments) const;

    static Expected<StockQuoteUpdate, MarketDataError> decodeQuote(const QByteArray& body,
                                                                   const QDateTime& now);
    static Expected<std::vector<StockChartPoint>, MarketDataError> decodeChart(const QByteArray& body);
    static Expected<std::vector<StockSearchResult>, MarketDataError> decodeSearch(const QByteArray& body);

private:
    Task<MarketResult<QByteArray>> fetch(QStringList segments, QString label);

    MarketHTTPClient& m_http;
    QUrl m_origin;
};

} // namespace lumrik
