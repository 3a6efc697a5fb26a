#pragma once

#include "common/Task.h"
#include "markets/data/FXRateSet.h"
#include "net/MarketDataError.h"

#include <QJsonObject>
#include <QStringList>

#include <optional>

namespace lumrik {

// One source of exchange rates against the US dollar. A fetch makes one request (two with a fixed fallback
// of the provider's own), keeps nothing and returns a whole set or the failure.
class FXRateProvider {
public:
    virtual ~FXRateProvider() = default;
    // The identifier a policy's provider order names.
    virtual QString id() const = 0;
    // The name in log lines.
    virtual QString name() const = 0;
    // currencies: the upper-case codes the service wants; providers that always send everything ignore it.
    virtual Task<MarketResult<FXRateSet>> fetchRates(QStringList currencies) = 0;
};

namespace fxwire {

// The body as a JSON object; nothing for anything else.
std::optional<QJsonObject> object(const QByteArray& body);
// A JSON object whose every value is a number (the rate tables of the wire forms), its entries in the
// object's order; nothing otherwise.
std::optional<QList<QPair<QString, double>>> numberTable(const QJsonValue& value);
// A fetched set: not approximate, from source, fetched at fetchedAt.
FXRateSet fetchedSet(QHash<QString, double> table, QDateTime asOf, QDateTime fetchedAt, QString source,
                     QSet<QString> communityCodes = {});

} // namespace fxwire

} // namespace lumrik
