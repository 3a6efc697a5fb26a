#include "settings/ui/SettingsHoverEase.h"

#include "common/Easing.h"
#include "platform/DesktopAccessibility.h"

#include <QWidget>

#include <cmath>

namespace lumrik {

SettingsHoverEase::SettingsHoverEase(QWidget& control, double seconds, std::function<void()> frame)
    : m_control(control), m_seconds(seconds), m_frame(std::move(frame))
{}

void SettingsHoverEase::setHovered(bool hovered)
{
    const double target = hovered ? 1 : 0;
    if (target == m_target)
        return;
    m_target = target;
    if (DesktopAccessibility::current().reduceMotion || !m_control.isVisible()) {
        m_tween.stop();
        m_amount = target;
        if (m_frame)
            m_frame();
        return;
    }
    const double from = m_amount;
    const double seconds = m_seconds;
    // Asked now, not when the control was made: by now it may have been placed in a settings window.
    m_tween.of(m_control).start(
        seconds, [seconds](double t) { return Easing::outQuad(t / seconds); },
        [this, from, target](double progress) {
            m_amount = std::lerp(from, target, progress);
            if (m_frame)
                m_frame();
        });
}

} // namespace lumrik
