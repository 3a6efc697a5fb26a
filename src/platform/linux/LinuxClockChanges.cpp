/*
 * Reports clock sets and time zone changes by waiting on two kernel sources through the event
 * loop. The constructor arms a timer descriptor and records the current zone identity; each
 * handler renews what it waits on or compares with before it emits its signal. If the descriptor
 * cannot be created, zone changes are still watched.
 */
#include "platform/linux/LinuxClockChanges.h"

#include <QFile>
#include <QFileSystemWatcher>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>

namespace lumrik {

namespace {

const auto kZoneFolder = QStringLiteral("/etc");
const auto kZoneFile = QStringLiteral("/etc/localtime");

QByteArray zoneIdentity()
{
    // The link's target when localtime is a link, else its contents' size and a hash of them.
    const QString target = QFile::symLinkTarget(kZoneFile);
    if (!target.isEmpty())
        return target.toUtf8();
    QFile file(kZoneFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most the first 1 MiB is read. A file that cannot be opened gives an empty identity, which
    // is compared like any other.
    return QByteArray::number(qHash(file.read(1 << 20)));
}

} // namespace

LinuxClockChanges::LinuxClockChanges(QObject* parent) : SystemClockChanges(parent)
{
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            std::uint64_t expirations = 0;
            const ssize_t got = ::read(m_fd, &expirations, sizeof expirations);
            // Worked out before arm(), whose system call could change errno. An ordinary expiry
            // reads 8 bytes instead, so it re-arms the timer without a signal.
            const bool cancelled = got < 0 && errno == ECANCELED;
            arm();
            if (cancelled)
                Q_EMIT clockChanged();
        });
        arm();
    }
    m_zoneTarget = zoneIdentity();
    m_zoneWatcher = new QFileSystemWatcher({kZoneFolder}, this);
    connect(m_zoneWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        const QByteArray now = zoneIdentity();
        // Other entries of /etc change too; an equal identity means that the zone stayed as it
        // was.
        if (now == m_zoneTarget)
            return;
        m_zoneTarget = now;
        Q_EMIT timeZoneChanged();
    });
}

LinuxClockChanges::~LinuxClockChanges()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void LinuxClockChanges::arm()
{
    // An absolute expiry far in the future: it never fires by itself, only a clock set cancels it.
    itimerspec spec{};
    spec.it_value.tv_sec = std::time(nullptr) + 10 * 365 * 86400;
    timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr);
}

} // namespace lumrik
