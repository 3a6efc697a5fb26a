#pragma once

#include <QUrl>

namespace lumrik {

// A file that finished arriving in the watched downloads folder: its file URL and its size then, in bytes.
struct FinishedDownload {
    QUrl url;
    qint64 size = 0;
    bool operator==(const FinishedDownload&) const = default;
};

} // namespace lumrik
