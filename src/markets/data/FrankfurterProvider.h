#pragma once

#include "markets/data/FXRateProvider.h"

#include <QUrl>

namespace lumrik {

class Clock;
class MarketHTTPClient;

// Exchange rates from the Frankfurter API: "v2/rates?base=USD&quotes=…" (an array of daily rows), and when
// that fails for any reason but cancellation or a missing network, "v1/latest?base=USD&symbols=…".
class FrankfurterProvider final : public FXRateProvider {
public:
    FrankfurterProvider(MarketHTTPClient& http, const Clock& clock, QUrl baseURL);

    QString id() const override { return QStringLiteral("frankfurter"); }
    QString name() const override { return QStringLiteral("Frankfurter"); }
    Task<MarketResult<FXRateSet>> fetchRates(QStringList currencies) override;

    // A v2 body: the rows based on USD with a positive rate; each quote takes its newest row, and the set
    // is for the newest day among them. Nothing for a bad response.
    static std::optional<FXRateSet> makeRateSetV2(const QByteArray& body, const QDateTime& fetchedAt);
    // A v1 body {"base": "USD", "date", "rates"}; an empty table is no error.
    static std::optional<FXRateSet> makeRateSetV1(const QByteArray& body, const QDateTime& fetchedAt);

private:
    Task<MarketResult<FXRateSet>> attempt(QString path, QString queryKey, QString codes, QString label,
                                          bool v2);

    MarketHTTPClient& m_http;
    const Clock& m_clock;
    QUrl m_base;
};

} // namespace lumrik
