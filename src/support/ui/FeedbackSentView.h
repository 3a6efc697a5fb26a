#pragma once

#include "notch/FrameTween.h"
#include "notch/NotchAnimation.h"

#include <QWidget>

namespace lumrik {

class Clock;
class Scheduler;

// The short thank-you that takes the feedback form's place once the maker's server accepted a message: a
// check mark that springs from 60 % to full size each time the view is shown (at full size at once when
// the desktop reduces motion). Its frames run on the given clock and scheduler, only while it moves.
class FeedbackSentView : public QWidget {
    Q_OBJECT
public:
    // A lively spring with a little overshoot.
    static constexpr NotchAnimation kCheckSpring{NotchAnimation::Kind::Spring, 0.45, 0.55};
    static constexpr double kCheckStartScale = 0.6;

    FeedbackSentView(const Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
    double checkScale() const { return m_scale; }
    bool isMoving() const { return m_spring.isRunning(); }
    // Follows the desktop's setting from the start.
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setScale(double scale);

    double m_scale = kCheckStartScale;
    bool m_reduceMotion = false;
    QWidget* m_check = nullptr;
    FrameTween m_spring;
};

} // namespace lumrik
