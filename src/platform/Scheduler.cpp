#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"

#include "platform/Clock.h"

#include <QTimer>

#include <cmath>
#include <limits>

namespace lumrik {

TimerScheduler& TimerScheduler::shared()
{
    return sharedInstance<TimerScheduler>();
}

Scheduler::TaskId TimerScheduler::schedule(double delaySeconds, std::function<void()> task)
{
    const TaskId id = m_next++;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    const double ms = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds * 1000.0) : 0.0;
    timer->setInterval(static_cast<int>(std::min(ms, static_cast<double>(std::numeric_limits<int>::max()))));
    connect(timer, &QTimer::timeout, this, [this, id, timer, work = std::move(task)] {
        m_timers.erase(id);
        timer->deleteLater();
        work();
    });
    m_timers.emplace(id, timer);
    timer->start();
    return id;
}

void TimerScheduler::cancel(TaskId id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    it->second->deleteLater();
    it->second->stop();
    m_timers.erase(it);
}

bool TimerScheduler::isPending(TaskId id) const
{
    return m_timers.count(id) != 0;
}

Scheduler::TaskId ManualScheduler::schedule(double delaySeconds, std::function<void()> task)
{
    const TaskId id = m_next++;
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds) : 0.0;
    m_tasks.emplace(id, Task{m_clock.uptime() + delay, id, std::move(task)});
    return id;
}

void ManualScheduler::cancel(TaskId id)
{
    m_tasks.erase(id);
}

bool ManualScheduler::isPending(TaskId id) const
{
    return m_tasks.count(id) != 0;
}

double ManualScheduler::nextDelay() const
{
    if (m_tasks.empty())
        return -1;
    double earliest = std::numeric_limits<double>::infinity();
    for (const auto& [id, task] : m_tasks)
        earliest = std::min(earliest, task.due);
    return std::max(0.0, earliest - m_clock.uptime());
}

void ManualScheduler::advance(double seconds)
{
    const double target = m_clock.uptime() + std::max(0.0, seconds);
    for (;;) {
        // The earliest due task; among equal times the one scheduled first.
        auto next = m_tasks.end();
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
            if (it->second.due <= target && (next == m_tasks.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_tasks.end())
            break;
        if (next->second.due > m_clock.uptime())
            m_clock.advance(next->second.due - m_clock.uptime());
        auto work = std::move(next->second.work);
        m_tasks.erase(next);
        work();
    }
    if (target > m_clock.uptime())
        m_clock.advance(target - m_clock.uptime());
}

} // namespace lumrik
