#pragma once

#include "platform/BluetoothBus.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QHash>

class BluezAdapterProxy;

namespace lumrik {

// BlueZ on the system bus: its ObjectManager's objects (adapters, devices, batteries) read once and
// followed through InterfacesAdded, InterfacesRemoved and PropertiesChanged; discovery through the first
// adapter. Every call is asynchronous with a deadline; answers of the wrong shape count as none. It also
// answers the privacy page's one-off question whether Bluetooth is there (read).
class BluezBluetoothBus final : public BluetoothBus, public BluetoothAccess {
    Q_OBJECT
public:
    static constexpr int kCallTimeoutMs = 2000;
    static constexpr int kBatteryTimeoutMs = 4000;
    // Devices not paired (the ones discovery brings) that are remembered at most.
    static constexpr int kMaxStrangers = 256;

    explicit BluezBluetoothBus(QDBusConnection bus, QObject* parent = nullptr);
    ~BluezBluetoothBus() override;

    void start() override;
    void stop() override;
    bool isReady() const override { return m_ready; }
    BluetoothAccessState access() const override { return m_access; }
    bool isPowered() const override;
    std::vector<BluetoothDevice> pairedDevices() const override;
    std::optional<BluetoothDevice> device(const QString& address) const override;
    void setDiscovering(bool discovering) override;
    bool isDiscovering() const override { return m_discovering; }
    void readBattery(const QString& address, std::function<void(std::optional<int>)> done) override;
    // BluetoothAccess: one read of the object tree, whether or not the bus is started.
    void read(std::function<void(BluetoothAccessState)> done) override;

private Q_SLOTS:
    void onInterfacesAdded(const QDBusMessage& message);
    void onInterfacesRemoved(const QDBusMessage& message);
    void onPropertiesChanged(const QDBusMessage& message);

private:
    struct Entry {
        BluetoothDevice device;
        bool isDevice = false;
        bool isAdapter = false;
        bool powered = false;
        int rssi = 0;
        QByteArray appleData;
    };
    static BluetoothAccessState
    readManagedObjects(const QDBusPendingCall& answer,
                       const std::function<void(const QString&, const QString&, const QVariantMap&)>& visit);
    QDBusPendingCall callManagedObjects() const;
    void readObjects();
    void applyInterface(const QString& path, const QString& interface, const QVariantMap& properties,
                        bool announce);
    void applyDiscovery();
    QString firstAdapter() const;
    // The generated proxy of the adapter at path (a child of this object), made again for another adapter.
    BluezAdapterProxy& adapterProxy(const QString& path);
    QString pathOf(const QString& address) const;
    void setAccess(BluetoothAccessState access);
    void dropStrangersIfTooMany();

    QDBusConnection m_bus;
    bool m_started = false;
    bool m_ready = false;
    bool m_discovering = false;
    bool m_discoveryRunning = false;
    quint64 m_generation = 0;
    BluetoothAccessState m_access = BluetoothAccessState::NotDetermined;
    QHash<QString, Entry> m_objects; // by object path
    BluezAdapterProxy* m_adapter = nullptr;
};

} // namespace lumrik
