#include "platform/DesktopSession.h"

#include <QLatin1String>
#include <QtGlobal>

namespace lumrik::DesktopSession {

bool isWayland()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace lumrik::DesktopSession
