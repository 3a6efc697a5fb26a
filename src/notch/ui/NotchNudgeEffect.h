#pragma once

#include "common/FrameTween.h"
#include "notch/NotchNudge.h"
#include "notch/ValueWatch.h"

#include <QObject>
#include <QTransform>

#include <functional>

namespace lumrik {

class Clock;
class Scheduler;

// Plays a NotchNudge on a panel: follows the nudge's serial and, for each trigger, runs the 1.3-second
// motion frame by frame on the given clock and scheduler, handing the current transform to apply (the
// identity once it ends). With reduce motion on, nothing ever moves. Frames run only while a nudge plays.
class NotchNudgeEffect : public QObject {
    Q_OBJECT
public:
    NotchNudgeEffect(NotchNudge& nudge, NotchNudgeStyle style, Clock& clock, Scheduler& scheduler,
                     std::function<QRectF()> bounds, std::function<void(const QTransform&)> apply,
                     QObject* parent = nullptr);
    ~NotchNudgeEffect() override;

    // Turning reduce motion on ends a nudge that plays.
    void setReduceMotion(bool reduce);
    bool isPlaying() const { return m_tween.isRunning(); }
    // The transform for the motion's value at t seconds after the trigger.
    QTransform transformAt(double t) const;

private:
    void play();

    NotchNudge& m_nudge;
    NotchNudgeStyle m_style;
    std::function<QRectF()> m_bounds;
    std::function<void(const QTransform&)> m_apply;
    bool m_reduceMotion = false;
    FrameTween m_tween;
    Observer m_observer;
    std::int64_t m_lastSerial = 0;
};

} // namespace lumrik
