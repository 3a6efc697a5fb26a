/*
 * Checks the cache that keeps tray pictures by path and file date, and the functions that decode,
 * look up or make those pictures. The cache test supplies its own maker and counts its calls,
 * which shows whether a picture was kept or made again. The other tests work on real files in
 * temporary folders, with XDG_CACHE_HOME pointed there so that the user's own thumbnails play no
 * part.
 */
#include "tray/TrayThumbnailCache.h"
#include "platform/FileThumbnails.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrl>
#include <QtEndian>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

using namespace lumrik;

namespace {

QImage picture(QRgb colour)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A fixed date in UTC, so the versions do not depend on the time or zone of the machine.
const QDateTime monday(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
} // namespace

TEST(TrayThumbnailCache, KeepsByPathAndVersionAndMakesPicturesOffTheGuiThread)
{
    // Atomic because the maker raises it on a pool thread while the test reads it on its own.
    std::atomic<int> made = 0;
    // Declared before the cache, so the pool still exists while the cache is destroyed.
    QThreadPool pool;
    TrayThumbnailCache cache(
        [&](const QString& path, int) {
            ++made;
            return path.endsWith(QLatin1String(".none")) ? QImage() : picture(qRgb(made, 0, 0));
        },
        &pool);
    QObject tile;
    QImage got;
    bool answered = false;
    auto ask = [&](const QString& path, const std::optional<QDateTime>& version) {
        // Cleared before the call, so a picture that is already kept may answer within it without
        // the flag being lost.
        answered = false;
        cache.thumbnail(path, version, 112, &tile, [&](const QImage& image) {
            got = image;
            answered = true;
        });
        EXPECT_TRUE(test::waitUntil([&] { return answered; }, 30'000));
    };
    ask(QStringLiteral("/a.png"), monday);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(got.isNull());
    ask(QStringLiteral("/a.png"), monday);
    EXPECT_EQ(made, 1) << "kept at the same version";
    ask(QStringLiteral("/a.png"), monday.addSecs(1));
    EXPECT_EQ(made, 2) << "a file rewritten in place is made again";
    ask(QStringLiteral("/a.png"), std::nullopt);
    EXPECT_EQ(made, 3) << "no date matches only an entry without one";
    // The entry now has no date, so asking again without one finds it and nothing is made.
    ask(QStringLiteral("/a.png"), std::nullopt);
    EXPECT_EQ(made, 3);
    ask(QStringLiteral("/b.none"), monday);
    EXPECT_TRUE(got.isNull());
    EXPECT_TRUE(cache.image(QStringLiteral("/b.none")).isNull()) << "nothing made, nothing kept";

    // 48 kept at most: the 49th path pushes one out.
    for (int i = 0; i < TrayThumbnailCache::kCapacity; ++i)
        ask(QStringLiteral("/many/%1.png").arg(i), monday);
    // The loop asks for 48 new paths, /many/0 to /many/47, which together with /a.png makes 49;
    // the oldest has to go.
    EXPECT_TRUE(cache.image(QStringLiteral("/a.png")).isNull());
    EXPECT_FALSE(cache.image(QStringLiteral("/many/47.png")).isNull());

    // A tile gone before its picture arrives is never called.
    bool called = false;
    {
        QObject gone;
        cache.thumbnail(QStringLiteral("/late.png"), monday, 112, &gone,
                        [&](const QImage&) { called = true; });
    }
    // Waits for the work to finish first; checked any earlier, the flag would be false simply
    // because no picture had arrived.
    EXPECT_TRUE(test::waitUntil([&] { return cache.pending() == 0; }, 30'000));
    EXPECT_FALSE(called);
    EXPECT_FALSE(cache.image(QStringLiteral("/late.png")).isNull()) << "the picture is kept all the same";
}

TEST(FileThumbnails, PngChunksClaimingMoreThanTheFileAreRefused)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.png"));
    ASSERT_TRUE(picture(qRgb(1, 2, 3)).save(good, "PNG"));
    // The intact file must decode, or the refusal below would prove nothing about the chunk
    // length.
    EXPECT_FALSE(FileThumbnails::decoded(good, 56).isNull());

    // The same picture whose first chunk claims 2 GiB.
    QFile in(good);
    in.open(QIODevice::ReadOnly);
    QByteArray bytes = in.readAll();
    // A PNG starts with an 8-byte signature, so the first chunk's big-endian length is at offset
    // 8. The value stays below 2^31, so it is no negative number when read as signed, and it has
    // to be compared with the file's real size to be refused.
    qToBigEndian<quint32>(0x7fff'fff0u, bytes.data() + 8);
    const QString bad = dir.filePath(QStringLiteral("bad.png"));
    QFile out(bad);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
    out.close();
    EXPECT_TRUE(FileThumbnails::decoded(bad, 56).isNull());

    // The desktop's thumbnail of a file, made the same way, is refused too.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    const QString file = dir.filePath(QStringLiteral("photo.txt"));
    // The temporary QFile closes at the end of the statement and leaves an empty file, whose date
    // is read below.
    QFile(file).open(QIODevice::WriteOnly);
    // The freedesktop thumbnail standard names a cached picture after the MD5 of the file's
    // encoded URI, so the hash must be taken from these exact bytes.
    const QByteArray uri = QUrl::fromLocalFile(file).toEncoded();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(uri, QCryptographicHash::Md5).toHex());
    const QString normal = dir.filePath(QStringLiteral("cache/thumbnails/normal"));
    QDir().mkpath(normal);
    QImage thumb = picture(qRgb(9, 9, 9));
    // The standard ties a thumbnail to its file by this address and the date below in whole
    // seconds; a thumbnail with another date counts as outdated.
    thumb.setText(QStringLiteral("Thumb::URI"), QString::fromUtf8(uri));
    thumb.setText(QStringLiteral("Thumb::MTime"),
                  QString::number(QFileInfo(file).lastModified().toSecsSinceEpoch()));
    const QString cached = normal + QLatin1Char('/') + hash + QStringLiteral(".png");
    ASSERT_TRUE(thumb.save(cached, "PNG"));
    EXPECT_FALSE(FileThumbnails::cached(file, 56).isNull());
    QFile cacheFile(cached);
    cacheFile.open(QIODevice::ReadWrite);
    QByteArray cachedBytes = cacheFile.readAll();
    qToBigEndian<quint32>(0x7fff'fff0u, cachedBytes.data() + 8);
    // Reading left the position at the end; without going back, the changed bytes would be
    // appended and the file would still begin with the good picture.
    cacheFile.seek(0);
    cacheFile.write(cachedBytes);
    cacheFile.close();
    EXPECT_TRUE(FileThumbnails::cached(file, 56).isNull());
    // The variable holds for the whole process, and the folder it names is deleted together with
    // dir.
    qunsetenv("XDG_CACHE_HOME");
}

// A video without a thumbnail of the desktop's shows a still frame of its own (ffmpeg, a second in, else
// its first frame); a file that only claims to be a video gives none and nothing is left behind.
TEST(FileThumbnails, AVideoShowsAStillFrame)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        GTEST_SKIP() << "no ffmpeg";
    QTemporaryDir dir;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("cache"))));
    // Three seconds of video have a frame at the one-second mark; 0.4 seconds do not, which forces
    // the step back to the first frame.
    for (const auto& [name, seconds] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("red.mp4"), QStringLiteral("3")},
                                                  {QStringLiteral("short.mp4"), QStringLiteral("0.4")}}) {
        const QString video = dir.filePath(name);
        QProcess make;
        make.start(QStringLiteral("ffmpeg"),
                   {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                    QStringLiteral("lavfi"), QStringLiteral("-i"),
                    QStringLiteral("color=c=red:s=96x64:d=") + seconds, QStringLiteral("-pix_fmt"),
                    QStringLiteral("yuv420p"), video});
        ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0) << name.toStdString();
        const QImage frame = FileThumbnails::load(video, 48);
        ASSERT_FALSE(frame.isNull()) << name.toStdString();
        // The 96x64 picture is scaled so that its longer side is the 48 asked for.
        EXPECT_EQ(frame.width(), 48);
        const QColor middle = frame.pixelColor(frame.width() / 2, frame.height() / 2);
        // Wide limits, because converting to yuv420p and lossy encoding shift pure red a little.
        EXPECT_GT(middle.red(), 200) << name.toStdString();
        EXPECT_LT(middle.green(), 60) << name.toStdString();
    }
    const QString fake = dir.filePath(QStringLiteral("fake.mp4"));
    QFile file(fake);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a video");
    file.close();
    // Calls the frame maker directly, so the result cannot come from another source of pictures.
    EXPECT_TRUE(FileThumbnails::videoFrame(fake, 48).isNull());
    const QDir caches(dir.filePath(QStringLiteral("cache/com.quorvanta.app")));
    EXPECT_TRUE(caches.entryList({QStringLiteral("TrayPreview-*")}, QDir::Dirs).isEmpty())
        << "no frame folder left";
}
