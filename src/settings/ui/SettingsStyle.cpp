/*
 * Gives the settings controls their shared fonts, colours and painted details, keeping no state
 * between calls. A colour made by white() goes straight into a brush or palette, or through css()
 * into a style sheet. The tile and ring painters change pen, brush and hints between save() and
 * restore(), so a caller's painter keeps its own setup.
 */
#include "settings/ui/SettingsStyle.h"

#include "common/ui/NotchSymbol.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik::SettingsStyle {

QFont font(qreal size, QFont::Weight weight)
{
    return notchBannerFont(size, weight);
}

QColor white(double opacity)
{
    QColor colour(Qt::white);
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QString css(const QColor& colour)
{
    // QString::number() writes a dot as the decimal separator whatever the locale, as a style
    // sheet needs. kFocusRing has alpha 217, and 217 / 255 gives "rgba(255,255,255,0.851)".
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(QString::number(colour.alphaF(), 'f', 3));
}

void paintSymbol(QPainter& painter, const QRectF& rect, const QString& name, const QColor& color, qreal size)
{
    NotchSymbol::paint(painter, rect, name, color, size);
}

void paintSymbolTile(QPainter& painter, const QRectF& tile, qreal cornerRadius, const QString& name,
                     const QColor& color, qreal symbolSize, double fillOpacity)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Only this copy is made translucent; the symbol drawn over the tile keeps the opacity of
    // color.
    QColor fill = color;
    fill.setAlphaF(static_cast<float>(fillOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(tile, cornerRadius, cornerRadius);
    painter.restore();
    paintSymbol(painter, tile, name, color, symbolSize);
}

void paintFocusRing(QPainter& painter, const QRectF& rect, qreal radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kFocusRing, 1.5));
    painter.setBrush(Qt::NoBrush);
    // Half the pen's width of 1.5, so that the whole stroke falls inside rect and is not clipped
    // at the widget's edge.
    const QRectF ring = rect.adjusted(0.75, 0.75, -0.75, -0.75);
    // The inset shortens the sides, so a capsule's radius must shrink with them: a control 34 high
    // with radius 17 has a ring 32.5 high and a corner of 16.25.
    const qreal corner = std::min(radius, std::min(ring.width(), ring.height()) / 2);
    painter.drawRoundedRect(ring, corner, corner);
    painter.restore();
}

void styleText(QWidget* widget, qreal size, QFont::Weight weight, double opacity, bool wraps)
{
    widget->setFont(font(size, weight));
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, white(opacity));
    palette.setColor(QPalette::Text, white(opacity));
    widget->setPalette(palette);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Markup characters in a title or subtitle show as typed instead of being read as rich
        // text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(wraps);
    }
}

} // namespace lumrik::SettingsStyle
