#pragma once

#include "platform/BluetoothAccess.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace lumrik {

// One Bluetooth device as the system's Bluetooth service describes it.
struct BluetoothDevice {
    QString address;         // "AA:BB:CC:DD:EE:FF"
    QString name;            // the alias the user sees; may be empty
    quint32 deviceClass = 0; // the Class of Device, 0 when unknown (LE-only devices)
    quint16 appearance = 0;  // the LE appearance, 0 when unknown
    QString modalias;        // e.g. "bluetooth:v004Cp2014d0100", empty when unknown
    bool paired = false;
    bool connected = false;
    std::optional<int> battery; // the battery service's percentage, when the device publishes one
    bool operator==(const BluetoothDevice&) const = default;
};

// The system's Bluetooth service: paired devices, their connections and batteries, the adapter's power,
// and low-energy discovery with the advertisements it brings. Every call returns at once; answers come
// later on the GUI thread.
class BluetoothBus : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Subscribes to the service's changes and reads its objects (ready() when read). Idempotent.
    virtual void start() = 0;
    // Drops the subscriptions and what was read, and ends a discovery of ours.
    virtual void stop() = 0;
    virtual bool isReady() const = 0;
    // Allowed while the service answers with an adapter.
    virtual BluetoothAccessState access() const = 0;
    // Whether an adapter is switched on.
    virtual bool isPowered() const = 0;
    virtual std::vector<BluetoothDevice> pairedDevices() const = 0;
    virtual std::optional<BluetoothDevice> device(const QString& address) const = 0;
    // Starts or ends a low-energy discovery that reports duplicate advertisements.
    virtual void setDiscovering(bool discovering) = 0;
    virtual bool isDiscovering() const = 0;
    // Reads the battery level of the connected device with this address afresh; done runs once, with
    // no level on any failure or after the deadline.
    virtual void readBattery(const QString& address, std::function<void(std::optional<int>)> done) = 0;

    // BlueZ on the system bus.
    static BluetoothBus& shared();

Q_SIGNALS:
    void ready();
    void accessChanged();
    void poweredChanged(bool powered);
    // A paired device was added, removed or changed in a way other than its connection.
    void pairedDevicesChanged();
    void connectedChanged(const lumrik::BluetoothDevice& device);
    void batteryChanged(const lumrik::BluetoothDevice& device);
    // Apple's manufacturer data of a nearby device (the value after the company identifier, as the
    // service hands it) and the signal strength in dBm.
    void appleAdvert(const QByteArray& data, int rssi);
};

} // namespace lumrik
