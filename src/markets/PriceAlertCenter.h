#pragma once

#include "markets/CryptoPrice.h"

#include <QHash>
#include <QString>

#include <vector>

namespace lumrik {

// Receives every fetched price after each successful update of the price store. Holds the latest prices
// by coin id and their currency (evaluation of the alerts comes with the price alerts).
class PriceAlertCenter {
public:
    static PriceAlertCenter& shared();

    void receive(const std::vector<CryptoPrice>& prices, const QString& currency);

    const QHash<QString, CryptoPrice>& latestPrices() const { return m_latest; }
    const QString& latestCurrency() const { return m_currency; }

private:
    QHash<QString, CryptoPrice> m_latest;
    QString m_currency;
};

} // namespace lumrik
