#include "music/ArtworkLoader.h"

#include "common/ArtworkImage.h"
#include "net/ImageDownload.h"
#include "platform/Log.h"

#include <QFutureWatcher>
#include <QHostAddress>
#include <QTimer>
#include <QtConcurrent>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {

bool isLoopback(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

ArtworkLoader::ArtworkLoader(QNetworkAccessManager& network, Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_network(network), m_scheduler(scheduler)
{
    m_workers.setExpiryTimeout(kWorkerExpiryMs);
    m_workers.setMaxThreadCount(2);
}

bool ArtworkLoader::isAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("file"))
        return url.isLocalFile() && !url.toLocalFile().isEmpty();
    if (scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    return scheme == QLatin1String("http") && isLoopback(url.host());
}

std::optional<QByteArray> ArtworkLoader::readLocalFile(const QString& path)
{
    // Non-blocking, so a FIFO at the path returns at once instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> result;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        info.st_size <= ArtworkImage::kLargestData) {
        QByteArray data(static_cast<qsizetype>(info.st_size), Qt::Uninitialized);
        qsizetype got = 0;
        while (got < data.size()) {
            const ssize_t n = ::read(fd, data.data() + got, static_cast<size_t>(data.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        data.truncate(got);
        result = data;
    }
    ::close(fd);
    return result;
}

void ArtworkLoader::decode(QByteArray data, Completion done)
{
    auto* watcher = new QFutureWatcher<std::optional<Artwork>>(this);
    connect(watcher, &QFutureWatcher<std::optional<Artwork>>::finished, this, [watcher, done] {
        watcher->deleteLater();
        done(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&m_workers, [data = std::move(data)]() -> std::optional<Artwork> {
        QImage image = ArtworkImage::thumbnail(data);
        if (image.isNull())
            return std::nullopt;
        const auto tint = ArtworkImage::tint(image);
        return Artwork{std::move(image), tint};
    }));
}

void ArtworkLoader::load(const QUrl& url, Completion done)
{
    if (!isAllowed(url)) {
        QTimer::singleShot(0, this, [done] { done(std::nullopt); });
        return;
    }
    if (url.isLocalFile()) {
        auto* watcher = new QFutureWatcher<std::optional<QByteArray>>(this);
        connect(watcher, &QFutureWatcher<std::optional<QByteArray>>::finished, this, [this, watcher, done] {
            watcher->deleteLater();
            const auto data = watcher->result();
            if (!data) {
                done(std::nullopt);
                return;
            }
            decode(*data, done);
        });
        watcher->setFuture(QtConcurrent::run(&m_workers, &ArtworkLoader::readLocalFile, url.toLocalFile()));
        return;
    }
    fetch(url, std::move(done));
}

void ArtworkLoader::fetch(const QUrl& url, Completion done)
{
    ImageDownload::fetch(
        m_network, m_scheduler, url,
        [](const QUrl& target) { return isAllowed(target) && !target.isLocalFile(); }, this,
        [this, done](std::optional<QByteArray> body) {
            if (!body) {
                done(std::nullopt);
                return;
            }
            decode(std::move(*body), done);
        },
        log::music(), "Artwork", {ArtworkImage::kLargestData, kIdleTimeoutMs, kTotalTimeoutMs});
}

} // namespace lumrik
