/*
 * Builds the area that takes the pointer: a plain rectangle, except for an open notch without a
 * top inset, which uses its outline.
 */
#include "notch/NotchHoverShape.h"

#include <algorithm>

namespace lumrik {

QPainterPath NotchHoverShape::path(const QRectF& rect) const
{
    QPainterPath path;
    if (topInset > 0) {
        // Open or moved down, the gap above the notch is left out; otherwise it stays part of the
        // area. An inset larger than the height gives a height of zero.
        if (isOpen || isMovedDown)
            path.addRect(
                QRectF(rect.x(), rect.y() + topInset, rect.width(), std::max(rect.height() - topInset, 0.0)));
        else
            path.addRect(rect);
        return path;
    }
    if (isOpen)
        return shape.path(rect);
    path.addRect(rect);
    return path;
}

} // namespace lumrik
