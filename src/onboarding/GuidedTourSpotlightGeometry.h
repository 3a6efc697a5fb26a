#pragma once

#include "notch/NotchOutline.h"
#include "onboarding/GuidedTourPlacement.h"

#include <QPainterPath>

#include <array>

namespace lumrik {

// The two paths the tour's spotlight view fills (even-odd) for a placement: the dim path darkens the whole
// display but for a hole around the notch and one around the spotlight; the notch-dim path darkens the
// inside of the notch but for the part of the spotlight inside it. Every outline is four cubic corners joined
// by lines, and both paths always hold two outlines, so any two frames of the spotlight blend corner by
// corner (a hole that is not needed is a point, not a missing outline).
namespace GuidedTourSpotlightGeometry {

using Corner = ContinuousCorners::Corner;
using Corners = ContinuousCorners::Corners;

// The notch silhouette in rect: flares of flareRadius at the top, feet of foot at the bottom (both clamped).
Corners notchCorners(const QRectF& rect, double flareRadius, double foot);
Corners roundedCorners(const QRectF& rect, double cornerRadius);
// The corners of a shape's outline in rect (a notch and an island sit 1.5 points inside the drawn one).
Corners corners(const GuidedTourSpotlightShape& shape, const QRectF& rect);
void addOutline(QPainterPath& path, const Corners& corners);

struct Paths {
    QRectF outer;                    // the dimmed area: the display and 40 points around it
    std::array<Corners, 2> dim;      // the holes of the dim path: the notch and the spotlight
    std::array<Corners, 2> notchDim; // the notch and what of the spotlight lies inside it
    bool operator==(const Paths&) const = default;

    QPainterPath dimPath() const;
    QPainterPath notchDimPath() const;
    // Corner by corner from from to to (fraction 0 to 1).
    static Paths blend(const Paths& from, const Paths& to, double fraction);
};
Paths paths(const GuidedTourPlacement& placement, const QRectF& bounds);

} // namespace GuidedTourSpotlightGeometry

} // namespace lumrik
