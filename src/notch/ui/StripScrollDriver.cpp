/*
 * Moves a strip's horizontal scroll bar to a clamped offset, at once or frame by frame through a
 * tween. A finder widget inside the strip's content walks up its parents to the nearest scroll
 * area and passes it to the driver. The links between finder, driver and area are weak pointers,
 * so a scroll that outlives its area stops itself.
 */
#include "notch/ui/StripScrollDriver.h"

#include <QEasingCurve>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace lumrik {

StripScrollDriver::StripScrollDriver(Clock& clock, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_tween(clock, scheduler)
{}

void StripScrollDriver::setScrollView(QScrollArea* scrollView)
{
    // The finder can report the same area again on a later show, and a running scroll goes on
    // then. For another area it stops, because its start and target were measured on the old one.
    if (m_scrollView == scrollView)
        return;
    m_tween.stop();
    m_scrollView = scrollView;
}

double StripScrollDriver::clampedOffset(double x, double contentWidth, double visibleWidth)
{
    // Content narrower than the view leaves 0 as the one valid offset. With content 1000 wide in a
    // view of 400, x = 900 becomes 600.
    const double maxX = std::max(contentWidth - visibleWidth, 0.0);
    return std::min(std::max(x, 0.0), maxX);
}

double StripScrollDriver::scrollCurve(double progress)
{
    static const QEasingCurve curve = [] {
        QEasingCurve bezier(QEasingCurve::BezierSpline);
        bezier.addCubicBezierSegment(QPointF(0.22, 0.86), QPointF(0.24, 1.0), QPointF(1, 1));
        return bezier;
    }();
    return curve.valueForProgress(std::clamp(progress, 0.0, 1.0));
}

double StripScrollDriver::currentOffset() const
{
    return m_scrollView ? m_scrollView->horizontalScrollBar()->value() : 0.0;
}

void StripScrollDriver::setOffset(double x)
{
    if (m_scrollView)
        m_scrollView->horizontalScrollBar()->setValue(static_cast<int>(std::lround(x)));
}

void StripScrollDriver::scrollTo(double x, bool animated)
{
    // Stopped before the checks, so a later frame of the old scroll cannot overwrite the offset
    // set here.
    m_tween.stop();
    QScrollArea* area = m_scrollView;
    if (!area || !area->widget())
        return;
    const double target = clampedOffset(x, area->widget()->width(), area->viewport()->width());
    if (!animated) {
        setOffset(target);
        return;
    }
    const double start = currentOffset();
    m_tween.start(
        kAnimationDuration, [](double t) { return scrollCurve(t / kAnimationDuration); },
        [this, start, target](double p) {
            if (!m_scrollView) {
                m_tween.stop();
                return;
            }
            setOffset(start + (target - start) * p);
        });
}

StripScrollFinder::StripScrollFinder(StripScrollDriver& driver, QWidget* parent)
    : QWidget(parent), m_driver(&driver)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(0, 0);
    if (m_driver && window()->isVisible())
        m_driver->setScrollView(enclosingScrollArea(this));
}

QScrollArea* StripScrollFinder::enclosingScrollArea(const QWidget* widget)
{
    for (QWidget* ancestor = widget ? widget->parentWidget() : nullptr; ancestor;
         ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor))
            return area;
    }
    return nullptr;
}

bool StripScrollFinder::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        // A null result is passed on too: a finder moved out of its scroll area clears the
        // driver's.
        if (m_driver)
            m_driver->setScrollView(enclosingScrollArea(this));
        break;
    default:
        break;
    }
    return handled;
}

} // namespace lumrik
