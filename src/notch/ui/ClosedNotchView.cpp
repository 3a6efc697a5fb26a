#include "notch/ui/ClosedNotchView.h"

#include "notch/ClosedNotchShape.h"

#include <QPainter>

namespace lumrik {

ClosedNotchView::ClosedNotchView(const NotchScreenMetrics& metrics, QWidget* parent)
    : QWidget(parent), m_metrics(metrics)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClosedNotchView::setMetrics(const NotchScreenMetrics& metrics)
{
    if (m_metrics == metrics)
        return;
    m_metrics = metrics;
    update();
}

void ClosedNotchView::setBackground(NotchBackground background)
{
    if (m_background == background)
        return;
    m_background = background;
    update();
}

void ClosedNotchView::setOpen(bool open)
{
    if (m_open == open)
        return;
    m_open = open;
    update();
}

void ClosedNotchView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_open)
        ClosedNotchShape::paintOpen(painter, m_metrics, rect(), m_background);
    else
        ClosedNotchShape::paint(painter, m_metrics, rect(), m_background);
}

} // namespace lumrik
