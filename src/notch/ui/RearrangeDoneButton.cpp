/*
 * Measures and draws the capsule with free functions that keep no state. size() and paint() share
 * text() and font(), so the measured width fits the drawn label, in translation too.
 */
#include "notch/ui/RearrangeDoneButton.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace lumrik::RearrangeDoneButton {

QString text()
{
    return QCoreApplication::translate("RearrangeDoneButton", "Done");
}

QFont font()
{
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

QSizeF size()
{
    // The width is rounded up before the padding is added: a 27.3 wide text gives 28 + 20 = 48.
    return {std::ceil(QFontMetricsF(font()).horizontalAdvance(text())) + 20, kHeight};
}

void paint(QPainter& painter, const QRectF& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(capsule, QColor::fromRgbF(0.2f, 0.2f, 0.2f, 1));
    // The rim lies inside the capsule.
    QPainterPath rim;
    // A 0.5 wide pen covers 0.25 on either side of its path, so this inset puts the rim's outer
    // edge exactly on the capsule's.
    const QRectF inner = rect.adjusted(0.25, 0.25, -0.25, -0.25);
    rim.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.12f), 0.5));
    painter.drawPath(rim);
    painter.setFont(font());
    painter.setPen(Qt::white);
    painter.drawText(rect, Qt::AlignCenter, text());
    painter.restore();
}

} // namespace lumrik::RearrangeDoneButton
