/*
 * Turns a settings pane into the command line of an installed program and starts it. open gets the
 * line from command, which tries the entries of candidates in turn. Nothing is remembered, so a
 * program installed in the meantime is found at the next call.
 */
#include "platform/DesktopSettingsPanes.h"

#include "platform/DesktopEntries.h"
#include "platform/Log.h"

#include <QProcess>
#include <QStandardPaths>

namespace lumrik::DesktopSettingsPanes {

QList<QStringList> candidates(DesktopPane pane)
{
    const QString gnome = QStringLiteral("gnome-control-center");
    const QString kde = QStringLiteral("systemsettings");
    // Without a default case, a compiler that warns about unhandled enumerators points here when
    // DesktopPane grows.
    switch (pane) {
    case DesktopPane::Sound:
        return {{gnome, QStringLiteral("sound")},
                {kde, QStringLiteral("kcm_pulseaudio")},
                {QStringLiteral("pavucontrol")}};
    case DesktopPane::Notifications:
        return {{gnome, QStringLiteral("notifications")}, {kde, QStringLiteral("kcm_notifications")}};
    case DesktopPane::Bluetooth:
        return {{gnome, QStringLiteral("bluetooth")},
                {kde, QStringLiteral("kcm_bluetooth")},
                {QStringLiteral("blueman-manager")}};
    case DesktopPane::Camera:
        return {{gnome, QStringLiteral("camera")}};
    }
    return {};
}

QStringList command(DesktopPane pane)
{
    for (const QStringList& candidate : candidates(pane)) {
        // What is installed decides, not the desktop that runs: with both settings programs
        // present, GNOME's is taken. Each candidate needs at least the program name, as first() is
        // called unchecked. With only pavucontrol in /usr/bin, Sound gives the single item
        // "/usr/bin/pavucontrol".
        const QString path = QStandardPaths::findExecutable(candidate.first());
        if (!path.isEmpty()) {
            QStringList found = candidate;
            found.first() = path;
            return found;
        }
    }
    return {};
}

bool open(DesktopPane pane)
{
    QStringList arguments = command(pane);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    if (!DesktopEntries::startDetachedQuietly(program, arguments)) {
        qCWarning(log::app).noquote() << "Could not start the desktop's settings:" << program;
        return false;
    }
    return true;
}

} // namespace lumrik::DesktopSettingsPanes
