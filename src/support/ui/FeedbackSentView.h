#pragma once

#include "common/FrameTween.h"
#include "common/NotchAnimation.h"

#include <QWidget>

class QGraphicsEffect;

namespace lumrik {

class Clock;
class Scheduler;

// The short thank-you that takes the feedback form's place once the maker's server accepted a message: a
// check mark that springs from 60 % to full size each time the view is shown (at full size at once when
// the desktop reduces motion). It comes and goes fading in and growing from 90 % on the sheet's spring, or
// with a short fade alone when the desktop reduces motion. Its frames run on the given clock and
// scheduler, only while something moves.
class FeedbackSentView : public QWidget {
    Q_OBJECT
public:
    // A lively spring with a little overshoot.
    static constexpr NotchAnimation kCheckSpring{NotchAnimation::Kind::Spring, 0.45, 0.55};
    static constexpr double kCheckStartScale = 0.6;
    static constexpr double kEntranceStartScale = 0.9;

    FeedbackSentView(Clock& clock, Scheduler& scheduler, QWidget* parent = nullptr);
    double checkScale() const { return m_scale; }
    bool isMoving() const { return m_spring.isRunning() || m_entrance.isRunning(); }
    // Comes (shown, then fading in) or goes (fading out, then hidden).
    void setPresent(bool present);
    bool isPresent() const { return m_present; }
    // How far in it has come: 0 gone, 1 in place (a spring passes 1 a little). Drawn with that opacity and
    // scaled about its centre.
    double presence() const { return m_presence; }
    double entranceOpacity() const;
    double entranceScale() const;
    // Follows the desktop's setting from the start.
    void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setScale(double scale);
    void setPresence(double presence);

    double m_scale = kCheckStartScale;
    bool m_reduceMotion = false;
    QWidget* m_check = nullptr;
    FrameTween m_spring;
    bool m_present = false;
    double m_presence = 0;
    QGraphicsEffect* m_effect = nullptr;
    FrameTween m_entrance;
};

} // namespace lumrik
