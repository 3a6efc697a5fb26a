/*
 * Classifies a path without opening it, so a named pipe cannot block the caller. The path itself
 * is examined first, then a link's target, and access() is asked about permissions only for a
 * missing or regular file. Early returns leave the remaining flags false.
 */
#include "platform/FileCheck.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {

QString describe(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISREG(mode))
        return QStringLiteral("a regular file");
    return QStringLiteral("not a regular file");
}

} // namespace

FileCheck FileCheck::inspect(const QString& path)
{
    FileCheck check;
    const QByteArray native = QFile::encodeName(path);
    struct stat link {};
    // lstat does not follow a link, so a dangling one is not taken for missing. Any failure counts
    // as missing, and kind keeps its default.
    if (::lstat(native.constData(), &link) != 0) {
        check.description = QStringLiteral("missing");
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        // A missing file is writable when its folder is, or when the folder is not found either;
        // an existing read-only folder gives false.
        check.writable = ::access(folder.constData(), W_OK) == 0 || ::access(folder.constData(), F_OK) != 0;
        return check;
    }
    check.symlink = S_ISLNK(link.st_mode);
    struct stat target {};
    if (check.symlink && ::stat(native.constData(), &target) != 0) {
        // A link to nothing: writing would create its target somewhere else; treat it as not ours to touch.
        check.kind = Kind::NotRegular;
        check.description = QStringLiteral("a symbolic link to nothing");
        return check;
    }
    const mode_t mode = check.symlink ? target.st_mode : link.st_mode;
    check.description = describe(mode);
    if (check.symlink)
        check.description = QStringLiteral("a symbolic link to ") + check.description;
    if (!S_ISREG(mode)) {
        check.kind = Kind::NotRegular;
        return check;
    }
    check.kind = Kind::Regular;
    check.readable = ::access(native.constData(), R_OK) == 0;
    // Saving replaces the file by renaming a new one over it, in the folder of the link's target.
    const QString resolved = check.symlink ? QFileInfo(path).canonicalFilePath() : path;
    // For a link /a/conf to /b/conf this is /b, since the rename happens there.
    const QByteArray folder = QFile::encodeName(QFileInfo(resolved).absolutePath());
    // Renaming needs only the folder's permission; testing the file too keeps a read-only file
    // from being replaced.
    check.writable = ::access(native.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
    return check;
}

} // namespace lumrik
