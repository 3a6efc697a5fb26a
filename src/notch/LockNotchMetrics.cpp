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

QRectF LockNotchMetrics::faceGlyphFrame(double expansion, bool hasCaption) const
{
    const double u = std::isnan(expansion) ? 0 : std::clamp(expansion, 0.0, 1.0);
    const double h = notchHeight;
    const double side = 58 - 44 * (1 - u * u);
    const double x = (1 - u * u * u) * lockGlyphX(0);
    // The block of glyph and caption, centred in the 112 points the opened notch adds.
    const double block = hasCaption ? 58 + 9 + 14 : 58;
    const double top = isIsland ? (h + 112 - block) / 2 : h + (112 - block) / 2;
    const double target = top + 29;
    const double y = target + (h / 2 - target) * std::pow(1 - u, 1.6);
    return {x - side / 2, y - side / 2, side, side};
}

} // namespace lumrik
