/*
 * Loads price alerts from the user defaults, keeps them in memory as an observed list and writes
 * them back as one compact JSON array. Each store reads its key once, on construction. Later
 * changes are made by replacing the list, and setAlerts alone reaches only memory, so a caller
 * must follow it with save() to keep the change. Coins and stocks use the same code under separate
 * keys, each with its own process-wide store.
 */
#include "markets/PriceAlertStore.h"

#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

const QString kStoreKey = QStringLiteral("priceAlerts");

// An optional number: absent (or null) is fine, another kind is not.
bool readOptionalNumber(const QJsonObject& object, const QString& key, std::optional<double>& out)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return true;
    if (!value.isDouble())
        return false;
    out = value.toDouble();
    return true;
}

} // namespace

QJsonObject PriceAlert::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("coinId"), coinId},
                       {QStringLiteral("symbol"), symbol},
                       {QStringLiteral("targetPrice"), targetPrice},
                       {QStringLiteral("currency"), currency},
                       {QStringLiteral("direction"), direction},
                       {QStringLiteral("isActive"), isActive},
                       {QStringLiteral("createdAt"), createdAt},
                       {QStringLiteral("repeatMode"), repeatMode},
                       {QStringLiteral("cooldown"), cooldown},
                       {QStringLiteral("awaitsReset"), awaitsReset}};
    // Left out while unset, which readOptionalNumber reads back as unset.
    if (triggeredAt)
        object.insert(QStringLiteral("triggeredAt"), *triggeredAt);
    if (triggeredPrice)
        object.insert(QStringLiteral("triggeredPrice"), *triggeredPrice);
    return object;
}

std::optional<PriceAlert> PriceAlert::fromJson(const QJsonObject& object)
{
    const auto text = [&](const char* key) { return object.value(QLatin1String(key)); };
    for (const char* key : {"id", "coinId", "symbol", "currency", "direction"}) {
        if (!text(key).isString())
            return std::nullopt;
    }
    if (!text("targetPrice").isDouble() || !text("createdAt").isDouble() || !text("isActive").isBool())
        return std::nullopt;
    PriceAlert alert;
    // QUuid is null both for text it cannot parse and for the all-zero UUID, so either rejects the
    // alert.
    const QUuid uuid(text("id").toString());
    if (uuid.isNull())
        return std::nullopt;
    // Rewritten in one form, so that ids compare equal as plain strings whether they were stored
    // in lower case or with braces.
    alert.id = uuid.toString(QUuid::WithoutBraces).toUpper();
    alert.coinId = text("coinId").toString();
    alert.symbol = text("symbol").toString();
    alert.targetPrice = text("targetPrice").toDouble();
    alert.currency = text("currency").toString();
    alert.direction = text("direction").toString();
    if (alert.direction != QLatin1String("above") && alert.direction != QLatin1String("below"))
        return std::nullopt;
    alert.isActive = text("isActive").toBool();
    alert.createdAt = text("createdAt").toDouble();
    if (!readOptionalNumber(object, QStringLiteral("triggeredAt"), alert.triggeredAt) ||
        !readOptionalNumber(object, QStringLiteral("triggeredPrice"), alert.triggeredPrice))
        return std::nullopt;
    // The lenient member: absent, of another kind or with an unknown text, it becomes "once" and
    // the alert is kept.
    const QString repeat = text("repeatMode").toString();
    alert.repeatMode = repeat == QLatin1String("everyTime") ? repeat : QStringLiteral("once");
    std::optional<double> cooldown;
    if (!readOptionalNumber(object, QStringLiteral("cooldown"), cooldown))
        return std::nullopt;
    // An absent cool-down becomes 3600 seconds. Others are forced into the range of 900 to 86400:
    // 60 becomes 900, 100000 becomes 86400 and 7200 stays.
    const double seconds = cooldown.value_or(3600);
    // The finite check comes first because std::clamp would hand a NaN through unchanged.
    alert.cooldown = std::isfinite(seconds) ? std::clamp(seconds, kMinCooldown, kMaxCooldown) : 3600;
    const QJsonValue awaitsReset = text("awaitsReset");
    if (!awaitsReset.isUndefined() && !awaitsReset.isNull() && !awaitsReset.isBool())
        return std::nullopt;
    alert.awaitsReset = awaitsReset.toBool(false);
    return alert;
}

PriceAlertStore::PriceAlertStore() : PriceAlertStore(UserDefaults::standard())
{}

PriceAlertStore::PriceAlertStore(UserDefaults& defaults) : PriceAlertStore(defaults, kStoreKey)
{}

PriceAlertStore::PriceAlertStore(UserDefaults& defaults, QString key)
    : m_defaults(defaults), m_key(std::move(key))
{
    // With no stored data, or data that is not a JSON array, array() is empty and the store starts
    // without alerts.
    const QJsonDocument document = QJsonDocument::fromJson(m_defaults.data(m_key).value_or(QByteArray()));
    std::vector<PriceAlert> alerts;
    for (const QJsonValue& item : document.array()) {
        // An entry that cannot be read is skipped without losing the others; an item that is no
        // object becomes an empty object and fails on its missing id. The next save() writes only
        // the alerts that were kept.
        if (auto alert = PriceAlert::fromJson(item.toObject()))
            alerts.push_back(*alert);
    }
    m_alerts.set(std::move(alerts));
}

PriceAlertStore& PriceAlertStore::shared()
{
    return sharedInstance<PriceAlertStore>();
}

PriceAlertStore& PriceAlertStore::stocks()
{
    // Created on the first call and never deleted, so the returned reference stays valid until the
    // process ends.
    static PriceAlertStore* store =
        new PriceAlertStore(UserDefaults::standard(), QStringLiteral("stockAlerts"));
    return *store;
}

void PriceAlertStore::removeAlerts(const QString& coinId)
{
    std::vector<PriceAlert> kept;
    for (const PriceAlert& alert : m_alerts.peek())
        if (alert.coinId != coinId)
            kept.push_back(alert);
    m_alerts.set(std::move(kept));
    save();
}

void PriceAlertStore::save()
{
    QJsonArray array;
    // The whole array is rewritten each time, so alerts removed from the list also vanish from the
    // defaults.
    for (const PriceAlert& alert : m_alerts.peek())
        array.append(alert.toJson());
    m_defaults.set(m_key, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

} // namespace lumrik
