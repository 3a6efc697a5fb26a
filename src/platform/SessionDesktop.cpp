#include "platform/SessionDesktop.h"

#include <QLatin1String>
#include <QStringList>
#include <QtGlobal>

namespace lumrik::DesktopSession {

Environment Environment::ofProcess()
{
    return {qEnvironmentVariable("XDG_SESSION_TYPE"), qEnvironmentVariable("WAYLAND_DISPLAY"),
            qEnvironmentVariable("XDG_CURRENT_DESKTOP"), qEnvironmentVariable("SWAYSOCK")};
}

Desktop desktopOf(const Environment& environment)
{
    // A Wayland session by its type or its display; no display at all (a test, a headless run) counts as
    // X11: there is no Wayland desktop to name.
    const bool wayland =
        environment.sessionType == QLatin1String("wayland") || !environment.waylandDisplay.isEmpty();
    if (!wayland)
        return Desktop::X11;
    const QStringList names =
        environment.currentDesktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (names.contains(QLatin1String("gnome")))
        return Desktop::Gnome;
    if (names.contains(QLatin1String("kde")))
        return Desktop::Plasma;
    if (names.contains(QLatin1String("sway")) || !environment.swaySocket.isEmpty())
        return Desktop::Sway;
    return Desktop::OtherWayland;
}

Desktop desktop()
{
    return desktopOf(Environment::ofProcess());
}

} // namespace lumrik::DesktopSession
