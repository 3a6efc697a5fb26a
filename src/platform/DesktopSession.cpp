#include "platform/DesktopSession.h"

#include "platform/SessionDesktop.h"

#include <QLatin1String>
#include <QStringList>
#include <QtGlobal>

namespace lumrik::DesktopSession {

bool isWayland()
{
    return qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY");
}

QString swaySocket()
{
    return isWayland() ? qEnvironmentVariable("SWAYSOCK") : QString();
}

bool placesWindowsItself()
{
    switch (desktop()) {
    case Desktop::Sway:
        return true;
    case Desktop::OtherWayland: {
        // The wlroots desktops name themselves so; GNOME and Plasma place a window where it asks to be.
        static const QStringList wlroots{QStringLiteral("river"), QStringLiteral("labwc"),
                                         QStringLiteral("wayfire"), QStringLiteral("dwl"),
                                         QStringLiteral("cage")};
        const QStringList desktops =
            qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'));
        for (const QString& name : desktops)
            if (wlroots.contains(name))
                return true;
        return false;
    }
    default:
        return false;
    }
}

} // namespace lumrik::DesktopSession
