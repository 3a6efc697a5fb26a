/*
 * Loads coin images from a local TLS server and checks what the cache keeps, refuses and asks for
 * again. A load's answer lands in a shared optional: empty means not answered yet, and a null
 * image means the placeholder. Network progress comes from waitUntil, while the silence and total
 * time limits move only when a test advances the manual scheduler. The server counts requests for
 * each path, which shows whether an answer came from the cache or the network.
 */
#include "net/RemoteImageCache.h"

#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "support/ImageSamples.h"
#include "support/TestSupport.h"
#include "support/TlsHttpServer.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::TlsHttpServer;

// The coin image cache over a local HTTPS server that only this cache trusts; its time limits run on a
// manual scheduler.
class RemoteImageCacheTest : public ::testing::Test {
protected:
    // Has to come before the first load, since without these settings the handshake with the
    // test's server is refused.
    RemoteImageCacheTest() { cache.setTransferSettings(server.clientTls()); }

    // Starts a load of a path (or a whole address) and returns where its answer lands.
    std::shared_ptr<std::optional<QImage>> start(const QString& pathOrAddress)
    {
        // Shared with the callback, so an answer that arrives after the test has let go of it
        // still writes to live memory.
        auto result = std::make_shared<std::optional<QImage>>();
        // A leading slash means a path on the test's server; anything else is passed on unchanged,
        // which lets tests hand in addresses that the cache must refuse.
        const QString address =
            pathOrAddress.startsWith(QLatin1Char('/')) ? server.url(pathOrAddress) : pathOrAddress;
        cache.load(address, [result](QImage image) { *result = std::move(image); });
        return result;
    }
    // Loads and waits for the answer, without moving the manual clock.
    QImage loadNow(const QString& pathOrAddress)
    {
        const auto result = start(pathOrAddress);
        EXPECT_TRUE(test::waitUntil([&result] { return result->has_value(); }))
            << pathOrAddress.toStdString();
        // Without an answer this also gives a null image, just like the placeholder; the EXPECT
        // above is what tells the two apart.
        return result->value_or(QImage());
    }

    // Destroyed in reverse order, so the cache goes before the scheduler and the server it works
    // with.
    TlsHttpServer server;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    RemoteImageCache cache{scheduler};
};

TEST_F(RemoteImageCacheTest, LoadsOverTlsOnceAndKeepsTheImage)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/btc.png"), TlsHttpServer::ok(test::encodedImage(64, 64)));
    // The 64 by 64 image comes back reduced to 56 by 56.
    EXPECT_EQ(loadNow(QStringLiteral("/btc.png")).size(), QSize(56, 56));
    EXPECT_TRUE(cache.cached(server.url(QStringLiteral("/btc.png"))));
    EXPECT_FALSE(loadNow(QStringLiteral("/btc.png")).isNull());
    // Still one request after two loads, so the second was answered from the cache.
    EXPECT_EQ(server.count(QStringLiteral("/btc.png")), 1);

    // A cache that does not trust the test's certificate gets nothing.
    RemoteImageCache stranger{scheduler};
    std::optional<QImage> refused;
    stranger.load(server.url(QStringLiteral("/btc.png")), [&refused](QImage image) { refused = image; });
    ASSERT_TRUE(test::waitUntil([&refused] { return refused.has_value(); }));
    EXPECT_TRUE(refused->isNull());
}

// Every answer the cache must not show ends in the placeholder (a null image), and nothing of it is kept.
TEST_F(RemoteImageCacheTest, RefusedAnswersGiveThePlaceholder)
{
    // Without a working server each load below would give a null image for the wrong reason.
    ASSERT_TRUE(server.isReady());
    const QString plainTarget = server.url(QStringLiteral("/target.png"), QStringLiteral("http"));
    // A valid image, so that following the redirect would succeed and show up in the count.
    server.on(QStringLiteral("/target.png"), TlsHttpServer::ok(test::encodedImage(8, 8)));
    server.on(QStringLiteral("/to-http"), TlsHttpServer::redirect(plainTarget));
    // Only 50,000 pixels in all, but 5000 wide.
    server.on(QStringLiteral("/wide.png"), TlsHttpServer::ok(test::encodedImage(5000, 10)));
    server.on(QStringLiteral("/logo.svg"),
              TlsHttpServer::ok("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>",
                                "image/svg+xml"));
    server.on(QStringLiteral("/page"), TlsHttpServer::ok("<html><body>Not here</body></html>", "text/html"));
    // One byte over the limit and sent in chunks, so no length is announced and only counting the
    // received bytes can refuse it.
    server.on(QStringLiteral("/streamed"),
              TlsHttpServer::chunked(QByteArray(ImageDownload::kLargestData + 1, 'x')));
    server.on(QStringLiteral("/endless"), TlsHttpServer::chunked({}, TlsHttpServer::Flow::Endless));
    // Three megabytes announced; the rest never comes, so only the announcement can end it.
    server.on(QStringLiteral("/announced"),
              {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 3000000\r\n\r\n", "x",
               TlsHttpServer::Flow::Drip});

    const struct {
        const char* path;
    } refused[] = {{"/to-http"},  {"/wide.png"}, {"/logo.svg"}, {"/page"},
                   {"/streamed"}, {"/endless"},  {"/announced"}};
    for (const auto& row : refused) {
        const QString path = QString::fromLatin1(row.path);
        // loadNow leaves the manual clock alone, so none of these refusals comes from a time
        // limit.
        EXPECT_TRUE(loadNow(path).isNull()) << row.path;
        EXPECT_FALSE(cache.cached(server.url(path))) << row.path;
        // One request shows that the answer was refused, not the address.
        EXPECT_EQ(server.count(path), 1) << row.path;
    }
    EXPECT_EQ(server.count(QStringLiteral("/target.png")), 0) << "a redirect to http is not followed";
    // The factor of 8 leaves room for data already under way when the cache cuts the transfer off.
    EXPECT_LT(server.streamed(), 8 * ImageDownload::kLargestData)
        << "an endless body is cut off while streaming";

    // Refused addresses are never requested.
    const int before = cache.requestCount();
    // Three kinds of address are turned away before any request: plain http, https without a host,
    // and a local file.
    EXPECT_TRUE(loadNow(plainTarget).isNull());
    EXPECT_TRUE(loadNow(QStringLiteral("https:///btc.png")).isNull());
    EXPECT_TRUE(loadNow(QStringLiteral("file:///etc/passwd")).isNull());
    EXPECT_EQ(cache.requestCount(), before);
    EXPECT_EQ(server.count(QStringLiteral("/target.png")), 0);
}

TEST_F(RemoteImageCacheTest, ADripPastThirtySecondsEndsInThePlaceholder)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/slow.png"), {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n"
                                            "Content-Length: 100000\r\n\r\n",
                                            "x", TlsHttpServer::Flow::Drip});
    // Uses start because the clock has to move while the load is still open.
    const auto result = start(QStringLiteral("/slow.png"));
    ASSERT_TRUE(test::waitUntil([this] { return server.count(QStringLiteral("/slow.png")) == 1; }));
    // A byte every 14 s keeps the 15 s silence limit away; the 30 s limit ends it all the same.
    for (int step = 0; step < 2; ++step) {
        // A next delay near 15 s shows that the byte has restarted the silence limit. Advancing
        // sooner would let the old limit, with 1 s left after the first 14, end the load.
        ASSERT_TRUE(test::waitUntil([this] { return scheduler.nextDelay() > 14.9; })) << "the byte arrived";
        scheduler.advance(14);
        EXPECT_FALSE(result->has_value());
        server.drip();
    }
    // Now at 28 s: the last byte moved the silence limit to 43 s, so the nearest deadline is the
    // total limit at 30 s, 2 s away.
    ASSERT_TRUE(
        test::waitUntil([this] { return scheduler.nextDelay() > 1.9 && scheduler.nextDelay() < 2.1; }));
    // Reaches 29.9 s, and the 0.2 s below reach 30.1 s.
    scheduler.advance(1.9);
    EXPECT_FALSE(result->has_value()) << "still within 30 s";
    scheduler.advance(0.2);
    ASSERT_TRUE(test::waitUntil([&result] { return result->has_value(); }));
    EXPECT_TRUE(result->value().isNull());
    EXPECT_FALSE(cache.cached(server.url(QStringLiteral("/slow.png"))));
}

TEST_F(RemoteImageCacheTest, FailuresAreNotCached)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/later.png"), {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n"
                                             "Connection: close\r\n\r\n",
                                             {},
                                             TlsHttpServer::Flow::Close});
    EXPECT_TRUE(loadNow(QStringLiteral("/later.png")).isNull());
    // Replaces the answer for the same path, while its request count goes on from 1.
    server.on(QStringLiteral("/later.png"), TlsHttpServer::ok(test::encodedImage(8, 8)));
    EXPECT_FALSE(loadNow(QStringLiteral("/later.png")).isNull()) << "the next view asks again";
    EXPECT_EQ(server.count(QStringLiteral("/later.png")), 2);
}

} // namespace
} // namespace lumrik
