#pragma once

#include "common/MarketDataPolicy.h"
#include "markets/data/FXRateSource.h"
#include "markets/data/MarketDataProvider.h"
#include "net/MarketHTTPClient.h"

#include <QHash>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace lumrik {

class Clock;

// The one way the program reads crypto market data: asks the providers in the policy's order, tracks
// their health with exponential back-off, falls back to the relay and to recent quotes, caches charts
// briefly, and converts US-dollar values into the display currency. GUI thread only.
class MarketDataRouter {
public:
    struct Health {
        qint64 failures = 0;
        std::optional<QDateTime> blockedUntil;
        bool lastFailureWasRateLimit = false;
        bool operator==(const Health&) const = default;
    };
    using Providers = std::vector<std::unique_ptr<MarketDataProvider>>;

    MarketDataRouter(MarketDataPolicy policy, Providers providers, FXRateSource& fx, const Clock& clock,
                     std::function<double()> random,
                     std::function<void(const MarketProviderID&)> onSourceFailure);
    ~MarketDataRouter();
    static MarketDataRouter& shared();

    // Display prices of the coins, in the currency (USD, BTC, or any code of the exchange rates).
    Task<MarketResult<QList<CryptoPrice>>> prices(QStringList coinIds, QString currency);
    // A US-dollar price of a listed coin from a provider other than the one that last served it.
    Task<std::optional<double>> quote(AssetID asset);
    // US-dollar quotes with fall-back over the providers.
    Task<MarketResult<QHash<AssetID, MarketQuote>>> fetchQuotes(QList<AssetID> assets);
    // The coin's price history in the currency.
    Task<MarketResult<QList<ChartDataPoint>>> chart(QString coinId, TimeRange range, QString currency);
    Task<MarketResult<QList<ChartDataPoint>>> cachedChart(AssetID asset, TimeRange range);
    // Coin hits from the providers' listings and text searches.
    Task<MarketResult<QList<CoinSearchResult>>> search(QString query);

    void updatePolicy(const MarketDataPolicy& policy);
    const MarketDataPolicy& policy() const { return m_policy; }
    QList<MarketDataProvider*> orderedProviders() const;
    MarketDataProvider* backupRelay() const;
    MarketDataProvider* provider(const MarketProviderID& id) const;
    bool isAvailable(const MarketProviderID& id) const;
    void recordProviderFailure(const MarketProviderID& id, const FetchError& error);
    bool isMissingEverywhere(const AssetID& asset, const QList<MarketDataProvider*>& providers) const;
    std::optional<Health> health(const MarketProviderID& id) const;

    static QList<AssetID> uniqued(const QList<AssetID>& assets);
    static QList<MarketListing> rankListings(const QList<MarketListing>& listings, const QString& query);
    static QList<ChartDataPoint> chartInBitcoin(const QList<ChartDataPoint>& coin,
                                                const QList<ChartDataPoint>& bitcoin);
    static std::optional<CryptoPrice> makeCryptoPrice(const AssetID& asset,
                                                      const QHash<AssetID, MarketQuote>& quotes,
                                                      const QString& currency,
                                                      const std::optional<FXRateSet>& rates);
    // The label a failed fetch of a source is counted under ("crypto-coinbase"); empty for a source that
    // is not counted.
    static QString failureLabel(const MarketProviderID& id);
    // The options of the providers' HTTP session: the market-data providers' largest real answers are
    // listings of a few MB; search answers are far smaller.
    static QtMarketHTTPClient::Options sessionOptions();

private:
    double secondsSince(const QDateTime& date) const;
    bool hasRecentMark(const MarketProviderID& id, const AssetID& asset) const;
    void storeChart(const QList<ChartDataPoint>& points, const QString& key);

    struct CachedChart {
        QList<ChartDataPoint> points;
        QDateTime fetchedAt;
    };

    MarketDataPolicy m_policy;
    Providers m_owned;
    QHash<MarketProviderID, MarketDataProvider*> m_providers;
    FXRateSource& m_fx;
    const Clock& m_clock;
    std::function<double()> m_random;
    std::function<void(const MarketProviderID&)> m_onSourceFailure;
    QHash<MarketProviderID, Health> m_health;
    QHash<MarketProviderID, QHash<AssetID, QDateTime>> m_missing;
    QHash<AssetID, MarketProviderID> m_servedBy;
    QHash<AssetID, MarketQuote> m_lastQuotes;
    QHash<QString, CachedChart> m_charts;
};

class MarketListingCache;
class Scheduler;

// The four default providers over one HTTP session and listing cache, at the configured addresses; the
// relay only when its address is configured.
MarketDataRouter::Providers makeDefaultProviders(MarketHTTPClient& http, MarketListingCache& cache,
                                                 const Clock& clock, Scheduler& scheduler);

} // namespace lumrik
