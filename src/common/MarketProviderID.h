/*
 * Names a market-data provider by a string, with equality and hashing so that it can serve as a
 * key in Qt's hash containers.
 */
#pragma once

#include <QHashFunctions>
#include <QString>

namespace lumrik {

// The identifier of a market-data provider: "coinbase", "kraken", "dexscreener", "lumrikRelay".
struct MarketProviderID {
    QString rawValue;

    static MarketProviderID coinbase() { return {QStringLiteral("coinbase")}; }
    static MarketProviderID kraken() { return {QStringLiteral("kraken")}; }
    static MarketProviderID dexScreener() { return {QStringLiteral("dexscreener")}; }
    static MarketProviderID relay() { return {QStringLiteral("lumrikRelay")}; }

    bool operator==(const MarketProviderID&) const = default;
};

// Hashes the one field that equality compares, so equal identifiers hash alike under the same
// seed; a field added to the struct may stay out of the hash.
inline size_t qHash(const MarketProviderID& id, size_t seed = 0) noexcept
{
    return qHash(id.rawValue, seed);
}

} // namespace lumrik
