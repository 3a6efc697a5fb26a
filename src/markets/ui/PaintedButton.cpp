/*
 * Leaves its drawing to a callback that is told the hover state, which the enter and leave events
 * keep, and runs an action when the left button is released inside it.
 */
#include "markets/ui/PaintedButton.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumrik {

PaintedButton::PaintedButton(QSize size, const QString& name, Painter painter, std::function<void()> action,
                             QWidget* parent)
    : QWidget(parent), m_painter(std::move(painter)), m_action(std::move(action))
{
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(name);
    setToolTip(name);
}

void PaintedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the callback runs, so its drawing is dimmed unless it sets an opacity of its own.
    if (!isEnabled())
        painter.setOpacity(0.25);
    if (m_painter)
        m_painter(painter, QRectF(rect()), m_hovered);
}

void PaintedButton::enterEvent(QEnterEvent*)
{
    m_hovered = true;
    update();
}

void PaintedButton::leaveEvent(QEvent*)
{
    m_hovered = false;
    update();
}

// A release outside the button does nothing, so sliding off before letting go cancels the click.
void PaintedButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_action)
        m_action();
}

} // namespace lumrik
