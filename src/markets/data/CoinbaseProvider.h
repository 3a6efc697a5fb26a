#pragma once

#include "markets/data/MarketDataProvider.h"

#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;
class MarketListingCache;

// Listed coins from the Coinbase public market API: quotes in batches of 50, candles by windows of 300,
// and the USD products as listings.
class CoinbaseProvider final : public MarketDataProvider {
public:
    struct Window {
        qint64 start;
        qint64 end;
    };

    CoinbaseProvider(MarketHTTPClient& http, MarketListingCache& cache, const Clock& clock, QUrl origin);

    MarketProviderID id() const override { return MarketProviderID::coinbase(); }
    QString name() const override { return QStringLiteral("Coinbase"); }
    std::optional<bool> supports(const AssetID& asset) const override { return asset.isListed(); }
    Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID> assets) override;
    Task<MarketResult<QList<ChartDataPoint>>> chart(AssetID asset, TimeRange range) override;
    Task<MarketResult<QList<MarketListing>>> listings() override;

    // Wire readers (no state): a products body into quotes stamped with time, or into listings; a candles
    // body into points, oldest first.
    static MarketResult<QList<MarketQuote>> decodeQuotes(const QByteArray& body, const QDateTime& time);
    static MarketResult<QList<MarketListing>> decodeListings(const QByteArray& body);
    static MarketResult<QList<ChartDataPoint>> decodeCandles(const QByteArray& body);
    // The request windows of a range ending at now (Unix seconds), in request order.
    static QList<Window> candleWindows(TimeRange range, qint64 now);
    static QString granularity(TimeRange range);

private:
    QUrl url(const QString& path) const;

    MarketHTTPClient& m_http;
    MarketListingCache& m_cache;
    const Clock& m_clock;
    QUrl m_base;
};

} // namespace lumrik
