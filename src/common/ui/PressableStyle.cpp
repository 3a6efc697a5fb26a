/*
 * Each press or release picks a target scale, and a spring tween carries the current one there
 * through setScale, which stores each new value and notifies the owner; apply reads that stored
 * scale at paint time.
 */
#include "common/ui/PressableStyle.h"

#include "common/NotchAnimation.h"

#include <QPainter>

namespace lumrik {

PressableStyle::PressableStyle(double pressedScale, Clock& clock, Scheduler& scheduler,
                               std::function<void()> changed)
    : m_pressedScale(pressedScale), m_tween(clock, scheduler), m_changed(std::move(changed))
{}

void PressableStyle::setPressed(bool pressed)
{
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    const double to = pressed ? m_pressedScale : 1.0;
    if (m_reduceMotion) {
        m_tween.stop();
        setScale(to);
        return;
    }
    // Fixed here because setScale overwrites m_scale on every frame: a release at 0.97 runs from
    // 0.97 to 1, without a jump.
    const double from = m_scale;
    const NotchAnimation spring = NotchAnimation::spring(m_response, m_dampingFraction);
    m_tween.start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); },
        [this, from, to](double value) { setScale(from + (to - from) * value); });
}

void PressableStyle::setScale(double scale)
{
    if (scale == m_scale)
        return;
    m_scale = scale;
    if (m_changed)
        m_changed();
}

void PressableStyle::apply(QPainter& painter, const QRectF& bounds) const
{
    if (m_scale == 1)
        return;
    // The centre is moved to the origin and back, so it stays put.
    painter.translate(bounds.center());
    painter.scale(m_scale, m_scale);
    painter.translate(-bounds.center());
}

} // namespace lumrik
