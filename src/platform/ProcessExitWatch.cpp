/*
 * Opens a pidfd for the process and lets a socket notifier call markExited() when it becomes
 * readable. A process already gone takes the same path through a queued call, which leaves the
 * creator time to connect to exited().
 */
#include "platform/ProcessExitWatch.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumrik {

ProcessExitWatch::ProcessExitWatch(qint64 pid, QObject* parent) : QObject(parent), m_pid(pid)
{
#ifdef SYS_pidfd_open
    if (pid > 0)
        m_fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
#endif
    if (m_fd < 0) {
        // ESRCH: the process is gone already.
        if (errno == ESRCH)
            QMetaObject::invokeMethod(this, &ProcessExitWatch::markExited, Qt::QueuedConnection);
        return;
    }
    ::fcntl(m_fd, F_SETFD, FD_CLOEXEC);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ProcessExitWatch::markExited);
}

ProcessExitWatch::~ProcessExitWatch()
{
    // The notifier goes before its descriptor is closed, or it would still be watching a closed
    // number.
    delete m_notifier;
    if (m_fd >= 0)
        ::close(m_fd);
}

void ProcessExitWatch::markExited()
{
    if (m_exited)
        return;
    m_exited = true;
    // A pidfd stays readable once the process has ended, so an enabled notifier would keep firing.
    if (m_notifier)
        m_notifier->setEnabled(false);
    Q_EMIT exited();
}

} // namespace lumrik
