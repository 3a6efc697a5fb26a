#pragma once

#include "platform/PowerSource.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>
#include <optional>

class DBusPropertiesProxy;
class UPowerProxy;

namespace lumrik {

// What UPower told of one device (its org.freedesktop.UPower.Device properties).
struct UPowerDevice {
    uint type = 0;  // 2: battery
    uint state = 0; // 1 charging, 2 discharging, 4 fully charged …
    double percentage = 0;
    bool isPresent = false;
    bool powerSupply = false; // it powers the machine (not a mouse's battery)
    static UPowerDevice fromProperties(const QVariantMap& properties);
};

// Everything read of UPower.
struct UPowerReading {
    std::optional<bool> onBattery;
    bool lidIsPresent = false;
    bool lidIsClosed = false;
    std::optional<UPowerDevice> display;     // the DisplayDevice, UPower's summary of the batteries
    std::map<QString, UPowerDevice> devices; // by object path
};

// The reading as a PowerSourceState: a battery is a device of type 2 that powers the machine; its level
// and state come from the DisplayDevice when that stands for a present battery, else from the battery
// itself. The level is floored and held to 0…100 (none when not a finite number); State 1 is charging,
// 4 charged. On AC is the opposite of OnBattery, or, while that is unknown, charging or charged.
PowerSourceState powerSourceState(const UPowerReading& reading);

// PowerSource over UPower on the system bus: one GetAll of the daemon, of its DisplayDevice and of each
// device EnumerateDevices lists, each call asynchronous with a 2 s limit; then followed through
// PropertiesChanged, DeviceAdded and DeviceRemoved. A missing or silent daemon gives no reading.
class DBusPowerSource final : public PowerSource {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;

    explicit DBusPowerSource(QDBusConnection bus = QDBusConnection::systemBus(), QObject* parent = nullptr);
    // The program's source on the system bus.
    static DBusPowerSource& shared();

    std::optional<PowerSourceState> current() const override { return m_state; }
    void reread() override;
    // Whether device properties are being followed now.
    bool followsDevices() const { return m_followsDevices; }

protected:
    void setFollowing(bool following) override;

private Q_SLOTS:
    void daemonChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void deviceChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void devicesChanged(const QDBusObjectPath& path);

private:
    void startRead();
    // The properties of the daemon's object at path (kept while the daemon lists it).
    DBusPropertiesProxy& properties(const QString& path);
    void forgetDevicesBut(const QList<QDBusObjectPath>& listed);
    void getAll(const QString& path, const QString& interface, std::function<void(const QVariantMap&)> done);
    void callDone();
    void publish();

    QDBusConnection m_bus;
    UPowerProxy* m_daemon; // the generated proxies are children of this object
    std::map<QString, DBusPropertiesProxy*> m_properties;
    UPowerReading m_reading;
    UPowerReading m_next;
    std::optional<PowerSourceState> m_state;
    int m_pendingCalls = 0;
    bool m_readAgain = false;
    bool m_anyAnswer = false;
    bool m_followsDevices = false;
};

} // namespace lumrik
