/*
 * Finds, decodes and paints the pictures of an accessory, as an animation or a still. load decodes
 * on a worker thread, then stores the frames and calls the waiting callbacks on the application
 * object's thread; after that cached returns the frames for paint. The root folder, the frames and
 * the callbacks share one process-wide cache, and its mutex must be held for each access.
 */
#include "activities/ui/AccessoryArt.h"

#include "common/ui/NotchSymbol.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace lumrik {

namespace {

struct Cache {
    QMutex mutex;
    QString root = QStringLiteral(":/accessories");
    // An empty list is a valid entry: the load finished and found no usable picture, so load does
    // not try again until clearCache.
    QHash<QString, QList<QImage>> frames;
    // An entry here means that a load for this art is under way.
    QHash<QString, QList<std::function<void()>>> waiting;
};

Cache& cache()
{
    static Cache instance;
    return instance;
}

} // namespace

QString AccessoryArt::artName(BluetoothAccessoryKind kind)
{
    using Kind = BluetoothAccessoryKind;
    switch (kind) {
    case Kind::AirPods:
        return QStringLiteral("airpods");
    case Kind::AirPods3:
        return QStringLiteral("airpods-3");
    case Kind::AirPods4:
        return QStringLiteral("airpods-4");
    case Kind::AirPodsPro:
        return QStringLiteral("airpods-pro");
    case Kind::AirPodsMax:
        return QStringLiteral("airpods-max");
    case Kind::BeatsHeadphones:
        return QStringLiteral("beats-headphones");
    case Kind::BeatsEarphones:
        return QStringLiteral("beats-earphones");
    case Kind::Powerbeats:
        return QStringLiteral("powerbeats");
    case Kind::PowerbeatsPro:
        return QStringLiteral("powerbeats-pro");
    case Kind::BeatsStudioBuds:
        return QStringLiteral("beats-studio-buds");
    case Kind::BeatsFitPro:
        return QStringLiteral("beats-fit-pro");
    case Kind::BeatsSoloBuds:
        return QStringLiteral("beats-solo-buds");
    case Kind::BeatsPill:
        return QStringLiteral("beats-pill");
    case Kind::Headphones:
        return QStringLiteral("headphones");
    case Kind::Speaker:
        return QStringLiteral("speaker");
    }
    // Reached only by a value outside the enumeration; without a default case the compiler can
    // warn about a kind left out above.
    return QStringLiteral("headphones");
}

void AccessoryArt::setRoot(const QString& root)
{
    QMutexLocker lock(&cache().mutex);
    // Applies to loads started from now on; frames already cached stay until clearCache.
    cache().root = root;
}

QString AccessoryArt::root()
{
    QMutexLocker lock(&cache().mutex);
    return cache().root;
}

QStringList AccessoryArt::frameFiles(const QString& root, const QString& art)
{
    QStringList files;
    const QString folder = root + QLatin1Char('/') + art + QLatin1Char('/');
    for (int i = 0; i < kMaxFrames; ++i) {
        const QString file = folder + QStringLiteral("frame_%1.png").arg(i, 3, 10, QLatin1Char('0'));
        // The first gap ends the sequence: with frames 000, 001 and 003 present, only the first
        // two are used.
        if (!QFileInfo(file).isFile())
            break;
        files.append(file);
    }
    if (!files.isEmpty())
        return files;
    // The still inside the art's folder goes before the one beside it: airpods/airpods.png, then
    // airpods.png.
    for (const QString& still :
         {folder + art + QStringLiteral(".png"), root + QLatin1Char('/') + art + QStringLiteral(".png")})
        if (QFileInfo(still).isFile())
            return {still};
    return {};
}

QList<QImage> AccessoryArt::decode(const QStringList& files)
{
    QList<QImage> images;
    for (const QString& file : files) {
        QImageReader reader(file, "png");
        // The size is read ahead of the pixels, so an oversized picture is skipped without being
        // decoded. Skipped files leave no placeholder, so there can be fewer images than files.
        const QSize size = reader.size();
        if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)
            continue;
        QImage image = reader.read();
        if (!image.isNull())
            images.append(std::move(image));
    }
    return images;
}

std::optional<QList<QImage>> AccessoryArt::cached(const QString& art)
{
    QMutexLocker lock(&cache().mutex);
    const auto it = cache().frames.constFind(art);
    if (it == cache().frames.cend())
        return std::nullopt;
    return *it;
}

void AccessoryArt::load(const QString& art, QObject* context, std::function<void()> done)
{
    // The pointer clears itself when the context is destroyed, which silences the callback. A null
    // context silences it from the start.
    QPointer<QObject> guard(context);
    auto callback = [guard, done = std::move(done)] {
        if (guard && done)
            done();
    };
    QString folder;
    {
        QMutexLocker lock(&cache().mutex);
        if (cache().frames.contains(art)) {
            // The mutex is not recursive, so it is released first: a callback that calls cached
            // would otherwise deadlock. On this path the callback runs before load returns.
            lock.unlock();
            callback();
            return;
        }
        auto& waiting = cache().waiting[art];
        waiting.append(std::move(callback));
        // The first waiter starts the load; later ones only join the list.
        if (waiting.size() > 1)
            return; // a load runs already
        // Copied under the lock, so the worker needs no access to the cache and a later setRoot
        // does not affect it.
        folder = cache().root;
    }
    QObject* receiver = QCoreApplication::instance();
    (void)QtConcurrent::run([art, folder, receiver] {
        QList<QImage> images = decode(frameFiles(folder, art));
        QMetaObject::invokeMethod(
            receiver,
            [art, images = std::move(images)] {
                QList<std::function<void()>> callbacks;
                {
                    // Storing the frames and taking the waiters under one lock means a concurrent
                    // load either joins this list or finds the frames. The waiters run after the
                    // lock is gone, as they may use the cache.
                    QMutexLocker lock(&cache().mutex);
                    cache().frames.insert(art, images);
                    callbacks = cache().waiting.take(art);
                }
                for (const auto& waiter : callbacks)
                    waiter();
            },
            Qt::QueuedConnection);
    });
}

void AccessoryArt::clearCache()
{
    QMutexLocker lock(&cache().mutex);
    cache().frames.clear();
}

int AccessoryArt::frameIndex(double elapsedSeconds, int frameCount)
{
    // Also keeps the remainder below from dividing by zero.
    if (frameCount <= 0)
        return 0;
    const double elapsed = std::max(elapsedSeconds, 0.0);
    // The animation loops: with 30 frames, step 31 shows frame 1. The remainder is taken in long
    // long, so a long elapsed time does not overflow int.
    return static_cast<int>(static_cast<long long>(std::floor(elapsed * kFramesPerSecond)) % frameCount);
}

void AccessoryArt::paint(QPainter& painter, const QRectF& rect, BluetoothAccessoryKind kind,
                         const QList<QImage>& frames, double elapsedSeconds, bool reduceMotion)
{
    // The symbol stands in both while the frames are still loading and when there are none.
    if (frames.isEmpty()) {
        NotchSymbol::paint(painter, rect, firstAvailableSymbol(symbolNames(kind)), Qt::white, rect.height());
        return;
    }
    const QImage& image = frames.size() > 1 && !reduceMotion
                              ? frames.at(frameIndex(elapsedSeconds, static_cast<int>(frames.size())))
                              : frames.first();
    // Fits the whole picture and centres it: 200 by 100 in a 50 by 50 rect becomes 50 by 25, with
    // 12.5 free above and below.
    QSizeF fitted = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    const QRectF target(rect.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace lumrik
