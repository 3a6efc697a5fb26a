#pragma once

#include "markets/data/MarketDataProvider.h"

#include <QHash>
#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;
class MarketListingCache;

// The vendor's price relay: every price in one request (kept for 30 seconds), charts per asset and range,
// and the coin list through the listing cache. Without a configured relay address it is unavailable.
class LumrikRelayProvider final : public MarketDataProvider {
public:
    // origin: the relay host; the fixed base path "/px" is appended. An empty origin: unavailable.
    LumrikRelayProvider(MarketHTTPClient& http, MarketListingCache& cache, const Clock& clock, QUrl origin);

    MarketProviderID id() const override { return MarketProviderID::relay(); }
    QString name() const override { return QStringLiteral("Lumrik"); }
    std::optional<bool> supports(const AssetID& asset) const override { return asset.isListed(); }
    Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID> assets) override;
    Task<MarketResult<QList<ChartDataPoint>>> chart(AssetID asset, TimeRange range) override;
    Task<MarketResult<QList<MarketListing>>> listings() override;

    bool isConfigured() const { return !m_base.isEmpty(); }
    QUrl baseURL() const { return m_base; }

    static MarketResult<QHash<AssetID, MarketQuote>> decodePrices(const QByteArray& body);
    static MarketResult<QList<ChartDataPoint>> decodeChart(const QByteArray& body);
    static MarketResult<QList<MarketListing>> decodeAssets(const QByteArray& body);

private:
    struct Snapshot {
        QHash<AssetID, MarketQuote> quotes;
        QDateTime fetchedAt;
    };

    MarketHTTPClient& m_http;
    MarketListingCache& m_cache;
    const Clock& m_clock;
    QUrl m_base;
    std::optional<Snapshot> m_snapshot;
};

} // namespace lumrik
