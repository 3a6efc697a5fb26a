/*
 * Keeps the pressed flag and, once setMotion has run, a Fader that eases between the two looks.
 * scale() and opacity() derive from progress(), which reads the Fader or, without one, the flag
 * itself.
 */
#include "clipboard/ui/ClipboardPressStyle.h"

#include "common/NotchAnimation.h"
#include "common/ui/DetailMotion.h"

#include <QPainter>

#include <algorithm>

namespace lumrik {

ClipboardPressStyle::ClipboardPressStyle(std::function<void()> changed) : m_changed(std::move(changed))
{}

ClipboardPressStyle::~ClipboardPressStyle() = default;

// The new Fader starts at rest in the current state, so a movement under way in the old one is
// dropped.
void ClipboardPressStyle::setMotion(Clock& clock, Scheduler& frames, bool reduceMotion)
{
    m_reduceMotion = reduceMotion;
    m_fader = std::make_unique<Fader>(clock, frames, m_pressed ? 1.0 : 0.0, m_changed);
}

void ClipboardPressStyle::setPressed(bool pressed)
{
    // A repeated call must not restart the spring.
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    const double target = pressed ? 1 : 0;
    if (!m_fader || m_reduceMotion) {
        if (m_fader)
            m_fader->jumpTo(target);
        if (m_changed)
            m_changed();
        return;
    }
    const NotchAnimation spring = NotchAnimation::spring(0.18, 0.85);
    m_fader->animateTo(target, spring.settleTime(), [spring](double t) { return spring.progress(t); });
}

void ClipboardPressStyle::finish()
{
    if (m_fader && m_fader->isRunning())
        m_fader->finish();
}

bool ClipboardPressStyle::isMoving() const
{
    return m_fader && m_fader->isRunning();
}

qreal ClipboardPressStyle::progress() const
{
    return m_fader ? m_fader->value() : (m_pressed ? 1.0 : 0.0);
}

qreal ClipboardPressStyle::scale() const
{
    // Follows an overshoot: a progress of 1.05 gives 0.9685.
    return m_reduceMotion ? 1.0 : 1 - (1 - kPressedScale) * progress();
}

qreal ClipboardPressStyle::opacity() const
{
    // Clamped, so an overshoot stays between 0.8 and 1.
    return 1 - (1 - kPressedOpacity) * std::clamp(progress(), 0.0, 1.0);
}

// Leaves its transform and opacity on the painter; callers save before and restore after.
void ClipboardPressStyle::apply(QPainter& painter, const QRectF& rect) const
{
    const qreal s = scale();
    if (s != 1) {
        painter.translate(rect.center());
        painter.scale(s, s);
        painter.translate(-rect.center());
    }
    painter.setOpacity(painter.opacity() * opacity());
}

} // namespace lumrik
