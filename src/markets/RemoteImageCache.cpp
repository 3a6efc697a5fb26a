/*
 * Fetches remote pictures by address, shrinks them to thumbnails and keeps those in a bounded
 * memory cache. A load is answered from the cache, refused by the address rules, joined to a
 * request already under way, or sent to the network. Downloaded bytes are decoded on a worker
 * thread and come back to finish(), which updates the cache, emits loaded and then calls the
 * waiting completions. A failure reaches the completions as a null image, without the signal, and
 * its time makes prefetch() hold off for a while.
 */
#include "markets/RemoteImageCache.h"

#include "platform/Log.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QHostAddress>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace lumrik {

namespace {

// A jar that neither keeps nor sends cookies.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// Failure times are measured on this clock, so setting the system time neither shortens nor
// extends the wait before a retry.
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

RemoteImageCache::RemoteImageCache(QNetworkAccessManager* network, bool allowsLoopbackHttp, QObject* parent)
    : QObject(parent), m_network(network), m_allowsLoopbackHttp(allowsLoopbackHttp)
{
    // Only a manager made here gets the cookie-free jar; one passed in keeps its own settings and
    // is not owned.
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        m_network->setCookieJar(new NoCookies(m_network));
    }
}

RemoteImageCache::~RemoteImageCache() = default;

RemoteImageCache& RemoteImageCache::shared()
{
    static RemoteImageCache* cache = new RemoteImageCache;
    return *cache;
}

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
    if (data.isEmpty() || data.size() > kLargestData)
        return {};
    QByteArray bytes = data;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The format is detected from the bytes themselves, not from the address or a content type.
    // Formats off the list, such as SVG, are refused even if an image plugin could read them.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    static const QList<QByteArray> allowed{"png", "jpeg", "jpg", "gif", "webp", "bmp", "ico"};
    if (!allowed.contains(format))
        return {};
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    // The size is asked for before decoding, so that an oversized picture is refused before memory
    // for its pixels is needed. A format handler that cannot tell the size gives an invalid one,
    // which is refused too.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kLargestSide || size.height() > kLargestSide)
        return {};
    QSize target = size;
    if (std::max(size.width(), size.height()) > kThumbnailSide)
        target = size.scaled(kThumbnailSide, kThumbnailSide, Qt::KeepAspectRatio);
    // A very thin picture can scale to a side of zero: with a limit of 100, 1000x1 becomes 100x0,
    // which this raises to 100x1. Smaller pictures keep their size.
    reader.setScaledSize(target.expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

std::optional<QImage> RemoteImageCache::cached(const QString& address) const
{
    if (const QImage* image = m_cache.object(address))
        return *image;
    return std::nullopt;
}

void RemoteImageCache::prefetch(const QString& address)
{
    if (m_waiting.contains(address) || m_cache.contains(address))
        return;
    // Only prefetch() observes the pause after a failure; a direct load() tries again at once.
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
        // Four bytes for each pixel, so a 64x64 thumbnail costs 16384.
        const qint64 cost = qint64(image.width()) * image.height() * 4;
        // QCache limits the total cost, not the number of entries, so the count is limited here.
        // Replacing an address already held needs no room and drops nothing.
        if (m_cache.count() >= kMaxEntries && !m_cache.contains(address)) {
            const QList<QString> keys = m_cache.keys();
            if (!keys.isEmpty())
                m_cache.remove(keys.first());
        }
        m_cache.insert(address, new QImage(image), cost);
        Q_EMIT loaded(address);
    }
    // The list is taken out before any completion runs, so a completion may call load() for the
    // same address again without changing the list being walked.
    const std::vector<Completion> waiting = m_waiting.take(address);
    for (const Completion& done : waiting)
        if (done)
            done(image);
}

void RemoteImageCache::load(const QString& address, Completion done)
{
    if (const auto image = cached(address)) {
        // Answered from the event loop, so the completion does not run before load() has returned.
        // With this object as context, it is dropped if the cache is destroyed first.
        QTimer::singleShot(0, this, [done, image = *image] {
            if (done)
                done(image);
        });
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    if (!isAllowed(url, m_allowsLoopbackHttp)) {
        m_failedAt.insert(address, s_monotonic.elapsed());
        QTimer::singleShot(0, this, [done] {
            if (done)
                done({});
        });
        return;
    }
    // An entry in m_waiting means a request or its decoding is still under way, so later callers
    // join it instead of downloading again. The entry must stay until finish() removes it.
    auto waiting = m_waiting.find(address);
    if (waiting != m_waiting.end()) {
        waiting->push_back(std::move(done));
        return;
    }
    m_waiting.insert(address, {std::move(done)});
    ++m_requests;

    QNetworkRequest request(url);
    // Under this policy a redirect is followed only after redirectAllowed is emitted, which lets
    // the handler below check each target first.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(0); // the timers below
    request.setRawHeader("Accept", "image/png,image/jpeg,image/gif,image/webp,image/*;q=0.8");
    QNetworkReply* reply = m_network->get(request);
    // Limits how much the reply holds unread, so that the size check in readyRead sees the body
    // piece by piece.
    reply->setReadBufferSize(64 * 1024);
    struct Transfer {
        QByteArray body;
        bool failed = false;
    };
    auto transfer = std::make_shared<Transfer>();
    auto* idle = new QTimer(reply);
    idle->setSingleShot(true);
    idle->setInterval(kIdleTimeoutMs);
    auto* total = new QTimer(reply);
    total->setSingleShot(true);
    total->setInterval(kTotalTimeoutMs);
    const auto fail = [reply, transfer](const char* why) {
        if (transfer->failed)
            return;
        // Set before abort(), which itself emits finished: that handler must already find the
        // transfer marked as failed. The flag also keeps a second reason from aborting again.
        transfer->failed = true;
        qCDebug(log::crypto) << "Coin image not loaded:" << why;
        reply->abort();
    };
    connect(idle, &QTimer::timeout, reply, [fail] { fail("timed out"); });
    connect(total, &QTimer::timeout, reply, [fail] { fail("timed out"); });
    connect(reply, &QNetworkReply::redirected, reply, [reply, fail](const QUrl& target) {
        if (isAllowed(target)) // only ever to https
            Q_EMIT reply->redirectAllowed();
        else
            fail("redirect refused");
    });
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, fail] {
        // Stops early when the server announces too large a body. The header may be absent, so the
        // bytes received are counted as well.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kLargestData)
            fail("too large");
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, idle, fail] {
        // Each arrival restarts the idle timer but not the total one, so a server that sends a
        // trickle is still cut off.
        idle->start();
        transfer->body += reply->readAll();
        if (transfer->body.size() > kLargestData)
            fail("too large");
    });
    QPointer<RemoteImageCache> self(this);
    connect(reply, &QNetworkReply::finished, this, [self, reply, transfer, address] {
        reply->deleteLater();
        if (!self)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Collects what is still in the reply's buffer, which is why the size is checked once more
        // below.
        if (!transfer->failed && reply->error() == QNetworkReply::NoError)
            transfer->body += reply->readAll();
        if (transfer->failed || reply->error() != QNetworkReply::NoError || status < 200 || status > 299 ||
            transfer->body.size() > kLargestData) {
            self->finish(address, {});
            return;
        }
        // The static thumbnail() touches no members and can run on a worker thread, while the
        // watcher brings the result back to this object's thread, where the cache is changed. It
        // is connected before setFuture() so that a quick finish is not missed.
        auto* watcher = new QFutureWatcher<QImage>(self);
        connect(watcher, &QFutureWatcher<QImage>::finished, self, [self, watcher, address] {
            watcher->deleteLater();
            self->finish(address, watcher->result());
        });
        watcher->setFuture(QtConcurrent::run(&RemoteImageCache::thumbnail, std::move(transfer->body)));
    });
    // Started right away, so that a server that never answers also times out.
    idle->start();
    total->start();
}

} // namespace lumrik
