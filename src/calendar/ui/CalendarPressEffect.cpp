/*
 * Keeps one spring-driven style and the key of the button it belongs to. press gives the style to
 * a key, release lets it return while the key is kept, and the drawing methods give other keys
 * their plain look. Look wraps apply in a painter save and restore.
 */
#include "calendar/ui/CalendarPressEffect.h"

#include <QPainter>

#include <algorithm>

namespace lumrik {

CalendarPressEffect::CalendarPressEffect(Clock& clock, Scheduler& scheduler, std::function<void()> changed)
    : m_style(kPressedScale, clock, scheduler, std::move(changed))
{
    m_style.setSpring(kResponse, kDampingFraction);
}

void CalendarPressEffect::press(int key, bool reduceMotion)
{
    // Pressing the same key again while it springs back skips this reset, so the button does not
    // jump to full size first.
    if (m_key != key) {
        // The button pressed before is full size at once: only one answers at a time.
        m_style.setPressed(false);
        m_style.finish();
    }
    m_key = key;
    m_reduceMotion = reduceMotion;
    m_style.setReduceMotion(reduceMotion);
    m_style.setPressed(true);
}

std::optional<int> CalendarPressEffect::release()
{
    if (!m_style.isPressed())
        return std::nullopt;
    m_style.setPressed(false);
    // m_key stays set, so scale and opacity still show this button on its way back.
    return m_key;
}

std::optional<int> CalendarPressEffect::pressed() const
{
    return m_style.isPressed() ? m_key : std::nullopt;
}

double CalendarPressEffect::scale(int key) const
{
    if (key != m_key || m_reduceMotion)
        return 1;
    return m_style.scale();
}

double CalendarPressEffect::opacity(int key) const
{
    if (key != m_key)
        return 1;
    if (m_reduceMotion)
        return m_style.isPressed() ? kPressedOpacity : 1;
    // The dimming follows the spring of the scale: halfway shrunk is halfway dimmed.
    const double progress = (1 - m_style.scale()) / (1 - kPressedScale);
    // At scale 0.975 progress is 0.5 and the opacity 0.9. A scale above 1 makes progress negative,
    // and the clamp then holds the opacity at 1.
    return std::clamp(1 - progress * (1 - kPressedOpacity), 0.0, 1.0);
}

void CalendarPressEffect::apply(QPainter& painter, int key, const QRectF& bounds) const
{
    if (key != m_key)
        return;
    if (const double factor = scale(key); factor != 1) {
        painter.translate(bounds.center());
        painter.scale(factor, factor);
        painter.translate(-bounds.center());
    }
    // Multiplying keeps an opacity the caller has already set.
    painter.setOpacity(painter.opacity() * opacity(key));
}

CalendarPressEffect::Look::Look(QPainter& painter, const CalendarPressEffect& press, int key,
                                const QRectF& bounds)
    : m_painter(painter)
{
    m_painter.save();
    press.apply(m_painter, key, bounds);
}

CalendarPressEffect::Look::~Look()
{
    m_painter.restore();
}

} // namespace lumrik
