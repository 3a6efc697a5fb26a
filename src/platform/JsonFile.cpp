#include "platform/JsonFile.h"

#include "platform/FileCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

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

Expected<void, FileError> writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return unexpected(
            FileError{FileError::Kind::WriteFailed, QStringLiteral("Cannot create the folder")});
    // Only a regular file (or a link to one) is replaced; a folder, pipe or device in its place stays.
    if (const FileCheck check = FileCheck::inspect(path); check.kind == FileCheck::Kind::NotRegular)
        return unexpected(FileError{FileError::Kind::WriteFailed, check.description});
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return unexpected(FileError{FileError::Kind::WriteFailed, file.errorString()});
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return unexpected(FileError{FileError::Kind::WriteFailed, file.errorString()});
    }
    if (!file.commit())
        return unexpected(FileError{FileError::Kind::WriteFailed, file.errorString()});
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
