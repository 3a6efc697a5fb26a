#include "music/ArtworkLoader.h"
#include "music/ArtworkImage.h"
#include "support/RawHttpServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace lumrik;

namespace {

const QString kCover = QStringLiteral(LUMRIK_FIXTURES_DIR "/music/cover.png");

std::optional<ArtworkLoader::Artwork> load(ArtworkLoader& loader, const QUrl& url)
{
    bool done = false;
    std::optional<ArtworkLoader::Artwork> result;
    loader.load(url, [&](std::optional<ArtworkLoader::Artwork> artwork) {
        result = std::move(artwork);
        done = true;
    });
    EXPECT_TRUE(test::waitUntil([&done] { return done; }, 20000)) << url.toString().toStdString();
    return result;
}

QByteArray coverBytes()
{
    QFile file(kCover);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

TEST(ArtworkLoader, ARealCoverBecomesASmallThumbnailWithATint)
{
    QNetworkAccessManager network;
    ArtworkLoader loader(network);
    const auto artwork = load(loader, QUrl::fromLocalFile(kCover));
    ASSERT_TRUE(artwork.has_value());
    EXPECT_EQ(artwork->image.size(), QSize(256, 256));
    ASSERT_TRUE(artwork->tint.has_value());
    EXPECT_GE(artwork->tint->valueF(), 0.7);
    EXPECT_LE(artwork->tint->hsvSaturationF(), 0.81);

    test::RawHttpServer server("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                                   QByteArray::number(coverBytes().size()) + "\r\n\r\n",
                               coverBytes(), false);
    EXPECT_TRUE(load(loader, server.url()).has_value()) << "plain http on this computer";
}

TEST(ArtworkLoader, HostileCoversGiveNothing)
{
    QNetworkAccessManager network;
    ArtworkLoader loader(network);
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString big = dir.filePath(QStringLiteral("big.png"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(coverBytes());
        file.write(QByteArray(3 * 1024 * 1024, '\0'));
    }
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\x89PNG not really");
    }
    const QUrl cases[] = {
        QUrl::fromLocalFile(fifo),
        QUrl::fromLocalFile(dir.path()),
        QUrl::fromLocalFile(big),
        QUrl::fromLocalFile(broken),
        QUrl::fromLocalFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/music/wide.png")), // 5000 px wide
        QUrl::fromLocalFile(dir.filePath(QStringLiteral("missing.png"))),
        QUrl(QStringLiteral("http://192.0.2.1/cover.png")), // plain http to another computer
        QUrl(QStringLiteral("ftp://127.0.0.1/cover.png")),
        QUrl(QStringLiteral("cover.png")),
        QUrl(),
    };
    for (const QUrl& url : cases)
        EXPECT_FALSE(load(loader, url).has_value()) << url.toString().toStdString();

    test::RawHttpServer missing("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\n", "no!", false);
    EXPECT_FALSE(load(loader, missing.url()).has_value());
    test::RawHttpServer endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {}, true);
    EXPECT_FALSE(load(loader, endless.url()).has_value());
    EXPECT_LT(endless.sent(), 16 * 1024 * 1024) << "aborted soon after 2 MiB";
    test::RawHttpServer redirect(
        "HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/cover.png\r\nContent-Length: 0\r\n\r\n", {}, false);
    EXPECT_FALSE(load(loader, redirect.url()).has_value()) << "a redirect must stay within the rules";
}

TEST(ArtworkImage, TintTable)
{
    struct Case {
        QColor fill;
        double saturation;
        double value;
    };
    const Case cases[] = {
        {QColor(128, 128, 128), 0.0, 0.7},
        {Qt::black, 0.0, 0.7},
        {Qt::white, 0.0, 0.95},
        {QColor::fromHsvF(0, 1.0, 0.9), 0.8, 0.9},
        {QColor::fromHsvF(0.6f, 0.2f, 0.8f), 0.45, 0.8},
    };
    for (const Case& c : cases) {
        QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
        image.fill(c.fill);
        const auto tint = ArtworkImage::tint(image);
        ASSERT_TRUE(tint.has_value());
        EXPECT_NEAR(tint->hsvSaturationF(), c.saturation, 0.02) << c.fill.name().toStdString();
        EXPECT_NEAR(tint->valueF(), c.value, 0.02) << c.fill.name().toStdString();
    }
    QImage clear(40, 40, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    EXPECT_FALSE(ArtworkImage::tint(clear).has_value());
    EXPECT_TRUE(ArtworkImage::thumbnail(QByteArray()).isNull());
}
