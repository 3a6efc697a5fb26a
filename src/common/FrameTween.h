#pragma once

#include "platform/Scheduler.h"

#include <functional>

namespace lumrik {

class Clock;

// What a tween runs: how long, and the curve's value at t seconds since the start.
struct TweenMotion {
    double duration = 0;
    std::function<double(double)> curve;
};

// Drives one animation frame by frame on an injected clock and scheduler: from start() on, frame runs
// with the curve's value at the time passed (about 60 times a second) until the duration is over; the
// last frame gets exactly 1 (every curve here ends there), then finished runs. Tests advance a manual
// scheduler to reach any point, the end state included. GUI thread only.
class FrameTween {
public:
    static constexpr double kFrameInterval = 1.0 / 60;

    FrameTween(Clock& clock, Scheduler& scheduler) : m_clock(clock), m_scheduler(scheduler) {}
    FrameTween(const FrameTween&) = delete;
    FrameTween& operator=(const FrameTween&) = delete;

    // Replaces a running animation (its finished does not run). The first frame runs at once with the
    // value at time 0.
    void start(double duration, std::function<double(double seconds)> curve,
               std::function<void(double value)> frame, std::function<void()> finished = {});
    // Jumps to the end: the last frame, then finished.
    void finish();
    // Stops where it is; finished does not run.
    void stop();
    bool isRunning() const { return static_cast<bool>(m_frame); }
    // Seconds since start (0 when not running).
    double elapsed() const;

private:
    void tick();
    void scheduleNext();

    Clock& m_clock;
    Scheduler& m_scheduler;
    double m_start = 0;
    double m_duration = 0;
    std::function<double(double)> m_curve;
    std::function<void(double)> m_frame;
    std::function<void()> m_finished;
    ScheduledTask m_next;
};

} // namespace lumrik
