#pragma once

#include "common/FrameTween.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>

class QPainter;

namespace lumrik {

class Clock;
class ClockTimerMonitor;
class ClosedLevelRing;
class Scheduler;

// A running Clock timer in the closed wings: the leading wing holds the timer control (a click opens the
// Clock application; the pointer on it grows an orange disc), with a "+N" badge for further timers; the
// trailing wing holds a ring that empties as the first timer runs down (narrow wings) or its countdown
// (wide wings). It reads the monitor's timers, which change at most once a second. Each new second rolls
// the changed digits of the countdown, or eases the ring, over a quarter second; the badge springs in and
// out. Frames run only while something moves and the view is on screen; with reduced motion all of it
// jumps.
class CompactClockTimerView final : public QWidget {
    Q_OBJECT
public:
    CompactClockTimerView(ClockTimerMonitor& monitor, Clock& clock, Scheduler& scheduler,
                          std::function<void(bool)> onControlHoverChanged, std::function<void()> onControlTap,
                          QWidget* parent = nullptr);
    ~CompactClockTimerView() override;

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);
    void setReduceMotion(bool reduceMotion);
    // In from 94 % and out to 96 %, fading; at once with reduced motion.
    static PageTransition transition(bool reduceMotion);

    // The whole seconds left on the first timer (0 when none or under a second… rounded up).
    int remainingSeconds() const;
    int furtherTimers() const;
    // "+N" while more than one timer runs, else empty.
    QString badgeText() const;
    QString countdownText() const;
    // The spoken value: the time left and how many more timers run.
    QString accessibilityValueText() const;
    // The control's frame (c + 8 wide, the closed height) and its disc's diameter.
    QRectF controlRect() const;
    double controlDiameter() const;
    // What moves now, for tests: the badge's presence (0 gone, 1 in; the spring may overshoot, its scale
    // is 0.5 + 0.5 × this), how far the countdown's digits have rolled from the text before (1: still).
    double badgeProgress() const { return m_badge; }
    double digitProgress() const { return m_digits; }
    const QString& previousCountdownText() const { return m_previousCountdown; }
    bool isMoving() const;
    bool isHoveringControl() const { return m_hovering; }
    double hoverProgress() const { return m_hover; }
    ClosedLevelRing* ring() const { return m_ring; }
    // What a click on the control does, also offered to assistive technology as the action "Open Clock".
    void openClock();
    static QString openClockActionName();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setHovering(bool hovering);
    void place();
    void followCountdown(int seconds, double fraction);
    void followBadge(int further);
    void settle();
    void paintCountdown(QPainter& painter, const QRectF& area) const;
    QRectF badgeRect(const QString& text) const;

    ClockTimerMonitor& m_monitor;
    std::function<void(bool)> m_onHover;
    std::function<void()> m_onTap;
    ClosedNotchLayout m_layout;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    bool m_reduceMotion = false;
    ClosedLevelRing* m_ring = nullptr;
    bool m_hovering = false;
    bool m_pressed = false;
    double m_hover = 0;
    FrameTween m_hoverTween;
    FrameTween m_badgeTween;
    FrameTween m_digitTween;
    FrameTween m_ringTween;
    double m_badge = 0;
    int m_shownFurther = 0;
    QString m_badgeText; // the last "+N", drawn while the badge leaves
    int m_shownSeconds = -1;
    double m_digits = 1;
    QString m_previousCountdown;
    double m_ringTarget = 1;
    QPoint m_loggedControl{-1, -1};
    Observer m_observer;
};

} // namespace lumrik
