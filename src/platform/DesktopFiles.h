#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QUrl>

namespace lumrik {

// Files handed to the desktop: shown in the file manager or opened with their application. GUI thread.
namespace DesktopFiles {

// How long the file manager has to take a request before the folder is opened instead.
inline constexpr int kRevealDeadlineMs = 3000;

// Shows the files selected in the file manager (org.freedesktop.FileManager1.ShowItems on the bus, answered
// asynchronously); when no file manager answers in time, the first file's folder is opened instead.
void reveal(const QList<QUrl>& files, const QDBusConnection& bus = QDBusConnection::sessionBus());
// Opens a file with its default application. A program or launcher (a .desktop file, an AppImage, an ELF
// binary, a file with an execute bit, a Windows program) is never opened: it is shown in its folder.
void open(const QUrl& file, const QDBusConnection& bus = QDBusConnection::sessionBus());
// Whether opening the file could run it.
bool isLaunchable(const QString& path);

} // namespace DesktopFiles
} // namespace lumrik
