#pragma once

#include "notch/NotchNotification.h"
#include "platform/PowerSource.h"
#include "settings/SettingsManager.h"

#include <optional>
#include <variant>
#include <vector>

namespace lumrik {

// A battery alert worth a banner; levels and thresholds in percent.
struct BatteryAlert {
    struct Unplugged {
        int level = 0;
        bool operator==(const Unplugged&) const = default;
    };
    struct Low {
        int level = 0;
        int threshold = 0;
        bool operator==(const Low&) const = default;
    };
    struct FullyCharged {
        bool operator==(const FullyCharged&) const = default;
    };
    std::variant<Unplugged, Low, FullyCharged> kind;
    bool operator==(const BatteryAlert&) const = default;

    // The banner of the alert (a new record each time).
    NotchNotification notification() const;
    // The symbol of the disconnected banner for a level.
    static QString levelSymbol(int level);
};

// The memory of the battery alert rules: which thresholds were passed, whether full was announced, when
// the charger was last pulled. A plain value.
struct BatteryAlertTracker {
    static constexpr int lowThreshold = 20;
    static constexpr int veryLowThreshold = 10;
    // Seconds within which a second unplugging is not announced again.
    static constexpr double kUnplugQuiet = 60;

    std::optional<PowerSourceState> previous;
    std::optional<double> lastUnpluggedAt; // seconds on the monotonic clock
    std::optional<int> reachedLowThreshold;
    bool reachedFull = false;
    bool operator==(const BatteryAlertTracker&) const = default;

    // The smallest low threshold the level is at or below (20 for 11…20, 10 up to 10), none above 20.
    static std::optional<int> crossedThreshold(std::optional<int> level);
    // Takes one reading at now (monotonic seconds); at most one alert comes out of it.
    std::vector<BatteryAlert> evaluate(const PowerSourceState& state, double now,
                                       const BatteryAlertOptions& options);
};

} // namespace lumrik
