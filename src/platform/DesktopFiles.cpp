/*
 * Decides whether a file may be opened or is only shown. open asks isLaunchable and passes
 * whatever could run to reveal; the rest goes to the desktop's URL handler. reveal calls the file
 * manager over D-Bus without blocking, and opens the first file's folder when the bus is not
 * connected or the call ends in an error.
 */
#include "platform/DesktopFiles.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik::DesktopFiles {

namespace {
// The URL handler gets the folder, never the file, so the fallback cannot run what open refused.
void openFolderOf(const QUrl& file)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file.toLocalFile()).absolutePath()));
}

bool startsWithElfMagic(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    // Never blocks on a pipe or device: only regular files are read, and only four bytes.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    char magic[4] = {};
    // The type is checked on the descriptor already open, so it holds for the very file that is
    // read. A file shorter than four bytes gives a short read and counts as no ELF.
    const bool elf = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::read(fd, magic, 4) == 4 &&
                     magic[0] == 0x7f && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F';
    ::close(fd);
    return elf;
}
} // namespace

bool isLaunchable(const QString& path)
{
    static const QStringList launcherSuffixes{
        QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("exe"), QStringLiteral("msi"),
        QStringLiteral("bat"),     QStringLiteral("cmd"),      QStringLiteral("com"), QStringLiteral("jar"),
        QStringLiteral("run"),     QStringLiteral("sh"),
    };
    // The name is judged first, without touching the disk, so a launcher suffix counts even when
    // the file is missing. Only the part after the last dot matters, in any case: "Install.SH"
    // gives "sh".
    const QFileInfo info(path);
    if (launcherSuffixes.contains(info.suffix().toLower()))
        return true;
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return true; // what cannot be examined is not opened
    // A folder may be opened; pipes, sockets and devices may not.
    if (!S_ISREG(status.st_mode))
        return !S_ISDIR(status.st_mode);
    // One execute bit is enough, whoever it is for: mode 0644 goes on to the next check, 0744 ends
    // here.
    if (status.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))
        return true;
    // Catches a binary that has neither a telling suffix nor an execute bit.
    return startsWithElfMagic(path);
}

void reveal(const QList<QUrl>& files, const QDBusConnection& bus)
{
    if (files.isEmpty())
        return;
    QStringList uris;
    // The file manager expects percent-encoded URIs: a space in a name is sent as %20.
    for (const QUrl& file : files)
        uris << QString::fromUtf8(file.toEncoded());
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << uris << QString();
    if (!bus.isConnected()) {
        openFolderOf(files.first());
        return;
    }
    // The reply comes after this function has returned, so the application owns the watcher until
    // its handler deletes it.
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, kRevealDeadlineMs), QCoreApplication::instance());
    // Copied for the handler, which may run when the caller's list is gone.
    const QUrl first = files.first();
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [first](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            // A missing file manager and a passed deadline both arrive as errors here.
            if (done->isError()) {
                qCDebug(log::app).noquote()
                    << QStringLiteral("No file manager showed the files (%1); opening the folder")
                           .arg(done->error().name());
                openFolderOf(first);
            }
        });
}

void open(const QUrl& file, const QDBusConnection& bus)
{
    // isLaunchable can examine only a path on this machine, so any other URL is dropped without a
    // word.
    if (!file.isLocalFile())
        return;
    if (isLaunchable(file.toLocalFile())) {
        reveal({file}, bus);
        return;
    }
    QDesktopServices::openUrl(file);
}

} // namespace lumrik::DesktopFiles
