#pragma once

#include <QUrl>

namespace lumrik {

// The base addresses of the market-data services. In test builds each may come from its test hook
// (LUMRIK_COINBASE_BASE_URL, LUMRIK_KRAKEN_BASE_URL, LUMRIK_DEXSCREENER_BASE_URL, LUMRIK_RELAY_BASE_URL,
// LUMRIK_FRANKFURTER_BASE_URL, LUMRIK_CURRENCY_API_URL, LUMRIK_CURRENCY_API_FALLBACK_URL,
// common/TestHooks.h), else it is the public default; the relay's default is fixed when the program is
// configured and is empty in a source build, which leaves the relay unavailable. The values are origins: the
// providers append their fixed paths ("/api/v3/brokerage/market", "/0/public", "/px").
struct MarketEndpoints {
    QUrl coinbase;
    QUrl kraken;
    QUrl dexScreener;
    QUrl relay;               // empty: no relay
    QUrl frankfurter;         // the exchange-rate API's root ("v2/rates", "v1/latest" below it)
    QUrl currencyAPI;         // the currency-api package on its CDN mirror ("v1/currencies/usd.json" below)
    QUrl currencyAPIFallback; // the same files on the package's own host

    static MarketEndpoints defaults();
    // The defaults with the test hooks' overrides (none outside test builds).
    static MarketEndpoints fromEnvironment();
};

// A base address with a path appended ("a/b" appends two segments).
QUrl appendingPath(const QUrl& base, const QString& path);

} // namespace lumrik
