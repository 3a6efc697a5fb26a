#pragma once

#include <QObject>

class QSocketNotifier;

namespace lumrik {

// Tells once when a process ends, through a pidfd (the process cannot be confused with a later one that
// takes its id). Only watches: it never signals the process. GUI thread.
class ProcessExitWatch final : public QObject {
    Q_OBJECT
public:
    explicit ProcessExitWatch(qint64 pid, QObject* parent = nullptr);
    ~ProcessExitWatch() override;
    ProcessExitWatch(const ProcessExitWatch&) = delete;
    ProcessExitWatch& operator=(const ProcessExitWatch&) = delete;

    qint64 pid() const { return m_pid; }
    // False when the process could not be watched (it had ended already, or no pidfd on this system).
    bool isWatching() const { return m_fd >= 0; }
    bool hasExited() const { return m_exited; }

Q_SIGNALS:
    // From the event loop, once; also when the process had already ended when the watch began.
    void exited();

private:
    void markExited();

    qint64 m_pid = 0;
    int m_fd = -1;
    bool m_exited = false;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumrik
