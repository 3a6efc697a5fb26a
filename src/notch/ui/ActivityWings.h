#pragma once

#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"

#include <QRectF>

namespace lumrik::ActivityWings {

// The square boxes of the two narrow wings at the ends of a live activity's bounds, centred in the
// closed height.
inline QRectF leadingBox(const QRectF& bounds, const ClosedNotchLayout& layout)
{
    const double side = layout.wingBoxSide();
    return {bounds.left(), bounds.center().y() - side / 2, side, side};
}
inline QRectF trailingBox(const QRectF& bounds, const ClosedNotchLayout& layout)
{
    const double side = layout.wingBoxSide();
    return {bounds.right() - side, bounds.center().y() - side / 2, side, side};
}
// The narrow wings (a ring) for the housing and compact fits, the wide row for short and full.
inline bool isNarrow(ClosedWingFit fit)
{
    return fit == ClosedWingFit::Housing || fit == ClosedWingFit::Compact;
}

// How a live activity comes and goes while the closed notch stays: faded and scaled about its centre from
// inScale on the way in and to outScale on the way out, with the spring of the closed notch's changes.
// With reduced motion it changes at once.
inline PageTransition scaleAndFade(double inScale, double outScale, bool reduceMotion)
{
    using Anchor = PageTransitionLeg::Anchor;
    if (reduceMotion)
        return {{{1, 1, 0}, {1, 1, 0}, std::nullopt, Anchor::Centre},
                {{1, 1, 0}, {1, 1, 0}, std::nullopt, Anchor::Centre}};
    return {{{0, inScale, 0}, {1, 1, 0}, std::nullopt, Anchor::Centre},
            {{1, 1, 0}, {0, outScale, 0}, std::nullopt, Anchor::Centre}};
}

} // namespace lumrik::ActivityWings
