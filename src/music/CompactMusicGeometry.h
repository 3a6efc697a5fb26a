#pragma once

#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedWingFit.h"

#include <QRectF>

namespace lumrik {

// The figures of the closed notch's track row for one closed height: the cover in the leading wing, the
// play control in the trailing one. Wide fits (short, full) give the wings fixed widths; narrow ones
// (housing, compact) square boxes. All in points, the row's top-left corner at the origin.
struct CompactMusicGeometry {
    ClosedNotchLayout layout;
    ClosedWingFit fit = ClosedWingFit::Full;

    static bool isWide(ClosedWingFit fit) { return fit >= ClosedWingFit::Short; }

    double wingBoxSide() const { return layout.wingBoxSide(); }
    double coverSide() const;
    double coverCornerRadius() const;
    // The bottom padding that raises the glyphs a little inside a notch (0 on an island).
    double lift() const;
    double controlDiameter() const;
    double coverWingWidth() const;
    double controlWingWidth() const;
    double leadingPadding() const;
    double trailingPadding() const;
    // The cover's square in a row of the given width.
    QRectF coverRect() const;
    // The control wing's box in a row of the given width.
    QRectF controlWingRect(double rowWidth) const;
    QRectF coverWingRect() const;
};

} // namespace lumrik
