/*
 * Turns a pose into one painted frame. Wire supplies the geometry: its y() places the symbols, the
 * bird and the origin of the notes, so they follow the wire as it sags or swings, and its path()
 * gives the strokes for the wire and the glint. glyphLook() works out how each symbol reacts to
 * the bird's position, lift and cheer, and paint() then layers wire, symbols, glint, bird and
 * notes from back to front. Heights grow downwards, so a lift is subtracted and a positive sag is
 * added.
 */
#include "onboarding/ui/TovelScene.h"

#include "common/ui/NotchSymbol.h"
#include "onboarding/ui/OnboardingStyle.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lumrik::TovelScene {

namespace {

constexpr double kBirdWidth = 26;
constexpr double kBirdHeight = 23.41015625;
// Distance from the bird image's left edge to the point that stands on pose.x; the tilt pivot
// below is measured upwards from the feet.
constexpr double kBirdFoot = 14.924;
constexpr double kBirdPivot = 7.023046875;

QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

QLinearGradient wireShading(const Wire& wire, const QColor& color)
{
    // The fade at each end is 22 units as a fraction of the wire's length: 22 / 292, about 0.075,
    // at width 320. The width must exceed 72, or the two fades would cross.
    const double fade = 22 / (wire.size.width() - 28);
    QLinearGradient gradient(QPointF(wire.left(), 0), QPointF(wire.right(), 0));
    gradient.setColorAt(0, withAlpha(color, 0));
    gradient.setColorAt(fade, color);
    gradient.setColorAt(1 - fade, color);
    gradient.setColorAt(1, withAlpha(color, 0));
    return gradient;
}

void paintSymbolOnPoint(QPainter& painter, const QPointF& point, double scale, const QString& symbol,
                        const QColor& color, double size)
{
    painter.save();
    painter.translate(point);
    painter.scale(scale, scale);
    // The symbol stands on the point: centred across, its foot on the point.
    NotchSymbol::paint(painter, QRectF(-size / 2, -size, size, size), symbol, color, size);
    painter.restore();
}

} // namespace

// Staying one unit inside both ends keeps the two divisions in y() from dividing by zero. The
// clamp needs a width of at least 30.
double Wire::sagPoint() const
{
    return std::clamp(sagX, left() + 1, right() - 1);
}

double Wire::y(double x) const
{
    const double d = std::clamp(x, left(), right());
    const double s = sagPoint();
    // The dip rises linearly from 0 at the left end to 1 at the sag point and falls back to 0 at
    // the right. On a 320 × 64 scene with sagX 160, sag 4 and no twang, x = 87 has a dip of 0.5
    // and y = 49 + 2 = 51.
    const double dip = d <= s ? (d - left()) / (s - left()) : (right() - d) / (right() - s);
    const double bow = std::sin(std::numbers::pi * (d - left()) / (right() - left()));
    return (size.height() - 15) + sag * dip + twang * bow;
}

QPainterPath Wire::path(double from, double to) const
{
    QPainterPath path;
    const double start = std::max(from, left());
    const double end = std::min(to, right());
    if (start >= end)
        return path;
    const double s = sagPoint();
    // A sag point outside the drawn range, or on its edge, needs no extra vertex. Otherwise the
    // loop inserts it between two regular ones, since a 4-unit chord across it would cut off the
    // corner of the V.
    bool sagPlaced = !(s > start && s < end);
    double x = start;
    path.moveTo(x, y(x));
    while (x < end) {
        const double next = std::min(end, x + 4);
        if (!sagPlaced && next >= s) {
            path.lineTo(s, y(s));
            sagPlaced = true;
        }
        path.lineTo(next, y(next));
        x = next;
    }
    return path;
}

GlyphLook glyphLook(const TovelPose& pose, double glyphX, int reversePosition)
{
    GlyphLook look;
    const double d = pose.x - glyphX;
    // Falls from 1 under the bird to 0 at 16 units away; squared, it is 0.25 at 8 units. A lift of
    // 3 there gives a hover of 0.5 × 0.25 = 0.125.
    const double nearness = std::pow(std::max(0.0, 1 - std::abs(d) / 16), 2);
    double hover = std::min(pose.lift / 6, 1.0) * nearness;
    // Each symbol's pulse lasts 0.24 of cheer and starts 0.075 after its right-hand neighbour's:
    // position 0 runs from 0.05 to 0.29, position 1 from 0.125. Outside that span the tint stays
    // 0.
    const double q = (pose.cheer - (0.05 + 0.075 * reversePosition)) / 0.24;
    if (q > 0 && q < 1) {
        const double pulse = std::sin(std::numbers::pi * q);
        hover = std::max(hover, pulse);
        look.tint = std::min(pulse, 1.0);
    } else {
        hover = std::max(hover, 0.0);
    }
    // Smoothstep over the 10 units centred on the symbol: opacity is 0.3 when the bird is 5 units
    // before it, 0.625 at it and 0.95 from 5 units past it.
    const double o = std::clamp(d / 10 + 0.5, 0.0, 1.0);
    const double passed = o * o * (3 - 2 * o);
    look.lift = 3 * hover;
    look.scale = 1 + 0.35 * hover;
    look.opacity = 0.3 + 0.65 * passed;
    return look;
}

void paint(QPainter& painter, const QSizeF& size, const TovelPose& pose, const QList<TovelGlyph>& glyphs,
           bool showsProgress, const QImage* bird)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const Wire wire{size, pose.sagX, pose.sag, pose.twang};

    // The wire: dim ahead of the bird, lit behind it.
    const QPainterPath wirePath = wire.path(wire.left(), wire.right());
    // Without progress the split sits at 0, so the lit part has no width and is skipped, leaving
    // the whole wire dim.
    const double progress = showsProgress ? std::clamp(pose.x, 0.0, size.width()) : 0;
    const auto stroke = [&](const QRectF& clip, const QColor& color) {
        if (clip.width() <= 0)
            return;
        painter.save();
        painter.setClipRect(clip);
        QPen pen(QBrush(wireShading(wire, color)), 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.strokePath(wirePath, pen);
        painter.restore();
    };
    stroke(QRectF(progress, 0, size.width() - progress, size.height()), onboardingWhite(0.17));
    stroke(QRectF(0, 0, progress, size.height()), withAlpha(onboardingCream(), 0.55));

    // The step symbols, the last one first in the ripple.
    const int count = static_cast<int>(glyphs.size());
    for (int i = 0; i < count; ++i) {
        const TovelGlyph& glyph = glyphs.at(i);
        const GlyphLook look = glyphLook(pose, glyph.x, count - 1 - i);
        const QColor color = QColor::fromRgbF(static_cast<float>((243 + 12 * look.tint) / 255),
                                              static_cast<float>((241 - 115 * look.tint) / 255),
                                              static_cast<float>((234 - 113 * look.tint) / 255),
                                              static_cast<float>(look.opacity));
        paintSymbolOnPoint(painter, QPointF(glyph.x, wire.y(glyph.x) - 2 - look.lift), look.scale,
                           glyph.symbol, color, 10);
    }

    // The glint around the sag point.
    if (pose.glint > 0.01) {
        QLinearGradient gradient(QPointF(pose.sagX - 20, 0), QPointF(pose.sagX + 20, 0));
        gradient.setColorAt(0, Qt::transparent);
        gradient.setColorAt(0.5, withAlpha(onboardingCream(), 0.9 * pose.glint));
        gradient.setColorAt(1, Qt::transparent);
        painter.strokePath(wire.path(pose.sagX - 20, pose.sagX + 20),
                           QPen(QBrush(gradient), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    }

    // The bird: stretched about its feet, tilted about its pivot, mirrored, moved into place.
    if (bird && !bird->isNull() && pose.opacity > 0.01) {
        painter.save();
        painter.setOpacity(pose.opacity);
        painter.translate(pose.x, wire.y(pose.x) - pose.lift);
        // A turn passes through zero width, where the transform could not be inverted; the bird
        // keeps at least 4% of its width, about one unit, on the side it faces.
        double facing = pose.facing;
        if (std::abs(facing) < 0.04)
            facing = facing < 0 ? -0.04 : 0.04;
        // Qt applies the last transform first, so the image is stretched, then tilted, then
        // mirrored and finally moved. Mirroring after the tilt also flips the lean, so the same
        // tilt works in both directions.
        painter.scale(facing, 1);
        painter.translate(0, -kBirdPivot);
        painter.rotate(pose.tilt);
        painter.translate(0, kBirdPivot);
        painter.scale(1 - 0.6 * pose.stretch, 1 + pose.stretch);
        painter.drawImage(QRectF(-kBirdFoot, -kBirdHeight, kBirdWidth, kBirdHeight), *bird);
        painter.restore();
    }

    // Two notes rising while the bird cheers.
    if (pose.cheer > 0 && pose.opacity > 0.01) {
        const double direction = pose.facing < 0 ? -1 : 1;
        const QPointF origin(pose.x + 10.764 * direction, wire.y(pose.x) - pose.lift - 18.84517578125 - 3);
        const struct {
            double start, duration, size, driftX, driftY;
        } notes[] = {{0.55, 0.8, 10, 5, -20}, {0.75, 0.8, 8, -14, -18}};
        for (const auto& note : notes) {
            // The note's progress, drawn only strictly between 0 and 1. At cheer 0.95 the first
            // note is at 0.5 and the second at 0.25.
            const double h = (pose.cheer - note.start) / note.duration;
            if (h <= 0 || h >= 1)
                continue;
            // Fades in over the first fifth and out over the last two fifths, so opacity is halved
            // at h = 0.1 and again at h = 0.8.
            const double fade = std::min(h / 0.2, 1.0) * std::min((1 - h) / 0.4, 1.0);
            const double wobble = 2.5 * std::sin(2 * std::numbers::pi * h);
            const QPointF at(origin.x() + (wobble + note.driftX * h) * direction,
                             origin.y() + note.driftY * h);
            paintSymbolOnPoint(painter, at, 0.6 + 0.4 * std::min(3 * h, 1.0), QStringLiteral("music.note"),
                               withAlpha(onboardingCream(), 0.9 * fade), note.size);
        }
    }
    painter.restore();
}

} // namespace lumrik::TovelScene
