/*
 * Turns two outside readings, battery use and the power profile, into cached values and emits
 * changed() when one of them moves. takeOnBattery() copies the power source's state at the start
 * and after each of its signals; read() and profilesChanged() both pass the profile to
 * setPowerSaver().
 */
#include "platform/linux/DBusPowerConditions.h"

#include "platform/linux/dbus/DBusPropertiesProxy.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace lumrik {

namespace {

const QString kActiveProfile = QStringLiteral("ActiveProfile");
const QString kPowerSaver = QStringLiteral("power-saver");

struct ProfilesService {
    QString name;
    QString path;
};
// profilesChanged() compares with entries 0 and 1 by index, so a further service needs a change
// there too.
const ProfilesService kProfiles[] = {
    {QStringLiteral("org.freedesktop.UPower.PowerProfiles"),
     QStringLiteral("/org/freedesktop/UPower/PowerProfiles")},
    {QStringLiteral("net.hadess.PowerProfiles"), QStringLiteral("/net/hadess/PowerProfiles")},
};

} // namespace

DBusPowerConditions::DBusPowerConditions(PowerSource& source, QDBusConnection bus, QObject* parent)
    : PowerConditions(parent), m_source(source), m_bus(std::move(bus))
{
    connect(&m_source, &PowerSource::changed, this, &DBusPowerConditions::takeOnBattery);
    takeOnBattery();
    if (!m_bus.isConnected())
        return;
    for (const auto& service : kProfiles) {
        auto* profiles = new DBusPropertiesProxy(service.name, service.path, m_bus, this);
        profiles->setTimeout(kCallTimeoutMs);
        // Connected before the first read is sent, so a profile switched while that read is under
        // way still arrives.
        connect(profiles, &DBusPropertiesProxy::PropertiesChanged, this,
                &DBusPowerConditions::profilesChanged);
        read(*profiles, service.name);
    }
}

void DBusPowerConditions::read(DBusPropertiesProxy& profiles, const QString& interface)
{
    auto* watcher = new QDBusPendingCallWatcher(profiles.Get(interface, kActiveProfile), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *call;
        if (reply.isError())
            return; // missing or silent: keep what is known
        setPowerSaver(reply.value().variant().toString() == kPowerSaver);
    });
}

void DBusPowerConditions::profilesChanged(const QString& interface, const QVariantMap& changed,
                                          const QStringList&)
{
    // Without the contains() test, a signal about another property would read as an empty profile
    // and switch power saver off.
    if (changed.contains(kActiveProfile) &&
        (interface == kProfiles[0].name || interface == kProfiles[1].name))
        setPowerSaver(changed.value(kActiveProfile).toString() == kPowerSaver);
}

void DBusPowerConditions::takeOnBattery()
{
    const std::optional<PowerSourceState> state = m_source.current();
    // Three results: no reading stays unknown, isOnAC true gives false and isOnAC false gives
    // true.
    const std::optional<bool> value = state ? std::optional<bool>(!state->isOnAC) : std::nullopt;
    if (m_onBattery == value)
        return;
    m_onBattery = value;
    Q_EMIT changed();
}

void DBusPowerConditions::setPowerSaver(bool value)
{
    // Both services may report the same switch; only the first report emits.
    if (m_powerSaver == value)
        return;
    m_powerSaver = value;
    Q_EMIT changed();
}

} // namespace lumrik
