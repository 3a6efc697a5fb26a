/*
 * Answers thumbnail requests from a small memory cache or has a pool thread make the picture. The
 * worker only runs the maker; inserting, counting down and calling back happen in a queued call on
 * the application's thread, so the QCache needs no lock. Both steps share ownership of the state,
 * which therefore outlives the cache object while work is under way.
 */
#include "tray/TrayThumbnailCache.h"

#include "platform/FileThumbnails.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>

namespace lumrik {

struct TrayThumbnailCache::Shared {
    QCache<QString, Entry> entries{kCapacity};
    Maker maker;
    // Raised at the request and lowered in the queued call, so it includes jobs still waiting for
    // a thread.
    std::atomic<int> pending = 0;
};

TrayThumbnailCache::TrayThumbnailCache(Maker maker, QThreadPool* pool)
    : m_shared(std::make_shared<Shared>()), m_pool(pool ? pool : QThreadPool::globalInstance())
{
    m_shared->maker = maker ? std::move(maker) : Maker(&FileThumbnails::load);
}

TrayThumbnailCache::~TrayThumbnailCache() = default;

QImage TrayThumbnailCache::image(const QString& path) const
{
    const Entry* entry = m_shared->entries.object(path);
    return entry ? entry->image : QImage();
}

bool TrayThumbnailCache::versionMatches(const std::optional<QDateTime>& kept,
                                        const std::optional<QDateTime>& wanted)
{
    return kept.has_value() == wanted.has_value() && (!kept || *kept == *wanted);
}

int TrayThumbnailCache::pending() const
{
    return m_shared->pending.load();
}

void TrayThumbnailCache::thumbnail(const QString& path, const std::optional<QDateTime>& version, int side,
                                   QObject* context, std::function<void(const QImage&)> done)
{
    // A hit depends on path and version, not on side, and calls back before this method returns.
    if (const Entry* entry = m_shared->entries.object(path);
        entry && versionMatches(entry->version, version)) {
        done(entry->image);
        return;
    }
    std::shared_ptr<Shared> shared = m_shared;
    QPointer<QObject> receiver(context);
    ++shared->pending;
    m_pool->start([shared, receiver, path, version, side, done = std::move(done)] {
        const QImage image = shared->maker(path, side);
        // Back on the GUI thread through the application, which outlives every tile.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [shared, receiver, path, version, image, done] {
                --shared->pending;
                // A null image is not kept, so a later request tries again; a good one is kept
                // even when receiver is gone.
                if (!image.isNull())
                    shared->entries.insert(path, new Entry{image, version});
                if (receiver)
                    done(image);
            },
            Qt::QueuedConnection);
    });
}

} // namespace lumrik
