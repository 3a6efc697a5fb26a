#pragma once

#include "common/FrameTween.h"

#include <QEasingCurve>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class Scheduler;

// A cubic Bézier timing curve (control points (x1, y1) and (x2, y2)) stretched over duration seconds:
// the function takes the seconds elapsed and gives the eased fraction.
std::function<double(double)> bezierTiming(double x1, double y1, double x2, double y2, double duration);
// The standard curves by name.
std::function<double(double)> easeOutTiming(double duration);
std::function<double(double)> easeInTiming(double duration);
std::function<double(double)> easeInOutTiming(double duration);

// One animated number of a view, moved frame by frame on the notch's frame scheduler; changed runs after
// every step (the view repaints). Its frames run only while it moves. GUI thread only.
class Fader {
public:
    Fader(Clock& clock, Scheduler& scheduler, double initial, std::function<void()> changed)
        : m_tween(clock, scheduler), m_value(initial), m_changed(std::move(changed))
    {}

    double value() const { return m_value; }
    double target() const { return m_target.value_or(m_value); }
    bool isRunning() const { return m_tween.isRunning(); }
    // Moves to target over duration along timing (a function of the seconds elapsed); nothing when already
    // there or headed there.
    void animateTo(double target, double duration, std::function<double(double)> timing,
                   std::function<void()> finished = {});
    // Stops any motion and sets the value.
    void jumpTo(double value);
    // Ends a motion at its target.
    void finish() { m_tween.finish(); }

private:
    FrameTween m_tween;
    double m_value;
    std::optional<double> m_target;
    std::function<void()> m_changed;
};

} // namespace lumrik
