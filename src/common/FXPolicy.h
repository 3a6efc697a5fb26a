#pragma once

#include <QString>
#include <QStringList>

namespace lumrik {

// How the exchange-rate service refreshes: providers asked in this order, the age at which a fetched set
// is stale, the least time between two attempts, and the codes a set must price to be taken.
struct FXPolicy {
    QStringList providerOrder{QStringLiteral("lumrikRelay"), QStringLiteral("frankfurter"),
                              QStringLiteral("currency-api")};
    double refreshInterval = 28800;
    double retryInterval = 900;
    QStringList currencies = referenceCodes();
    bool operator==(const FXPolicy&) const = default;

    // The thirty currencies a complete set prices: the US dollar, the euro, the pound, the yen, …
    static const QStringList& referenceCodes();
};

} // namespace lumrik
