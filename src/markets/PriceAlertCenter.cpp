/*
 * Keeps the newest price of each coin id, merging every batch into those already held.
 */
#include "markets/PriceAlertCenter.h"

#include "platform/SharedInstance.h"

namespace lumrik {

PriceAlertCenter& PriceAlertCenter::shared()
{
    return sharedInstance<PriceAlertCenter>();
}

void PriceAlertCenter::receive(const std::vector<CryptoPrice>& prices, const QString& currency)
{
    // The map has one currency for all its prices, so a change of currency drops the old ones
    // first.
    if (currency != m_currency)
        m_latest.clear();
    m_currency = currency;
    for (const CryptoPrice& price : prices)
        m_latest.insert(price.coinId, price);
}

} // namespace lumrik
