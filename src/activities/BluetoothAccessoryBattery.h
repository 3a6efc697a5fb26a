#pragma once

#include "activities/BluetoothAccessoryKind.h"
#include "notch/NotchNotification.h"

#include <optional>
#include <vector>

namespace lumrik {

// The battery levels of an accessory: each level in percent, 1…100 when present.
struct BluetoothAccessoryBattery {
    std::optional<int> left;
    std::optional<int> right;
    std::optional<int> caseLevel;
    std::optional<int> single; // a one-piece device, or the pair as a whole
    bool leftCharging = false;
    bool rightCharging = false;
    bool caseCharging = false;
    bool budsInCase = false;

    bool operator==(const BluetoothAccessoryBattery&) const = default;

    static BluetoothAccessoryBattery empty() { return {}; }
    // At least one of left, right, case and single is known.
    bool hasLevel() const { return left || right || caseLevel || single; }
    // The level compared between two readings: the lower bud, else the known bud, else single.
    std::optional<int> comparisonLevel() const;
    // The rows a banner or the spoken summary shows: buds (one row when equal), case, else single.
    std::vector<NotchNotification::Gauge> gauges(BluetoothAccessoryKind kind) const;
    // Whether a new reading is worth showing again: the level appears or moves by 10 or more, or the
    // case level appears or moves by 10 or more.
    static bool differsNotably(const BluetoothAccessoryBattery& before,
                               const BluetoothAccessoryBattery& after);
    // A level kept only when it lies in 1…100.
    static std::optional<int> validLevel(std::optional<int> level);
};

} // namespace lumrik
