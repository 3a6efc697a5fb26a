/*
 * Drives a web session against TLS test servers and checks both what is sent and what comes back:
 * conditional requests, status codes, redirects, size limits and certificate pins. A session takes
 * its site, pins and TLS settings from one settings value; a fetcher then uses the session's
 * address and client to make one request. The answer arrives through a callback as either an
 * outcome or an error. The server keeps the heads of the requests it received, so a test can also
 * show that something was not sent.
 */
#include "remote/MakerWebSession.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "remote/RemoteDocumentFetcher.h"
#include "support/TestSupport.h"
#include "support/TlsHttpServer.h"

#include <QCryptographicHash>
#include <QSslKey>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::TlsHttpServer;

using Outcome = Expected<RemoteFetchOutcome, FetchError>;

class MakerWebSessionTest : public ::testing::Test {
protected:
    // The site and the client's TLS settings come from the same server, so its certificate is
    // accepted. With the default empty list, no pin has to match.
    MakerWebSession::Settings settingsFor(const TlsHttpServer& host, QStringList pins = {})
    {
        MakerWebSession::Settings settings;
        settings.site = QUrl(host.url(QString()));
        settings.pins = std::move(pins);
        settings.tls = host.clientTls();
        return settings;
    }
    // One fetch through a session, waited for.
    std::optional<Outcome> fetch(MakerWebSession& session, const QString& path,
                                 std::optional<QString> etag = {}, bool goneOn404 = false)
    {
        RemoteDocumentHTTPFetcher fetcher(session.address(path), session.client(),
                                          LumrikVersion::make(QStringLiteral("2.1"), QStringLiteral("340")),
                                          goneOn404);
        // The callback writes into this local by reference, so the wait below must come before the
        // return. If no answer arrives, the expectation fails and the optional stays empty. That
        // is why callers check the optional first and the outcome inside it second.
        std::optional<Outcome> result;
        fetcher.fetch(std::move(etag), [&result](Outcome outcome) { result = std::move(outcome); });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }, 30000));
        return result;
    }

    // Declared before the scheduler, which takes a reference to it: members are built in this
    // order and destroyed in reverse.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    TlsHttpServer server;
};

TEST_F(MakerWebSessionTest, ConditionalDownloadsAndTheirAnswers)
{
    ASSERT_TRUE(server.isReady());
    MakerWebSession session(scheduler, settingsFor(server));
    // The reply sets a cookie on purpose, so that the second request can show it is not sent back.
    // The quotes belong to the ETag and must survive unchanged.
    server.on(QStringLiteral("/config/lumrik-config.json"),
              {"HTTP/1.1 200 OK\r\nETag: \"abc\"\r\nSet-Cookie: id=42; Path=/\r\nContent-Length: 4\r\n"
               "Connection: close\r\n\r\n",
               "body"});
    const auto first = fetch(session, QStringLiteral("/config/lumrik-config.json"));
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->kind, RemoteFetchOutcome::Kind::Fetched);
    EXPECT_EQ((*first)->body, "body");
    EXPECT_EQ((*first)->etag, QStringLiteral("\"abc\""));
    const QByteArray firstHead = server.requests().constLast();
    // Header names are case-insensitive, so the head is lowered before looking for one that must
    // be absent.
    EXPECT_FALSE(firstHead.toLower().contains("if-none-match"));
    EXPECT_TRUE(firstHead.contains("X-Lumrik-Version: 2.1"));
    EXPECT_TRUE(firstHead.contains("X-Lumrik-Build: 340"));
    EXPECT_TRUE(firstHead.contains("User-Agent: Lumrik/"));

    server.on(QStringLiteral("/config/lumrik-config.json"),
              {"HTTP/1.1 304 Not Modified\r\nETag: \"abc\"\r\nConnection: close\r\n\r\n", {}});
    const auto second =
        fetch(session, QStringLiteral("/config/lumrik-config.json"), QStringLiteral("\"abc\""));
    ASSERT_TRUE(second && *second);
    EXPECT_EQ((*second)->kind, RemoteFetchOutcome::Kind::NotModified);
    const QByteArray secondHead = server.requests().constLast();
    EXPECT_TRUE(secondHead.contains("If-None-Match: \"abc\""));
    EXPECT_FALSE(secondHead.toLower().contains("cookie")) << secondHead.constData();

    // 404: gone for the notice feed, a bad answer for the configuration.
    const auto gone = fetch(session, QStringLiteral("/config/notices.json"), {}, true);
    ASSERT_TRUE(gone && *gone);
    EXPECT_EQ((*gone)->kind, RemoteFetchOutcome::Kind::Gone);
    // Only the last argument differs from the fetch above. With it false, the same reply becomes
    // an error and not an outcome.
    const auto missing = fetch(session, QStringLiteral("/config/notices.json"));
    ASSERT_TRUE(missing && !*missing);
    EXPECT_TRUE(missing->error().is(MarketDataError::Kind::BadResponse));
}

TEST_F(MakerWebSessionTest, RedirectsAreNotFollowed)
{
    ASSERT_TRUE(server.isReady());
    MakerWebSession session(scheduler, settingsFor(server));
    server.on(
        QStringLiteral("/config/lumrik-config.json"),
        {"HTTP/1.1 301 Moved Permanently\r\nLocation: " + server.url(QStringLiteral("/elsewhere")).toUtf8() +
             "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         {}});
    // The target would answer with a valid document, so a followed redirect would show up as a
    // success here and as a count of one below.
    server.on(QStringLiteral("/elsewhere"), TlsHttpServer::ok("{}", "application/json"));
    const auto result = fetch(session, QStringLiteral("/config/lumrik-config.json"));
    ASSERT_TRUE(result && !*result);
    EXPECT_TRUE(result->error().is(MarketDataError::Kind::BadResponse));
    EXPECT_EQ(server.count(QStringLiteral("/elsewhere")), 0);
}

TEST_F(MakerWebSessionTest, OversizedBodyIsAborted)
{
    ASSERT_TRUE(server.isReady());
    MakerWebSession session(scheduler, settingsFor(server));
    server.on(QStringLiteral("/announced"),
              TlsHttpServer::ok(QByteArray(1024 * 1024, 'x'), "application/json"));
    // This body never ends by itself, so the fetch can finish only if the client stops reading
    // once the limit is passed.
    server.on(QStringLiteral("/streamed"),
              TlsHttpServer::chunked(QByteArray(1024 * 1024, 'x'), TlsHttpServer::Flow::Endless));
    for (const QString& path : {QStringLiteral("/announced"), QStringLiteral("/streamed")}) {
        SCOPED_TRACE(path.toStdString());
        const auto result = fetch(session, path);
        ASSERT_TRUE(result && !*result);
        EXPECT_TRUE(result->error().is(MarketDataError::Kind::BadResponse));
    }
    // The bound is 4,194,304 bytes, well above the point of refusal, because the server may have
    // written data that the client had not yet read when it gave up.
    EXPECT_LT(server.streamed(), 4 * 1024 * 1024);
}

TEST_F(MakerWebSessionTest, PinsDecideBeforeTheRequestIsSent)
{
    TlsHttpServer stranger;
    ASSERT_TRUE(server.isReady() && stranger.isReady());
    // A pin is the Base64 text of the SHA-256 hash of the public key in DER form. It depends on
    // the key and not on the certificate, so a renewed certificate with the same key keeps its
    // pin. The hash is worked out again here to hold pinOf to that format.
    const QString pin = MakerWebSession::pinOf(server.certificate());
    ASSERT_FALSE(pin.isEmpty());
    EXPECT_EQ(pin, QString::fromLatin1(QCryptographicHash::hash(server.certificate().publicKey().toDer(),
                                                                QCryptographicHash::Sha256)
                                           .toBase64()));
    server.on(QStringLiteral("/config/lumrik-config.json"), TlsHttpServer::ok("pinned", "application/json"));
    stranger.on(QStringLiteral("/config/lumrik-config.json"),
                TlsHttpServer::ok("stranger", "application/json"));

    MakerWebSession pinned(scheduler, settingsFor(server, {pin}));
    const auto accepted = fetch(pinned, QStringLiteral("/config/lumrik-config.json"));
    ASSERT_TRUE(accepted && *accepted);
    EXPECT_EQ((*accepted)->body, "pinned");

    // The stranger's chain is trusted, and on the site's host, but carries no pinned key.
    MakerWebSession::Settings settings = settingsFor(stranger, {pin});
    MakerWebSession mismatched(scheduler, settings);
    const auto refused = fetch(mismatched, QStringLiteral("/config/lumrik-config.json"));
    ASSERT_TRUE(refused && !*refused);
    // The connection is given up before any HTTP answer exists, so the error is a network one and
    // not a bad response.
    EXPECT_EQ(refused->error().kind, FetchError::Kind::Network);
    // A later request on a session without pins reaches the stranger; the refused one never did.
    MakerWebSession unpinned(scheduler, settingsFor(stranger));
    const auto later = fetch(unpinned, QStringLiteral("/later"));
    ASSERT_TRUE(later);
    EXPECT_EQ(stranger.count(QStringLiteral("/later")), 1);
    EXPECT_EQ(stranger.count(QStringLiteral("/config/lumrik-config.json")), 0);
    EXPECT_EQ(stranger.requests().size(), 1);

    // Pins bind the site's host only.
    settings.site = QUrl(QStringLiteral("https://lumrik.example"));
    EXPECT_TRUE(
        MakerWebSession::chainAccepted({stranger.certificate()}, QStringLiteral("127.0.0.1"), settings));
    // The host is compared without regard to case, so this one counts as the site's and the pin
    // applies. The stranger's key does not match it, and the chain is refused.
    EXPECT_FALSE(
        MakerWebSession::chainAccepted({stranger.certificate()}, QStringLiteral("LUMRIK.example"), settings));
}

TEST_F(MakerWebSessionTest, NoSiteNoAddress)
{
    // Default settings carry no site. The address is then empty instead of a bare path, and
    // callers can test for that.
    MakerWebSession session(scheduler, {});
    EXPECT_FALSE(session.hasSite());
    EXPECT_TRUE(session.address(QStringLiteral("/config/lumrik-config.json")).isEmpty());
}

} // namespace
} // namespace lumrik
