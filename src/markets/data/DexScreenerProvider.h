#pragma once

#include "markets/data/MarketDataProvider.h"

#include <QHash>
#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;

// Tokens of decentralised exchanges from the DEX Screener public API: prices of tokens by chain and
// address, prices of listed symbols it can map to such a token, and token search. No charts, no listing.
class DexScreenerProvider final : public MarketDataProvider {
public:
    struct Pair {
        struct Token {
            QString address;
            std::optional<QString> name;
            std::optional<QString> symbol;
            bool operator==(const Token&) const = default;
        };
        struct Count {
            std::optional<qint64> buys;
            std::optional<qint64> sells;
            bool operator==(const Count&) const = default;
        };
        QString chainId;
        std::optional<QString> dexId;
        std::optional<QString> pairAddress;
        Token baseToken;
        std::optional<Token> quoteToken;
        std::optional<QString> priceUsd;
        std::optional<double> volumeH24;      // volume.h24
        std::optional<double> priceChangeH24; // priceChange.h24
        std::optional<double> liquidityUsd;   // liquidity.usd
        bool hasLiquidity = false;            // "liquidity" present
        bool hasVolume = false;               // "volume" present
        std::optional<QString> imageUrl;      // info.imageUrl
        std::optional<Count> txnsH24;         // txns.h24
        std::optional<double> pairCreatedAt;  // milliseconds since 1970
        bool operator==(const Pair&) const = default;
    };

    struct TokenMarket {
        QList<Pair> pairs;
        double volume24hUSD = 0;
        bool isEstablished = false;
    };

    DexScreenerProvider(MarketHTTPClient& http, const Clock& clock, QUrl origin);

    MarketProviderID id() const override { return MarketProviderID::dexScreener(); }
    QString name() const override { return QStringLiteral("DEX Screener"); }
    std::optional<bool> supports(const AssetID& asset) const override
    {
        return asset.isDex() ? std::optional<bool>(true) : std::nullopt;
    }
    Task<MarketResult<QList<MarketQuote>>> quotes(QList<AssetID> assets) override;
    bool supportsCharts() const override { return false; }
    Task<MarketResult<QList<MarketListing>>> search(QString query) override;

    // Wire reading: a top-level array of pairs or an object with "pairs"; a malformed pair is skipped.
    static MarketResult<QList<Pair>> decodePairs(const QByteArray& body);

    // Pair selection and token ranking (pure).
    static QString tokenKey(const Pair& pair);
    static QString tokenKey(const AssetID& asset);
    static bool isPlausible(const Pair& pair, std::optional<double> minimumLiquidity);
    static std::optional<Pair> bestPair(const QList<Pair>& pairs);
    static QHash<QString, Pair> bestPairs(const QList<Pair>& pairs);
    static QList<TokenMarket> tokenMarkets(const QList<Pair>& pairs, double minimumLiquidity,
                                           const QDateTime& now);
    static std::optional<AssetID> resolveSymbol(const QString& symbol, const QList<Pair>& pairs,
                                                const QDateTime& now);
    static std::optional<MarketListing> listing(const TokenMarket& token);
    static QString chainDisplayName(const QString& chainId);
    static QString shortAddress(const QString& address);
    static std::optional<double> readPrice(const std::optional<QString>& priceUsd);

private:
    struct Lookup {
        std::optional<AssetID> token;
        QDateTime at;
    };
    Task<MarketResult<QList<Pair>>> searchPairs(QString query);

    MarketHTTPClient& m_http;
    const Clock& m_clock;
    QUrl m_base;
    QHash<QString, Lookup> m_lookups;
};

} // namespace lumrik
