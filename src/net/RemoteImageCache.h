#pragma once

#include "net/ImageDownload.h"

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

class QNetworkAccessManager;

namespace lumrik {

// The remote logo images of coins: fetched once per address over https only, never past 2 MiB (announced or
// streamed), 15 s of silence or 30 s in all, redirected only to addresses allowed themselves; decoded off the
// GUI thread from png, jpeg, gif, webp, bmp or ico (never svg) no larger than 4096 pixels a side, into a
// thumbnail of 56 pixels; kept in memory (100 images, 24 MiB). Failures are not remembered, so a later view
// asks again. GUI thread only.
class RemoteImageCache : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kLargestData = ImageDownload::kLargestData;
    static constexpr int kLargestSide = ImageDownload::kLargestSide;
    static constexpr int kThumbnailSide = 56;
    static constexpr int kMaxEntries = 100;
    static constexpr qint64 kMaxCost = 24 * 1024 * 1024;

    using Completion = std::function<void(QImage)>;

    // scheduler times the transfers (tests: a manual one). Over its own network access (no cookies) when
    // none is given. Tests may allow plain http to this computer.
    explicit RemoteImageCache(Scheduler& scheduler, QNetworkAccessManager* network = nullptr,
                              bool allowsLoopbackHttp = false, QObject* parent = nullptr);
    ~RemoteImageCache() override;
    static RemoteImageCache& shared();

    // Whether an address may be fetched at all: https with a host (and, when allowed, http to this computer).
    static bool isAllowed(const QUrl& url, bool allowsLoopbackHttp = false);
    // The thumbnail of encoded data, or a null image for refused, broken or oversized data. Any thread.
    static QImage thumbnail(const QByteArray& data);

    // The cached image of the address, if there is one.
    std::optional<QImage> cached(const QString& address) const;
    // done runs later on the GUI thread with the image, or a null image for any failure; loads of the
    // same address share one request.
    void load(const QString& address, Completion done);
    // load for painting code, which may ask on every frame: an address whose load failed is asked again
    // only after kRetryAfterFailureMs.
    void prefetch(const QString& address);
    static constexpr qint64 kRetryAfterFailureMs = 5 * 60 * 1000;
    // Which certificates transfers trust (tests: a test authority); by default the system's authorities.
    void setTransferSettings(std::optional<QSslConfiguration> tls);
    // Requests made so far (for tests).
    int requestCount() const { return m_requests; }

Q_SIGNALS:
    // An image arrived in the cache.
    void loaded(const QString& address);

private:
    void finish(const QString& address, QImage image);

    Scheduler& m_scheduler;
    QNetworkAccessManager* m_network;
    bool m_allowsLoopbackHttp;
    ImageDownload::Limits m_limits;
    QCache<QString, QImage> m_cache{kMaxCost};
    QHash<QString, std::vector<Completion>> m_waiting;
    QHash<QString, qint64> m_failedAt; // monotonic milliseconds of the last failed load
    int m_requests = 0;
};

} // namespace lumrik
