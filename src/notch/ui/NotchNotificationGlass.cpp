/*
 * Picks the colours and shadow measures of the capsule from the two flags, then paints it.
 * surface() is the single source of the look, and paint() asks it anew on each call, so a changed
 * flag shows at the next paint. paint() draws fill and edges alone; the shadow values are only
 * handed out in Surface.
 */
#include "notch/ui/NotchNotificationGlass.h"

#include "common/Palette.h"

#include <QPainter>
#include <QPainterPath>

namespace lumrik {

NotchNotificationGlass::Surface NotchNotificationGlass::surface() const
{
    Surface surface;
    if (reduceTransparency) {
        surface.fill = Palette::cardFill;
        surface.border = greyColor(1.0, 0.08);
        surface.shadow = greyColor(0.0, 0.3);
        surface.shadowRadius = 12;
        surface.shadowOffsetY = 4;
    } else {
        // Desktops offer no behind-window material to a Qt window: a dark, mostly opaque tint stands in.
        surface.fill = greyColor(0.08, 0.86);
        surface.border = greyColor(1.0, 0.14);
        surface.shadow = greyColor(0.0, 0.28);
        surface.shadowRadius = 14;
        surface.shadowOffsetY = 5;
    }
    surface.contrastBorder = increasedContrast;
    return surface;
}

void NotchNotificationGlass::paint(QPainter& painter, const QRectF& rect) const
{
    const Surface s = surface();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = rect.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(s.fill);
    painter.drawRoundedRect(rect, radius, radius);
    // A pen straddles its path, so the half-point inset keeps the 1-wide line within rect: a
    // height of 40 gives radius 20 for the fill and 19.5 here.
    const QRectF edge = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(s.border, 1));
    painter.drawRoundedRect(edge, edge.height() / 2, edge.height() / 2);
    if (s.contrastBorder) {
        painter.setPen(QPen(Palette::contrastStroke, 1));
        painter.drawRoundedRect(edge, edge.height() / 2, edge.height() / 2);
    }
    painter.restore();
}

} // namespace lumrik
