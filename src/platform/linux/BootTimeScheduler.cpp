#include "platform/linux/BootTimeScheduler.h"

#include "platform/Log.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>

namespace lumrik {

double bootTimeSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

BootTimeScheduler::BootTimeScheduler(QObject* parent)
    : QObject(parent), m_fd(timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    if (m_fd < 0) {
        qCWarning(log::app).noquote() << QStringLiteral("No boot-time timer (errno %1)").arg(errno);
        return;
    }
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { fire(); });
}

BootTimeScheduler::~BootTimeScheduler()
{
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

Scheduler::TaskId BootTimeScheduler::schedule(double delaySeconds, std::function<void()> task)
{
    const TaskId id = m_next++;
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds) : 0.0;
    m_tasks.emplace(id, Task{bootTimeSeconds() + delay, std::move(task)});
    arm();
    return id;
}

void BootTimeScheduler::cancel(TaskId id)
{
    if (m_tasks.erase(id) != 0)
        arm();
}

bool BootTimeScheduler::isPending(TaskId id) const
{
    return m_tasks.count(id) != 0;
}

bool BootTimeScheduler::isArmed() const
{
    return m_armed;
}

void BootTimeScheduler::arm()
{
    if (m_fd < 0)
        return;
    itimerspec expiry{};
    if (!m_tasks.empty()) {
        double due = m_tasks.begin()->second.due;
        for (const auto& entry : m_tasks)
            due = std::min(due, entry.second.due);
        // An absolute time; zero would disarm, so a task already due is armed a nanosecond in.
        const double seconds = std::max(due, 1e-9);
        expiry.it_value.tv_sec = static_cast<time_t>(seconds);
        expiry.it_value.tv_nsec = static_cast<long>((seconds - std::floor(seconds)) * 1e9);
        if (expiry.it_value.tv_sec == 0 && expiry.it_value.tv_nsec == 0)
            expiry.it_value.tv_nsec = 1;
    }
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &expiry, nullptr);
    m_armed = !m_tasks.empty();
}

void BootTimeScheduler::fire()
{
    std::uint64_t expirations = 0;
    while (::read(m_fd, &expirations, sizeof expirations) > 0) {
    }
    const double now = bootTimeSeconds();
    // Tasks may schedule or cancel others while they run: take one due task at a time.
    for (;;) {
        auto next = m_tasks.end();
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it)
            if (it->second.due <= now && (next == m_tasks.end() || it->second.due < next->second.due))
                next = it;
        if (next == m_tasks.end())
            break;
        std::function<void()> work = std::move(next->second.work);
        m_tasks.erase(next);
        work();
    }
    arm();
}

} // namespace lumrik
