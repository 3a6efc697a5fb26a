#include "common/FrameTween.h"

#include "platform/Clock.h"

namespace lumrik {

void FrameTween::start(double duration, std::function<double(double)> curve,
                       std::function<void(double)> frame, std::function<void()> finished)
{
    stop();
    m_start = m_clock.uptime();
    m_duration = std::max(duration, 0.0);
    m_curve = std::move(curve);
    m_frame = std::move(frame);
    m_finished = std::move(finished);
    tick();
}

double FrameTween::elapsed() const
{
    return isRunning() ? m_clock.uptime() - m_start : 0;
}

void FrameTween::tick()
{
    if (!m_frame)
        return;
    const double t = m_clock.uptime() - m_start;
    if (t >= m_duration) {
        finish();
        return;
    }
    m_frame(m_curve ? m_curve(t) : 1.0);
    scheduleNext();
}

void FrameTween::scheduleNext()
{
    if (!m_frame)
        return;
    m_next = ScheduledTask(m_scheduler, m_scheduler.schedule(kFrameInterval, [this] { tick(); }));
}

void FrameTween::finish()
{
    if (!m_frame)
        return;
    m_next.cancel();
    auto frame = std::move(m_frame);
    auto finished = std::move(m_finished);
    m_frame = nullptr;
    m_finished = nullptr;
    frame(1.0);
    if (finished)
        finished();
}

void FrameTween::stop()
{
    m_next.cancel();
    m_frame = nullptr;
    m_finished = nullptr;
}

} // namespace lumrik
