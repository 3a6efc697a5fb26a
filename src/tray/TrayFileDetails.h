#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace lumrik {

// What a tray tile says about its file under the name: type and size, "Folder" or "Not found".
struct TrayFileDetails {
    bool exists = false;
    bool isDirectory = false;
    bool isPackage = false;
    std::optional<qint64> byteCount;
    std::optional<QDateTime> modified; // also the version of the file's thumbnail
    QString pathExtension;

    bool operator==(const TrayFileDetails&) const = default;

    // Reads the file's details (following a link to its target); a file that cannot be read does not
    // exist. Any thread.
    static TrayFileDetails load(const QString& path);
    // The details line: "PDF · 1.2 MB", "Folder", "Not found", the size alone, or "File".
    QString summary() const;
};

} // namespace lumrik
