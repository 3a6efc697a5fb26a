#pragma once

#include "markets/data/MarketDataProvider.h"

#include <QHash>
#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;
class MarketListingCache;
class Scheduler;

// Listed coins from Kraken's public REST API. Pairs come from the USD pair list (through the listing
// cache); the 24-hour change is computed against a remembered reference price from 15-minute candles.
class KrakenProvider final : public MarketDataProvider {
public:
    struct Ticker {
        double last = 0;
        std::optional<double> open, high24h, low24h, volume24h, vwap24h;
    };
    struct Candle {
        double time = 0;
        double open = 0;
        double close = 0;
    };
    struct Reference {
        double price = 0;
        QDateTime fetchedAt;
    };

    KrakenProvider(MarketHTTPClient& http, MarketListingCache& cache, const Clock& clock,
                   Scheduler& scheduler, QUrl origin, double requestSpacing = 1.0);

    MarketProviderID id() const override { return MarketProviderID::kraken(); }
    QString name() const override { return QStringLiteral("Kraken"); }
    std::optional<bool> supports(const AssetID& asset) const override { return asset.isListed(); }
    Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID> assets) override;
    Task<MarketResult<QList<ChartDataPoint>>> chart(AssetID asset, TimeRange range) override;
    Task<MarketResult<QList<MarketListing>>> listings() override;

    const QHash<QString, Reference>& references() const { return m_references; }

    // Wire readers (no state).
    static MarketResult<QHash<QString, Ticker>> decodeTickers(const QByteArray& body);
    static MarketResult<QList<Candle>> decodeCandles(const QByteArray& body);
    static MarketResult<QList<MarketListing>> decodePairs(const QByteArray& body);
    // Nothing for no messages; else the error the messages stand for (after one log line).
    static std::optional<MarketDataError> checkKrakenErrors(const QStringList& messages);
    static std::optional<double> referencePrice(const QList<Candle>& candles, double target,
                                                double tolerance);

private:
    struct ResolvedPair {
        AssetID asset;
        QString pair;
    };
    Task<MarketResult<QList<ResolvedPair>>> resolvePairs(QList<AssetID> assets);
    Task<MarketResult<QHash<QString, Ticker>>> fetchTickers(QStringList pairs);
    Task<bool> refreshReferences(QStringList pairs);
    Task<MarketResult<QList<Candle>>> fetchCandles(QString pair, qint64 since, int intervalSeconds);
    QUrl url(const QString& component) const;

    MarketHTTPClient& m_http;
    MarketListingCache& m_cache;
    const Clock& m_clock;
    Scheduler& m_scheduler;
    QUrl m_base;
    double m_requestSpacing;
    QHash<QString, Reference> m_references;
};

} // namespace lumrik
