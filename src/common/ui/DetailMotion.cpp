/*
 * Builds easing functions of elapsed seconds and uses them to move one number. Fader turns each
 * eased fraction into a value between its start and target, then notifies its owner.
 */
#include "common/ui/DetailMotion.h"

#include <QPointF>

#include <algorithm>

namespace lumrik {

namespace {

std::function<double(double)> timing(QEasingCurve curve, double duration)
{
    // A duration of zero or less is complete at once, which also avoids the division. With 0.2
    // seconds, 0.05 elapsed gives progress 0.25 and 0.3 gives 1.
    return [curve, duration](double seconds) {
        return duration <= 0 ? 1.0 : curve.valueForProgress(std::clamp(seconds / duration, 0.0, 1.0));
    };
}

} // namespace

std::function<double(double)> bezierTiming(double x1, double y1, double x2, double y2, double duration)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return timing(curve, duration);
}

std::function<double(double)> easeOutTiming(double duration)
{
    return bezierTiming(0, 0, 0.58, 1, duration);
}

std::function<double(double)> easeInTiming(double duration)
{
    return bezierTiming(0.42, 0, 1, 1, duration);
}

std::function<double(double)> easeInOutTiming(double duration)
{
    return bezierTiming(0.42, 0, 0.58, 1, duration);
}

void Fader::animateTo(double target, double duration, std::function<double(double)> timingCurve,
                      std::function<void()> finished)
{
    // While moving, the target is compared, not the value, which may only be passing through.
    // Returning here does not call finished.
    if ((!m_tween.isRunning() && m_value == target) || (m_tween.isRunning() && m_target == target))
        return;
    // Starting from the current value avoids a jump: turned back to 0 at 0.4, the motion passes
    // 0.2 at fraction 0.5.
    const double from = m_value;
    m_target = target;
    m_tween.start(
        duration, std::move(timingCurve),
        [this, from, target](double fraction) {
            m_value = from + (target - from) * fraction;
            if (m_changed)
                m_changed();
        },
        [this, finished = std::move(finished)] {
            // Cleared before the callback, so a motion that finished starts keeps its own target.
            m_target.reset();
            if (finished)
                finished();
        });
}

void Fader::jumpTo(double value)
{
    m_tween.stop();
    m_target.reset();
    if (m_value == value)
        return;
    m_value = value;
    if (m_changed)
        m_changed();
}

} // namespace lumrik
