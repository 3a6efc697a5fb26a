#include "app/LaunchReason.h"

#include "platform/JsonFile.h"

#include <QList>
#include <QString>

namespace lumrik {

namespace {

LaunchReason currentReason = LaunchReason::User;

// A control group path that ends in a unit of the XDG autostart generator: ".../app-<id>@autostart.service".
bool inAutostartUnit(const QByteArray& controlGroups)
{
    for (const QByteArray& line : controlGroups.split('\n')) {
        const QByteArray path = line.mid(line.lastIndexOf(':') + 1).trimmed();
        const QByteArray unit = path.mid(path.lastIndexOf('/') + 1);
        if (unit.startsWith("app-") && unit.endsWith("@autostart.service"))
            return true;
    }
    return false;
}

} // namespace

LaunchReason LaunchReasons::read(const QByteArray& autostartId, const QByteArray& controlGroups)
{
    if (!autostartId.trimmed().isEmpty() || inAutostartUnit(controlGroups))
        return LaunchReason::Login;
    return LaunchReason::User;
}

LaunchReason LaunchReasons::readOwn()
{
    // A few lines; anything past this is not the file Linux writes.
    constexpr qint64 kMaxControlGroups = 64 * 1024;
    const auto groups = readFileBytes(QStringLiteral("/proc/self/cgroup"), kMaxControlGroups);
    return read(qgetenv("DESKTOP_AUTOSTART_ID"), groups ? *groups : QByteArray());
}

LaunchReason LaunchReasons::current()
{
    return currentReason;
}

void LaunchReasons::setCurrent(LaunchReason reason)
{
    currentReason = reason;
}

} // namespace lumrik
