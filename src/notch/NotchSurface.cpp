/*
 * Builds the gradient stops that darken a panel, wraps them in three shared styles, and paints a
 * panel body from such a style. A style holds functions from height to stops, so paintNotchSurface
 * asks for them with the height of rect and spreads them over that same rect. scrollEdgeFade
 * stands apart and works on plain numbers.
 */
#include "notch/NotchSurface.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace NotchSurfaceStops {

QGradientStops notchFade(double height)
{
    // Keeps the division by height below from meeting zero.
    if (height <= 0)
        return {{0.0, QColor(0, 0, 0, 255)}};
    // The two candidates meet at a height of 224. A 256-high panel starts fading at 144 (stop
    // 0.5625), a 188-high one at 94 (stop 0.5). Above the first stop the gradient stays at that
    // stop's full black.
    const double start = height - 112 <= height / 2 ? height / 2 : height - 112;
    QGradientStops stops;
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        const double location = (start + t * (height - start)) / height;
        const double opacity = 1 + (0.55 - 1) * std::pow(t, 2.2);
        stops.push_back({location, QColor::fromRgbF(0, 0, 0, static_cast<float>(opacity))});
    }
    return stops;
}

QGradientStops gammaFade(double top, double bottom)
{
    // The exponent is 1 / 2.2, undone by the 2.2 below, so the ends come back exactly as given:
    // 0.66 to 0.56 has about 0.612 in the middle. Neither argument may exceed 1, or pow gets a
    // negative base and yields NaN.
    const double c = std::pow(1 - top, 0.45454545454545453);
    const double d = std::pow(1 - bottom, 0.45454545454545453);
    QGradientStops stops;
    for (int i = 0; i <= 8; ++i) {
        const double t = i / 8.0;
        const double f = std::pow(c + t * (d - c), 2.2);
        stops.push_back({t, QColor::fromRgbF(0, 0, 0, static_cast<float>(1 - f))});
    }
    return stops;
}

const QGradientStops& rimHighlight()
{
    static const QGradientStops stops{{0.0, QColor::fromRgbF(1, 1, 1, 0.4f)},
                                      {0.35, QColor::fromRgbF(1, 1, 1, 0.1f)},
                                      {0.7, QColor::fromRgbF(1, 1, 1, 0.1f)},
                                      {1.0, QColor::fromRgbF(1, 1, 1, 0.22f)}};
    return stops;
}

} // namespace NotchSurfaceStops

const GlassSurfaceStyle& GlassSurfaceStyle::notch()
{
    static const GlassSurfaceStyle style{NotchSurfaceStops::notchFade,
                                         [](double) { return QGradientStops{}; }, 0, false, false};
    return style;
}

const GlassSurfaceStyle& GlassSurfaceStyle::switcherPanel()
{
    // Independent of height, so computed once; being static, it needs no capture in the lambda.
    static const QGradientStops fade = NotchSurfaceStops::gammaFade(0.66, 0.56);
    static const GlassSurfaceStyle style{
        [](double) { return fade; }, [](double) { return NotchSurfaceStops::rimHighlight(); }, 1, true, true};
    return style;
}

const GlassSurfaceStyle& GlassSurfaceStyle::musicCard()
{
    static const QGradientStops fade = NotchSurfaceStops::gammaFade(0.45, 0.32);
    static const GlassSurfaceStyle style{[](double) { return fade; },
                                         [](double) { return NotchSurfaceStops::rimHighlight(); }, 1, true,
                                         false};
    return style;
}

namespace {

QLinearGradient verticalGradient(const QRectF& rect, const QGradientStops& stops)
{
    QLinearGradient gradient(rect.center().x(), rect.top(), rect.center().x(), rect.bottom());
    gradient.setStops(stops);
    return gradient;
}

} // namespace

void paintNotchSurface(QPainter& painter, const QRectF& rect, const QPainterPath& outline, bool isGlass,
                       const GlassSurfaceStyle& style, bool drawsGlass, bool reduceTransparency)
{
    const bool effectiveGlass = isGlass && !reduceTransparency;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawsGlass && effectiveGlass && style.isFrosted)
        painter.fillPath(outline, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.25f));
    if (effectiveGlass) {
        painter.fillRect(rect, verticalGradient(rect, style.fadeStops(rect.height())));
    } else {
        painter.fillRect(rect, Qt::black);
    }
    // A QPen of width 0 still draws a hairline, so a style without a rim has to be skipped here.
    if (style.rimWidth > 0 && effectiveGlass) {
        // A pen straddles its path: for an inside rim of 1 it is 2 wide, and the clip below cuts
        // off the outer half.
        QPen pen(QBrush(verticalGradient(rect, style.rimStops(rect.height()))),
                 style.rimInside ? 2 * style.rimWidth : style.rimWidth);
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (style.rimInside)
            painter.setClipPath(outline, Qt::IntersectClip);
        painter.drawPath(outline);
    }
    painter.restore();
}

double scrollEdgeFade(bool isEnabled, double itemCentreX, double viewportMinX, double viewportMaxX,
                      double fadeWidth, double inset)
{
    if (!isEnabled || fadeWidth <= 0)
        return 1;
    const double minX = viewportMinX + inset;
    const double maxX = viewportMaxX - inset;
    // With a viewport of 0 to 300, an inset of 10 and a fade width of 40, a centre at 30 gives
    // min(260, 20) / 40 = 0.5. A centre beyond an inset edge goes negative and is clamped to 0.
    const double v = std::min(maxX - itemCentreX, itemCentreX - minX) / fadeWidth;
    return std::clamp(v, 0.0, 1.0);
}

} // namespace lumrik
