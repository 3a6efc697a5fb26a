/*
 * Draws the lock screen's padlock and the check mark that follows an unlock, each from a progress
 * value clamped to 0 to 1. For the padlock, shackleMotion turns openness into a movement, basePath
 * builds the outline on a 20-unit grid, and path caches it and fits it to a rectangle. For the
 * mark, layers decides what shows and how strongly, and paintCheck draws it in the phases from
 * checkPhases. With reduced motion both fade between finished shapes instead of moving.
 */
#include "lockscreen/LockGlyphs.h"

#include "lockscreen/FaceIDChoreography.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace lumrik {

using namespace GlyphCurves;

namespace LockShape {

ShackleMotion shackleMotion(double openness)
{
    const double o = clamp01(openness);
    // The phases overlap: the lift rises until 0.4, holds, and sinks from 0.7 to 1, while the
    // swing runs from 0.25 to 0.92. At 0.5 the shackle is fully lifted and about 31% through its
    // swing.
    const double swing = smoothstep((o - 0.25) / 0.67);
    return {1.4 * (smoothstep(o / 0.4) - smoothstep((o - 0.7) / (1 - 0.7))), std::numbers::pi * swing,
            2 * swing};
}

QPainterPath basePath(double openness)
{
    const ShackleMotion motion = shackleMotion(openness);
    QPainterPath body;
    // The body moves left as the shackle swings out to the right, which keeps the whole centred:
    // fully open, the outline spans about 3.65 to 16.3 on the 20-unit grid.
    body.addRoundedRect(QRectF(5.65 - motion.shift, 8.62, 8.7, 7.53), 1.4, 1.4);
    // The shackle in its own coordinates: up the left leg, over the top, down the right leg; it turns
    // about the right leg, which stays in the body.
    QPainterPath shackle(QPointF(-5.12, 8.75));
    shackle.lineTo(-5.12, 7.05);
    shackle.arcTo(QRectF(-5.12, 7.05 - 2.56, 5.12, 5.12), 180, -180);
    // The right leg reaches 1.3 lower than the left, so at the full lift of 1.4 it still touches
    // the body while the left leg comes free.
    shackle.lineTo(0, 10.05);
    // Scaling x by the cosine shows the turn from the front: 1 is closed, 0 edge-on, -1 mirrored
    // to the other side. The stroke is made after this, so the line keeps its width throughout.
    const QTransform turn(std::cos(motion.angle), 0, 0, 1, 12.565 - motion.shift, -motion.lift);
    QPainterPathStroker stroker;
    stroker.setWidth(1.27);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setMiterLimit(10);
    QPainterPath result = body.united(stroker.createStroke(turn.map(shackle)));
    result.setFillRule(Qt::WindingFill);
    return result;
}

QPainterPath path(const QRectF& rect, double openness)
{
    // The outline's union is the costly part of a frame: the last one is kept for the next frame, which
    // mostly draws the padlock at rest.
    thread_local std::optional<std::pair<double, QPainterPath>> last;
    const double o = clamp01(openness);
    // The key is the openness alone, since the cached outline is still on the grid; size and
    // position are applied afterwards.
    if (!last || last->first != o)
        last = std::pair{o, basePath(o)};
    const double s = std::min(rect.width(), rect.height()) / 20;
    QTransform place;
    place.translate(rect.center().x() - 10 * s, rect.center().y() - 10 * s);
    place.scale(s, s);
    return place.map(last->second);
}

} // namespace LockShape

namespace LockGlyph {

void paint(QPainter& painter, const QRectF& frame, double openness, bool reduceMotion)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    if (!reduceMotion) {
        painter.drawPath(LockShape::path(frame, openness));
    } else {
        const double x = clamp01(openness);
        // setOpacity replaces the value, so the caller's opacity is multiplied in. At openness
        // 0.25 the closed padlock gets 75% of it and the open one 25%.
        const double base = painter.opacity();
        if (x < 1) {
            painter.setOpacity(base * (1 - x));
            painter.drawPath(LockShape::path(frame, 0));
        }
        if (x > 0) {
            painter.setOpacity(base * x);
            painter.drawPath(LockShape::path(frame, 1));
        }
    }
    painter.restore();
}

} // namespace LockGlyph

namespace LockWingUnlockMark {

CheckPhases checkPhases(double progress)
{
    const double q = clamp01(progress);
    // The first phase runs from 0.12 to 0.62 and the second from 0.55 to 0.85, so the second
    // begins just before the first ends.
    return {easeInOutCubic(2 * (q - 0.12)), easeOutCubic((q - 0.55) / 0.3)};
}

Layers layers(double progress, bool reduceMotion)
{
    const double p = clamp01(progress);
    Layers layers;
    layers.drawnProgress = reduceMotion ? 1 : p;
    // With reduced motion the finished mark stays hidden until 0.3, then fades in; at 0.65 it is
    // half visible.
    layers.markOpacity = reduceMotion ? smoothstep((p - 0.3) / 0.7) : 1;
    layers.showsCheck = layers.drawnProgress > 0.001 && layers.markOpacity > 0;
    return layers;
}

void paintCheck(QPainter& painter, const QRectF& frame, double drawnProgress)
{
    const QRectF canvas = frame.adjusted(-8, -8, 8, 8);
    const SuccessMark mark = SuccessMark::forCanvas(canvas.size());
    if (mark.side <= 0)
        return;
    const CheckPhases phases = checkPhases(drawnProgress);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(canvas.topLeft());
    // The swell is 0 at both ends of the check and 1 halfway, so the glow peaks at 0.30 there and
    // settles at 0.22.
    const double swell = 4 * phases.check * (1 - phases.check);
    mark.paintGlow(painter, 0.22 * std::pow(phases.ring, 3) + 0.08 * swell * swell);
    painter.setPen(mark.pen(SuccessMark::green()));
    painter.setBrush(Qt::NoBrush);
    if (phases.ring > 0) {
        const double R = mark.radius;
        QPainterPath arc;
        // The arc starts at the top, and the negative sweep runs clockwise: a ring phase of 0.25
        // ends at three o'clock. Without the move, arcTo would first draw a line from the origin.
        arc.arcMoveTo(QRectF(mark.centre.x() - R, mark.centre.y() - R, 2 * R, 2 * R), 90);
        arc.arcTo(QRectF(mark.centre.x() - R, mark.centre.y() - R, 2 * R, 2 * R), 90, -360 * phases.ring);
        painter.drawPath(arc);
    }
    if (phases.check > 0)
        painter.drawPath(mark.checkPath(phases.check));
    painter.restore();
}

void paint(QPainter& painter, const Layers& layers, const QRectF& checkFrame)
{
    if (!layers.showsCheck)
        return;
    painter.save();
    painter.setOpacity(painter.opacity() * layers.markOpacity);
    paintCheck(painter, checkFrame, layers.drawnProgress);
    painter.restore();
}

} // namespace LockWingUnlockMark

} // namespace lumrik
