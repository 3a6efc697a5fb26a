/*
 * Derives the sizes of closed-notch wing content from the height of the content band and the
 * island flag. contentInset() is the shared base: the wing box of a notch and the level ring both
 * subtract it twice from the height.
 */
#include "notch/ClosedNotchLayout.h"

#include "notch/NotchScreenMetrics.h"
#include "settings/NotchScreen.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

ClosedNotchLayout ClosedNotchLayout::from(const NotchScreenMetrics& metrics)
{
    return {metrics.closedContentHeight(), metrics.isIsland()};
}

double ClosedNotchLayout::contentInset(double height, bool island)
{
    const double k = island ? 0.15789473684210525 : 0.18421052631578946;
    const double a = std::floor((height - 16) / 2);
    const double r = roundHalfAway(k * height);
    // At height 32 on a notch a is 8 and r is 6, so the inset is 6; at height 15 a is -1 and the
    // inset is 0.
    return a >= 0 ? std::min(a, r) : std::min(0.0, r);
}

double ClosedNotchLayout::wingBoxSide() const
{
    if (isIsland)
        return notchHeight;
    return std::max(notchHeight - 2 * contentInset(notchHeight, false), 16.0);
}

double ClosedNotchLayout::levelRingSide() const
{
    const double c = notchHeight - 2 * contentInset(notchHeight, isIsland);
    // Height 32 on a notch leaves 20 and gives a ring of 18. Content of exactly 16 gives 14, so
    // the size does not jump at the limit.
    return c >= 16 ? std::min(c, 20.0) - 2 : 14;
}

} // namespace lumrik
