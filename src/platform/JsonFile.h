#pragma once

#include "platform/Expected.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

namespace lumrik {

// Why a file could not be read or written.
struct FileError {
    enum class Kind { NotFound, TooLarge, ReadFailed, Malformed, WriteFailed };
    Kind kind = Kind::ReadFailed;
    QString message;
};

// Reads a whole file of at most maxBytes.
Expected<QByteArray, FileError> readFileBytes(const QString& path, qint64 maxBytes = 16 * 1024 * 1024);
// Writes a whole file atomically: the old file stays untouched unless the new one is complete.
// The parent folder is created when missing.
Expected<void, FileError> writeFileAtomically(const QString& path, const QByteArray& bytes);

// A JSON document from a file; malformed content is an error, never a crash.
Expected<QJsonDocument, FileError> readJsonFile(const QString& path, qint64 maxBytes = 16 * 1024 * 1024);
Expected<void, FileError> writeJsonFile(const QString& path, const QJsonDocument& document,
                                        QJsonDocument::JsonFormat format = QJsonDocument::Indented);

} // namespace lumrik
