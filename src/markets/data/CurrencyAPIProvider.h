#pragma once

#include "markets/data/FXRateProvider.h"

#include <QList>
#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;

// Exchange rates from the currency-api files ("v1/currencies/usd.json": {"date", "usd": {code: rate}}),
// on the CDN mirror and then on the package's fallback host. Codes beyond the reference list are community
// rates.
class CurrencyAPIProvider final : public FXRateProvider {
public:
    // endpoints: the folders holding "v1/currencies/usd.json", asked in order.
    CurrencyAPIProvider(MarketHTTPClient& http, const Clock& clock, QList<QUrl> endpoints);

    QString id() const override { return QStringLiteral("currency-api"); }
    QString name() const override { return QStringLiteral("Currency API"); }
    Task<MarketResult<FXRateSet>> fetchRates(QStringList currencies) override;

    static std::optional<FXRateSet> makeRateSet(const QByteArray& body, const QDateTime& fetchedAt);

private:
    MarketHTTPClient& m_http;
    const Clock& m_clock;
    QList<QUrl> m_endpoints;
};

} // namespace lumrik
