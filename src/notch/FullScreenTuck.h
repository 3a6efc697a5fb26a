#pragma once

#include "common/NotchAnimation.h"

namespace lumrik {

// Lifts the closed notch out of sight while a full-screen application is in front: it slides up by lift,
// or with reduced motion fades out in place, and tells the content whether it is tucked away.
struct FullScreenTuck {
    bool isLifted = false;
    bool isOutOfSight = false;
    double lift = 0;
    bool reduceMotion = false;
    double speed = 1; // the user's animation speed

    // The vertical offset of the notch (negative: up).
    double offset() const { return isLifted && !reduceMotion ? -lift : 0; }
    double opacity() const { return isLifted && reduceMotion ? 0 : 1; }
    // How a change of isLifted animates.
    NotchAnimation animation() const;
    // What the content reads as "the notch is tucked"; it follows isOutOfSight at once.
    bool isNotchTucked() const { return isOutOfSight; }

    // The wait between the steps of a tuck, in milliseconds: 200 with reduced motion, else 500 divided by
    // the speed (never below 0.5), cut to whole milliseconds.
    static int settleDelayMilliseconds(bool reduceMotion, double speed);
};

} // namespace lumrik
