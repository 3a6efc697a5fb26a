#pragma once

#include "activities/BluetoothAccessoryKind.h"

#include <QString>

#include <optional>

namespace lumrik {

struct BluetoothDevice;

// A paired Bluetooth audio accessory.
struct BluetoothAccessory {
    QString address; // the key of everything per accessory
    QString name;
    BluetoothAccessoryKind kind = BluetoothAccessoryKind::Headphones;
    std::optional<int> productID; // Apple's product number, for Apple devices only

    bool operator==(const BluetoothAccessory&) const = default;

    // The accessory a device is, or none when it is no audio accessory (keyboards, mice, phones, …).
    static std::optional<BluetoothAccessory> fromDevice(const BluetoothDevice& device);
};

// The vendor and product numbers of a device's modalias ("bluetooth:v004Cp2014d0100"); Apple's vendor
// number is 76 (0x004C) whichever registry the modalias names.
struct BluetoothDeviceIds {
    std::optional<int> vendor;
    std::optional<int> product;
    static BluetoothDeviceIds fromModalias(const QString& modalias);
    static constexpr int kApple = 0x004C;
};

// What happened to an accessory.
enum class BluetoothAccessoryEvent { Connected, Disconnected, CaseOpened };
QString bluetoothAccessoryEventTitle(BluetoothAccessoryEvent event);

} // namespace lumrik
