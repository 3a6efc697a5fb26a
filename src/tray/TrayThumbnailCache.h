#pragma once

#include <QCache>
#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QThreadPool;

namespace lumrik {

// The tray tiles' thumbnails, kept in memory only: at most 48, keyed by file path, each with the file's
// modification time as its version. Pictures are made off the GUI thread (the desktop's thumbnail cache,
// else the file decoded with a memory limit). The cache itself is used on the GUI thread.
class TrayThumbnailCache {
public:
    static constexpr int kCapacity = 48;
    struct Entry {
        QImage image;
        std::optional<QDateTime> version;
    };
    // Makes the picture of a file no larger than side × side pixels; any thread.
    using Maker = std::function<QImage(const QString& path, int side)>;

    explicit TrayThumbnailCache(Maker maker = {}, QThreadPool* pool = nullptr);
    ~TrayThumbnailCache();
    static TrayThumbnailCache& shared();

    // The image kept for the path, whatever its version (a tile built anew starts with it).
    QImage image(const QString& path) const;
    // Whether a kept version answers a requested one: both absent, or both present and equal.
    static bool versionMatches(const std::optional<QDateTime>& kept, const std::optional<QDateTime>& wanted);
    // The thumbnail of the file at this version: at once when kept, else made on a worker and kept when one
    // comes out. done runs on the GUI thread with the image (null when none could be made), and never once
    // context is gone.
    void thumbnail(const QString& path, const std::optional<QDateTime>& version, int side, QObject* context,
                   std::function<void(const QImage&)> done);
    // The number of pictures being made now.
    int pending() const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    QThreadPool* m_pool;
};

} // namespace lumrik
