/*
 * Reads UPower in whole rounds and publishes a PowerSourceState when the outcome differs.
 * startRead() asks for the daemon, the DisplayDevice and the device list at once, and the list's
 * reply adds one call per device; all fill m_next, while m_pendingCalls counts what is open. The
 * last callDone() copies m_next into m_reading and runs publish(). Signals carry no data into the
 * state: they only start another round, and one that comes during a round is remembered in
 * m_readAgain.
 */
#include "platform/linux/DBusPowerSource.h"

#include "platform/SharedInstance.h"
#include "platform/linux/dbus/DBusPropertiesProxy.h"
#include "platform/linux/dbus/UPowerProxy.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
constexpr qsizetype kMaxDevices = 64; // a machine has a handful; a runaway list is cut short
const QString kUPower = QStringLiteral("org.freedesktop.UPower");
const QString kUPowerPath = QStringLiteral("/org/freedesktop/UPower");
const QString kDevice = QStringLiteral("org.freedesktop.UPower.Device");
const QString kDisplayDevice = QStringLiteral("/org/freedesktop/UPower/devices/DisplayDevice");
constexpr uint kBattery = 2;
constexpr uint kCharging = 1;
constexpr uint kCharged = 4;

bool isBattery(const UPowerDevice& device)
{
    return device.type == kBattery && device.powerSupply;
}

} // namespace

UPowerDevice UPowerDevice::fromProperties(const QVariantMap& properties)
{
    UPowerDevice device;
    device.type = properties.value(QStringLiteral("Type")).toUInt();
    device.state = properties.value(QStringLiteral("State")).toUInt();
    bool ok = false;
    const double percentage = properties.value(QStringLiteral("Percentage")).toDouble(&ok);
    // A missing or non-numeric percentage becomes NaN, which powerSourceState() leaves out; a
    // plain 0 would look like an empty battery.
    device.percentage = ok ? percentage : std::nan("");
    device.isPresent = properties.value(QStringLiteral("IsPresent")).toBool();
    device.powerSupply = properties.value(QStringLiteral("PowerSupply")).toBool();
    return device;
}

PowerSourceState powerSourceState(const UPowerReading& reading)
{
    PowerSourceState state;
    state.lidIsPresent = reading.lidIsPresent;
    state.lidIsClosed = reading.lidIsPresent && reading.lidIsClosed;
    // The map is ordered by object path, so with several batteries the first path is the fallback
    // when the DisplayDevice does not serve.
    const auto battery = std::find_if(reading.devices.begin(), reading.devices.end(),
                                      [](const auto& entry) { return isBattery(entry.second); });
    if (battery == reading.devices.end()) {
        // Without a battery, an unknown OnBattery counts as mains power.
        state.isOnAC = !reading.onBattery.value_or(false);
        return state;
    }
    const UPowerDevice& source =
        reading.display && reading.display->type == kBattery && reading.display->isPresent ? *reading.display
                                                                                           : battery->second;
    state.hasBattery = true;
    state.isCharging = source.state == kCharging;
    state.isCharged = source.state == kCharged;
    // Example: OnBattery unknown and State 2 leave both flags false, so not on AC; OnBattery false
    // gives on AC whatever the state.
    state.isOnAC = reading.onBattery ? !*reading.onBattery : state.isCharging || state.isCharged;
    // Tested first because NaN passes through floor and clamp and has no int value to cast to.
    // Example: 79.9 becomes 79, and 101.3 becomes 100.
    if (std::isfinite(source.percentage))
        state.batteryLevel = static_cast<int>(std::clamp(std::floor(source.percentage), 0.0, 100.0));
    return state;
}

DBusPowerSource::DBusPowerSource(QDBusConnection bus, QObject* parent)
    : PowerSource(parent), m_bus(std::move(bus)), m_daemon(new UPowerProxy(kUPower, kUPowerPath, m_bus, this))
{
    m_daemon->setTimeout(kCallTimeoutMs);
    // Without a bus nothing is connected or read, and current() stays empty.
    if (!m_bus.isConnected())
        return;
    connect(&properties(kUPowerPath), &DBusPropertiesProxy::PropertiesChanged, this,
            &DBusPowerSource::daemonChanged);
    connect(m_daemon, &UPowerProxy::DeviceAdded, this, &DBusPowerSource::devicesChanged);
    connect(m_daemon, &UPowerProxy::DeviceRemoved, this, &DBusPowerSource::devicesChanged);
    startRead();
}

DBusPowerSource& DBusPowerSource::shared()
{
    return sharedInstance<DBusPowerSource>([] {
        auto* made = new DBusPowerSource(QDBusConnection::systemBus());
        PowerSource::setShared(made);
        return made;
    });
}

void DBusPowerSource::reread()
{
    startRead();
}

void DBusPowerSource::setFollowing(bool following)
{
    if (!m_bus.isConnected() || following == m_followsDevices)
        return;
    m_followsDevices = following;
    // Every device of the daemon (an empty path matches them all); only UPower.Device changes count.
    if (following) {
        // The disconnect below must repeat these same arguments to match this subscription.
        m_bus.connect(kUPower, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                      SLOT(deviceChanged(QString, QVariantMap, QStringList)));
        startRead(); // the level may have moved while nobody followed
    } else {
        m_bus.disconnect(kUPower, QString(), kProperties, QStringLiteral("PropertiesChanged"), this,
                         SLOT(deviceChanged(QString, QVariantMap, QStringList)));
    }
}

void DBusPowerSource::daemonChanged(const QString& interface, const QVariantMap&, const QStringList&)
{
    if (interface == kUPower)
        startRead();
}

void DBusPowerSource::deviceChanged(const QString& interface, const QVariantMap&, const QStringList&)
{
    if (interface == kDevice)
        startRead();
}

void DBusPowerSource::devicesChanged(const QDBusObjectPath&)
{
    startRead();
}

void DBusPowerSource::startRead()
{
    if (!m_bus.isConnected())
        return;
    // Rounds must not overlap, since they share m_next. Five signals during one round lead to one
    // further round, not five.
    if (m_pendingCalls > 0) {
        m_readAgain = true; // one more whole read once this one is in
        return;
    }
    m_next = {};
    m_anyAnswer = false;
    ++m_pendingCalls; // held until the three first calls are sent
    getAll(kUPowerPath, kUPower, [this](const QVariantMap& properties) {
        // Left unset when the key is missing, so that powerSourceState() can fall back on the
        // battery's state.
        if (properties.contains(QStringLiteral("OnBattery")))
            m_next.onBattery = properties.value(QStringLiteral("OnBattery")).toBool();
        m_next.lidIsPresent = properties.value(QStringLiteral("LidIsPresent")).toBool();
        m_next.lidIsClosed = properties.value(QStringLiteral("LidIsClosed")).toBool();
    });
    getAll(kDisplayDevice, kDevice, [this](const QVariantMap& properties) {
        m_next.display = UPowerDevice::fromProperties(properties);
    });
    ++m_pendingCalls;
    auto* watcher = new QDBusPendingCallWatcher(m_daemon->EnumerateDevices(), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        call->deleteLater();
        const QDBusPendingReply<QList<QDBusObjectPath>> reply = *call;
        if (!reply.isError()) {
            m_anyAnswer = true;
            const QList<QDBusObjectPath> paths = reply.value().mid(0, kMaxDevices);
            // No device call of an earlier round is open here, and the watchers belong to this
            // object, so the proxies of removed devices can be deleted.
            forgetDevicesBut(paths);
            for (const QDBusObjectPath& path : paths) {
                const QString key = path.path();
                getAll(key, kDevice, [this, key](const QVariantMap& values) {
                    m_next.devices[key] = UPowerDevice::fromProperties(values);
                });
            }
        }
        callDone();
    });
    // Drops the hold taken above: the count goes from 4 to 3. If the list names two devices, its
    // handler adds 2 before its own callDone(), so the count cannot reach 0 while their replies
    // are due.
    callDone();
}

DBusPropertiesProxy& DBusPowerSource::properties(const QString& path)
{
    // operator[] puts in a null pointer for a new path; the proxy is made on first use and reused
    // in later rounds.
    auto& proxy = m_properties[path];
    if (!proxy) {
        proxy = new DBusPropertiesProxy(kUPower, path, m_bus, this);
        proxy->setTimeout(kCallTimeoutMs);
    }
    return *proxy;
}

void DBusPowerSource::forgetDevicesBut(const QList<QDBusObjectPath>& listed)
{
    for (auto it = m_properties.begin(); it != m_properties.end();) {
        // The daemon's proxy carries the daemonChanged connection, so deleting it would end those
        // signals.
        const bool keep = it->first == kUPowerPath || it->first == kDisplayDevice ||
                          listed.contains(QDBusObjectPath(it->first));
        if (keep) {
            ++it;
            continue;
        }
        delete it->second;
        it = m_properties.erase(it);
    }
}

void DBusPowerSource::getAll(const QString& path, const QString& interface,
                             std::function<void(const QVariantMap&)> done)
{
    // Matched by one callDone() when the call finishes, on error too; without that the round would
    // never end and later reads would only set m_readAgain.
    ++m_pendingCalls;
    auto* watcher = new QDBusPendingCallWatcher(properties(path).GetAll(interface), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusPendingReply<QVariantMap> reply = *call;
                if (!reply.isError()) {
                    m_anyAnswer = true;
                    done(reply.value());
                }
                callDone();
            });
}

void DBusPowerSource::callDone()
{
    if (--m_pendingCalls > 0)
        return;
    // When no call was answered, the previous reading stays. If some were, the failed ones leave
    // their defaults in m_next.
    if (m_anyAnswer) {
        m_reading = m_next;
        publish();
    }
    if (m_readAgain) {
        // Cleared first, as startRead() sets it again when a changed() listener has already begun
        // a round.
        m_readAgain = false;
        startRead();
    }
}

void DBusPowerSource::publish()
{
    const PowerSourceState state = powerSourceState(m_reading);
    if (m_state == state)
        return;
    // Stored before the signal so that a listener calling current() sees the new state.
    m_state = state;
    Q_EMIT changed();
}

} // namespace lumrik
