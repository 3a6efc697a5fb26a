/*
 * Takes exchange rates from a reply body to a JSON object, from there to a table of numbers, and
 * wraps a finished table as a rate set.
 */
#include "markets/data/FXRateProvider.h"

#include <QJsonDocument>

namespace lumrik::fxwire {

std::optional<QJsonObject> object(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// One entry that is not a number rejects the whole table: {"EUR": 0.9, "GBP": "0.8"} gives
// nothing. An empty object gives an empty table.
std::optional<QList<QPair<QString, double>>> numberTable(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    QList<QPair<QString, double>> table;
    table.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it->isDouble())
            return std::nullopt;
        table.push_back({it.key(), it->toDouble()});
    }
    return table;
}

// Rates are stored without a range check; FXRateService::isComplete later tests the codes it
// needs.
FXRateSet fetchedSet(QHash<QString, double> table, QDateTime asOf, QDateTime fetchedAt, QString source,
                     QSet<QString> communityCodes)
{
    FXRateSet set;
    set.unitsPerUSD = std::move(table);
    set.asOf = std::move(asOf);
    set.fetchedAt = std::move(fetchedAt);
    set.source = std::move(source);
    set.isApproximate = false;
    set.communityCodes = std::move(communityCodes);
    return set;
}

} // namespace lumrik::fxwire
