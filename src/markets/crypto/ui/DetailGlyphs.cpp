#include "markets/crypto/ui/DetailGlyphs.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace lumrik {

namespace DetailGlyphs {

void arrow(QPainter& painter, const QRectF& rect, MarketDirection direction, const QColor& color, qreal size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    if (direction == MarketDirection::up)
        painter.rotate(-90);
    else if (direction == MarketDirection::down)
        painter.rotate(90);
    const qreal half = size * 0.42;
    QPainterPath path;
    path.moveTo(-half, 0);
    path.lineTo(half, 0);
    path.moveTo(half * 0.1, -half * 0.85);
    path.lineTo(half, 0);
    path.lineTo(half * 0.1, half * 0.85);
    painter.setPen(QPen(color, size * 0.17, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

void chevron(QPainter& painter, const QRectF& rect, bool pointsLeft, const QColor& color, qreal size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    const qreal w = size * 0.28 * (pointsLeft ? 1 : -1);
    const qreal h = size * 0.45;
    QPainterPath path;
    path.moveTo(w, -h);
    path.lineTo(-w, 0);
    path.lineTo(w, h);
    painter.setPen(QPen(color, size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

QFont font(qreal size, QFont::Weight weight)
{
    QFont result;
    result.setPixelSize(std::max(1, qRound(size)));
    result.setWeight(weight);
    return result;
}

void fittedText(QPainter& painter, const QRectF& rect, const QString& text, QFont font, qreal minimumScale,
                Qt::Alignment alignment)
{
    const int full = font.pixelSize();
    qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (width > rect.width() && width > 0) {
        const int smaller = std::max(qRound(full * minimumScale), qRound(full * rect.width() / width));
        font.setPixelSize(std::max(1, std::min(full, smaller)));
    }
    painter.setFont(font);
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideMiddle, rect.width());
    painter.drawText(rect, static_cast<int>(alignment | Qt::TextSingleLine), shown);
}

} // namespace DetailGlyphs

} // namespace lumrik
