/*
 * Draws the small pieces the calendar page is built from: elided text, glyphs on an optional
 * circle, and dots. The functions keep no state and work directly on the caller's painter. The
 * glyph and dot functions save and restore it, while drawText leaves its font and pen set, so a
 * caller that needs the former ones must save them.
 */
#include "calendar/ui/CalendarPainting.h"

#include "common/ui/NotchSymbol.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace CalendarPainting {

QFont typeface(qreal size, QFont::Weight weight)
{
    return notchBannerFont(size, weight);
}

QColor white(qreal alpha)
{
    QColor color(Qt::white);
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor softRed()
{
    return QColor(255, 126, 121);
}

QColor eventColor(const CalendarColor& color)
{
    // The components are fractions from 0 to 1, and the colour comes out opaque.
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue));
}

qreal textWidth(const QString& text, const QFont& font)
{
    // This is the full advance before any eliding; a rect narrower than this makes drawText cut
    // the text short.
    return QFontMetricsF(font).horizontalAdvance(text);
}

void drawText(QPainter& painter, const QRectF& rect, const QString& text, const QFont& font,
              const QColor& color, Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(color);
    QString line = text;
    // Line breaks become spaces before the text is measured and elided, so a text of several lines
    // is treated as one.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    painter.drawText(rect, static_cast<int>(alignment | Qt::AlignVCenter | Qt::TextSingleLine),
                     metrics.elidedText(line, Qt::ElideRight, rect.width()));
}

void drawGlyph(QPainter& painter, const QRectF& rect, Glyph glyph, const QColor& color, const QColor& fill)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A fill with zero alpha skips the circle; a rect that is not square gives an ellipse.
    if (fill.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
        painter.drawEllipse(rect);
    }
    const QPointF c = rect.center();
    // Glyph offsets are multiples of s, taken from the shorter side: in a 20 by 20 rect s is 3.2,
    // so the cross spans 6.4 each way. The pen stays 1.6 wide whatever the size.
    const qreal s = std::min(rect.width(), rect.height()) * 0.16;
    QPen pen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::ChevronBack:
        painter.drawPolyline(QPolygonF{{c.x() + s * 0.7, c.y() - s * 1.4},
                                       {c.x() - s * 0.7, c.y()},
                                       {c.x() + s * 0.7, c.y() + s * 1.4}});
        break;
    case Glyph::ChevronForward:
        painter.drawPolyline(QPolygonF{{c.x() - s * 0.7, c.y() - s * 1.4},
                                       {c.x() + s * 0.7, c.y()},
                                       {c.x() - s * 0.7, c.y() + s * 1.4}});
        break;
    case Glyph::Plus:
        painter.drawLine(QPointF(c.x() - s * 1.3, c.y()), QPointF(c.x() + s * 1.3, c.y()));
        painter.drawLine(QPointF(c.x(), c.y() - s * 1.3), QPointF(c.x(), c.y() + s * 1.3));
        break;
    case Glyph::Close:
        painter.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
        painter.drawLine(QPointF(c.x() - s, c.y() + s), QPointF(c.x() + s, c.y() - s));
        break;
    case Glyph::Video: {
        // This glyph is filled, not stroked: the body runs from -2s to 0.6s and the triangle from
        // 0.8s to 2s, which leaves a gap of 0.2s.
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(QRectF(c.x() - s * 2, c.y() - s * 1.2, s * 2.6, s * 2.4), s * 0.5, s * 0.5);
        painter.drawPolygon(QPolygonF{
            {c.x() + s * 0.8, c.y()}, {c.x() + s * 2, c.y() - s * 1.1}, {c.x() + s * 2, c.y() + s * 1.1}});
        break;
    }
    }
    painter.restore();
}

void drawCloseButton(QPainter& painter, const QRectF& rect, bool hovered)
{
    drawGlyph(painter, rect, Glyph::Close, white(hovered ? 0.9 : 0.6), white(hovered ? 0.18 : 0.1));
}

void drawDot(QPainter& painter, const QPointF& centre, qreal size, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // size is the diameter, while drawEllipse takes radii.
    painter.drawEllipse(centre, size / 2, size / 2);
    painter.restore();
}

} // namespace CalendarPainting

} // namespace lumrik
