/*
 * Draws the battery outline, its terminal and a white level bar, all measured from one origin;
 * paint takes the bar from fillRect.
 */
#include "activities/ui/BatteryIconView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik::BatteryIconView {

QRectF fillRect(QPointF origin, double fraction)
{
    // The clamp comes before the floor: 0.5 gives 9, 1.4 gives 18, and 0.05 gives 0.9, raised to
    // 2.
    const double width = std::max(2.0, std::clamp(fraction, 0.0, 1.0) * 18);
    return {origin.x() + 2, origin.y() + (kHeight - 7) / 2, width, 7};
}

void paint(QPainter& painter, QPointF origin, double fraction)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor faint = QColor::fromRgbF(1, 1, 1, 0.4f);
    painter.setPen(QPen(faint, 1.5));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half the 1.5 pen, so the stroke stays within the body.
    painter.drawRoundedRect(QRectF(origin, QSizeF(22, kHeight)).adjusted(0.75, 0.75, -0.75, -0.75), 2.5, 2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faint);
    painter.drawRoundedRect(QRectF(origin.x() + 23, origin.y() + (kHeight - 6) / 2, 2, 6), 1, 1);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(fillRect(origin, fraction), 1.5, 1.5);
    painter.restore();
}

} // namespace lumrik::BatteryIconView
