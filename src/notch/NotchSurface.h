#pragma once

#include <QGradientStops>
#include <QPainterPath>
#include <QRectF>

#include <functional>

class QPainter;

namespace lumrik {

// How dark a glass body is from top to bottom and how its rim is drawn.
struct GlassSurfaceStyle {
    std::function<QGradientStops(double height)> fadeStops;
    std::function<QGradientStops(double height)> rimStops;
    double rimWidth = 0; // 0: no rim layer at all
    bool rimInside = false;
    bool isFrosted = false;

    // The notch: the per-height fade, no rim, clear glass.
    static const GlassSurfaceStyle& notch();
    // The window switcher panel: 66 % to 56 % black, frosted, a 1-point rim inside the edge.
    static const GlassSurfaceStyle& switcherPanel();
    // The lock-screen music card: 45 % to 32 % black, clear, a 1-point rim inside the edge.
    static const GlassSurfaceStyle& musicCard();
};

namespace NotchSurfaceStops {

// Opaque black down to max(h − 112, h / 2), then 17 stops fading to 55 % black at the bottom
// (opacity 1 − 0.45·t^2.2). A height of 0 or less gives one opaque stop.
QGradientStops notchFade(double height);
// Nine stops from top opacity to bottom opacity, interpolated in gamma-2.2 space.
QGradientStops gammaFade(double top, double bottom);
// Four white stops: 40 % at the top, 10 %, 10 %, 22 % at the bottom.
const QGradientStops& rimHighlight();

} // namespace NotchSurfaceStops

// Paints the body of a panel in rect, back to front: the glass material (when drawsGlass), the fade
// gradient, an opaque black fill unless the glass is effective (isGlass and not reduceTransparency), and
// the rim when the style has one and the glass is effective. The fill covers rect (callers that need the
// outline's shape clip to it); the material and the rim follow outline.
//
// Linux has no system glass material: the material stand-in is a translucent grey wash (frosted) or
// nothing (clear), inside the outline.
void paintNotchSurface(QPainter& painter, const QRectF& rect, const QPainterPath& outline, bool isGlass,
                       const GlassSurfaceStyle& style, bool drawsGlass, bool reduceTransparency);

// The opacity of an item of a horizontal scroll strip near the strip's edges: 1 when disabled or the
// fade width is 0 or less; else min(distance of the item's centre to the inset edges) / fadeWidth,
// clamped to 0 … 1.
double scrollEdgeFade(bool isEnabled, double itemCentreX, double viewportMinX, double viewportMaxX,
                      double fadeWidth, double inset);

} // namespace lumrik
