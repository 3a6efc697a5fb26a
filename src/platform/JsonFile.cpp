#include "platform/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonParseError>
#include <QSaveFile>

namespace lumrik {

Expected<QByteArray, FileError> readFileBytes(const QString& path, qint64 maxBytes)
{
    QFile file(path);
    if (!file.exists())
        return unexpected(FileError{FileError::Kind::NotFound, QStringLiteral("No such file")});
    if (!file.open(QIODevice::ReadOnly))
        return unexpected(FileError{FileError::Kind::ReadFailed, file.errorString()});
    if (file.size() > maxBytes)
        return unexpected(FileError{FileError::Kind::TooLarge, QStringLiteral("The file is too large")});
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return unexpected(FileError{FileError::Kind::TooLarge, QStringLiteral("The file is too large")});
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
