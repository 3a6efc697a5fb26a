/*
 * Builds the notch and pill shapes as painter paths and measures how far a path's curves reach in
 * from its sides. path() takes one of two routes. With island at 0 or below, notchPath() makes a
 * plain body, bodySegments() strips its top edge, and the rest is joined to two flares. Above 0,
 * morphCorners() and roundedRect() give matching corner lists that are blended and drawn as one
 * path. The memo of notch-form paths is the only shared state used here.
 */
#include "notch/NotchOutline.h"
#include "platform/PathMemo.h"

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// The handle factor of a continuous corner that reaches e along its edges for radius r: 0.5523 (a circular
// arc) up to 0.85 at the full reach of 1.28 × r.
double handleFactor(double e, double r)
{
    if (r == 0)
        return 0.5523;
    // q runs from 0 at e = r to 1 at e = 1.28 × r. With r = 10, a reach of 11.4 gives q = 0.5 and
    // a factor of about 0.701; a reach of 10 or less keeps 0.5523.
    const double q = (e / r - 1) / 0.28;
    return q <= 0 ? 0.5523 : 0.5523 + std::min(q, 1.0) * 0.29769999999999996;
}

} // namespace

namespace ContinuousCorners {

Corners roundedRect(const QRectF& rect, double radius)
{
    const double r = std::max(radius, 0.0);
    const double w = rect.width();
    const double h = rect.height();
    // A small rect shortens the reach: 100 × 20 with radius 10 asks for 12.8, but half the height
    // allows only 10, so the factor drops to 0.5523 and the ends become near half circles.
    const double e = std::max(std::min(h * 0.5, std::min(w * 0.5, 1.28 * r)), 0.0);
    const double ke = handleFactor(e, r) * e;
    const double minX = rect.left();
    const double minY = rect.top();
    const double maxX = rect.left() + w;
    const double maxY = rect.top() + h;
    // The corners run counterclockwise on screen, from the top edge down the left side.
    // morphCorners() uses the same order and direction; interpolate() pairs corners by index, so
    // changing one alone would twist the blend.
    return {
        {{minX + e, minY}, {minX + e - ke, minY}, {minX, minY + e - ke}, {minX, minY + e}},
        {{minX, maxY - e}, {minX, maxY - e + ke}, {minX + e - ke, maxY}, {minX + e, maxY}},
        {{maxX - e, maxY}, {maxX - e + ke, maxY}, {maxX, maxY - e + ke}, {maxX, maxY - e}},
        {{maxX, minY + e}, {maxX, minY + e - ke}, {maxX - e + ke, minY}, {maxX - e, minY}},
    };
}

Corners interpolate(const Corners& from, const Corners& to, double fraction)
{
    const auto mix = [fraction](QPointF a, QPointF b) { return a + (b - a) * fraction; };
    Corners result;
    const size_t count = std::min(from.size(), to.size());
    result.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        result.push_back({mix(from[i].start, to[i].start), mix(from[i].control1, to[i].control1),
                          mix(from[i].control2, to[i].control2), mix(from[i].end, to[i].end)});
    }
    return result;
}

QPainterPath path(const Corners& corners)
{
    QPainterPath result;
    if (corners.size() != 4)
        return result;
    result.moveTo(corners[3].end);
    for (const Corner& corner : corners) {
        result.lineTo(corner.start);
        result.cubicTo(corner.control1, corner.control2, corner.end);
    }
    result.closeSubpath();
    return result;
}

} // namespace ContinuousCorners

namespace {

bool samePoint(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// The body: rect with square top corners and continuous bottom corners of the given radius, drawn
// clockwise from the top-left corner.
QPainterPath bodyPath(const QRectF& rect, double radius)
{
    const double r = std::max(radius, 0.0);
    const double w = rect.width();
    const double h = rect.height();
    // Only the bottom is rounded, so a foot may climb the full height, while the two feet share
    // the width. A body 40 × 8 with radius 10 gets a reach of 8.
    const double e = std::max(std::min(h, std::min(w * 0.5, 1.28 * r)), 0.0);
    const double ke = handleFactor(e, r) * e;
    const double minX = rect.left();
    const double minY = rect.top();
    const double maxX = minX + w;
    const double maxY = minY + h;
    QPainterPath path;
    path.moveTo(minX, minY);
    path.lineTo(maxX, minY);
    path.lineTo(maxX, maxY - e);
    path.cubicTo(QPointF(maxX, maxY - e + ke), QPointF(maxX - e + ke, maxY), QPointF(maxX - e, maxY));
    path.lineTo(minX + e, maxY);
    path.cubicTo(QPointF(minX + e - ke, maxY), QPointF(minX, maxY - e + ke), QPointF(minX, maxY - e));
    path.lineTo(minX, minY);
    path.closeSubpath();
    return path;
}

std::vector<QPointF> pointsOf(const NotchOutline::Segment& segment)
{
    // Control points are included, so bodySegments() takes a curve for part of the top edge only
    // when its handles lie there too.
    std::vector<QPointF> points{segment.start};
    if (const auto* quad = std::get_if<NotchOutline::Segment::Quad>(&segment.kind))
        points.push_back(quad->control);
    if (const auto* cubic = std::get_if<NotchOutline::Segment::Cubic>(&segment.kind)) {
        points.push_back(cubic->control1);
        points.push_back(cubic->control2);
    }
    points.push_back(segment.end);
    return points;
}

NotchOutline::Segment mergedLine(const NotchOutline::Segment& first, const NotchOutline::Segment& second)
{
    return {first.start, NotchOutline::Segment::Line{}, second.end};
}

NotchOutline::Segment reversed(const NotchOutline::Segment& segment)
{
    // Walking a cubic backwards also swaps its handles; a quad's single control serves both
    // directions.
    NotchOutline::Segment result{segment.end, segment.kind, segment.start};
    if (const auto* cubic = std::get_if<NotchOutline::Segment::Cubic>(&segment.kind))
        result.kind = NotchOutline::Segment::Cubic{cubic->control2, cubic->control1};
    return result;
}

// Uses only the handles and the end, so the path must already stand at segment.start; notchPath()
// adds a joining line when it does not.
void append(QPainterPath& path, const NotchOutline::Segment& segment)
{
    if (const auto* quad = std::get_if<NotchOutline::Segment::Quad>(&segment.kind))
        path.quadTo(quad->control, segment.end);
    else if (const auto* cubic = std::get_if<NotchOutline::Segment::Cubic>(&segment.kind))
        path.cubicTo(cubic->control1, cubic->control2, segment.end);
    else
        path.lineTo(segment.end);
}

} // namespace

std::optional<NotchOutline::Reach> NotchOutline::cornerReach(const QPainterPath& path, const QRectF& rect)
{
    Reach reach;
    const QPointF centre = rect.center();
    // A point counts towards the side whose half it lies in, on both axes. In a rect from 0 to
    // 100, x = 87.2 raises the right reach to at least 12.8.
    const auto grow = [&](const QPointF& p) {
        if (p.x() < centre.x())
            reach.left = std::max(reach.left, p.x() - rect.left());
        else
            reach.right = std::max(reach.right, rect.right() - p.x());
        if (p.y() < centre.y())
            reach.top = std::max(reach.top, p.y() - rect.top());
        else
            reach.bottom = std::max(reach.bottom, rect.bottom() - p.y());
    };
    // Lines are judged after the whole path is read, because a line can come before the curve
    // whose reach must cover it.
    std::vector<std::pair<QPointF, QPointF>> lines;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            current = e;
        } else if (e.isLineTo()) {
            lines.emplace_back(current, e);
            current = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // A painter path stores a cubic as three elements, two handles and the end, hence the
            // skip by 2 below. The curve lies within the hull of these points, so counting the
            // handles can overstate its reach.
            grow(current);
            grow(e);
            grow(path.elementAt(i + 1));
            current = path.elementAt(i + 2);
            grow(current);
            i += 2;
        } else {
            return std::nullopt;
        }
    }
    // Straight pieces off by rounding still count as straight.
    constexpr double straight = 1e-6;
    for (const auto& [p, q] : lines) {
        // A level line must lie within the top or bottom reach and an upright one within the left
        // or right reach; a slanted line fails.
        const bool fits =
            std::abs(p.y() - q.y()) < straight ? p.y() - rect.top() <= reach.top + straight ||
                                                     rect.bottom() - p.y() <= reach.bottom + straight
            : std::abs(p.x() - q.x()) < straight ? p.x() - rect.left() <= reach.left + straight ||
                                                       rect.right() - p.x() <= reach.right + straight
                                                 : false;
        if (!fits)
            return std::nullopt;
    }
    return reach;
}

QPainterPath NotchOutline::path(const QRectF& rect) const
{
    if (island <= 0) {
        // The key holds every input of notchPath(), because all outlines share the memo. A new
        // input left out of it would return a path built for other values. The island's corner
        // radius has no effect on this route.
        const PathMemo::Key key{rect.x(),    rect.y(),   rect.width(),           rect.height(),
                                flareRadius, footRadius, omitsFlares ? 0.0 : 1.0};
        return PathMemo::shared().path(
            key, [&] { return notchPath(!omitsFlares, rect, flareRadius, footRadius); });
    }
    // Capped because interpolate() does not limit its fraction and would run past the pill.
    const double t = std::min(island, 1.0);
    return ContinuousCorners::path(
        ContinuousCorners::interpolate(morphCorners(rect, flareRadius, footRadius),
                                       ContinuousCorners::roundedRect(rect, islandCornerRadius), t));
}

QPainterPath NotchOutline::notchPath(bool flares, const QRectF& rect, double flareRadius, double footRadius)
{
    const double minX = rect.left();
    const double minY = rect.top();
    const double w = rect.width();
    const double h = rect.height();
    const double maxX = minX + w;
    const double flare = std::max(std::min(h, std::min(w * 0.5, flareRadius)), 0.0);
    // The body is narrowed even when flares is false, so it has the same width either way: 200
    // wide with a flare of 10 leaves 180.
    const QRectF body(minX + flare, minY, std::max(w - 2 * flare, 0.0), h);
    const QPainterPath bodyOnly = bodyPath(body, footRadius);
    if (!flares || !(flare > 0))
        return bodyOnly;
    const auto segments = bodySegments(bodyOnly, minY, body.center().x());
    if (!segments || segments->empty())
        return bodyOnly;

    const QPointF rightFlareEnd(maxX - flare, minY + flare);
    const QPointF leftFlareStart(minX + flare, minY + flare);
    QPainterPath path;
    // Drawn clockwise from the top-right corner: right flare, body down and round, left flare,
    // then closed along the top. Each flare's control point is the corner between body and top
    // edge, which makes the curve concave.
    path.moveTo(maxX, minY);
    path.quadTo(QPointF(maxX - flare, minY), rightFlareEnd);
    for (size_t i = 0; i < segments->size(); ++i) {
        Segment segment = (*segments)[i];
        // The body's sides reach up to the top edge. They are cut back to the flare ends here and
        // below; otherwise the outline would run up to the top and double back.
        if (i == 0 && segment.isLine())
            segment.start = rightFlareEnd;
        if (i + 1 == segments->size() && segment.isLine())
            segment.end = leftFlareStart;
        if (!samePoint(path.currentPosition(), segment.start))
            path.lineTo(segment.start);
        append(path, segment);
    }
    if (!samePoint(path.currentPosition(), leftFlareStart))
        path.lineTo(leftFlareStart);
    path.quadTo(QPointF(minX + flare, minY), QPointF(minX, minY));
    path.closeSubpath();
    return path;
}

std::optional<std::vector<NotchOutline::Segment>> NotchOutline::bodySegments(const QPainterPath& body,
                                                                             double topY, double middleX)
{
    // Walk the first subpath. A subpath counts as closed when it ends where it started (closeSubpath()
    // adds that line).
    std::vector<Segment> all;
    QPointF current;
    QPointF subpathStart;
    bool started = false;
    bool closed = false;
    for (int i = 0; i < body.elementCount(); ++i) {
        const QPainterPath::Element element = body.elementAt(i);
        const QPointF point(element.x, element.y);
        if (element.type == QPainterPath::MoveToElement) {
            if (started)
                break;
            started = true;
            current = subpathStart = point;
        } else if (element.type == QPainterPath::LineToElement) {
            all.push_back({current, Segment::Line{}, point});
            current = point;
        } else if (element.type == QPainterPath::CurveToElement && i + 2 < body.elementCount()) {
            const QPainterPath::Element c2 = body.elementAt(i + 1);
            const QPainterPath::Element end = body.elementAt(i + 2);
            all.push_back({current, Segment::Cubic{point, QPointF(c2.x, c2.y)}, QPointF(end.x, end.y)});
            current = QPointF(end.x, end.y);
            i += 2;
        }
    }
    // The comparison is exact, so an end that misses the start by a rounding error counts as open.
    closed = started && !all.empty() && samePoint(current, subpathStart);
    if (!closed)
        return std::nullopt;

    const auto onTop = [topY](const Segment& segment) {
        for (const QPointF& point : pointsOf(segment)) {
            if (!(std::abs(point.y() - topY) < 0.01))
                return false;
        }
        return true;
    };
    const auto firstTop = std::find_if(all.begin(), all.end(), onTop);
    if (firstTop == all.end())
        return std::nullopt;
    // Puts a top-edge segment first, whatever point the path started at, so that the outline
    // between the two top corners can be read in one run after it.
    std::rotate(all.begin(), firstTop, all.end());

    std::vector<Segment> result;
    size_t index = 0;
    while (index < all.size() && onTop(all[index]))
        ++index;
    while (index < all.size() && !onTop(all[index]))
        result.push_back(all[index++]);

    if (result.size() >= 2) {
        const size_t n = result.size();
        if (result[n - 2].isLine() && result[n - 1].isLine()) {
            result[n - 2] = mergedLine(result[n - 2], result[n - 1]);
            result.pop_back();
        }
        if (result.size() >= 2 && result[0].isLine() && result[1].isLine()) {
            result[0] = mergedLine(result[0], result[1]);
            result.erase(result.begin() + 1);
        }
    }
    // A body drawn counterclockwise yields its left side first. Both the order and each segment
    // are turned round, because the caller joins the first segment to the right flare.
    if (!result.empty() && result.front().start.x() < middleX) {
        std::vector<Segment> backwards;
        backwards.reserve(result.size());
        for (auto it = result.rbegin(); it != result.rend(); ++it)
            backwards.push_back(reversed(*it));
        result = std::move(backwards);
    }
    return result;
}

ContinuousCorners::Corners NotchOutline::morphCorners(const QRectF& rect, double flareRadius,
                                                      double footRadius)
{
    const double minX = rect.left();
    const double minY = rect.top();
    const double w = rect.width();
    const double h = rect.height();
    const double maxX = minX + w;
    const double maxY = minY + h;
    const double fr = flareRadius;
    // The foot's reach is limited by what the flare leaves of half the width and of the height.
    // For 200 × 32 with flare 6 and foot 10, the limits are 94 and 26, so r2 is 11.7 and the
    // handle length u is 7.9.
    const double r2 = std::max(std::min(w * 0.5 - fr, std::min(h - fr, footRadius * 1.17)), 0.0);
    const double u = r2 * 0.79 / 1.17;
    // Raising a quadratic curve to a cubic puts each handle two thirds of the way from its end to
    // the control point. With fr = 9 the top-left handles lie 6 along the top and 3 below it, the
    // same curve that quadTo draws in notchPath() for that radius.
    const double twoThirds = 0.6666666666666666;
    return {
        {{minX, minY}, {minX + twoThirds * fr, minY}, {minX + fr, minY + fr / 3}, {minX + fr, minY + fr}},
        {{minX + fr, maxY - r2},
         {minX + fr, maxY - r2 + u},
         {minX + fr + r2 - u, maxY},
         {minX + fr + r2, maxY}},
        {{maxX - fr - r2, maxY},
         {maxX - fr - r2 + u, maxY},
         {maxX - fr, maxY - r2 + u},
         {maxX - fr, maxY - r2}},
        {{maxX - fr, minY + fr}, {maxX - fr, minY + fr / 3}, {maxX - twoThirds * fr, minY}, {maxX, minY}},
    };
}

} // namespace lumrik
