/*
 * Turns a time in seconds into the shapes of the success animation and paints them. frame() works
 * out the whole picture from the elapsed time, calling rings() for the spinning ellipses, and
 * draw() strokes it with the measures and colours of SuccessMark. Nothing is kept between calls,
 * so frames can be asked for in any order. The phases are joined by literal times repeated across
 * frame() and rings(): rings replace the brackets at 0.18 s, echoes end at 0.68 s and the check
 * mark starts after 0.95 s. Changing one of them means changing its counterparts.
 */
#include "lockscreen/FaceIDChoreography.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik {

namespace GlyphCurves {

// std::clamp hands a NaN back unchanged, because its comparisons fail, so NaN is caught first.
double clamp01(double x)
{
    return std::isnan(x) ? 0 : std::clamp(x, 0.0, 1.0);
}

double smoothstep(double x)
{
    const double c = clamp01(x);
    return c * c * (3 - 2 * c);
}

double easeInOutCubic(double x)
{
    const double c = clamp01(x);
    // Both halves give 0.5 at c = 0.5, so the curve has no jump where they meet.
    return c < 0.5 ? 4 * c * c * c : 1 - std::pow(2 - 2 * c, 3) / 2;
}

double easeOutCubic(double x)
{
    return 1 - std::pow(1 - clamp01(x), 3);
}

} // namespace GlyphCurves

using namespace GlyphCurves;

SuccessMark SuccessMark::forCanvas(const QSizeF& canvas)
{
    SuccessMark mark;
    // A 116 × 116 canvas gives side 100, line width 7.2 and radius 46.4; the stroke's outer edge
    // then lies at 46.4 + 3.6 = 50, exactly half the side. A canvas 16 or less across gives a side
    // of zero or below, which draw() turns away.
    mark.side = std::min(canvas.width(), canvas.height()) - 16;
    mark.lineWidth = 0.0675 * mark.side + 0.45;
    mark.radius = mark.side / 2 - mark.lineWidth / 2;
    mark.centre = QPointF(canvas.width() / 2, canvas.height() / 2);
    return mark;
}

QColor SuccessMark::green()
{
    return QColor::fromRgbF(0.651f, 0.973f, 0.592f, 1.0f);
}

QColor SuccessMark::tint(double greenness)
{
    // The factors are the steps from white to green(), as in 1 - 0.349 = 0.651, so the two
    // functions must change together.
    const double g = clamp01(greenness);
    return QColor::fromRgbF(static_cast<float>(1 - 0.349 * g), static_cast<float>(1 - 0.027 * g),
                            static_cast<float>(1 - 0.408 * g), 1.0f);
}

QPen SuccessMark::pen(const QColor& colour) const
{
    QPen pen(colour, lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setMiterLimit(10);
    return pen;
}

void SuccessMark::paintGlow(QPainter& painter, double strength, double angle, double squash) const
{
    if (strength <= 0.001)
        return;
    const double inner = radius - lineWidth / 2;
    const double outer = radius + lineWidth / 2;
    const double end = outer + 1.6 * lineWidth;
    if (end <= 0)
        return;
    QRadialGradient gradient(QPointF(0, 0), end);
    const QColor base = green();
    const auto stop = [&](double location, double alpha) {
        QColor colour = base;
        colour.setAlphaF(static_cast<float>(std::clamp(alpha * strength, 0.0, 1.0)));
        gradient.setColorAt(std::clamp(location, 0.0, 1.0), colour);
    };
    static constexpr std::pair<double, double> kInner[] = {
        {0, 0.3}, {0.3, 0.38}, {0.5, 0.52}, {0.65, 0.7}, {0.8, 0.88}, {0.92, 0.97}, {1, 1}};
    // The last offset, 1.6 line widths, is the one end is computed from, so the glow reaches zero
    // alpha exactly at the edge of the ellipse and shows no rim.
    static constexpr std::pair<double, double> kOuter[] = {{0, 0.55}, {0.6, 0.3}, {1, 0.12}, {1.6, 0}};
    for (const auto& [f, a] : kInner)
        stop(f * inner / end, a);
    for (const auto& [f, a] : kOuter)
        stop((outer + f * lineWidth) / end, a);
    painter.save();
    // The gradient is built about the origin, so the painter moves there. The squash acts in the
    // ring's own axes and the turn comes after it; swapping the two calls would skew the glow away
    // from its ring.
    painter.translate(centre);
    painter.rotate(angle * 180 / std::numbers::pi);
    painter.scale(1, squash);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawEllipse(QPointF(0, 0), end, end);
    painter.restore();
}

QPainterPath SuccessMark::checkPath() const
{
    return checkPath(1);
}

// Measures both legs and spends the drawn length on the short one first. For radius 1 the legs are
// about 0.375 and 0.709 long, so a fraction of 0.5 draws 0.542: the whole short leg and 0.167 of
// the long one. A fraction of 0 leaves a path with just its starting point.
QPainterPath SuccessMark::checkPath(double fraction) const
{
    const QPointF a = centre + radius * QPointF(-0.34, 0.02);
    const QPointF b = centre + radius * QPointF(-0.08, 0.29);
    const QPointF c = centre + radius * QPointF(0.38, -0.25);
    const double first = QLineF(a, b).length();
    const double second = QLineF(b, c).length();
    const double drawn = clamp01(fraction) * (first + second);
    QPainterPath path(a);
    if (drawn <= 0)
        return path;
    if (drawn <= first) {
        path.lineTo(a + (b - a) * (first > 0 ? drawn / first : 0));
        return path;
    }
    path.lineTo(b);
    path.lineTo(b + (c - b) * (second > 0 ? (drawn - first) / second : 0));
    return path;
}

namespace FaceIDChoreography {

namespace {
constexpr double kPi = std::numbers::pi;
}

std::vector<Ring> rings(double t)
{
    // q runs from 0 to 1 between 0.18 and 0.68 s, while r is already finished at 0.455 s, so the
    // lead ring settles before the second one does.
    const double a = 2 * (t - 0.18);
    const double q = clamp01(a);
    const double r = clamp01(a / 0.55);
    const double s = 1 - (1 - r) * (1 - r);
    std::vector<Ring> result;
    // As s goes from 0 to 1 the lead ring turns from -0.44 to -1.57 radians and flattens from a
    // circle to a line at s = 0.5 and back to a circle.
    result.push_back({-1.13 * s - 0.44, std::abs(std::cos(kPi * s)), 1});
    if (t > 0.95)
        return result;
    if (t >= 0.68) {
        // The second ring opens from a line to a full circle, which then coincides with the lead
        // ring; that is why it can be dropped after 0.95 s without a visible change.
        result.push_back({kPi / 2, easeInOutCubic((t - 0.68) / 0.27), 1});
        return result;
    }
    const double e1 = (q - 0.22) / 0.12;
    // At S = 1 this ring is a line at -π/2, the same line as the π/2 one the next phase starts
    // from, so the handover at 0.68 s does not jump.
    const double S = smoothstep((q - 0.25) / 0.75);
    result.push_back(
        {kPi / 2 - kPi * S, std::max(0.0, 0.35 * std::sin(kPi * S) + 0.3 - 0.3 * S), smoothstep(e1)});
    return result;
}

Frame frame(std::optional<double> elapsed)
{
    Frame f;
    if (!elapsed)
        return f;
    const double t = std::isnan(*elapsed) ? 0 : std::max(0.0, *elapsed);
    f.greenness = easeOutCubic(t / 0.14);
    f.faceOpacity = 1 - clamp01(t / 0.1);
    f.closure = easeInOutCubic((t - 0.05) / 0.13);
    f.bracketRotation = easeOutCubic((t - 0.05) / 0.13) * kPi / 5;
    if (t >= 0.18)
        f.rings = rings(t);
    if (t >= 0.18 && t < 0.68) {
        static constexpr std::pair<double, double> kEchoes[] = {{0.025, 0.35}, {0.05, 0.15}};
        for (const auto& [lag, factor] : kEchoes) {
            // An echo is the ring picture of a moment ago, so it has to wait until that moment
            // lies within the ring phase: the 0.025 s echo starts at 0.205 s.
            if (t - lag < 0.18)
                continue;
            for (Ring ring : rings(t - lag)) {
                ring.opacity *= factor;
                f.trails.push_back(ring);
            }
        }
    }
    const double m = clamp01((t - 0.95) / 0.3);
    f.check = easeOutCubic(m);
    // A hump that is 0 at both ends and 1 at m = 0.5 (1.1 s), where the glow peaks at 0.22 + 0.08
    // = 0.3 before returning to 0.22.
    const double swell = 4 * m * (1 - m);
    f.glow = 0.22 * f.closure * f.greenness + 0.08 * swell * swell;
    return f;
}

QPainterPath bracketPath(double radius, double closure)
{
    const double c = clamp01(closure);
    const double s = 0.94 * radius;
    const double arm = s * (0.74 + 0.26 * c);
    const double rho = s * (0.42 + 0.58 * c);
    // Equals the larger of arm and rho. For radius 100 an open bracket has arms of 69.56 with a
    // corner radius of 39.48; closed, both are 94, the straight parts vanish and four quarter arcs
    // form the circle.
    const double reach = std::max(arm - rho, 0.0) + rho;
    QPainterPath path;
    // One corner: sx, sy are the corner's signs; the arc turns from the horizontal edge to the vertical.
    const auto corner = [&](double sx, double sy) {
        const QPointF at(sx * s, sy * s);
        path.moveTo(at.x() - sx * reach, at.y());
        path.lineTo(at.x() - sx * rho, at.y());
        const QRectF box(at.x() - sx * rho - rho, at.y() - sy * rho - rho, 2 * rho, 2 * rho);
        // Qt counts arc angles counterclockwise from three o'clock, so 90 is the top of the box
        // and 270 the bottom, where the line just drawn ends.
        const double start = sy < 0 ? 90 : 270;
        const double sweep = (sx < 0) == (sy < 0) ? 90 : -90;
        path.arcTo(box, start, sweep);
        path.lineTo(at.x(), at.y() - sy * reach);
    };
    corner(-1, -1);
    corner(1, -1);
    corner(1, 1);
    corner(-1, 1);
    return path;
}

QPainterPath facePath(const QRectF& square)
{
    const double d = square.width();
    const auto p = [&](double fx, double fy) { return QPointF(square.x() + fx * d, square.y() + fy * d); };
    QPainterPath path;
    path.moveTo(p(0.33, 0.36));
    path.lineTo(p(0.33, 0.45));
    path.moveTo(p(0.67, 0.36));
    path.lineTo(p(0.67, 0.45));
    path.moveTo(p(0.5, 0.36));
    path.lineTo(p(0.5, 0.57));
    path.quadTo(p(0.5, 0.61), p(0.44, 0.6));
    path.moveTo(p(0.33, 0.68));
    path.quadTo(p(0.5, 0.8), p(0.67, 0.68));
    return path;
}

void draw(const Frame& frame, QPainter& painter, const QSizeF& canvas)
{
    const SuccessMark mark = SuccessMark::forCanvas(canvas);
    if (mark.side <= 0)
        return;
    const QPen pen = mark.pen(SuccessMark::tint(frame.greenness));
    // The glow follows the first ring's turn and squash; while the brackets show, it is a plain
    // circle.
    const Ring lead = frame.rings.empty() ? Ring{0, 1, 1} : frame.rings.front();
    if (frame.glow > 0.001 && lead.squash > 0.01)
        mark.paintGlow(painter, frame.glow, lead.orientation, lead.squash);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    const double R = mark.radius;
    if (!frame.rings.empty()) {
        const double opacity = painter.opacity();
        const auto strokeRing = [&](const Ring& ring) {
            if (ring.opacity <= 0)
                return;
            painter.save();
            // setOpacity replaces the old value, so the ring's share is multiplied into the
            // caller's opacity to keep an outer fade working.
            painter.setOpacity(opacity * std::min(ring.opacity, 1.0));
            painter.translate(mark.centre);
            painter.rotate(ring.orientation * 180 / kPi);
            // The squash goes into the ellipse's height and not into a painter scale, which would
            // thin the stroke too. The minimum keeps a ring seen edge-on from having no height.
            const double h = std::max(R * ring.squash, 0.001);
            painter.drawEllipse(QRectF(-R, -h, 2 * R, 2 * h));
            painter.restore();
        };
        for (const Ring& ring : frame.trails)
            strokeRing(ring);
        for (const Ring& ring : frame.rings)
            strokeRing(ring);
    } else {
        painter.save();
        painter.translate(mark.centre);
        painter.rotate(frame.bracketRotation * 180 / kPi);
        painter.drawPath(bracketPath(R, frame.closure));
        painter.restore();
        if (frame.faceOpacity > 0) {
            painter.save();
            painter.setOpacity(painter.opacity() * std::min(frame.faceOpacity, 1.0));
            painter.drawPath(facePath(QRectF(mark.centre.x() - R, mark.centre.y() - R, 2 * R, 2 * R)));
            painter.restore();
        }
    }
    if (frame.check > 0)
        painter.drawPath(mark.checkPath(frame.check));
    painter.restore();
}

} // namespace FaceIDChoreography

} // namespace lumrik
