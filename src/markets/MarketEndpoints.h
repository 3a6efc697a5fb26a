#pragma once

#include <QUrl>

namespace lumrik {

// The base addresses of the market-data services. Each comes from an environment variable when set
// (LUMRIK_COINBASE_BASE_URL, LUMRIK_KRAKEN_BASE_URL, LUMRIK_DEXSCREENER_BASE_URL, LUMRIK_RELAY_BASE_URL),
// else from the public default; the relay's default is fixed when the program is configured and is empty
// in a source build, which leaves the relay unavailable. The values are origins: the providers append
// their fixed paths ("/api/v3/brokerage/market", "/0/public", "/px").
struct MarketEndpoints {
    QUrl coinbase;
    QUrl kraken;
    QUrl dexScreener;
    QUrl relay; // empty: no relay

    static MarketEndpoints defaults();
    // The defaults with the environment's overrides.
    static MarketEndpoints fromEnvironment();
};

// A base address with a path appended ("a/b" appends two segments).
QUrl appendingPath(const QUrl& base, const QString& path);

} // namespace lumrik
