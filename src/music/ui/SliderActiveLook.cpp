/*
 * Eases m_amount between 0 and 1 with a spring-driven tween and repaints the slider; the thickness
 * and opacities are computed from that one number.
 */
#include "music/ui/SliderActiveLook.h"

#include "common/FrameTween.h"
#include "common/Spring.h"

#include <QWidget>

namespace lumrik {

SliderActiveLook::SliderActiveLook(QWidget& slider) : m_slider(slider)
{}

SliderActiveLook::~SliderActiveLook() = default;

void SliderActiveLook::setTiming(Clock& clock, Scheduler& scheduler)
{
    m_tween = std::make_unique<FrameTween>(clock, scheduler);
}

bool SliderActiveLook::isMoving() const
{
    return m_tween && m_tween->isRunning();
}

void SliderActiveLook::follow(bool active)
{
    const double target = active ? 1 : 0;
    if (target == m_amount && !isMoving()) {
        // A drag that starts on a hovered bar changes no look but has moved the position, which
        // needs this repaint.
        m_slider.update();
        return;
    }
    if (!m_tween || m_reduceMotion || !m_slider.isVisible()) {
        // A tween left running would overwrite the amount set below.
        if (m_tween)
            m_tween->stop();
        m_amount = target;
        m_slider.update();
        return;
    }
    const Spring spring{kResponse, 1.0};
    // Starting from the present amount avoids a jump when the direction turns midway.
    const double from = m_amount;
    m_tween->start(
        spring.settleTime(), [spring](double t) { return spring.progress(t); },
        [this, from, target](double progress) {
            m_amount = from + (target - from) * progress;
            m_slider.update();
        });
}

} // namespace lumrik
