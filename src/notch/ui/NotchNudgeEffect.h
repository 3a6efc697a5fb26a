#pragma once

#include "notch/NotchNudge.h"

#include <QObject>
#include <QTransform>

#include <functional>

class QVariantAnimation;

namespace lumrik {

// Plays a NotchNudge on a panel: follows the nudge's serial and, for each trigger, runs the 1.3-second
// motion, handing the current transform to apply (the panel paints its content through it). With reduce
// motion on, nothing ever moves. The animation runs only while a nudge plays.
class NotchNudgeEffect : public QObject {
    Q_OBJECT
public:
    NotchNudgeEffect(NotchNudge& nudge, NotchNudgeStyle style, std::function<QRectF()> bounds,
                     std::function<void(const QTransform&)> apply, QObject* parent = nullptr);
    ~NotchNudgeEffect() override;

    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
    bool isPlaying() const;
    // The transform for the motion's value at t seconds after the trigger.
    QTransform transformAt(double t) const;

private:
    void play();

    NotchNudge& m_nudge;
    NotchNudgeStyle m_style;
    std::function<QRectF()> m_bounds;
    std::function<void(const QTransform&)> m_apply;
    bool m_reduceMotion = false;
    QVariantAnimation* m_animation;
    Observer m_observer;
    std::int64_t m_lastSerial = 0;
};

} // namespace lumrik
