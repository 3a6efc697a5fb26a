#pragma once

#include <QString>

#include <optional>

namespace lumrik {

// One hit of a coin search, shared by the search panels; its identity is the id.
struct CoinSearchResult {
    QString id; // the id the coin is tracked and priced under (text form of an asset identifier)
    QString name;
    QString symbol;
    std::optional<QString> detail;   // secondary line of the hit
    std::optional<QString> thumbURL; // address of a small logo image
    std::optional<double> volume24hUSD;
    std::optional<double> liquidityUSD;
    std::optional<bool> isEstablished;

    bool operator==(const CoinSearchResult&) const = default;
};

} // namespace lumrik
