#include "platform/JsonFile.h"

#include "platform/FileCheck.h"
#include "platform/FileWriteFailures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {
// Reads the regular file open on fd (and closes it): type and size are checked on the descriptor before a
// byte is read.
Expected<QByteArray, FileError> readOpenedFile(int fd, qint64 maxBytes)
{
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return unexpected(FileError{FileError::Kind::NotRegular, QStringLiteral("not a regular file")});
    }
    if (opened.st_size > maxBytes) {
        ::close(fd);
        return unexpected(FileError{FileError::Kind::TooLarge, QStringLiteral("The file is too large")});
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unexpected(FileError{FileError::Kind::ReadFailed, file.errorString()});
    }
    // Read in pieces: asking for maxBytes at once would allocate all of it for every small file.
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(opened.st_size));
    for (QByteArray piece; !(piece = file.read(64 * 1024)).isEmpty();) {
        bytes += piece;
        if (bytes.size() > maxBytes)
            return unexpected(FileError{FileError::Kind::TooLarge, QStringLiteral("The file is too large")});
    }
    if (file.error() != QFileDevice::NoError)
        return unexpected(FileError{FileError::Kind::ReadFailed, file.errorString()});
    return bytes;
}

} // namespace

Expected<QByteArray, FileError> readFileBytes(const QString& path, qint64 maxBytes)
{
    const FileCheck check = FileCheck::inspect(path);
    if (check.kind == FileCheck::Kind::Missing)
        return unexpected(FileError{FileError::Kind::NotFound, QStringLiteral("No such file")});
    if (check.kind == FileCheck::Kind::NotRegular)
        return unexpected(FileError{FileError::Kind::NotRegular, check.description});
    // Non-blocking, and checked again once open: a pipe or device swapped in meanwhile is never read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return unexpected(
            FileError{FileError::Kind::ReadFailed, QString::fromLocal8Bit(std::strerror(errno))});
    return readOpenedFile(fd, maxBytes);
}

Expected<QByteArray, FileError> readFileBytesNoFollow(const QString& path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        if (errno == ENOENT)
            return unexpected(FileError{FileError::Kind::NotFound, QStringLiteral("No such file")});
        if (errno == ELOOP)
            return unexpected(FileError{FileError::Kind::NotRegular, QStringLiteral("a symbolic link")});
        return unexpected(
            FileError{FileError::Kind::ReadFailed, QString::fromLocal8Bit(std::strerror(errno))});
    }
    return readOpenedFile(fd, maxBytes);
}

namespace {

FileError writeError(const QString& what, int error)
{
    return FileError{FileError::Kind::WriteFailed,
                     QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(error)))};
}

// Writes every byte to fd, through interruptions and short writes.
bool writeAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace

bool makeFolder(const QString& path)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(absolute).isDir())
        return true;
    // The missing folders, from the outermost in.
    QStringList missing;
    for (QString folder = absolute; !folder.isEmpty() && !QFileInfo::exists(folder);) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    for (const QString& folder : missing)
        if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST)
            return false;
    return QFileInfo(absolute).isDir();
}

Expected<void, FileError> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    return writeFileAtomicallyWith(
        path, [&bytes](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); });
}

Expected<void, FileError> replaceFile(const QString& path, const QByteArray& bytes)
{
    return replaceFileWith(path, [&bytes](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); });
}

Expected<void, FileError> writeFileAtomicallyWith(const QString& path,
                                                  const std::function<bool(int fd)>& fill)
{
    const Expected<void, FileError> result = replaceFileWith(path, fill);
    if (!result)
        reportFileWriteFailure(path, result.error().message);
    return result;
}

void reportFileWriteFailure(const QString& path, const QString& message)
{
    FileWriteFailures::shared().report(path, message);
}

Expected<void, FileError> replaceFileWith(const QString& path, const std::function<bool(int fd)>& fill)
{
    // Only a regular file (or a link to one) is replaced; a folder, pipe or device in its place stays.
    const FileCheck check = FileCheck::inspect(path);
    if (check.kind == FileCheck::Kind::NotRegular)
        return unexpected(FileError{FileError::Kind::WriteFailed, check.description});
    // A link made by the user stays a link: the file it points to is the one replaced.
    QString target = QFileInfo(path).absoluteFilePath();
    if (check.symlink) {
        const QFileInfo link(path);
        target = link.exists() ? link.canonicalFilePath() : link.symLinkTarget();
        if (target.isEmpty())
            return unexpected(FileError{FileError::Kind::WriteFailed, QStringLiteral("Broken link")});
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!makeFolder(folder))
        return unexpected(
            FileError{FileError::Kind::WriteFailed, QStringLiteral("Cannot create the folder")});

    // The file keeps the owner's rights it had (group and others get none); a new one is the owner's alone.
    const QByteArray nativeTarget = QFile::encodeName(target);
    mode_t mode = S_IRUSR | S_IWUSR;
    if (struct stat existing{}; ::stat(nativeTarget.constData(), &existing) == 0)
        mode = (existing.st_mode & S_IRWXU) | S_IRUSR | S_IWUSR;

    // The new content goes into a file of its own beside the target, written unbuffered so that every
    // failure (a full disk above all) shows at once, and reaches the disk before it replaces the old one.
    QByteArray temporary =
        QFile::encodeName(QDir(folder).filePath(QLatin1Char('.') + QFileInfo(target).fileName())) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return unexpected(writeError(QStringLiteral("Cannot create a file beside it"), errno));
    const auto fail = [&](const QString& what) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return unexpected(writeError(what, error));
    };
    if (::fchmod(fd, mode) != 0)
        return fail(QStringLiteral("Cannot set its rights"));
    if (!fill(fd))
        return fail(QStringLiteral("Cannot write"));
    if (::fsync(fd) != 0)
        return fail(QStringLiteral("Cannot write it to the disk"));
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return unexpected(writeError(QStringLiteral("Cannot write"), error));
    }
    if (::rename(temporary.constData(), nativeTarget.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return unexpected(writeError(QStringLiteral("Cannot replace the file"), error));
    }
    // The rename itself reaches the disk with the folder.
    if (const int folderFd =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return {};
}

Expected<QJsonDocument, FileError> readJsonFile(const QString& path, qint64 maxBytes)
{
    auto bytes = readFileBytes(path, maxBytes);
    if (!bytes)
        return unexpected(bytes.error());
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return unexpected(FileError{FileError::Kind::Malformed, error.errorString()});
    return document;
}

Expected<void, FileError> writeJsonFile(const QString& path, const QJsonDocument& document,
                                        QJsonDocument::JsonFormat format)
{
    return writeFileAtomically(path, document.toJson(format));
}

} // namespace lumrik
