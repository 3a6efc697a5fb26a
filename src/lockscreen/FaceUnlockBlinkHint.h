#pragma once

#include "lockscreen/FaceAuthenticationProgress.h"

#include <optional>

namespace lumrik {

// Since when the running scan has asked the user to blink; the lock screen shows the blink hint once that
// has lasted long enough (a second longer for users with five or more face unlocks).
struct FaceUnlockBlinkHint {
    std::optional<double> waitingSince;

    void update(FaceScanHint hint, double now);
    // When the hint becomes due, or nothing when it is due already or nobody waits.
    std::optional<double> dueDate(double now, qint64 faceUnlocks) const;
    bool isDue(double now, qint64 faceUnlocks) const;
    static double delay(qint64 faceUnlocks) { return faceUnlocks >= 5 ? 1.0 : 0.0; }

    bool operator==(const FaceUnlockBlinkHint&) const = default;
};

} // namespace lumrik
