/*
 * Brings a logo into memory in steps that hand on to each other: cache folder, relay, decoding.
 * load puts a token under the key in m_inflight, and each step that comes back to the GUI thread
 * checks that the token is still the current one, so the result of a cancelled load is dropped. A
 * load that isn't cancelled ends in settle (the logo or its absence is known) or in fail (the key
 * rests), and both go through finish. Work on the thread pool gets copies of what it needs and
 * touches no member.
 */
#include "markets/stocks/StockLogoStore.h"

#include "markets/data/MarketEndpoints.h"
#include "markets/stocks/StockCatalog.h"
#include "net/ImageDownload.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QNetworkReply>
#include <QtConcurrent>

namespace lumrik {

namespace {

const QString kImageSuffix = QStringLiteral(".img");
const QString kNoLogoSuffix = QStringLiteral(".none");

// Whole seconds since the last write, or nothing for a missing file, a folder or an unreadable
// time. A file dated after now has a negative age and so passes the freshness tests.
std::optional<qint64> ageOf(const QFileInfo& file, const QDateTime& now)
{
    if (!file.exists() || !file.isFile())
        return std::nullopt;
    const QDateTime modified = file.lastModified();
    if (!modified.isValid())
        return std::nullopt;
    return modified.secsTo(now);
}

// Runs work on the thread pool and then done on the GUI thread, unless context is gone by then.
template <class T, class Work, class Done> void offThread(QObject* context, Work work, Done done)
{
    // The watcher is a child of context and the slot is bound to it, so destroying context drops
    // the result while the work itself runs on to its end.
    auto* watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(watcher->result());
    });
    // Set after the connection is made, so that work which finishes at once is still reported.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace

QString LogoKinds::rawValue(LogoKind kind)
{
    return kind == LogoKind::Stock ? QStringLiteral("stock") : QStringLiteral("crypto");
}

// The match is exact, letter case included; other text gives nothing.
std::optional<LogoKind> LogoKinds::fromRawValue(const QString& raw)
{
    if (raw == QLatin1String("stock"))
        return LogoKind::Stock;
    if (raw == QLatin1String("crypto"))
        return LogoKind::Crypto;
    return std::nullopt;
}

StockLogoStore::StockLogoStore(QUrl relayOrigin, QString directory, const Clock& clock, Scheduler& scheduler,
                               QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), m_relay(std::move(relayOrigin)), m_directory(std::move(directory)), m_clock(clock),
      m_scheduler(scheduler), m_network(network ? network : ImageDownload::cookielessNetwork(this))
{
    if (!m_directory.isEmpty()) {
        const QString folder = m_directory;
        const QDateTime now = m_clock.now();
        // Nothing waits for it: a load may still find an old file for a moment, which does no harm.
        (void)QtConcurrent::run([folder, now] { purgeOldFiles(folder, now); });
    }
}

StockLogoStore::~StockLogoStore()
{
    m_inflight.clear(); // what the aborts below report is dropped
    // Taken out of the member first, so the loop walks its own copy whatever an abort calls back
    // into.
    const QHash<QString, QPointer<QNetworkReply>> replies = std::exchange(m_replies, {});
    for (const QPointer<QNetworkReply>& reply : replies)
        if (reply)
            reply->abort();
}

QString StockLogoStore::key(LogoKind kind, const QString& id)
{
    return LogoKinds::rawValue(kind) + QLatin1Char(':') + id;
}

// "stock:BRK.B" with ".img" becomes "c2-stock-BRK.B.img"; a slash in the key would become "%2F"
// and so can't name a subfolder.
QString StockLogoStore::fileName(const QString& key, const QString& suffix)
{
    // Symbols are letters, digits and a few marks; anything else is escaped so a name stays one file name.
    QString name = QStringLiteral("c2-");
    for (const QChar c : key) {
        if (c == QLatin1Char(':'))
            name += QLatin1Char('-');
        else if ((c.isLetterOrNumber() && c.unicode() < 128) || QStringLiteral(".-^=_").contains(c))
            name += c;
        else
            name += QString::fromLatin1(QString(c).toUtf8().toPercentEncoding());
    }
    return name + suffix;
}

bool StockLogoStore::accepts(LogoKind kind, const QString& id)
{
    // A spelling that normalizing would change is refused, not corrected, so it can't open a
    // second key for the same stock.
    if (kind == LogoKind::Stock) {
        const auto normal = StockCatalog::normalizedSymbol(id);
        return normal && *normal == id;
    }
    if (id.isEmpty() || id.size() > 20)
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) {
        return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
               (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    });
}

bool StockLogoStore::isFullBleed(const QImage& image, const std::optional<QByteArray>& fill)
{
    if (fill) {
        const QByteArray value = fill->trimmed().toLower();
        if (value == "bleed")
            return true;
        if (value == "mark")
            return false;
    }
    // With a side of one pixel some of the four corners would be the same pixel and say little
    // about the edges.
    if (image.isNull() || image.width() < 2 || image.height() < 2)
        return false;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    // For 8-bit alpha the limit lies between 229 (0.898, refused) and 230 (0.902, accepted); one
    // corner below it decides against full bleed.
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        if (image.pixelColor(corner).alphaF() <= 0.9f)
            return false;
    return true;
}

void StockLogoStore::purgeOldFiles(const QString& directory, const QDateTime& now)
{
    const QFileInfoList entries =
        QDir(directory).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        // Files with other endings are not the store's and stay.
        if (!name.endsWith(kImageSuffix) && !name.endsWith(kNoLogoSuffix))
            continue;
        // "c2-" names don't match this prefix, since their second character is the digit.
        bool remove = name.startsWith(QLatin1String("c-"));
        if (!remove && name.startsWith(QLatin1String("c2-"))) {
            // Used: written (fetched) or read (shown) lately.
            const QDateTime modified = entry.lastModified();
            const QDateTime read = entry.lastRead();
            // The later of the two times counts. Where reads aren't recorded the write time
            // decides, and an invalid time counts as 1970, so a file with neither time is deleted.
            const QDateTime used = std::max(modified.isValid() ? modified : QDateTime::fromSecsSinceEpoch(0),
                                            read.isValid() ? read : QDateTime::fromSecsSinceEpoch(0));
            remove = used.secsTo(now) > kUnusedSeconds;
        }
        if (remove)
            QFile::remove(entry.absoluteFilePath());
    }
}

std::optional<QImage> StockLogoStore::image(LogoKind kind, const QString& id) const
{
    const auto found = m_images.constFind(key(kind, id));
    if (found == m_images.constEnd())
        return std::nullopt;
    return *found;
}

bool StockLogoStore::isFullBleed(LogoKind kind, const QString& id) const
{
    return m_fullBleed.contains(key(kind, id));
}

// A key loaded again after a cancel has a new token, so checking for the key alone would let the
// old load's result in.
bool StockLogoStore::isCurrent(const QString& key, quint64 token) const
{
    const auto found = m_inflight.constFind(key);
    return found != m_inflight.constEnd() && *found == token;
}

void StockLogoStore::load(LogoKind kind, const QString& id)
{
    if (!isEnabled() || !accepts(kind, id))
        return;
    const QString logoKey = key(kind, id);
    if (m_settled.contains(logoKey) || m_inflight.contains(logoKey))
        return;
    // A key that failed at 10:00:00 is refused until 10:59:59 and asked again from 11:00:00.
    const auto failed = m_failedAt.constFind(logoKey);
    if (failed != m_failedAt.constEnd() && failed->secsTo(m_clock.now()) < kFailureRestSeconds)
        return;
    const quint64 token = m_nextToken++;
    // Registered before any work starts, so a second call for the key returns at the check above.
    m_inflight.insert(logoKey, token);
    if (m_directory.isEmpty()) {
        fetch(logoKey, token, kind, id);
        return;
    }
    const QString folder = m_directory;
    const QDateTime now = m_clock.now();
    offThread<DiskLook>(
        this, [folder, logoKey, now] { return lookOnDisk(folder, logoKey, now); },
        [this, logoKey, token, kind, id](DiskLook look) {
            afterDisk(logoKey, token, kind, id, std::move(look));
        });
}

// Runs on the thread pool and is static, so it works from its arguments alone. The marker is
// looked at only when no image could be read, which makes an image win when both files exist.
StockLogoStore::DiskLook StockLogoStore::lookOnDisk(const QString& directory, const QString& key,
                                                    const QDateTime& now)
{
    DiskLook look;
    const QString imagePath = QDir(directory).filePath(fileName(key, kImageSuffix));
    const auto bytes = readFileBytes(imagePath, kLargestBody);
    if (bytes) {
        // A file that doesn't decode leaves the image null and counts as absent, so the relay is
        // asked unless a fresh marker exists.
        look.image = ImageDecoding::thumbnail(*bytes, kImageSide, kLargestSide, kLargestBody);
        if (!look.image.isNull())
            look.imageAge = ageOf(QFileInfo(imagePath), now);
    }
    if (look.image.isNull())
        look.noLogoAge = ageOf(QFileInfo(QDir(directory).filePath(fileName(key, kNoLogoSuffix))), now);
    return look;
}

void StockLogoStore::afterDisk(const QString& key, quint64 token, LogoKind kind, const QString& id,
                               DiskLook look)
{
    if (!isCurrent(key, token))
        return;
    if (!look.image.isNull()) {
        // A logo already in memory is kept, because its full-bleed decision may rest on the
        // relay's header. The file doesn't hold that header, so for it the corners alone decide.
        if (!m_images.contains(key))
            store(key, look.image, isFullBleed(look.image, std::nullopt));
        if (look.imageAge && *look.imageAge < kImageFreshSeconds) {
            settle(key);
            return;
        }
    } else if (look.noLogoAge && *look.noLogoAge < kNoLogoFreshSeconds) {
        settle(key);
        return;
    }
    // An old logo stays on screen while a new one is fetched.
    fetch(key, token, kind, id);
}

void StockLogoStore::fetch(const QString& key, quint64 token, LogoKind kind, const QString& id)
{
    // The id is percent-encoded to stay one path segment: "^GSPC" is asked for as "%5EGSPC".
    const QUrl url =
        appendingPath(m_relay, QStringLiteral("px/logo/v2/") + LogoKinds::rawValue(kind) + QLatin1Char('/') +
                                   QString::fromLatin1(QUrl::toPercentEncoding(id)));
    ++m_requests;
    ImageDownload::Limits limits;
    limits.largestData = kLargestBody;
    QNetworkReply* reply = ImageDownload::fetchResponse(
        *m_network, m_scheduler, url,
        [](const QUrl& target) {
            // Targets of another scheme than https are refused; the scheme's letter case doesn't
            // matter.
            return target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
        },
        this,
        [this, key, token](std::optional<ImageDownload::Response> response) {
            if (!isCurrent(key, token))
                return; // cancelled
            // From here on cancel finds no reply to abort, and a cancel during decoding works
            // through the token alone.
            m_replies.remove(key);
            if (!response) {
                fail(key);
                return;
            }
            // A 404 is an answer, not a failure: the key settles, and the empty marker spares
            // later runs the request while it is fresh. Other statuses than 200 rest the key
            // instead.
            if (response->status == 404) {
                if (!m_directory.isEmpty()) {
                    const QString path = QDir(m_directory).filePath(fileName(key, kNoLogoSuffix));
                    (void)QtConcurrent::run([path] { (void)writeFileAtomically(path, QByteArray()); });
                }
                settle(key);
                return;
            }
            if (response->status != 200) {
                fail(key);
                return;
            }
            const std::optional<QByteArray> fill = response->header("X-Logo-Fill");
            QByteArray body = std::move(response->body);
            struct Decoded {
                QByteArray body;
                QImage image;
                bool fullBleed = false;
            };
            offThread<Decoded>(
                this,
                [body = std::move(body), fill] {
                    QImage image = ImageDecoding::thumbnail(body, kImageSide, kLargestSide, kLargestBody);
                    const bool fullBleed = isFullBleed(image, fill);
                    // The received bytes travel along with the scaled image, because the cache
                    // file holds the bytes as they came.
                    return Decoded{body, std::move(image), fullBleed};
                },
                [this, key, token](Decoded decoded) {
                    afterDecoding(key, token, std::move(decoded.body), std::move(decoded.image),
                                  decoded.fullBleed);
                });
        },
        log::stocks(), "Stock logo", limits);
    // Held so that cancel and the destructor can abort the download.
    m_replies.insert(key, reply);
}

void StockLogoStore::afterDecoding(const QString& key, quint64 token, QByteArray body, QImage image,
                                   bool fullBleed)
{
    if (!isCurrent(key, token))
        return;
    // A body that doesn't decode counts as a failed fetch: nothing is written to the folder and
    // the key rests.
    if (image.isNull()) {
        fail(key);
        return;
    }
    store(key, std::move(image), fullBleed);
    if (!m_directory.isEmpty()) {
        const QString imagePath = QDir(m_directory).filePath(fileName(key, kImageSuffix));
        const QString markerPath = QDir(m_directory).filePath(fileName(key, kNoLogoSuffix));
        (void)QtConcurrent::run([imagePath, markerPath, body = std::move(body)] {
            (void)writeFileAtomically(imagePath, body);
            // The marker goes after the image is written; in between, lookOnDisk finds the image
            // first and ignores the marker.
            QFile::remove(markerPath);
        });
    }
    settle(key);
}

void StockLogoStore::store(const QString& key, QImage image, bool fullBleed)
{
    if (fullBleed)
        m_fullBleed.insert(key);
    else
        m_fullBleed.remove(key);
    // Replacing a held logo keeps its place in the order, so age counts from when a logo entered
    // memory and not from its last use. The 257th logo pushes out the first.
    if (!m_images.contains(key)) {
        m_imageOrder.append(key);
        while (m_imageOrder.size() > kMaxImages) {
            // The oldest logo leaves memory and may be read from the folder again.
            const QString oldest = m_imageOrder.takeFirst();
            m_images.remove(oldest);
            m_fullBleed.remove(oldest);
            // Without this, load would take the key for done and the logo could not come back.
            m_settled.remove(oldest);
        }
    }
    m_images.insert(key, std::move(image));
    // The maps are up to date here and the key is still in m_inflight, so a load started by a
    // directly connected listener returns at once.
    Q_EMIT loaded(key);
}

void StockLogoStore::settle(const QString& key)
{
    if (m_settled.size() >= kMaxKeys)
        m_settled.clear(); // they are looked up in the folder again
    m_settled.insert(key);
    finish(key);
}

// A full map first loses the keys whose rest is over; if that frees nothing, all go, and those
// keys may be asked before their hour ends.
void StockLogoStore::fail(const QString& key)
{
    const QDateTime now = m_clock.now();
    if (m_failedAt.size() >= kMaxKeys) {
        for (auto it = m_failedAt.begin(); it != m_failedAt.end();)
            it = it->secsTo(now) >= kFailureRestSeconds ? m_failedAt.erase(it) : std::next(it);
        if (m_failedAt.size() >= kMaxKeys)
            m_failedAt.clear();
    }
    m_failedAt.insert(key, now);
    finish(key);
}

void StockLogoStore::finish(const QString& key)
{
    // Removed before the signal, so a listener sees the load as ended and may start another.
    m_inflight.remove(key);
    m_replies.remove(key);
    Q_EMIT settledOrFailed(key);
}

void StockLogoStore::cancel(LogoKind kind, const QString& id)
{
    const QString logoKey = key(kind, id);
    // The token goes before the abort, so whatever the abort reports fails the isCurrent check and
    // no failure is recorded. settledOrFailed is not emitted for a cancelled load.
    if (!m_inflight.remove(logoKey))
        return;
    if (const QPointer<QNetworkReply> reply = m_replies.take(logoKey))
        reply->abort();
}

} // namespace lumrik
