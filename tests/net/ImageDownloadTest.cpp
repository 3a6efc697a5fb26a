#include "net/ImageDownload.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "support/ImageSamples.h"
#include "support/RawHttpServer.h"
#include "support/TestSupport.h"

#include <QNetworkAccessManager>
#include <QTcpServer>

#include <gtest/gtest.h>

using namespace lumrik;

namespace {

std::optional<QByteArray> fetchNow(QNetworkAccessManager& network, const QUrl& url,
                                   ImageDownload::Limits limits = {})
{
    // Real time, outliving every transfer (a cancelled one may still look at its connections later).
    static auto* timers = new TimerScheduler;
    QObject context;
    bool done = false;
    std::optional<QByteArray> result;
    ImageDownload::fetch(
        network, *timers, url, [](const QUrl& target) { return target.scheme() == QLatin1String("https"); },
        &context,
        [&](std::optional<QByteArray> body) {
            result = std::move(body);
            done = true;
        },
        log::app(), "Test image", limits);
    EXPECT_TRUE(test::waitUntil([&done] { return done; }, 20000)) << url.toString().toStdString();
    return result;
}

QByteArray okHead(qint64 length)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(length) +
           "\r\n\r\n";
}

} // namespace

TEST(ImageDownload, BodiesWithinTheLimitsArriveAndEverythingElseGivesNothing)
{
    QNetworkAccessManager network;
    const QByteArray png = test::encodedImage(8, 8);
    test::RawHttpServer good(okHead(png.size()), png, false);
    EXPECT_EQ(fetchNow(network, good.url()), png);

    // Announced too large: refused before the body.
    test::RawHttpServer announced(okHead(3'000'000), QByteArray(1000, 'x'), false);
    EXPECT_FALSE(fetchNow(network, announced.url()));
    // Streamed past the limit: aborted as soon as it passes.
    test::RawHttpServer streamed("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {}, true);
    EXPECT_FALSE(fetchNow(network, streamed.url(), {256 * 1024, 15000, 30000}));
    EXPECT_LT(streamed.sent(), 8 * 1024 * 1024);
    // A transfer that never ends within the total time, and a server that never answers.
    test::RawHttpServer endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {}, true);
    EXPECT_FALSE(fetchNow(network, endless.url(), {qint64(1) << 40, 15000, 300}));
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    EXPECT_FALSE(fetchNow(network, QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(silent.serverPort())),
                          {ImageDownload::kLargestData, 300, 30000}));
    // Not 2xx, and a redirect the caller does not allow.
    test::RawHttpServer missing("HTTP/1.1 404 Not Found\r\nContent-Length: 3\r\n\r\n", "no!", false);
    EXPECT_FALSE(fetchNow(network, missing.url()));
    test::RawHttpServer redirect(
        "HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/x.png\r\nContent-Length: 0\r\n\r\n", {}, false);
    EXPECT_FALSE(fetchNow(network, redirect.url()));
}

// Coin-logo addresses come from anyone: a server that streams header lines without end gets its connection
// shut when the download times out, and the next picture from that host arrives over a fresh one.
TEST(ImageDownload, EndlessHeaderLinesEndWithTheTimeOutAndFreeTheHost)
{
    ManualClock clock;
    ManualScheduler scheduler(clock); // outlives the transfers
    QNetworkAccessManager network;
    test::HeaderFloodServer flood;
    QObject context;
    std::optional<std::optional<QByteArray>> result;
    ImageDownload::fetch(
        network, scheduler, flood.url(QStringLiteral("/flood")), {}, &context,
        [&result](std::optional<QByteArray> body) { result = std::move(body); }, log::app(), "Test image");
    ASSERT_TRUE(test::waitUntil([&flood] { return flood.sent() > 64 * 1024; }));
    scheduler.advance(ImageDownload::kIdleTimeoutMs / 1000.0 + 0.1);
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->has_value());
    EXPECT_TRUE(test::waitUntil([&flood] { return flood.closed() >= 1; })) << "the connection stayed open";
    EXPECT_EQ(fetchNow(network, flood.url(QStringLiteral("/ok"))), QByteArray("ok"));
    EXPECT_TRUE(test::waitUntil([&flood] { return flood.floodsOpen() == 0; })) << "a flood went on";
}

// A PNG whose chunk claims more bytes than it has (the decoder would allocate the claim, up to 2 GiB) is
// refused before decoding; whole pictures pass.
TEST(ImageDownload, PngChunksMustFitTheirBytes)
{
    const QByteArray good = test::encodedImage(8, 6);
    EXPECT_TRUE(ImageDecoding::pngChunksFit(good));
    EXPECT_TRUE(ImageDecoding::pngChunksFit(QByteArrayLiteral("GIF89a")));
    QByteArray lying = good.left(good.size() - 12); // without IEND
    lying += QByteArray("\x67\x00\x00\x25tEXtdate", 12);
    EXPECT_FALSE(ImageDecoding::pngChunksFit(lying));
    EXPECT_TRUE(ImageDecoding::thumbnail(lying, 64).isNull());
    EXPECT_FALSE(ImageDecoding::pngChunksFit(good.left(good.size() - 3))) << "a chunk cut short";
    EXPECT_FALSE(ImageDecoding::thumbnail(good, 64).isNull());
}

TEST(ImageDownload, OnlyTheListedFormatsAreDecoded)
{
    EXPECT_EQ(ImageDecoding::thumbnail(test::encodedImage(300, 150), 100).size(), QSize(100, 50));
    EXPECT_EQ(ImageDecoding::thumbnail(test::encodedImage(20, 10), 100).size(), QSize(20, 10))
        << "never scaled up";
    const QByteArray refused[] = {
        QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>"),
        QByteArrayLiteral("<html><body>Not found</body></html>"),
        QByteArrayLiteral("\x89PNG not really"),
        test::encodedImage(5000, 10),
        QByteArray(),
    };
    for (const QByteArray& data : refused)
        EXPECT_TRUE(ImageDecoding::thumbnail(data, 100).isNull()) << data.left(40).toStdString();
    EXPECT_TRUE(ImageDecoding::thumbnail(test::encodedImage(8, 8), 100, 4096, 16).isNull())
        << "more data than allowed";
    for (const char* format : {"png", "jpeg", "gif", "webp", "bmp", "ico"})
        EXPECT_TRUE(ImageDecoding::isDecodedFormat(format)) << format;
    for (const char* format : {"svg", "svgz", "tiff", "pdf", ""})
        EXPECT_FALSE(ImageDecoding::isDecodedFormat(format)) << format;
}
