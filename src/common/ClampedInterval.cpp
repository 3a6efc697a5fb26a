#include "common/ClampedInterval.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

double clampedInterval(double seconds, double minimum)
{
    constexpr double kOneWeek = 604800;
    const double floor = std::isfinite(minimum) && minimum >= 0 ? minimum : 0.0;
    if (std::isnan(seconds))
        return floor;
    return std::min(std::max(seconds, floor), std::max(floor, kOneWeek));
}

} // namespace lumrik
