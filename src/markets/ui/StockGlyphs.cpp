/*
 * Builds a line path around the centre of the rectangle for a few known names and strokes it in
 * the given colour, and hands other names to NotchSymbol with the same arguments.
 */
#include "markets/ui/StockGlyphs.h"

#include "notch/ui/NotchSymbol.h"

#include <QPainter>
#include <QPainterPath>

namespace lumrik::StockGlyphs {

void paint(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, double size)
{
    const QPointF c = rect.center();
    // The extent comes from size, not from the rectangle: size 10 reaches at most 5 from the
    // centre.
    const double h = size / 2;
    QPainterPath path;
    if (name == QLatin1String("plus")) {
        path.moveTo(c.x() - h, c.y());
        path.lineTo(c.x() + h, c.y());
        path.moveTo(c.x(), c.y() - h);
        path.lineTo(c.x(), c.y() + h);
    } else if (name == QLatin1String("xmark")) {
        path.moveTo(c.x() - h, c.y() - h);
        path.lineTo(c.x() + h, c.y() + h);
        path.moveTo(c.x() + h, c.y() - h);
        path.lineTo(c.x() - h, c.y() + h);
    } else if (name == QLatin1String("checkmark")) {
        path.moveTo(c.x() - h, c.y());
        path.lineTo(c.x() - h / 3, c.y() + h * 0.7);
        path.lineTo(c.x() + h, c.y() - h * 0.7);
    } else if (name == QLatin1String("chevron.left") || name == QLatin1String("chevron.right")) {
        // Mirrors the chevron. At size 10 the left one has its tip 2.5 left of the centre and its
        // open ends 2.5 right of it.
        const double d = name == QLatin1String("chevron.left") ? 1 : -1;
        path.moveTo(c.x() + d * h / 2, c.y() - h);
        path.lineTo(c.x() - d * h / 2, c.y());
        path.lineTo(c.x() + d * h / 2, c.y() + h);
    } else {
        NotchSymbol::paint(painter, rect, name, color, size);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Lines get thicker with the glyph but never thinner than 1.4, which holds up to size 9.8.
    painter.setPen(QPen(color, std::max(1.4, size / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

} // namespace lumrik::StockGlyphs
