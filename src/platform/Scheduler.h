#pragma once

#include <QObject>

#include <functional>
#include <map>

namespace lumrik {

class ManualClock;
}
namespace lumrik {

// Runs work after a delay on the GUI thread; injected into every service that times its work.
class Scheduler {
public:
    using TaskId = quint64;
    virtual ~Scheduler() = default;
    // Runs task once after delaySeconds (0 or less: on the next turn of the event loop).
    virtual TaskId schedule(double delaySeconds, std::function<void()> task) = 0;
    // Cancels a task that has not run; unknown or finished ids are ignored.
    virtual void cancel(TaskId id) = 0;
    virtual bool isPending(TaskId id) const = 0;
};

// The real scheduler, over precise timers of the event loop (one per task, on this object: no timer object
// made and deleted per task).
class TimerScheduler final : public QObject, public Scheduler {
    Q_OBJECT
public:
    explicit TimerScheduler(QObject* parent = nullptr) : QObject(parent) {}
    static TimerScheduler& shared();
    TaskId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    struct Task {
        TaskId id;
        std::function<void()> work;
    };
    std::map<int, Task> m_byTimer; // by the event loop's timer id
    std::map<TaskId, int> m_timers;
    TaskId m_next = 1;
};

// A scheduler that runs its tasks only as its manual clock is advanced; for tests.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(ManualClock& clock) : m_clock(clock) {}
    TaskId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;

    // Moves the clock forward by seconds, running every task that falls due, in time order, with the
    // clock set to each task's time while it runs.
    void advance(double seconds);
    // Runs the tasks due now (delay 0 included).
    void runDue() { advance(0); }
    int pendingCount() const { return static_cast<int>(m_tasks.size()); }
    // Seconds until the next task, or a negative number when none is pending.
    double nextDelay() const;

private:
    struct Task {
        double due;
        TaskId id;
        std::function<void()> work;
    };
    ManualClock& m_clock;
    std::map<TaskId, Task> m_tasks;
    TaskId m_next = 1;
};

// Cancels its task when destroyed or replaced.
class ScheduledTask {
public:
    ScheduledTask() = default;
    ScheduledTask(Scheduler& scheduler, Scheduler::TaskId id) : m_scheduler(&scheduler), m_id(id) {}
    ScheduledTask(ScheduledTask&& other) noexcept { *this = std::move(other); }
    ScheduledTask& operator=(ScheduledTask&& other) noexcept
    {
        if (this != &other) {
            cancel();
            m_scheduler = other.m_scheduler;
            m_id = other.m_id;
            other.m_id = 0;
        }
        return *this;
    }
    ~ScheduledTask() { cancel(); }
    void cancel()
    {
        if (m_scheduler && m_id)
            m_scheduler->cancel(m_id);
        m_id = 0;
    }
    bool isPending() const { return m_scheduler && m_id && m_scheduler->isPending(m_id); }

private:
    Scheduler* m_scheduler = nullptr;
    Scheduler::TaskId m_id = 0;
};

} // namespace lumrik
