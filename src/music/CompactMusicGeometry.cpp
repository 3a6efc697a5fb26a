#include "music/CompactMusicGeometry.h"

#include "settings/NotchScreen.h"

#include <algorithm>

namespace lumrik {

double CompactMusicGeometry::coverSide() const
{
    const double h = layout.notchHeight;
    return std::max(h - 2 * ClosedNotchLayout::contentInset(h, layout.isIsland), 16.0);
}

double CompactMusicGeometry::coverCornerRadius() const
{
    return layout.isIsland ? coverSide() / 2 : roundHalfAway(coverSide() / 4);
}

double CompactMusicGeometry::lift() const
{
    if (layout.isIsland)
        return 0;
    const double inset = ClosedNotchLayout::contentInset(layout.notchHeight, false);
    return 2 * std::min(std::max(inset - 4, 0.0), 2.0);
}

double CompactMusicGeometry::controlDiameter() const
{
    return std::min(layout.notchHeight - 8, 22.0);
}

double CompactMusicGeometry::coverWingWidth() const
{
    return isWide(fit) ? 40 : wingBoxSide();
}

double CompactMusicGeometry::controlWingWidth() const
{
    return isWide(fit) ? 56 : wingBoxSide();
}

double CompactMusicGeometry::leadingPadding() const
{
    return !layout.isIsland && isWide(fit) ? 8 : 0;
}

double CompactMusicGeometry::trailingPadding() const
{
    if (layout.isIsland)
        return 4;
    return isWide(fit) ? 2 : 0;
}

QRectF CompactMusicGeometry::coverWingRect() const
{
    return {leadingPadding(), 0, coverWingWidth(), layout.notchHeight};
}

QRectF CompactMusicGeometry::coverRect() const
{
    const double side = coverSide();
    const QRectF wing = coverWingRect();
    // An island frames the cover to the height's width; a wide notch wing holds it at its leading edge.
    double x = wing.left() + (wing.width() - side) / 2;
    if (layout.isIsland)
        x = wing.left() + (layout.notchHeight - side) / 2;
    else if (isWide(fit))
        x = wing.left();
    const double y = (layout.notchHeight - lift() - side) / 2;
    return {x, y, side, side};
}

QRectF CompactMusicGeometry::controlWingRect(double rowWidth) const
{
    const double width = controlWingWidth();
    return {rowWidth - trailingPadding() - width, 0, width, layout.notchHeight};
}

} // namespace lumrik
