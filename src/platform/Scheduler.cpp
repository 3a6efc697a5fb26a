/*
 * Two schedulers share one interface: one gives each task a Qt timer and runs it from
 * timerEvent(), the other keeps due times against a manual clock and runs tasks from advance().
 * Both take a task out of their maps before running it, so the task may schedule or cancel others
 * and is itself no longer pending.
 */
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"

#include "platform/Clock.h"

#include "platform/Log.h"

#include <QTimerEvent>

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
    // Negative, infinite and NaN delays all become 0; 0.25 s becomes 250 ms.
    const double ms = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds * 1000.0) : 0.0;
    const int timer =
        startTimer(static_cast<int>(std::min(ms, static_cast<double>(std::numeric_limits<int>::max()))),
                   Qt::PreciseTimer);
    // The task is dropped here; its id is in neither map, so isPending() is false and cancel()
    // ignores it.
    if (timer == 0) {
        qCWarning(log::app) << "A task could not be scheduled: the event loop has no timer left";
        return id;
    }
    m_byTimer.emplace(timer, Task{id, std::move(task)});
    m_timers.emplace(id, timer);
    return id;
}

void TimerScheduler::timerEvent(QTimerEvent* event)
{
    const auto it = m_byTimer.find(event->timerId());
    if (it == m_byTimer.end())
        return QObject::timerEvent(event);
    // A Qt timer repeats until killed, so this is what makes the task run once.
    killTimer(it->first);
    const std::function<void()> work = std::move(it->second.work);
    // The id is read from the entry that the next line destroys, so this erase comes first.
    m_timers.erase(it->second.id);
    m_byTimer.erase(it);
    work();
}

void TimerScheduler::cancel(TaskId id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return;
    killTimer(it->second);
    m_byTimer.erase(it->second);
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
    // An overdue task gives 0, keeping negative results for an empty list.
    return std::max(0.0, earliest - m_clock.uptime());
}

void ManualScheduler::advance(double seconds)
{
    // The target is fixed before any task runs, so tasks added meanwhile run too if due by then:
    // advancing 5 s from 10, a task at 12 that schedules another 2 s later has it run at 14.
    const double target = m_clock.uptime() + std::max(0.0, seconds);
    for (;;) {
        // The earliest due task; among equal times the one scheduled first.
        auto next = m_tasks.end();
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it) {
            // The map is walked in id order, so the strict comparison keeps the earlier id on a
            // tie.
            if (it->second.due <= target && (next == m_tasks.end() || it->second.due < next->second.due))
                next = it;
        }
        if (next == m_tasks.end())
            break;
        // An overdue task runs at the current time; the clock is not moved back for it.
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
