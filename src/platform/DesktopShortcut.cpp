/*
 * Chooses the way a global shortcut is set up on each desktop, and builds the command line that
 * starts a request from outside the program. forDesktop returns a different subclass for each
 * Wayland desktop and passes each only what it uses; the Plasma one, for instance, gets no
 * command. The caller owns the result and must expect null.
 */
#include "platform/DesktopShortcut.h"

#include "platform/linux/ConfigLineShortcut.h"
#include "platform/linux/GnomeCustomShortcut.h"
#include "platform/linux/KGlobalAccelShortcut.h"
#include "platform/linux/PortalGlobalShortcut.h"

#include <QDBusConnection>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumrik {

// The answer of a shortcut that has no line for the user to add.
QString DesktopShortcut::lineToAdd(int, quint32) const
{
    return {};
}

std::unique_ptr<DesktopShortcut> DesktopShortcut::forDesktop(DesktopSession::Desktop desktop,
                                                             Scheduler& scheduler, const Action& action,
                                                             const QString& command,
                                                             const QString& swaySocket)
{
    switch (desktop) {
    // An X11 session gets no object, as ordinary key grabs work there.
    case DesktopSession::Desktop::X11:
        return nullptr;
    case DesktopSession::Desktop::Gnome:
        return std::make_unique<GnomeCustomShortcut>(action, command);
    case DesktopSession::Desktop::Plasma:
        return std::make_unique<KGlobalAccelShortcut>(QDBusConnection::sessionBus(), scheduler, action);
    case DesktopSession::Desktop::Sway:
        return std::make_unique<ConfigLineShortcut>(Way::SwayLine, action, command, swaySocket);
    case DesktopSession::Desktop::OtherWayland:
        // Through the portal where it holds global shortcuts; else the command, for the desktop's settings.
        return std::make_unique<PortalGlobalShortcut>(QDBusConnection::sessionBus(), scheduler, action,
                                                      command);
    }
    return nullptr;
}

QString DesktopShortcut::command(const QString& programPath, const QString& onPath, const QString& request)
{
    // The request is appended as it stands, outside the quotes, so it must already be fit for a
    // command line.
    const QString option = QLatin1Char(' ') + request;
    // Links are resolved before comparing: if the file on the PATH is a link to the running
    // program, the short name is enough.
    if (!onPath.isEmpty() &&
        QFileInfo(onPath).canonicalFilePath() == QFileInfo(programPath).canonicalFilePath())
        return QStringLiteral("lumrik") + option;
    // Quoted for the shell-like reading of the desktops' command lines: in single quotes, each single quote
    // written as '\''.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./+-]+$"));
    // A path made only of these characters means the same to a shell without quotes, so it stays
    // readable.
    if (plain.match(programPath).hasMatch())
        return programPath + option;
    QString quoted = programPath;
    // Closes the quotes, adds an escaped quote and opens them again: /opt/it's/lumrik ends up as
    // '/opt/it'\''s/lumrik'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'') + option;
}

} // namespace lumrik
