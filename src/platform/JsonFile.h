#pragma once

#include "platform/Expected.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QString>

#include <functional>

namespace lumrik {

// Why a file could not be read or written.
struct FileError {
    enum class Kind { NotFound, TooLarge, ReadFailed, Malformed, WriteFailed, NotRegular };
    Kind kind = Kind::ReadFailed;
    QString message;
};

// Reads a whole regular file of at most maxBytes (a symbolic link to one counts); a folder, pipe,
// socket or device at the path is NotRegular and is never opened in a way that could block.
Expected<QByteArray, FileError> readFileBytes(const QString& path, qint64 maxBytes = 16 * 1024 * 1024);
// The same, never through a symbolic link: the file is opened with O_NOFOLLOW (a link is NotRegular) and its
// type and size are checked on the open descriptor before a byte is read.
Expected<QByteArray, FileError> readFileBytesNoFollow(const QString& path, qint64 maxBytes);
// Writes a whole file atomically: the old file stays untouched unless every byte of the new one reached
// the disk (a full disk fails the write, never shortens the file). The parent folder is created when
// missing; a link is followed and stays; the file is readable by its owner alone (an existing file keeps
// its owner's rights). Anything but a regular file at the path is left alone. A failure is reported to
// FileWriteFailures, which tells the user.
Expected<void, FileError> writeFileAtomically(const QString& path, const QByteArray& bytes);
// writeFileAtomically without the report, for callers that tell the failure themselves.
Expected<void, FileError> replaceFile(const QString& path, const QByteArray& bytes);
// The same with the new content written by fill into the new file's descriptor (false, with errno set, when
// it could not be), for content too large to be held in memory whole. fill may write anywhere in the file.
Expected<void, FileError> writeFileAtomicallyWith(const QString& path,
                                                  const std::function<bool(int fd)>& fill);
Expected<void, FileError> replaceFileWith(const QString& path, const std::function<bool(int fd)>& fill);
// Tells the user a file could not be written, as writeFileAtomically does, for callers of replaceFile that
// decide themselves which failures to tell.
void reportFileWriteFailure(const QString& path, const QString& message);

// Creates a folder with its missing parents; the folders made are their owner's alone (0700). False when the
// folder is not there afterwards.
bool makeFolder(const QString& path);

// A JSON document from a file; malformed content is an error, never a crash.
Expected<QJsonDocument, FileError> readJsonFile(const QString& path, qint64 maxBytes = 16 * 1024 * 1024);
Expected<void, FileError> writeJsonFile(const QString& path, const QJsonDocument& document,
                                        QJsonDocument::JsonFormat format = QJsonDocument::Indented);

} // namespace lumrik
