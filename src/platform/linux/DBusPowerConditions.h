#pragma once

#include "platform/PowerConditions.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QVariantMap>

namespace lumrik {

// PowerConditions over D-Bus: UPower's OnBattery and power-profiles-daemon's ActiveProfile (under its
// current name and its older net.hadess one), read with asynchronous calls of a 2 s limit and then
// followed through PropertiesChanged. A service that is missing or does not answer counts as mains power
// and a balanced profile.
class DBusPowerConditions final : public PowerConditions {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;

    explicit DBusPowerConditions(QDBusConnection bus = QDBusConnection::systemBus(),
                                 QObject* parent = nullptr);
    bool isPowerSaver() const override { return m_powerSaver; }
    std::optional<bool> isOnBattery() const override { return m_onBattery; }

private Q_SLOTS:
    void upowerChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void profilesChanged(const QString& interface, const QVariantMap& changed,
                         const QStringList& invalidated);

private:
    void read(const QString& service, const QString& path, const QString& interface, const QString& property);
    void setOnBattery(std::optional<bool> value);
    void setPowerSaver(bool value);

    QDBusConnection m_bus;
    std::optional<bool> m_onBattery;
    bool m_powerSaver = false;
};

} // namespace lumrik
