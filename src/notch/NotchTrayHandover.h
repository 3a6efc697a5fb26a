#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <map>
#include <optional>

namespace lumrik {

class NotchTrayList;

// The Files Tray of every display handed from a process to the same process started again in place (after a
// change of language): written as the old one ends, taken (read and removed) by the new one as it builds its
// panels. A file older than a minute is from a run that ended otherwise and is thrown away.
class NotchTrayHandover {
public:
    struct Tray {
        QList<QUrl> files;
        QMap<QString, QString> preferredNames; // by local path
        bool operator==(const Tray&) const = default;
    };
    using Trays = std::map<QString, Tray>; // by display

    static constexpr qint64 kFreshSeconds = 60;
    static constexpr qint64 kMaximumBytes = 256 * 1024;

    // The trays as JSON, and back: only local files, at most the tray's capacity each; nothing of a text
    // that is not such a document.
    static QByteArray encode(const Trays& trays, const QDateTime& now);
    static std::optional<Trays> decode(const QByteArray& bytes, const QDateTime& now);

    // Writes the trays (nothing when every one is empty); false when the file could not be written.
    static bool save(const QString& path, const Trays& trays, const QDateTime& now);
    // Reads and removes the file; nothing when it is missing, stale or damaged.
    static std::optional<Trays> take(const QString& path, const QDateTime& now);

    static Tray of(const NotchTrayList& list);
    static void restore(NotchTrayList& list, const Tray& tray);
};

} // namespace lumrik
