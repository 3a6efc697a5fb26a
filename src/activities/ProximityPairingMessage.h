#pragma once

#include "activities/BluetoothAccessory.h"
#include "activities/BluetoothAccessoryBattery.h"

#include <QSet>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lumrik {

// The state earbuds of Apple and Beats advertise nearby: bud and case levels, charging, in-ear, lid.
// Advertisements come from anyone nearby: the parser reads only bytes that are there.
struct ProximityPairingMessage {
    int model = 0;
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> caseLevel;
    bool leftCharging = false;
    bool rightCharging = false;
    bool caseCharging = false;
    bool leftInEar = false;
    bool rightInEar = false;
    bool bothInCase = false;
    bool isLidOpen = false;
    int lidCount = 0;

    bool operator==(const ProximityPairingMessage&) const = default;

    // Manufacturer data starting with Apple's company identifier (4C 00): the first record of type 0x07.
    static std::optional<ProximityPairingMessage> parse(std::span<const std::uint8_t> data);
    // The same for data handed over without the company identifier (as BlueZ does).
    static std::optional<ProximityPairingMessage> parseApplePayload(std::span<const std::uint8_t> data);
    // A proximity-pairing record's value.
    static std::optional<ProximityPairingMessage> fromPayload(std::span<const std::uint8_t> payload);

    // Whether the model belongs to an accessory: its product id, or without one the product table's kind.
    static bool matches(int model, BluetoothAccessoryKind kind, std::optional<int> productID);
    // Every level known on both sides differs by at most 15 points.
    bool isConsistent(const BluetoothAccessoryBattery& battery) const;
};

// The battery's own levels win; the message fills in missing bud and case levels and brings the charging
// flags.
BluetoothAccessoryBattery mergingProximity(const BluetoothAccessoryBattery& battery,
                                           const ProximityPairingMessage& message);
BluetoothAccessoryBattery batteryFromProximity(const ProximityPairingMessage& message);
// The model numbers to listen for on behalf of these accessories.
QSet<int> proximityModels(const std::vector<BluetoothAccessory>& accessories);
// The paired accessory a message comes from, when its signal is at least the threshold (and below 0).
std::optional<BluetoothAccessory> pairedAccessory(const ProximityPairingMessage& message, int rssi,
                                                  int threshold,
                                                  const std::vector<BluetoothAccessory>& paired);

} // namespace lumrik
