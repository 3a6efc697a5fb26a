#pragma once

#include "markets/data/ChartRecords.h"
#include "markets/stocks/StockRecords.h"
#include "net/MarketDataError.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QUrl>

namespace lumrik {

// The two Yahoo Finance hosts: charts and sparks, and search. In test builds their origins can be replaced
// with LUMRIK_YAHOO_CHART_BASE_URL and LUMRIK_YAHOO_SEARCH_BASE_URL (common/TestHooks.h).
struct YahooHosts {
    QUrl chart{QStringLiteral("https://query2.finance.yahoo.com")};
    QUrl search{QStringLiteral("https://query1.finance.yahoo.com")};

    static YahooHosts fromEnvironment();
    // The key of a host in the back-off and in log lines: its host name (and port, when one is given).
    static QString hostKey(const QUrl& origin);
};

// Yahoo Finance's chart, spark and search interfaces: request addresses and decoding of their answers.
// No state; the decoders are pure and fail with MarketDataError only (BadResponse for a body of the
// wrong shape, BadRequest(404) for a chart answer that carries an error object and no result).
namespace YahooFinance {

QUrl sparkURL(const YahooHosts& hosts, const QStringList& symbols);
QUrl chartURL(const YahooHosts& hosts, const QString& symbol, TimeRange range);
QUrl searchURL(const YahooHosts& hosts, const QString& query);

Expected<QHash<QString, StockSparkUpdate>, MarketDataError> sparkUpdates(const QByteArray& body);
Expected<StockQuoteUpdate, MarketDataError> quoteUpdate(const QByteArray& body, const QDateTime& now);
Expected<std::vector<StockChartPoint>, MarketDataError> chartPoints(const QByteArray& body);
Expected<std::vector<StockSearchResult>, MarketDataError> searchResults(const QByteArray& body);

} // namespace YahooFinance

} // namespace lumrik
