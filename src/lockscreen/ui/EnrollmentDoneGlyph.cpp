#include "lockscreen/ui/EnrollmentDoneGlyph.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace lumrik::EnrollmentDoneGlyph {

void paint(QPainter& painter, const QRectF& box, double success)
{
    const double t = std::clamp(success, 0.0, 1.0);
    const QColor green(48, 209, 88);
    const double side = std::min(box.width(), box.height());
    const double line = side * 0.06;
    const QRectF ring = QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side))
                            .adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(green, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The ring closes first, then the check is drawn.
    const double ringPart = std::min(1.0, t / 0.6);
    painter.drawArc(ring, 90 * 16, static_cast<int>(-360 * 16 * ringPart));
    const double checkPart = std::clamp((t - 0.6) / 0.4, 0.0, 1.0);
    if (checkPart > 0) {
        QPainterPath check;
        const QPointF c = ring.center();
        const double r = ring.width() / 2;
        check.moveTo(c + QPointF(-0.42 * r, 0.02 * r));
        check.lineTo(c + QPointF(-0.12 * r, 0.32 * r));
        check.lineTo(c + QPointF(0.45 * r, -0.30 * r));
        pen.setWidthF(line * 1.2);
        painter.setPen(pen);
        const double length = check.length();
        QPainterPath partial;
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            const double at = std::min(checkPart, static_cast<double>(i) / steps);
            const QPointF point = check.pointAtPercent(check.percentAtLength(at * length));
            if (i == 0)
                partial.moveTo(point);
            else
                partial.lineTo(point);
        }
        painter.drawPath(partial);
    }
    painter.restore();
}

} // namespace lumrik::EnrollmentDoneGlyph
