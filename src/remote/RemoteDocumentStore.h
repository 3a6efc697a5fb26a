#pragma once

#include "platform/Expected.h"
#include "platform/JsonFile.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace lumrik {

// Where a signed document that was accepted is kept: one JSON file holding the envelope as downloaded (it is
// verified again at every launch), its entity tag, its issue time (the floor below which no older document
// is accepted) and when it was saved.
class RemoteDocumentStore {
public:
    struct Record {
        std::optional<QByteArray> envelope; // absent once the site stopped serving the document
        std::optional<QString> etag;
        qint64 issuedAt = 0;
        QDateTime savedAt;
        bool operator==(const Record&) const = default;
    };

    // The file "name" in folder.
    RemoteDocumentStore(QString folder, QString name);
    // The program's folder of these files ("RemoteConfig" in its data folder).
    static QString defaultFolder();

    QString path() const;
    // The stored record; nothing when the file is missing, unreadable or not a record.
    std::optional<Record> load() const;
    // Writes the record atomically (the folder made when missing): a reader sees the old file or the new one.
    Expected<void, FileError> save(const Record& record) const;

    // The record's JSON form (compact; the envelope in standard base64, savedAt in seconds since
    // 2001-01-01T00:00:00Z) and back.
    static QByteArray encode(const Record& record);
    static std::optional<Record> decode(const QByteArray& bytes);

private:
    QString m_folder;
    QString m_name;
};

} // namespace lumrik
