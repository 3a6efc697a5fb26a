#include "platform/LockInputWatch.h"

#include "platform/Clock.h"
#include "platform/DesktopSession.h"
#include "platform/Scheduler.h"
#include "platform/linux/MutterLockInputWatch.h"
#include "platform/linux/X11LockInputWatch.h"

#include <QDBusConnection>

namespace lumrik {

LockInputWatch* LockInputWatch::make(Clock& clock, Scheduler& scheduler, QObject* parent)
{
    // A Wayland session shows X11 programs only the input of their own windows (none while locked): there
    // the desktop's idle monitor tells, where it offers one.
    if (DesktopSession::isWayland() && MutterLockInputWatch::isOffered(QDBusConnection::sessionBus()))
        return new MutterLockInputWatch(QDBusConnection::sessionBus(), clock, scheduler, parent);
    return new X11LockInputWatch(parent);
}

} // namespace lumrik
