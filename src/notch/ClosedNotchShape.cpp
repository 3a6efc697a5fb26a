/*
 * Places and paints the closed and the open notch inside a panel. Each paint function pairs a
 * rectangle with the matching outline and passes both to the shared fill(), which draws black or
 * glass. The geometry comes from the screen metrics on each call, and nothing is stored.
 */
#include "notch/ClosedNotchShape.h"

#include "notch/NotchSurface.h"

#include <QPainter>

#include <algorithm>

namespace lumrik::ClosedNotchShape {

QRectF closedRect(const NotchScreenMetrics& metrics, const QRectF& panel)
{
    const double width = metrics.closedWidth();
    const double height = metrics.closedHeight();
    // Centred on the panel: a 200-point notch in a 400-point panel starting at 0 has its left edge
    // at 100.
    return {panel.center().x() - width / 2, panel.top() + metrics.islandTopInset(), width, height};
}

QRectF openRect(const NotchScreenMetrics& metrics, const QRectF& panel)
{
    const QSizeF size = metrics.openSize();
    // A negative island inset counts as 0 here, so the open shape does not start above the panel.
    const double top = metrics.isIsland() ? std::max(metrics.islandTopInset(), 0.0) : 0;
    // The inset is taken off the height, which keeps the bottom edge in place: a size of 200 with
    // an inset of 8 runs from 8 to 200.
    return {panel.center().x() - size.width() / 2, panel.top() + top, size.width(), size.height() - top};
}

NotchOutline closedOutline(const NotchScreenMetrics& metrics)
{
    // A radius of half the height rounds the island's ends fully into a pill.
    if (metrics.isIsland())
        return {6, 10, 1, metrics.closedHeight() / 2};
    return {6, 10};
}

NotchOutline openOutline(const NotchScreenMetrics& metrics)
{
    if (metrics.isIsland())
        return {10, 24, 1, 32};
    return {10, 24};
}

namespace {

void fill(QPainter& painter, const QRectF& rect, const NotchOutline& outline, NotchBackground background,
          bool reduceTransparency)
{
    const QPainterPath path = outline.path(rect);
    // Save and restore bracket the render hint and the clip; without them the outline would go on
    // clipping whatever the caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (background == NotchBackground::LiquidGlass) {
        painter.setClipPath(path);
        paintNotchSurface(painter, rect, path, true, GlassSurfaceStyle::notch(), false, reduceTransparency);
    } else {
        painter.fillPath(path, Qt::black);
    }
    painter.restore();
}

} // namespace

void paint(QPainter& painter, const NotchScreenMetrics& metrics, const QRectF& panel,
           NotchBackground background, bool reduceTransparency)
{
    fill(painter, closedRect(metrics, panel), closedOutline(metrics), background, reduceTransparency);
}

void paintOpen(QPainter& painter, const NotchScreenMetrics& metrics, const QRectF& panel,
               NotchBackground background, bool reduceTransparency)
{
    fill(painter, openRect(metrics, panel), openOutline(metrics), background, reduceTransparency);
}

} // namespace lumrik::ClosedNotchShape
