#pragma once

#include <QPainterPath>
#include <QRectF>

namespace lumrik {

// The clip of the open pages: an island's pages are not clipped to corners (the rectangle grown by 80
// points on every side); a notch's are clipped to 19-point continuous corners.
struct OpenContentClipShape {
    bool isIsland = false;

    QPainterPath path(const QRectF& rect) const;
};

} // namespace lumrik
