#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace lumrik {

// Rectangles with continuous ("squircle-like") corners, as four cubic corner curves.
namespace ContinuousCorners {

// One corner: a cubic Bézier from start to end.
struct Corner {
    QPointF start;
    QPointF control1;
    QPointF control2;
    QPointF end;
    bool operator==(const Corner&) const = default;
};

using Corners = std::vector<Corner>;

// The four corners of rect (top-left, bottom-left, bottom-right, top-right). Each curve reaches
// min(1.28 × radius, half the width, half the height) along its edges; a negative radius counts as 0.
Corners roundedRect(const QRectF& rect, double radius);
// The two lists blended point by point (as many corners as the shorter list).
Corners interpolate(const Corners& from, const Corners& to, double fraction);
// A closed path through four corners: starts at the end of the fourth, then line + curve per corner.
// Fewer than four corners give an empty path.
QPainterPath path(const Corners& corners);

} // namespace ContinuousCorners

// The shape of the notch, in view coordinates (y down): a body hanging from the top edge with two
// concave flares where it meets the top edge and rounded feet at the bottom. With `island` between 0
// and 1 it morphs into a free-standing pill with continuous corners (1 or more: the pill itself).
//
// Notch-form paths are kept in the process-wide PathMemo (at most six, least recently used dropped first),
// so every frame of an animation and every view that draws the same notch shares one path. path() may be
// called from any thread.
struct NotchOutline {
    double flareRadius = 0;
    double footRadius = 0;
    double island = 0;
    double islandCornerRadius = 0;
    bool omitsFlares = false;
    bool operator==(const NotchOutline&) const = default;

    // One piece of a path.
    struct Segment {
        struct Quad {
            QPointF control;
            bool operator==(const Quad&) const = default;
        };
        struct Cubic {
            QPointF control1;
            QPointF control2;
            bool operator==(const Cubic&) const = default;
        };
        struct Line {
            bool operator==(const Line&) const = default;
        };
        using Kind = std::variant<Quad, Cubic, Line>;

        QPointF start;
        Kind kind;
        QPointF end;
        bool isLine() const { return std::holds_alternative<Line>(kind); }
        bool operator==(const Segment&) const = default;
    };

    // The shape's path in rect.
    QPainterPath path(const QRectF& rect) const;
    // On its way between the notch form and the island: its corners are blends of both.
    bool morphing() const { return island > 0 && island < 1; }

    // How far the curved corners of a path reach in from each side of its rect.
    struct Reach {
        double left = 0;
        double right = 0;
        double top = 0;
        double bottom = 0;
    };
    // The reach of path's corners in rect: past them every row (and every column) of the middle is like
    // the next, so the shape can be stretched there. Nothing when a straight piece runs across the middle
    // in a way that makes its rows or columns differ, or the path holds other than lines and cubics.
    static std::optional<Reach> cornerReach(const QPainterPath& path, const QRectF& rect);

    // The notch form: the body (bottom corners rounded by footRadius, narrowed by the flares) plus, when
    // flares is true, the two flares. Falls back to the plain body when it cannot be split.
    static QPainterPath notchPath(bool flares, const QRectF& rect, double flareRadius, double footRadius);
    // The segments of body's first closed subpath without its top edge (at y = topY), starting on the
    // right-hand side (x > middleX); nothing when the path has no closed subpath or no top-edge segment.
    static std::optional<std::vector<Segment>> bodySegments(const QPainterPath& body, double topY,
                                                            double middleX);
    // The notch form as four corners (top-left flare, bottom-left foot, bottom-right foot, top-right
    // flare), for morphing into the island.
    static ContinuousCorners::Corners morphCorners(const QRectF& rect, double flareRadius, double footRadius);
};

} // namespace lumrik
