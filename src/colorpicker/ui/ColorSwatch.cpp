/*
 * Draws one colour dot, either as a fixed-size widget or straight into another widget's painter.
 * Both ways end in the static paint(), so the dot looks the same in each.
 */
#include "colorpicker/ui/ColorSwatch.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace lumrik {

ColorSwatch::ColorSwatch(const PickedColor& color, double size, QWidget* parent)
    : QWidget(parent), m_color(color), m_size(size)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Rounded up, so a dot of 14.5 gets a widget of 15 by 15 and is not cut at its right and
    // bottom edges.
    const int side = static_cast<int>(std::ceil(size));
    setFixedSize(side, side);
}

QSize ColorSwatch::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(m_size));
    return {side, side};
}

void ColorSwatch::paint(QPainter& painter, const QRectF& box, const PickedColor& color)
{
    const double side = std::min(box.width(), box.height());
    const QRectF dot(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    // The painter may belong to the caller, whose pen, brush and render hints come back with
    // restore().
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.toQColor());
    painter.drawEllipse(dot);
    // The border lies inside the edge: half the line width in.
    constexpr double kLine = 1;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.3f), kLine));
    painter.drawEllipse(dot.adjusted(kLine / 2, kLine / 2, -kLine / 2, -kLine / 2));
    painter.restore();
}

void ColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_color);
}

} // namespace lumrik
