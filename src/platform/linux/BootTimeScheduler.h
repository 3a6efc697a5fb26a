#pragma once

#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QObject>

#include <functional>
#include <map>

class QSocketNotifier;

namespace lumrik {

// Uptime that goes on counting while the machine sleeps (CLOCK_BOOTTIME), in seconds.
double bootTimeSeconds();

// Wall time, with an uptime that counts through suspend.
class BootTimeClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    double uptime() const override { return bootTimeSeconds(); }
};

// A scheduler whose delays count through suspend: a task due while the machine slept runs as soon as it
// wakes, not after the rest of its delay in waking time (Qt's timers stop with the monotonic clock). One
// timerfd on CLOCK_BOOTTIME, armed for the earliest task only while any is pending; tasks run on the thread
// that owns the scheduler, in time order.
class BootTimeScheduler final : public QObject, public Scheduler {
    Q_OBJECT
public:
    explicit BootTimeScheduler(QObject* parent = nullptr);
    ~BootTimeScheduler() override;

    TaskId schedule(double delaySeconds, std::function<void()> task) override;
    void cancel(TaskId id) override;
    bool isPending(TaskId id) const override;
    // Whether the timer is armed (never while nothing is pending).
    bool isArmed() const;

private:
    struct Task {
        double due;
        std::function<void()> work;
    };
    void arm();
    void fire();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::map<TaskId, Task> m_tasks;
    TaskId m_next = 1;
    bool m_armed = false;
};

} // namespace lumrik
