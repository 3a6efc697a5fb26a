/*
 * Filters a widget's wheel events, works out a signed volume step from them and passes it to a
 * callback.
 */
#include "music/ui/VolumeScrollCatcher.h"

#include <QWheelEvent>
#include <QWidget>

#include <cstdlib>

namespace lumrik {

VolumeScrollCatcher::VolumeScrollCatcher(QWidget* target, std::function<void(double)> onChange)
    : QObject(target), m_onChange(std::move(onChange))
{
    // The target is also the parent, so the filter is deleted with it.
    target->installEventFilter(this);
}

std::optional<double> VolumeScrollCatcher::levelChange(QPoint pixelDelta, QPoint angleDelta, bool inverted,
                                                       bool momentum)
{
    if (momentum)
        return std::nullopt;
    const bool precise = !pixelDelta.isNull();
    const QPoint delta = precise ? pixelDelta : angleDelta;
    const int dx = delta.x();
    const int dy = delta.y();
    // A pixel delta of dy = 40 gives 40 / 400 = 0.1; with inverted set it gives -0.1. Horizontal
    // movement has the opposite sign: dx = 40 gives -0.1.
    const int t = std::abs(dy) < std::abs(dx) ? (inverted ? dx : -dx) : (inverted ? -dy : dy);
    if (t == 0)
        return std::nullopt;
    if (precise)
        return t / 400.0;
    return t > 0 ? 0.0625 : -0.0625;
}

std::optional<double> VolumeScrollCatcher::levelChange(const QWheelEvent& event)
{
    return levelChange(event.pixelDelta(), event.angleDelta(), event.inverted(),
                       event.phase() == Qt::ScrollMomentum);
}

bool VolumeScrollCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (const auto change = levelChange(*wheel); change && m_onChange)
        m_onChange(*change);
    // Accepted even without a level change, as for momentum; otherwise Qt would offer the event to
    // the parent widget.
    wheel->accept();
    return true;
}

} // namespace lumrik
