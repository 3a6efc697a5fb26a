/*
 * Draws a three-quarter arc that turns clockwise, one full turn in 600 ms: the timer adds 30
 * degrees every 50 ms, and showing or hiding the widget starts or stops it.
 */
#include "support/ui/BusySpinner.h"

#include "settings/ui/SettingsStyle.h"

#include <QPainter>

namespace lumrik {

BusySpinner::BusySpinner(int side, QWidget* parent) : QWidget(parent)
{
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, so showing the parent does not show it; the owner must call show().
    hide();
    m_timer.setInterval(50);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 30) % 360;
        update();
    });
}

void BusySpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void BusySpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void BusySpinner::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(SettingsStyle::white(0.8), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts sixteenths of a degree anticlockwise, hence the minus sign. The inset keeps the
    // round-capped pen inside the widget.
    painter.drawArc(QRectF(rect()).adjusted(2, 2, -2, -2), -m_angle * 16, 270 * 16);
}

} // namespace lumrik
