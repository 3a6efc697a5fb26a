/*
 * Turns a tour placement into the outlines that the spotlight dims around, and those outlines into
 * painter paths. paths() decides which shape and rectangle each outline gets, corners() converts
 * them to cubic corners, and dimPath() and notchDimPath() assemble them for even-odd filling.
 * Frames of an animation come from Paths::blend, which pairs outlines by their index, so an
 * outline's place in its array must keep its meaning.
 */
#include "onboarding/GuidedTourSpotlightGeometry.h"

#include <algorithm>

namespace lumrik::GuidedTourSpotlightGeometry {

namespace {

// A quadratic curve from start to end about control, as a cubic.
Corner quadratic(QPointF start, QPointF control, QPointF end)
{
    // Raising a quadratic to a cubic puts each control point two thirds of the way from its end to
    // the quadratic's control, which leaves the curve unchanged. On one axis, start 0, control 3
    // and end 3 give 0, 2, 3, 3.
    return {start, start + (control - start) * 2.0 / 3.0, end + (control - end) * 2.0 / 3.0, end};
}

// Core Graphics' containment: the left and top edges are inside, the right and bottom ones outside.
bool containsPoint(const QRectF& rect, QPointF point)
{
    // QRectF::contains also accepts points on the right and bottom edges. Here a spotlight centred
    // exactly on the notch's bottom edge counts as outside it, which changes the branch taken in
    // paths().
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() &&
           point.y() < rect.bottom();
}

} // namespace

Corners notchCorners(const QRectF& rect, double flareRadius, double foot)
{
    const double x0 = rect.left(), y0 = rect.top(), x1 = rect.right(), y1 = rect.bottom();
    const double w = rect.width(), h = rect.height();
    // The flare is limited first and the foot gets what is left, so the two never overlap on a
    // side. With a 200 by 20 rect, flare 12 and foot 14, r1 is cut to 10 and r2 to the remaining
    // 10.
    const double r1 = std::max(0.0, std::min(h * 0.5, std::min(w * 0.25, flareRadius)));
    const double r2 = std::max(0.0, std::min(h - r1, std::min(w * 0.5 - r1, foot)));
    return {quadratic({x0, y0}, {x0 + r1, y0}, {x0 + r1, y0 + r1}),
            quadratic({x0 + r1, y1 - r2}, {x0 + r1, y1}, {x0 + r1 + r2, y1}),
            quadratic({x1 - r1 - r2, y1}, {x1 - r1, y1}, {x1 - r1, y1 - r2}),
            quadratic({x1 - r1, y0 + r1}, {x1 - r1, y0}, {x1, y0})};
}

Corners roundedCorners(const QRectF& rect, double cornerRadius)
{
    return ContinuousCorners::roundedRect(rect, cornerRadius);
}

Corners corners(const GuidedTourSpotlightShape& shape, const QRectF& rect)
{
    switch (shape.kind) {
    case GuidedTourSpotlightShape::Kind::RoundedRect:
        return roundedCorners(rect, shape.cornerRadius);
    // Narrows the outline by 1.5 on each side and shifts it up by 1.5 at full height, so its
    // bottom edge also lies 1.5 higher. A width of 200 becomes 197.
    case GuidedTourSpotlightShape::Kind::Notch:
        return notchCorners(
            QRectF(rect.left() + 1.5, rect.top() - 1.5, std::max(rect.width() - 3, 0.0), rect.height()),
            shape.flareRadius, shape.foot);
    // The radius shrinks with the inset, keeping the curves parallel to the drawn island. At a
    // width or height of 3 or less the outline collapses to the centre point.
    case GuidedTourSpotlightShape::Kind::Island: {
        const QRectF inset = rect.width() > 3 && rect.height() > 3 ? rect.adjusted(1.5, 1.5, -1.5, -1.5)
                                                                   : QRectF(rect.center(), QSizeF(0, 0));
        return roundedCorners(inset, std::max(shape.cornerRadius - 1.5, 0.0));
    }
    }
    return roundedCorners(rect, 0);
}

void addOutline(QPainterPath& path, const Corners& list)
{
    path.addPath(ContinuousCorners::path(list));
}

QPainterPath Paths::dimPath() const
{
    QPainterPath path;
    // A spot inside outer and one hole is enclosed twice and stays clear. Inside both holes it
    // would be enclosed three times and darkened again, which is why paths() keeps the spotlight's
    // hole off the notch.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(outer);
    for (const Corners& hole : dim)
        addOutline(path, hole);
    return path;
}

QPainterPath Paths::notchDimPath() const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const Corners& outline : notchDim)
        addOutline(path, outline);
    return path;
}

Paths Paths::blend(const Paths& from, const Paths& to, double fraction)
{
    Paths result;
    result.outer =
        QRectF(from.outer.topLeft() + (to.outer.topLeft() - from.outer.topLeft()) * fraction,
               from.outer.bottomRight() + (to.outer.bottomRight() - from.outer.bottomRight()) * fraction);
    for (size_t i = 0; i < 2; ++i) {
        result.dim[i] = ContinuousCorners::interpolate(from.dim[i], to.dim[i], fraction);
        result.notchDim[i] = ContinuousCorners::interpolate(from.notchDim[i], to.notchDim[i], fraction);
    }
    return result;
}

Paths paths(const GuidedTourPlacement& placement, const QRectF& bounds)
{
    const QRectF& notch = placement.notch;
    const auto zero = GuidedTourSpotlightShape::roundedRect(0);
    // An unneeded spotlight hole becomes this point at the middle of the notch's bottom edge, so
    // in a blend the hole grows out of the notch or shrinks into it.
    const QRectF point(QPointF(notch.center().x(), notch.bottom()), QSizeF(0, 0));
    GuidedTourSpotlightShape spotShape = zero;
    QRectF spotRect = point;
    // By default the second outline equals the notch's own. The two cancel under even-odd filling,
    // so nothing inside the notch is darkened.
    GuidedTourSpotlightShape secondShape = placement.notchShape;
    QRectF secondRect = notch;
    if (placement.spotlight && placement.shape.kind == GuidedTourSpotlightShape::Kind::RoundedRect) {
        const QRectF& spot = *placement.spotlight;
        const auto rounded = GuidedTourSpotlightShape::roundedRect(placement.shape.cornerRadius);
        if (containsPoint(notch, spot.center())) {
            secondShape = rounded;
            secondRect = spot.intersected(notch.adjusted(0, -1.5, 0, 1.5));
        } else if (notch.bottom() > spot.top() && spot.intersects(notch)) {
            spotShape = rounded;
            spotRect = QRectF(spot.left(), notch.bottom(), spot.width(),
                              std::max(spot.bottom() - notch.bottom(), 0.0));
        } else {
            spotShape = rounded;
            spotRect = spot;
        }
    }
    const Corners notchOutline = corners(placement.notchShape, notch);
    Paths result;
    result.outer = bounds.adjusted(-40, -40, 40, 40);
    result.dim = {notchOutline, corners(spotShape, spotRect)};
    result.notchDim = {notchOutline, corners(secondShape, secondRect)};
    return result;
}

} // namespace lumrik::GuidedTourSpotlightGeometry
