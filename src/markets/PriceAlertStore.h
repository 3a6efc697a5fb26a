#pragma once

#include "platform/Observation.h"

#include <QJsonObject>
#include <QString>

#include <optional>
#include <vector>

namespace lumrik {

class UserDefaults;

// One price alert. Its JSON form is what the store and the settings document keep.
struct PriceAlert {
    PriceAlert() = default;
    PriceAlert(QString alertId, bool active = true, QString coin = {}, QString coinSymbol = {})
        : id(std::move(alertId)), isActive(active), coinId(std::move(coin)), symbol(std::move(coinSymbol))
    {}

    QString id; // a UUID, upper-case 8-4-4-4-12 hexadecimal text
    bool isActive = true;
    QString coinId;
    QString symbol;
    double targetPrice = 0;
    QString currency;
    QString direction = QStringLiteral("above"); // "above" or "below"
    double createdAt = 0;                        // seconds since 2001-01-01 00:00:00 UTC
    std::optional<double> triggeredAt;
    std::optional<double> triggeredPrice;
    QString repeatMode = QStringLiteral("once"); // "once" or "everyTime"
    double cooldown = 3600;                      // seconds
    bool awaitsReset = false;

    bool operator==(const PriceAlert&) const = default;

    // The cool-down choices bound a decoded cool-down.
    static constexpr double kMinCooldown = 900;
    static constexpr double kMaxCooldown = 86400;

    QJsonObject toJson() const;
    // Nothing when a required member is missing or of the wrong kind, the direction is neither "above" nor
    // "below", the id is no UUID, or an optional member other than "repeatMode" has the wrong kind.
    static std::optional<PriceAlert> fromJson(const QJsonObject& object);
};

// The shared store of price alerts, kept as a JSON array under "priceAlerts".
class PriceAlertStore {
public:
    PriceAlertStore();
    explicit PriceAlertStore(UserDefaults& defaults);
    // A store kept under another key (the stock alerts live under "stockAlerts").
    PriceAlertStore(UserDefaults& defaults, QString key);
    static PriceAlertStore& shared();
    // The stock price alerts, coin ids "stock:" followed by the symbol.
    static PriceAlertStore& stocks();

    const std::vector<PriceAlert>& alerts() const { return m_alerts.get(); }
    void setAlerts(std::vector<PriceAlert> alerts) { m_alerts.set(std::move(alerts)); }
    // Removes every alert of the coin id and saves.
    void removeAlerts(const QString& coinId);
    // Writes every alert to the user defaults.
    void save();

private:
    UserDefaults& m_defaults;
    QString m_key;
    ObservationRegistrar m_registrar;
    Observed<std::vector<PriceAlert>> m_alerts{m_registrar};
};

} // namespace lumrik
