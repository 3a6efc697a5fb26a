/*
 * Tells the kind of session from environment variables alone, without contacting a display server
 * or compositor. The functions without arguments read the variables afresh at each call and cache
 * nothing, while desktopOf depends only on the Environment it is given.
 */
#include "platform/DesktopSession.h"

#include <QLatin1String>
#include <QStringList>
#include <QtGlobal>

namespace lumrik::DesktopSession {

namespace {

bool waylandIn(const Environment& environment)
{
    // One sign is enough. Type "x11" with DISPLAY ":0" and no WAYLAND_DISPLAY is X11; with DISPLAY
    // empty as well it counts as Wayland.
    return environment.sessionType == QLatin1String("wayland") || !environment.waylandDisplay.isEmpty() ||
           environment.display.isEmpty();
}

} // namespace

Environment Environment::ofProcess()
{
    // The values fill the members in the order of their declaration. All are strings, so a changed
    // order would still compile and mix them up.
    return {qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("XDG_CURRENT_DESKTOP"),
            qEnvironmentVariable("SWAYSOCK")};
}

bool isWayland()
{
    return waylandIn(Environment::ofProcess());
}

Desktop desktopOf(const Environment& environment)
{
    if (!waylandIn(environment))
        return Desktop::X11;
    // "ubuntu:GNOME" becomes "ubuntu" and "gnome"; each name is compared as a whole.
    const QStringList names =
        environment.currentDesktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (names.contains(QLatin1String("gnome")))
        return Desktop::Gnome;
    if (names.contains(QLatin1String("kde")))
        return Desktop::Plasma;
    // The socket is asked only after GNOME and KDE are ruled out by name, so a SWAYSOCK set there
    // changes nothing.
    if (names.contains(QLatin1String("sway")) || !environment.swaySocket.isEmpty())
        return Desktop::Sway;
    return Desktop::OtherWayland;
}

Desktop desktop()
{
    return desktopOf(Environment::ofProcess());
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
