#pragma once

#include "markets/stocks/StockDataSource.h"
#include "markets/stocks/StockHostBackoff.h"
#include "markets/stocks/StockRelayClient.h"
#include "markets/stocks/YahooFinance.h"

#include <functional>

namespace lumrik {

class Clock;
class MarketHTTPClient;
class QtMarketHTTPClient;

// Asks Yahoo Finance first and the relay (when configured) for what Yahoo left unanswered; a failing
// Yahoo host rests (StockHostBackoff) and its requests go straight to the relay meanwhile. GUI thread.
class StockDataRouter final : public StockDataSource {
public:
    // report receives "stocks-yahoo" or "stocks-relay" at most once an hour each.
    StockDataRouter(MarketHTTPClient& yahoo, StockRelayClient relay, YahooHosts hosts, const Clock& clock,
                    std::function<double()> unitRandom, std::function<void(const QString&)> report);
    static StockDataRouter& shared();

    Task<MarketResult<StockQuotesResult>> quotes(QStringList quoteSymbols, QStringList sparkSymbols) override;
    Task<MarketResult<std::vector<StockChartPoint>>> chart(QString symbol, TimeRange range) override;
    Task<MarketResult<std::vector<StockSearchResult>>> search(QString query) override;

    const StockHostBackoff& backoff() const { return m_backoff; }
    QString chartHost() const { return YahooHosts::hostKey(m_hosts.chart); }
    QString searchHost() const { return YahooHosts::hostKey(m_hosts.search); }

    // The Yahoo session: no cache, no cookies, exactly these headers, 10 s without data or 15 s in all,
    // bodies over 2 MiB aborted.
    static QList<QPair<QByteArray, QByteArray>> yahooHeaders();
    // Gives a client the Yahoo session's headers and cookie rule.
    static void configureYahooClient(QtMarketHTTPClient& client);
    static constexpr qint64 kMaxBodyBytes = 2 * 1024 * 1024;
    static constexpr int kSparkBatch = 20;
    static constexpr int kInFlight = 4;

private:
    Task<MarketResult<bool>> yahooQuotes(QStringList quoteSymbols, QStringList sparkSymbols,
                                         std::shared_ptr<StockQuotesResult> result);
    Task<MarketResult<bool>> relayQuotes(QStringList symbols, std::shared_ptr<StockQuotesResult> result);
    void noteYahooFailure(const QString& host, const FetchError& error);
    void reportFailure(const QString& label);

    MarketHTTPClient& m_yahoo;
    StockRelayClient m_relay;
    YahooHosts m_hosts;
    const Clock& m_clock;
    StockHostBackoff m_backoff;
    std::function<void(const QString&)> m_report;
    QHash<QString, QDateTime> m_lastReported;
};

// The network is gone: the session failed or was lost for a while, or the system reports no connection.
bool isOfflineStockError(const FetchError& error);

} // namespace lumrik
