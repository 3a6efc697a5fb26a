#include "notch/FullScreenTuck.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

NotchAnimation FullScreenTuck::animation() const
{
    if (reduceMotion)
        return NotchAnimation::easeInOut(0.2);
    return NotchAnimation::spring(0.38 / (std::isnan(speed) ? 1.0 : std::max(speed, 0.5)), 1.0, 0);
}

int FullScreenTuck::settleDelayMilliseconds(bool reduceMotion, double speed)
{
    if (reduceMotion)
        return 200;
    // A speed that is no number (a damaged setting) counts as the default speed.
    const double divisor = std::isnan(speed) ? 1.0 : std::max(speed, 0.5);
    return static_cast<int>(std::trunc(500 / divisor));
}

} // namespace lumrik
