#include "platform/DesktopSession.h"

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
    if (!isWayland())
        return false;
    if (!swaySocket().isEmpty())
        return true;
    // The wlroots desktops name themselves so; GNOME and Plasma place a window where it asks to be.
    static const QStringList wlroots{QStringLiteral("sway"),  QStringLiteral("river"),
                                     QStringLiteral("labwc"), QStringLiteral("wayfire"),
                                     QStringLiteral("dwl"),   QStringLiteral("cage")};
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").toLower().split(QLatin1Char(':'));
    for (const QString& desktop : desktops)
        if (wlroots.contains(desktop))
            return true;
    return false;
}

} // namespace lumrik::DesktopSession
