#pragma once

#include "notch/NotchOutline.h"

#include <QPainterPath>
#include <QRectF>

namespace lumrik {

// The shape in which the notch takes hover and clicks. Animating it interpolates the outline's numbers
// and the top inset; the two flags switch at once.
struct NotchHoverShape {
    NotchOutline shape;
    double topInset = 0; // gap between the screen's top edge and the drawn notch
    bool isOpen = false;
    bool isMovedDown = false;

    QPainterPath path(const QRectF& rect) const;
    bool contains(const QRectF& rect, const QPointF& point) const { return path(rect).contains(point); }
};

} // namespace lumrik
