/*
 * Turns a change of the nudge's serial into one run of the tween, whose frames pass through
 * transformAt to the apply callback.
 */
#include "notch/ui/NotchNudgeEffect.h"

namespace lumrik {

NotchNudgeEffect::NotchNudgeEffect(NotchNudge& nudge, NotchNudgeStyle style, Clock& clock,
                                   Scheduler& scheduler, std::function<QRectF()> bounds,
                                   std::function<void(const QTransform&)> apply, QObject* parent)
    : QObject(parent), m_nudge(nudge), m_style(style), m_bounds(std::move(bounds)), m_apply(std::move(apply)),
      m_tween(clock, scheduler)
{
    // Noted before following starts, so that a nudge triggered earlier isn't replayed.
    m_lastSerial = m_nudge.serial();
    m_observer.follow([this] {
        const std::int64_t serial = m_nudge.serial();
        if (serial != m_lastSerial) {
            m_lastSerial = serial;
            runUntracked([this] { play(); });
        }
    });
}

NotchNudgeEffect::~NotchNudgeEffect()
{
    // Ends the following before the members its callback uses are destroyed.
    m_observer.stop();
}

void NotchNudgeEffect::setReduceMotion(bool reduce)
{
    m_reduceMotion = reduce;
    if (reduce)
        m_tween.finish();
}

QTransform NotchNudgeEffect::transformAt(double t) const
{
    // Read anew for each frame, so a panel resized mid-motion is followed; without a callback the
    // rect is empty.
    const QRectF rect = m_bounds ? m_bounds() : QRectF();
    return NotchNudgeMotion::transform(m_nudge.kind(), NotchNudgeMotion::value(t), m_style, rect);
}

void NotchNudgeEffect::play()
{
    if (m_reduceMotion)
        return;
    // The frame value is the time since the trigger; the last frame (1) lands on the motion's end.
    m_tween.start(
        NotchNudgeMotion::kDuration, [](double seconds) { return seconds / NotchNudgeMotion::kDuration; },
        [this](double progress) {
            // Progress 0.5 of the 1.3 seconds asks for t = 0.65. The last frame hands over an
            // exact identity, so no rounding remainder stays on the panel.
            if (m_apply)
                m_apply(progress >= 1 ? QTransform() : transformAt(progress * NotchNudgeMotion::kDuration));
        });
}

} // namespace lumrik
