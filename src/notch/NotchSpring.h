#pragma once

#include "common/NotchAnimation.h"

namespace lumrik {

// A spring given by response and damping fraction alone, for call sites that only need its curve;
// it is the notch's one spring easing (NotchAnimation).
struct NotchSpring {
    double response = 0.5;
    double dampingFraction = 1.0;

    double progress(double t) const { return NotchAnimation::spring(response, dampingFraction).progress(t); }
};

} // namespace lumrik
