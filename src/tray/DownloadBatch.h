#pragma once

#include "tray/FinishedDownload.h"

#include <QList>
#include <QString>

namespace lumrik {

// The finished files one downloads banner shows: oldest first, one entry per URL, at most twenty.
struct DownloadBatch {
    static constexpr int kCapacity = 20;

    QList<FinishedDownload> files;

    // Adds the files at the end (a file already in the batch moves there); without appending the batch is
    // emptied first. Only the newest twenty stay.
    void add(const QList<FinishedDownload>& added, bool appending);
    QList<QUrl> urls() const;
    // "report.pdf downloaded", "3 files downloaded".
    QString title() const;
    // The total size, then for one file its type ("12.4 MB · PDF document"), for several their names newest
    // first ("3.1 MB · c.zip, b.png, a.txt").
    QString subtitle() const;

    bool operator==(const DownloadBatch&) const = default;
};

} // namespace lumrik
