#pragma once

#include "common/MarketProviderID.h"

#include <QList>
#include <QString>

namespace lumrik {

// How the market data router uses its providers; replaced as a whole by remote configuration.
struct MarketDataPolicy {
    QList<MarketProviderID> providerOrder;
    double backoffBase = 30;
    double missingAssetLifetime = 21600;
    double staleQuoteLifetime = 900;
    double listingLifetime = 604800;
    double chartCacheLifetime = 300;
    double minimumRefreshInterval = 30;
    int maxSearchResults = 8;

    // Relay, Coinbase, Kraken, DEX Screener, with the lifetimes above.
    static MarketDataPolicy defaults();
    bool operator==(const MarketDataPolicy&) const = default;
    // The provider order joined by ", ".
    QString orderDescription() const;
};

} // namespace lumrik
