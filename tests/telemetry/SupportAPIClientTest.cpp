#include "support/SupportAPIClient.h"
#include "app/MakerSupportTransport.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "remote/MakerWebSession.h"
#include "support/FeedbackSubmission.h"
#include "support/TestSupport.h"
#include "support/TlsHttpServer.h"

#include <QJsonDocument>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace lumrik {
namespace {

using test::TlsHttpServer;
using Result = std::optional<std::optional<SupportAPIError>>;

// The support client over the maker's session, against a local HTTPS server that only this session trusts.
class SupportAPIClientTest : public ::testing::Test {
protected:
    SupportAPIClientTest()
    {
        MakerWebSession::Settings settings;
        settings.site = QUrl(server.url(QString()));
        settings.tls = server.clientTls();
        session = std::make_unique<MakerWebSession>(scheduler, settings);
        transport = std::make_unique<MakerSupportTransport>(*session);
    }
    Result post(SupportAPIClient& client, const QString& path = QStringLiteral("/api/crash"))
    {
        Result result;
        client.post(path, "{\"a\":1}", 20,
                    [&result](std::optional<SupportAPIError> error) { result = error; });
        EXPECT_TRUE(test::waitUntil([&] { return result.has_value(); }, 30000));
        return result;
    }
    SupportAPIClient client() { return SupportAPIClient(server.url(QString()), *transport); }

    TlsHttpServer server;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    std::unique_ptr<MakerWebSession> session;
    std::unique_ptr<MakerSupportTransport> transport;
};

TEST_F(SupportAPIClientTest, AnswersBecomeOneErrorEach)
{
    ASSERT_TRUE(server.isReady());
    SupportAPIClient support = client();
    struct Case {
        QByteArray status;
        QByteArray headers;
        std::optional<SupportAPIError> expected;
    };
    const std::vector<Case> cases{
        {"204 No Content", {}, std::nullopt},
        {"200 OK", {}, std::nullopt},
        {"199 Odd", {}, SupportAPIError::failedWith(199)},
        {"300 Multiple Choices", {}, SupportAPIError::failedWith(300)},
        {"301 Moved Permanently", "Location: https://elsewhere.example/\r\n",
         SupportAPIError::failedWith(301)},
        {"400 Bad Request", {}, SupportAPIError::rejectedWith(400)},
        {"413 Payload Too Large", {}, SupportAPIError::rejectedWith(413)},
        {"422 Unprocessable", {}, SupportAPIError::rejectedWith(422)},
        {"401 Unauthorized", {}, SupportAPIError::failedWith(401)},
        {"404 Not Found", {}, SupportAPIError::failedWith(404)},
        {"409 Conflict", {}, SupportAPIError::failedWith(409)},
        {"500 Server Error", {}, SupportAPIError::failedWith(500)},
        {"429 Too Many", "Retry-After: 120\r\n", SupportAPIError::rateLimitedAfter(120)},
        {"429 Too Many", "retry-after: +15\r\n", SupportAPIError::rateLimitedAfter(15)},
        {"429 Too Many", "Retry-After: -5\r\n", SupportAPIError::rateLimitedAfter(-5)},
        {"429 Too Many", "Retry-After: 120.5\r\n", SupportAPIError::rateLimitedAfter(std::nullopt)},
        {"429 Too Many", "Retry-After: Wed, 21 Oct 2026 07:28:00 GMT\r\n",
         SupportAPIError::rateLimitedAfter(std::nullopt)},
        {"429 Too Many", "Retry-After: 99999999999999999999\r\n",
         SupportAPIError::rateLimitedAfter(std::nullopt)},
        {"429 Too Many", {}, SupportAPIError::rateLimitedAfter(std::nullopt)},
    };
    for (const Case& c : cases) {
        server.on(QStringLiteral("/api/crash"), TlsHttpServer::status(c.status, c.headers));
        EXPECT_EQ(post(support), Result(c.expected)) << c.status.constData() << " " << c.headers.constData();
    }
    // The body went out as given, with the program's headers.
    EXPECT_EQ(server.bodies().last(), "{\"a\":1}");
    EXPECT_TRUE(server.requests().last().startsWith("POST /api/crash HTTP/1.1"));
    EXPECT_TRUE(server.requests().last().contains("Content-Type: application/json"));
    EXPECT_TRUE(server.requests().last().contains("User-Agent: Lumrik/"));
}

TEST_F(SupportAPIClientTest, RetryAfterIsReadWholeAsAnInteger)
{
    EXPECT_EQ(SupportAPIClient::retryAfterSeconds(QByteArray("0")), 0);
    EXPECT_EQ(SupportAPIClient::retryAfterSeconds(QByteArray("+15")), 15);
    for (const char* bad : {"", " 120", "120 ", "+-1", "--1", "1e3", "0x10"})
        EXPECT_FALSE(SupportAPIClient::retryAfterSeconds(QByteArray(bad))) << bad;
    EXPECT_FALSE(SupportAPIClient::retryAfterSeconds(std::nullopt));
}

TEST_F(SupportAPIClientTest, AddressesAreRepairedAndThePathReplacesTheSitePath)
{
    EXPECT_EQ(SupportAPIClient::resolve(QStringLiteral("  maker.example.org/ "), QStringLiteral("/api/crash"))
                  .toString(),
              QStringLiteral("https://maker.example.org/api/crash"));
    EXPECT_EQ(SupportAPIClient::resolve(QStringLiteral("https://maker.example.org///"),
                                        QStringLiteral("/api/crash"))
                  .toString(),
              QStringLiteral("https://maker.example.org/api/crash"));
    EXPECT_EQ(SupportAPIClient::resolve(QStringLiteral("http://127.0.0.1:8080/base/"),
                                        QStringLiteral("/api/feedback"))
                  .toString(),
              QStringLiteral("http://127.0.0.1:8080/api/feedback"));
    EXPECT_TRUE(SupportAPIClient::resolve(QString(), QStringLiteral("/api/crash")).isEmpty());
    // No site: failed without a code, nothing sent.
    SupportAPIClient none(QString(), *transport);
    EXPECT_EQ(post(none), Result(SupportAPIError::failedWith()));
}

TEST_F(SupportAPIClientTest, OfflineTimeoutAndCancel)
{
    ASSERT_TRUE(server.isReady());
    // A port nobody listens on: offline.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    SupportAPIClient unreachable(QStringLiteral("https://127.0.0.1:%1").arg(port), *transport);
    EXPECT_EQ(post(unreachable), Result(SupportAPIError::offlineNow()));

    // A server that never answers: our own time-out, on the manual clock, counts as offline.
    server.on(QStringLiteral("/api/crash"), TlsHttpServer::silent());
    SupportAPIClient support = client();
    Result timedOut;
    support.post(QStringLiteral("/api/crash"), "{}", 20,
                 [&](std::optional<SupportAPIError> error) { timedOut = error; });
    ASSERT_TRUE(test::waitUntil([&] { return server.count(QStringLiteral("/api/crash")) == 1; }, 30000));
    scheduler.advance(19);
    EXPECT_FALSE(timedOut);
    scheduler.advance(1);
    EXPECT_EQ(timedOut, Result(SupportAPIError::offlineNow()));

    // A cancelled post: failed without a code.
    Result cancelled;
    const auto id = support.post(QStringLiteral("/api/crash"), "{}", 20,
                                 [&](std::optional<SupportAPIError> error) { cancelled = error; });
    ASSERT_TRUE(test::waitUntil([&] { return server.count(QStringLiteral("/api/crash")) == 2; }, 30000));
    support.cancel(id);
    EXPECT_EQ(cancelled, Result(SupportAPIError::failedWith()));
}

TEST_F(SupportAPIClientTest, FeedbackIsPostedExactlyAsEncoded)
{
    ASSERT_TRUE(server.isReady());
    server.on(QStringLiteral("/api/feedback"), TlsHttpServer::status("204 No Content"));
    FeedbackSubmission submission;
    submission.type = FeedbackKind::idea;
    submission.message = QStringLiteral("A dark/light switch");
    submission.appVersion = QStringLiteral("2.1 (340)");
    submission.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm) (6.1.0)");
    submission.model = QStringLiteral("PC");
    SupportAPIClient support = client();
    Result result;
    support.sendFeedback(submission, [&](std::optional<SupportAPIError> error) { result = error; });
    ASSERT_TRUE(test::waitUntil([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(*result, std::nullopt);
    EXPECT_EQ(server.bodies().last(), submission.json());
    const QJsonObject sent = QJsonDocument::fromJson(server.bodies().last()).object();
    EXPECT_EQ(sent.keys().size(), 8);
    for (const char* key : {"email", "deviceHash", "diagnostics"})
        EXPECT_TRUE(sent.value(QLatin1String(key)).isNull()) << key;
    EXPECT_EQ(sent.value(QStringLiteral("type")).toString(), QStringLiteral("idea"));
}

} // namespace
} // namespace lumrik
