/*
 * Reads a backlight's brightness as a share of its maximum from sysfs, and learns of changes
 * through udev. The level and the choice of device come from small attribute files read afresh on
 * each call, whether or not anything is watched. Watching holds a udev context, a monitor on it
 * and a notifier on the monitor's descriptor, which stopWatching() releases together. changed()
 * carries no value: the listener asks for the level again.
 */
#include "platform/linux/SysfsBacklightSource.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <libudev.h>

#include <charconv>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {

// The first bytes of a regular file (a pipe or device at the path is never waited on); empty when unreadable.
QByteArray readSmall(const QString& path)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would block before its kind could be
    // checked.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    QByteArray text;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // Room enough for any qint64, at most 20 characters with its sign, and the line feed.
        char buffer[32];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count > 0)
            text = QByteArray(buffer, static_cast<int>(count));
    }
    ::close(fd);
    return text.trimmed();
}

// A sysfs attribute: a whole number and a line feed; anything else is none.
std::optional<qint64> readWhole(const QString& path)
{
    const QByteArray text = readSmall(path);
    qint64 value = 0;
    const auto [end, error] = std::from_chars(text.constData(), text.constData() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // yields 12 but is refused. A number too large for qint64 sets the error.
    if (error != std::errc() || end != text.constData() + text.size() || text.isEmpty())
        return std::nullopt;
    return value;
}

int typeRank(const QString& folder)
{
    const QByteArray type = readSmall(folder + QStringLiteral("/type"));
    if (type == "firmware")
        return 0;
    if (type == "platform")
        return 1;
    if (type == "raw")
        return 2;
    // An unknown or unreadable type ranks last but can still be chosen, since preferredDevice()
    // starts from 4.
    return 3;
}

} // namespace

SysfsBacklightSource::SysfsBacklightSource(QString root, QObject* parent)
    : BacklightSource(parent), m_root(std::move(root))
{}

SysfsBacklightSource::~SysfsBacklightSource()
{
    stopWatching();
}

std::optional<QString> SysfsBacklightSource::preferredDevice() const
{
    const QStringList names = QDir(m_root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    std::optional<QString> best;
    int bestRank = 4;
    for (const QString& name : names) {
        const int rank = typeRank(m_root + QLatin1Char('/') + name);
        // Strictly less, so among equal ranks the first by name stays. A "raw" device listed first
        // (2) still gives way to a later "firmware" one (0).
        if (rank < bestRank) {
            best = name;
            bestRank = rank;
        }
    }
    return best;
}

std::optional<double> SysfsBacklightSource::readLevel(const QString& folder)
{
    const std::optional<qint64> max = readWhole(folder + QStringLiteral("/max_brightness"));
    const std::optional<qint64> actual = readWhole(folder + QStringLiteral("/actual_brightness"));
    if (!max || !actual || *max <= 0 || *actual < 0)
        return std::nullopt;
    // 600 of 1200 gives 0.5; a reading above the maximum, such as 1210 of 1200, is held at 1.
    return std::min(1.0, static_cast<double>(*actual) / static_cast<double>(*max));
}

std::optional<double> SysfsBacklightSource::level(const QString& device) const
{
    // The name must be a single folder directly under the root; a slash or ".." would lead
    // elsewhere.
    if (device.isEmpty() || device.contains(QLatin1Char('/')) || device.startsWith(QLatin1Char('.')))
        return std::nullopt;
    return readLevel(m_root + QLatin1Char('/') + device);
}

bool SysfsBacklightSource::watch(const std::optional<QString>& device)
{
    // A device already watched keeps its monitor. If the earlier attempt failed there is no
    // monitor, and the same device is tried again.
    if (device == m_watched && (m_monitor || !device))
        return m_monitor != nullptr;
    stopWatching();
    m_watched = device;
    if (!device)
        return false;
    m_udev = udev_new();
    if (!m_udev)
        return false;
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    // The filter is set before receiving starts, so events of other subsystems are not queued. It
    // does not tell devices apart; receive() compares the names.
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "backlight", nullptr) < 0 ||
        udev_monitor_enable_receiving(m_monitor) < 0) {
        stopWatching();
        // stopWatching() has just forgotten the device, so it is noted again.
        m_watched = device;
        return false;
    }
    m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SysfsBacklightSource::receive);
    return true;
}

void SysfsBacklightSource::receive()
{
    bool changedNow = false;
    // Everything waiting is taken, so the notifier does not fire again for it.
    while (udev_device* device = udev_monitor_receive_device(m_monitor)) {
        const char* action = udev_device_get_action(device);
        const char* name = udev_device_get_sysname(device);
        // The sysname is the device's folder name, the same form that preferredDevice() returns.
        if (action && name && qstrcmp(action, "change") == 0 && m_watched &&
            *m_watched == QString::fromUtf8(name))
            changedNow = true;
        udev_device_unref(device);
    }
    // Told once, however many events were waiting.
    if (changedNow)
        Q_EMIT changed();
}

void SysfsBacklightSource::stopWatching()
{
    // The notifier goes first, as it listens on a descriptor that belongs to the monitor. Either
    // handle may be null after a watch that failed halfway.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    m_monitor = nullptr;
    if (m_udev)
        udev_unref(m_udev);
    m_udev = nullptr;
    m_watched.reset();
}

} // namespace lumrik
