#pragma once

#include <optional>

namespace lumrik {

// When the closed notch rolls on to its next market item. A schedule is the identity of the rotation: any
// change of it starts the wait of one full step afresh.
struct CoinRotation {
    bool autoCycle = true;
    double interval = 4.0; // seconds, as stored
    int coinCount = 0;
    bool isSuspended = false; // session inactive or notch tucked

    bool operator==(const CoinRotation&) const = default;

    // Whether the rotation runs at all: on, not suspended, at least two items.
    bool runs() const { return autoCycle && !isSuspended && coinCount > 1; }
    // The wait between two steps in whole milliseconds: the interval, at least one second.
    int stepMilliseconds() const;

    // The index a step moves to from current (else fallback; a start outside the list counts as 0), or
    // nothing with fewer than two items.
    static std::optional<int> nextIndex(std::optional<int> current, int fallback, int count);
};

} // namespace lumrik
