/*
 * Supplies the default market data policy and turns a provider order into text.
 */
#include "common/MarketDataPolicy.h"

#include <QStringList>

namespace lumrik {

MarketDataPolicy MarketDataPolicy::defaults()
{
    // Lifetimes and limits keep the struct's member initialisers, so only the order is set here.
    MarketDataPolicy policy;
    policy.providerOrder = {MarketProviderID::relay(), MarketProviderID::coinbase(),
                            MarketProviderID::kraken(), MarketProviderID::dexScreener()};
    return policy;
}

QString MarketDataPolicy::orderDescription() const
{
    QStringList ids;
    for (const MarketProviderID& id : providerOrder)
        ids.push_back(id.rawValue);
    return ids.join(QStringLiteral(", "));
}

} // namespace lumrik
