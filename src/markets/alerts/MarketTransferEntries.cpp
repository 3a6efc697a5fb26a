/*
 * Describes how custom coins and price alerts travel in the settings document. Each entry holds a
 * key and three functions: one writes the store as JSON, one checks an incoming value and returns
 * the cleaned part or a refusal, and one applies a value to the store. Checking and applying parse
 * the JSON with the same helpers, customCoin and alertsFrom. Importing coins adds to the store,
 * while importing alerts replaces the whole list.
 */
#include "markets/alerts/MarketTransferEntries.h"

#include "markets/alerts/PriceAlertStore.h"
#include "markets/data/AssetID.h"
#include "markets/data/CustomCoinStore.h"

#include <QJsonArray>

#include <cmath>

namespace lumrik::MarketTransferEntries {

namespace {

using Targets = SettingsTransferTargets;
using SettingsTransfer::characterCount;
using SettingsTransfer::firstElements;
using SettingsTransfer::keptValue;
using SettingsTransfer::refused;

// A value that is not an object reads as an empty one and so fails the string test below.
std::optional<CustomCoin> customCoin(const QJsonValue& v)
{
    const QJsonObject object = v.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue symbol = object.value(QStringLiteral("symbol"));
    if (!id.isString() || !name.isString() || !symbol.isString())
        return std::nullopt;
    return CustomCoin{id.toString(), name.toString(), symbol.toString()};
}

QJsonObject customCoinJSON(const CustomCoin& coin)
{
    return {{QStringLiteral("id"), coin.id},
            {QStringLiteral("name"), coin.name},
            {QStringLiteral("symbol"), coin.symbol}};
}

SettingsTransferEntry customCoinsEntry()
{
    const QString key = QStringLiteral("customCoins");
    return {key,
            [](const Targets& t) {
                QJsonArray coins;
                for (const CustomCoin& coin : t.customCoins.coins())
                    coins.append(customCoinJSON(coin));
                return QJsonValue(coins);
            },
            [key](const QJsonValue& v) {
                // A wrong kind of value refuses the whole entry, whereas a bad item inside an
                // array is merely skipped.
                if (!v.isArray())
                    return refused(key);
                QJsonArray kept;
                for (const QJsonValue& item : firstElements(v.toArray())) {
                    auto coin = customCoin(item);
                    if (!coin || !AssetID::parse(coin->id))
                        continue;
                    const int symbolLength = characterCount(coin->symbol);
                    // The symbol needs 1 to 40 characters; the name has just an upper bound.
                    if (symbolLength < 1 || symbolLength > 40 || characterCount(coin->name) > 200)
                        continue;
                    // Coins skipped above do not count towards the 500.
                    if (kept.size() < 500)
                        kept.append(customCoinJSON(*coin));
                }
                return keptValue(kept);
            },
            [](const Targets& t, const QJsonValue& v) {
                // Coins already in the store are not removed, and a value that is no array adds
                // nothing.
                for (const QJsonValue& item : v.toArray()) {
                    if (auto coin = customCoin(item))
                        t.customCoins.add(*coin);
                }
            }};
}

// Drops each item that is not an object or that PriceAlert::fromJson rejects, so one bad alert
// does not cost the others.
std::vector<PriceAlert> alertsFrom(const QJsonValue& v)
{
    std::vector<PriceAlert> alerts;
    for (const QJsonValue& item : v.toArray()) {
        if (auto alert = item.isObject() ? PriceAlert::fromJson(item.toObject()) : std::nullopt)
            alerts.push_back(*alert);
    }
    return alerts;
}

SettingsTransferEntry priceAlertsEntry()
{
    const QString key = QStringLiteral("priceAlerts");
    return {key,
            [](const Targets& t) {
                QJsonArray alerts;
                for (const PriceAlert& alert : t.alerts.alerts())
                    alerts.append(alert.toJson());
                return QJsonValue(alerts);
            },
            [key](const QJsonValue& v) {
                if (!v.isArray())
                    return refused(key);
                QJsonArray kept;
                QStringList ids;
                for (const PriceAlert& alert : alertsFrom(firstElements(v.toArray()))) {
                    // The first alert with an id wins. fromJson has already brought ids to one
                    // spelling, so the same UUID in lower case or in braces counts as a duplicate.
                    if (!AssetID::parse(alert.coinId) || !std::isfinite(alert.targetPrice) ||
                        alert.targetPrice <= 0 || ids.contains(alert.id))
                        continue;
                    // The id is noted after the checks, so a rejected alert does not block a later
                    // valid one with the same id.
                    ids.append(alert.id);
                    if (kept.size() < 50)
                        kept.append(alert.toJson());
                }
                return keptValue(kept);
            },
            [](const Targets& t, const QJsonValue& v) {
                // Needed because any other kind of value would read as an empty list and wipe the
                // user's alerts. A real empty array does clear them.
                if (!v.isArray())
                    return;
                std::vector<PriceAlert> alerts = alertsFrom(v);
                // The limit is applied here again, so it holds whatever value is passed in.
                if (alerts.size() > 50)
                    alerts.resize(50);
                // An unchanged list causes neither a store update nor a save.
                if (alerts == t.alerts.alerts())
                    return;
                t.alerts.setAlerts(std::move(alerts));
                t.alerts.save();
            }};
}

} // namespace

std::vector<SettingsTransferEntry> entries()
{
    return {customCoinsEntry(), priceAlertsEntry()};
}

} // namespace lumrik::MarketTransferEntries
