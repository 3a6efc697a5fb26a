#include "notch/LockNotchMetrics.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

double LockNotchMetrics::openWidth() const
{
    return std::max(notchWidth + 68 + 24, 236.0);
}

double LockNotchMetrics::lockGlyphX(double expansion) const
{
    const double e = std::isnan(expansion) ? 0 : std::clamp(expansion, 0.0, 1.0);
    const double w = notchWidth;
    const double span = closedWidth() - w;
    if (!isIsland)
        return w / 2 + (span + e * (openWidth() - w - span)) / 4;
    const double closedX = w / 2 + span / 4;
    return closedX + e * (openWidth() / 2 + 19 - 31 - closedX);
}

} // namespace lumrik
