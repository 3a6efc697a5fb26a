#pragma once

#include "platform/SystemClockChanges.h"

class QFileSystemWatcher;
class QSocketNotifier;

namespace lumrik {

// A clock set is seen through a timerfd armed far ahead with TFD_TIMER_CANCEL_ON_SET (the kernel cancels
// it when the realtime clock is set); a zone change through a watch on /etc, where localtime is (re)linked.
// Nothing here wakes while neither happens.
class LinuxClockChanges final : public SystemClockChanges {
    Q_OBJECT
public:
    explicit LinuxClockChanges(QObject* parent = nullptr);
    ~LinuxClockChanges() override;

private:
    void arm();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QFileSystemWatcher* m_zoneWatcher = nullptr;
    QByteArray m_zoneTarget;
};

} // namespace lumrik
