#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtCore/qnamespace.h>

#include <optional>

class QMimeData;

namespace lumrik {

// One item of a drop: what it carries (a URL, bytes holding a URL, or text) and the name its source
// suggests for it.
struct DroppedItem {
    QVariant item;
    std::optional<QString> suggestedName;
};

// A dropped item turned into a file: a clean file URL and the name the tray shows for it.
struct ResolvedDroppedFile {
    QUrl url;
    std::optional<QString> preferredName;
    bool operator==(const ResolvedDroppedFile&) const = default;
};

// The action a drop of files is taken with, whatever its source proposes: the tray keeps a link to the
// original, so the source must never move or delete it. Copy where offered, else Link; a drop that offers
// only Move is refused (IgnoreAction).
Qt::DropAction keepingDropAction(Qt::DropActions offered);

// The items of a drop that offer a file URL (the entries of its "text/uri-list" that are local files).
QList<DroppedItem> droppedFileItems(const QMimeData* data);
// The file URL one dropped item stands for, or nothing.
std::optional<QUrl> droppedItemURL(const QVariant& item);
// The file URL with "." and ".." segments and doubled separators removed.
QUrl standardizedFileURL(const QUrl& url);
// The tray's display name for a file: the suggested name unless it is empty or a generic placeholder,
// keeping the file's extension; else the file's own name.
std::optional<QString> trayDisplayName(const std::optional<QString>& suggestedName, const QUrl& url);
// Files for the items, one per path (the first wins), in item order.
QList<ResolvedDroppedFile> resolveDroppedFiles(const QList<DroppedItem>& items);

} // namespace lumrik
