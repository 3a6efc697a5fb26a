#pragma once

#include "common/MarketProviderID.h"
#include "markets/data/AssetID.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace lumrik {

// One provider's US-dollar price of one asset.
struct MarketQuote {
    AssetID asset;
    QString symbol;
    double priceUSD = 0;
    double change24h = 0; // percent; 0 without a reference
    std::optional<double> high24hUSD;
    std::optional<double> low24hUSD;
    std::optional<double> volume24hUSD;
    std::optional<QString> imageURL;
    QDateTime timestamp;
    MarketProviderID provider;
    QString source;
    bool isStale = false;

    bool operator==(const MarketQuote&) const = default;
};

// One tradable market of a provider, used for symbol resolution and search.
struct MarketListing {
    QString asset; // the AssetID text form
    QString symbol;
    QString name;
    QString market;
    std::optional<QString> imageURL;
    std::optional<QString> detail;
    std::optional<double> volume24hUSD;
    std::optional<double> liquidityUSD;
    std::optional<bool> isEstablished;

    bool operator==(const MarketListing&) const = default;

    QJsonObject toJson() const;
    // Needs the four text keys; optional keys may be absent or null; a wrong type fails the whole record.
    static std::optional<MarketListing> fromJson(const QJsonObject& object);
};

} // namespace lumrik
