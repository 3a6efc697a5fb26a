#include "platform/linux/DBusPowerConditions.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace lumrik {

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kUPowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString kOnBattery = QStringLiteral("OnBattery");
const QString kActiveProfile = QStringLiteral("ActiveProfile");
const QString kPowerSaver = QStringLiteral("power-saver");

struct ProfilesService {
    QString name;
    QString path;
};
const ProfilesService kProfiles[] = {
    {QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
     QStringLiteral("/org/freedesktop/UPower/PowerProfiles")},
    {QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles")},
};

} // namespace

DBusPowerConditions::DBusPowerConditions(QDBusConnection bus, QObject* parent)
    : PowerConditions(parent), m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kUPower, kUPowerPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                  SLOT(upowerChanged(QString, QVariantMap, QStringList)));
    read(kUPower, kUPowerPath, kUPower, kOnBattery);
    for (const auto& service : kProfiles) {
        m_bus.connect(service.name, service.path, kProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(profilesChanged(QString, QVariantMap, QStringList)));
        read(service.name, service.path, service.name, kActiveProfile);
    }
}

void DBusPowerConditions::read(const QString& service, const QString& path, const QString& interface,
                               const QString& property)
{
    auto message = QDBusMessage::createMethodCall(service, path, kProperties, QStringLiteral("Get"));
    message << interface << property;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, property](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusVariant> reply = *call;
                if (reply.isError())
                    return; // missing or silent: keep what is known
                const QVariant value = reply.value().variant();
                if (property == kOnBattery)
                    setOnBattery(value.toBool());
                else
                    setPowerSaver(value.toString() == kPowerSaver);
            });
}

void DBusPowerConditions::upowerChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated)
{
    if (interface != kUPower)
        return;
    if (changed.contains(kOnBattery))
        setOnBattery(changed.value(kOnBattery).toBool());
    else if (invalidated.contains(kOnBattery))
        read(kUPower, kUPowerPath, kUPower, kOnBattery);
}

void DBusPowerConditions::profilesChanged(const QString& interface, const QVariantMap& changed,
                                          const QStringList&)
{
    if (changed.contains(kActiveProfile) &&
        (interface == kProfiles[0].name || interface == kProfiles[1].name))
        setPowerSaver(changed.value(kActiveProfile).toString() == kPowerSaver);
}

void DBusPowerConditions::setOnBattery(std::optional<bool> value)
{
    if (m_onBattery == value)
        return;
    m_onBattery = value;
    Q_EMIT changed();
}

void DBusPowerConditions::setPowerSaver(bool value)
{
    if (m_powerSaver == value)
        return;
    m_powerSaver = value;
    Q_EMIT changed();
}

} // namespace lumrik
