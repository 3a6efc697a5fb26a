#pragma once

#include "markets/data/FXRateProvider.h"

#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;

// Exchange rates from the vendor's price relay ("<relay>/px/fx"): {"v": 1, "asOf", "base": "USD",
// "rates", "sources"}; a rate is a reference rate only when "sources" marks it "ecb".
class LumrikFXRelayProvider final : public FXRateProvider {
public:
    // origin: the relay host, as for the price relay; empty: every fetch fails with a bad address.
    LumrikFXRelayProvider(MarketHTTPClient& http, const Clock& clock, const QUrl& origin);

    QString id() const override { return QStringLiteral("lumrikRelay"); }
    QString name() const override { return QStringLiteral("Lumrik"); }
    Task<MarketResult<FXRateSet>> fetchRates(QStringList currencies) override;

    const QUrl& endpoint() const { return m_endpoint; }
    // The rate set of a body, or nothing for a bad response.
    static std::optional<FXRateSet> makeRateSet(const QByteArray& body, const QDateTime& fetchedAt);

private:
    MarketHTTPClient& m_http;
    const Clock& m_clock;
    QUrl m_endpoint;
};

} // namespace lumrik
