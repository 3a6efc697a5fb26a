#pragma once

#include "platform/PowerConditions.h"
#include "platform/PowerSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QVariantMap>

class DBusPropertiesProxy;

namespace lumrik {

// PowerConditions over D-Bus: whether the machine runs on battery as the power source reads it (UPower),
// and power-profiles-daemon's ActiveProfile (under its current name and its older net.hadess one), read
// with asynchronous calls of a 2 s limit and then followed through PropertiesChanged. A service that is
// missing or does not answer counts as mains power and a balanced profile.
class DBusPowerConditions final : public PowerConditions {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;

    DBusPowerConditions(PowerSource& source, QDBusConnection bus, QObject* parent = nullptr);
    bool isPowerSaver() const override { return m_powerSaver; }
    std::optional<bool> isOnBattery() const override { return m_onBattery; }

private Q_SLOTS:
    void profilesChanged(const QString& interface, const QVariantMap& changed,
                         const QStringList& invalidated);

private:
    void read(DBusPropertiesProxy& profiles, const QString& interface);
    void takeOnBattery();
    void setPowerSaver(bool value);

    PowerSource& m_source;
    QDBusConnection m_bus;
    std::optional<bool> m_onBattery;
    bool m_powerSaver = false;
};

} // namespace lumrik
