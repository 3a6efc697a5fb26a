#include "notch/NotchScreenMetrics.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

double clampedIslandHeight(double base, double offset)
{
    if (!std::isfinite(offset))
        return base;
    return std::max(base + std::clamp(offset, -12.0, 12.0), std::min(base, 20.0));
}

QSizeF NotchScreenMetrics::defaultClosedSize() const
{
    if (style == NotchDisplayStyle::Island)
        return housingWidth ? QSizeF(260, 38) : QSizeF(260, std::max(notchHeight + 9, 20.0));
    const double width = housingWidth ? std::max(*housingWidth + 174, 360.0) : 360.0;
    return QSizeF(width, notchHeight);
}

double NotchScreenMetrics::closedWidth() const
{
    if (style == NotchDisplayStyle::Island)
        return 260;
    const double standard = defaultClosedSize().width();
    return std::min(std::max(compactWidth, standard + sizePreference.widthOffset), std::max(standard, 540.0));
}

QSizeF NotchScreenMetrics::closedSize() const
{
    const double h = defaultClosedSize().height();
    const double height = style == NotchDisplayStyle::Island
                              ? clampedIslandHeight(h, islandHeightOffset)
                              : std::max(h + sizePreference.heightOffset, std::min(h, 24.0));
    return QSizeF(closedWidth(), height);
}

} // namespace lumrik
