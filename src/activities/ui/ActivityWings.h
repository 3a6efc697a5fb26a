#pragma once

#include "notch/ClosedNotchLayout.h"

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

} // namespace lumrik::ActivityWings
