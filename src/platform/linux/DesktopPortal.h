#pragma once

#include <QString>

namespace lumrik::DesktopPortal {

// The names the desktop portal (xdg-desktop-portal) answers under.
inline QString service()
{
    return QStringLiteral("org.freedesktop.portal.Desktop");
}
inline QString path()
{
    return QStringLiteral("/org/freedesktop/portal/desktop");
}
inline QString requestInterface()
{
    return QStringLiteral("org.freedesktop.portal.Request");
}
inline QString responseSignal()
{
    return QStringLiteral("Response");
}
// QtDBus waits this long for a portal's reply; the callers' own deadlines on their schedulers come first.
constexpr int kLateAnswerMs = 25000;

} // namespace lumrik::DesktopPortal
