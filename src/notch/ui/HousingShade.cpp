#include "notch/ui/HousingShade.h"

#include <QPainter>
#include <QRadialGradient>

namespace lumrik {

HousingShade::HousingShade(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void HousingShade::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A unit circle stretched to the frame: radius fraction 0.5 of the frame reaches its edges.
    QRadialGradient gradient(QPointF(0.5, 0.5), 0.5);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(0.7, Qt::black);
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(rect(), gradient);
}

} // namespace lumrik
