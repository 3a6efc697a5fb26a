#include "notch/FullScreenTuck.h"

#include "notch/NotchSizes.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

NotchAnimation FullScreenTuck::animation() const
{
    if (reduceMotion)
        return NotchAnimation::easeInOut(0.2);
    return NotchAnimation::spring(0.38 / NotchSizes::speedDivisor(speed), 1.0, 0);
}

int FullScreenTuck::settleDelayMilliseconds(bool reduceMotion, double speed)
{
    if (reduceMotion)
        return 200;
    return static_cast<int>(std::trunc(500 / NotchSizes::speedDivisor(speed)));
}

} // namespace lumrik
