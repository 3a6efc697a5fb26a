#pragma once

#include <optional>

namespace lumrik {

// Turns idle samples taken while locked into events: activity for input by someone who was there all
// along, returned for the first input after an absence (at least awayIdle quiet, at least afterLock after
// the lock).
struct LockReturnDetector {
    struct Thresholds {
        double awayIdle = 2;
        double afterLock = 3;
        double jitter = 0.05;
        bool operator==(const Thresholds&) const = default;
    };
    struct Event {
        enum class Kind { activity, returned };
        Kind kind = Kind::activity;
        double at = 0;
        double idleFor = 0;
        static Event activity(double at) { return {Kind::activity, at, 0}; }
        static Event returned(double at, double idleFor) { return {Kind::returned, at, idleFor}; }
        bool operator==(const Event&) const = default;
    };

    Thresholds thresholds;
    double lockedAt = 0;
    double lastInput = 0;

    // A detector armed at now, with the idle seconds read then.
    static LockReturnDetector armed(double now, double idle);
    static LockReturnDetector armed(double now, double idle, Thresholds thresholds);
    // One sample: the current time and the idle seconds of the same moment.
    std::optional<Event> observe(double now, double idle);

    bool operator==(const LockReturnDetector&) const = default;
};

} // namespace lumrik
