/*
 * Turns the open pages' rectangle into a clip path; for an island, 540 by 186 becomes 700 by 346.
 */
#include "notch/OpenContentClipShape.h"

#include "notch/NotchOutline.h"

namespace lumrik {

QPainterPath OpenContentClipShape::path(const QRectF& rect) const
{
    if (isIsland) {
        QPainterPath grown;
        grown.addRect(rect.adjusted(-80, -80, 80, 80));
        return grown;
    }
    return ContinuousCorners::path(ContinuousCorners::roundedRect(rect, 19));
}

} // namespace lumrik
