/*
 * Fetches remote images, decodes them to thumbnails on a worker thread and keeps them in memory by
 * address. A load is answered from the cache, refused, joined to a request already running for the
 * same address, or started as a new one. Every new request ends in finish, which records the
 * outcome before it answers the waiting callbacks. Failure times hold back prefetch only; a direct
 * load tries again at once.
 */
#include "net/RemoteImageCache.h"

#include "net/ImageDownload.h"
#include "platform/Log.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

namespace lumrik {

namespace {

// Monotonic, so a change of the system clock neither shortens nor prolongs the wait after a
// failure.
const QElapsedTimer s_monotonic = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
}();

bool isLoopbackHost(const QString& host)
{
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

RemoteImageCache::RemoteImageCache(Scheduler& scheduler, QNetworkAccessManager* network,
                                   bool allowsLoopbackHttp, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_network(network), m_allowsLoopbackHttp(allowsLoopbackHttp)
{
    if (!m_network) {
        m_network = ImageDownload::cookielessNetwork(this);
    }
}

RemoteImageCache::~RemoteImageCache() = default;

bool RemoteImageCache::isAllowed(const QUrl& url, bool allowsLoopbackHttp)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    return allowsLoopbackHttp && scheme == QLatin1String("http") && isLoopbackHost(url.host());
}

QImage RemoteImageCache::thumbnail(const QByteArray& data)
{
    return ImageDecoding::thumbnail(data, kThumbnailSide, kLargestSide, kLargestData);
}

void RemoteImageCache::setTransferSettings(std::optional<QSslConfiguration> tls)
{
    m_limits.tls = std::move(tls);
}

std::optional<QImage> RemoteImageCache::cached(const QString& address) const
{
    // Looking an entry up also marks it as recently used. The returned copy shares its pixels and
    // outlives an eviction.
    if (const QImage* image = m_cache.object(address))
        return *image;
    return std::nullopt;
}

void RemoteImageCache::prefetch(const QString& address)
{
    if (m_waiting.contains(address) || m_cache.contains(address))
        return;
    // A failure at 1,000 ms holds prefetch back until the clock reads 301,000 ms.
    const auto failed = m_failedAt.constFind(address);
    if (failed != m_failedAt.constEnd() && s_monotonic.elapsed() - *failed < kRetryAfterFailureMs)
        return;
    load(address, {});
}

void RemoteImageCache::finish(const QString& address, QImage image)
{
    if (image.isNull()) {
        m_failedAt.insert(address, s_monotonic.elapsed());
    } else {
        m_failedAt.remove(address);
        const qint64 cost = qint64(image.width()) * image.height() * 4;
        // QCache limits total cost, not entries, so the count is kept here. A 56 by 56 image costs
        // 12,544 bytes, and a hundred of those stay far below the cost limit. Replacing an
        // existing entry needs no room.
        if (m_cache.count() >= kMaxEntries && !m_cache.contains(address)) {
            const QList<QString> keys = m_cache.keys();
            if (!keys.isEmpty())
                m_cache.remove(keys.first());
        }
        m_cache.insert(address, new QImage(image), cost);
        Q_EMIT loaded(address);
    }
    // Taken out before any callback runs, so a callback that loads the same address again starts
    // afresh instead of growing the list being walked.
    const std::vector<Completion> waiting = m_waiting.take(address);
    for (const Completion& done : waiting)
        if (done)
            done(image);
}

void RemoteImageCache::load(const QString& address, Completion done)
{
    if (const auto image = cached(address)) {
        // Deferred to the event loop so that done never runs inside load, whichever way the
        // address is answered.
        QTimer::singleShot(0, this, [done, image = *image] {
            if (done)
                done(image);
        });
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!isAllowed(url, m_allowsLoopbackHttp)) {
        // Recorded so that prefetch doesn't retry a refused address on every frame.
        m_failedAt.insert(address, s_monotonic.elapsed());
        QTimer::singleShot(0, this, [done] {
            if (done)
                done({});
        });
        return;
    }
    auto waiting = m_waiting.find(address);
    if (waiting != m_waiting.end()) {
        waiting->push_back(std::move(done));
        return;
    }
    // The entry marks the address as in flight even when done is empty, as it is from prefetch.
    m_waiting.insert(address, {std::move(done)});
    ++m_requests;

    const bool loopback = m_allowsLoopbackHttp;
    QPointer<RemoteImageCache> self(this);
    ImageDownload::fetch(
        *m_network, m_scheduler, url, [loopback](const QUrl& target) { return isAllowed(target, loopback); },
        this,
        [self, address](std::optional<QByteArray> body) {
            if (!body) {
                self->finish(address, {});
                return;
            }
            auto* watcher = new QFutureWatcher<QImage>(self);
            // Connected before setFuture, so that a decode which ends quickly can't finish
            // unnoticed.
            connect(watcher, &QFutureWatcher<QImage>::finished, self, [self, watcher, address] {
                watcher->deleteLater();
                self->finish(address, watcher->result());
            });
            watcher->setFuture(QtConcurrent::run(&RemoteImageCache::thumbnail, std::move(*body)));
        },
        log::crypto(), "Coin image", m_limits);
}

} // namespace lumrik
