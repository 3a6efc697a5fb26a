#pragma once

#include "notch/ClosedNotchLayout.h"
#include "notch/FrameTween.h"
#include "platform/Observation.h"

#include <QWidget>

#include <functional>

namespace lumrik {

class Clock;
class ClockTimerMonitor;
class ClosedLevelRing;
class Scheduler;

// A running Clock timer in the closed wings: the leading wing holds the timer control (a click opens the
// Clock application; the pointer on it grows an orange disc), with a "+N" badge for further timers; the
// trailing wing holds a ring that empties as the first timer runs down (narrow wings) or its countdown
// (wide wings). It reads the monitor's timers, which change at most once a second.
class CompactClockTimerView final : public QWidget {
    Q_OBJECT
public:
    CompactClockTimerView(ClockTimerMonitor& monitor, Clock& clock, Scheduler& scheduler,
                          std::function<void(bool)> onControlHoverChanged, std::function<void()> onControlTap,
                          QWidget* parent = nullptr);
    ~CompactClockTimerView() override;

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);
    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }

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
    QPoint m_loggedControl{-1, -1};
    Observer m_observer;
};

} // namespace lumrik
