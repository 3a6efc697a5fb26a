#pragma once

#include <optional>

namespace lumrik {

// Tells the system's own dimming or brightening right after the charger was plugged in or pulled out from
// the user's moves, so the former raise no brightness heads-up. Times are monotonic seconds.
struct PowerSourceBrightnessGate {
    enum class Direction { Up, Down };
    enum class Switch { None, PluggedIn, Unplugged };
    struct Shown {
        double at = 0;
        Direction direction = Direction::Up;
        bool operator==(const Shown&) const = default;
    };

    std::optional<Direction> expected;
    std::optional<double> switchedAt;
    std::optional<double> lastSystemMoveAt;
    std::optional<Shown> lastShown;
    bool operator==(const PowerSourceBrightnessGate&) const = default;

    // A move in direction at now: true when it is the system's (no heads-up).
    bool absorbs(Direction direction, double now);
    void noteShown(Direction direction, double now);
    // A power-source switch at now: true when the heads-up just raised was the system's first move and is
    // to be taken back.
    bool powerSourceSwitched(Switch change, double now);
    void reset();
};

} // namespace lumrik
