#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumrik {

class Clock;
class Scheduler;

// What a relay logo belongs to; its raw value names it in addresses, keys and file names.
enum class LogoKind { Stock, Crypto };

namespace LogoKinds {
QString rawValue(LogoKind kind);
std::optional<LogoKind> fromRawValue(const QString& raw);
} // namespace LogoKinds

// The relay's logos of stocks (and of coins without a logo of their own): fetched from
// <relay>/px/logo/v2/<kind>/<id> only when a relay address is configured, bodies over 300,000 bytes
// aborted while streaming, decoded off the GUI thread (png, jpeg, gif, webp, bmp, ico; never svg; at most
// 2048 pixels a side). Logos are kept in memory (bounded) and in a cache folder: "c2-<kind>-<id>.img" (the
// relay's bytes, trusted for 30 days) and an empty "c2-<kind>-<id>.none" when the relay has none (trusted
// for 7 days). A failed fetch rests its key for an hour; a cancelled one does not. Files of the older
// "c-" naming, and files unused for 30 days, are deleted when the store starts. Disk work runs off the GUI
// thread. GUI thread only.
class StockLogoStore : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kLargestBody = 300'000; // bytes
    static constexpr int kLargestSide = 2048;       // pixels, checked before decoding
    static constexpr int kImageSide = 128;          // logos are kept scaled to fit this
    static constexpr qint64 kImageFreshSeconds = 30 * 24 * 3600;
    static constexpr qint64 kNoLogoFreshSeconds = 7 * 24 * 3600;
    static constexpr qint64 kUnusedSeconds = 30 * 24 * 3600;
    static constexpr qint64 kFailureRestSeconds = 3600;
    static constexpr int kMaxImages = 256;
    static constexpr int kMaxKeys = 4096; // settled and failed keys each

    // relayOrigin: the relay host (empty: no logos at all); directory: the cache folder (empty: memory only).
    // scheduler times the downloads' limits. Tests may hand in their own network access.
    StockLogoStore(QUrl relayOrigin, QString directory, const Clock& clock, Scheduler& scheduler,
                   QNetworkAccessManager* network = nullptr, QObject* parent = nullptr);
    ~StockLogoStore() override;
    // Over the configured relay, the "Logos" folder of the program's caches and the system clock.
    static StockLogoStore& shared();

    // "stock:AAPL".
    static QString key(LogoKind kind, const QString& id);
    // The cache file of a key with its suffix (".img" or ".none").
    static QString fileName(const QString& key, const QString& suffix);
    // Whether a logo may be asked for: a stock symbol in its normal form; a coin id of 1 to 20 characters
    // A to Z and 0 to 9.
    static bool accepts(LogoKind kind, const QString& id);
    // Edge to edge: the relay's "X-Logo-Fill" says "bleed" (any case), or, when it says neither "bleed" nor
    // "mark", the image is at least 2 by 2 pixels with all four corners more than 90 % opaque.
    static bool isFullBleed(const QImage& image, const std::optional<QByteArray>& fill);
    // Deletes the files of the older naming, and cache files neither read nor written for kUnusedSeconds
    // before now. Any thread.
    static void purgeOldFiles(const QString& directory, const QDateTime& now);

    bool isEnabled() const { return m_relay.isValid() && !m_relay.isEmpty(); }
    // The logo of a key when it is in memory.
    std::optional<QImage> image(LogoKind kind, const QString& id) const;
    bool isFullBleed(LogoKind kind, const QString& id) const;
    // Brings a logo into memory from the cache folder or the relay, or records that there is none. At most
    // one load per key at a time; nothing for a key already settled or resting after a failure.
    void load(LogoKind kind, const QString& id);
    // Ends a running load (its avatar left the screen): no failure is recorded, so a later load starts
    // again at once.
    void cancel(LogoKind kind, const QString& id);

    // For tests.
    int requestCount() const { return m_requests; }
    bool isLoading(LogoKind kind, const QString& id) const { return m_inflight.contains(key(kind, id)); }
    QString directory() const { return m_directory; }

Q_SIGNALS:
    // A logo (or its full-bleed decision) changed in memory.
    void loaded(const QString& key);
    // A load ended, whatever its outcome (for tests and logs).
    void settledOrFailed(const QString& key);

private:
    struct DiskLook {
        QImage image;
        std::optional<qint64> imageAge;
        std::optional<qint64> noLogoAge;
    };
    static DiskLook lookOnDisk(const QString& directory, const QString& key, const QDateTime& now);

    void afterDisk(const QString& key, quint64 token, LogoKind kind, const QString& id, DiskLook look);
    void fetch(const QString& key, quint64 token, LogoKind kind, const QString& id);
    void afterDecoding(const QString& key, quint64 token, QByteArray body, QImage image, bool fullBleed);
    void store(const QString& key, QImage image, bool fullBleed);
    void settle(const QString& key);
    void fail(const QString& key);
    void finish(const QString& key);
    bool isCurrent(const QString& key, quint64 token) const;

    QUrl m_relay;
    QString m_directory;
    const Clock& m_clock;
    Scheduler& m_scheduler;
    QNetworkAccessManager* m_network;
    QHash<QString, QImage> m_images;
    QList<QString> m_imageOrder; // oldest first, for the bound
    QSet<QString> m_fullBleed;
    QSet<QString> m_settled;
    QHash<QString, QDateTime> m_failedAt;
    QHash<QString, quint64> m_inflight; // the running load's token
    QHash<QString, QPointer<QNetworkReply>> m_replies;
    quint64 m_nextToken = 1;
    int m_requests = 0;
};

} // namespace lumrik
