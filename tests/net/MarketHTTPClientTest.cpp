/*
 * Checks the market HTTP layer from its plain helpers up to whole transfers. The first tests call
 * the status, Retry-After, number and error helpers directly. The QtClientTest fixture then sends
 * requests over loopback while the client's time limits run on a manual scheduler, so a test pumps
 * the Qt event loop for network progress and advances the scheduler for time-outs. Results come
 * back through runTask on a coroutine or in an optional that a callback fills. The later tests use
 * servers that break off, never end or flood header lines, and check both the error and that the
 * connection is let go.
 */
#include "support/CapturedLog.h"
#include "support/HttpTestSupport.h"

#include "common/TestHooks.h"
#include "net/HttpHeaderGuard.h"
#include "net/MarketHTTPClient.h"
#include "support/QtPrinters.h"
#include "support/RawHttpServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace lumrik;
using namespace lumrik::test;

namespace {
// Fixed in UTC so that a Retry-After date has an exact distance from it, whatever the machine's
// clock or time zone.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), QTimeZone::utc());
}

TEST(MarketHTTP, StatusesMapToTheirErrors)
{
    struct Case {
        int status;
        std::optional<MarketDataError> expected;
    };
    // The rows sit on the edges of the ranges: 299 is still a success and 300 is not, 599 is
    // unavailable and 600 falls back to badRequest. 403 and 451 are picked out of the other 4xx
    // codes, and a 429 without a header carries a wait of 0.
    const Case cases[] = {
        {200, std::nullopt},
        {204, std::nullopt},
        {299, std::nullopt},
        {199, MarketDataError::badRequest(199)},
        {300, MarketDataError::badRequest(300)},
        {403, MarketDataError::blocked(403)},
        {451, MarketDataError::blocked(451)},
        {404, MarketDataError::badRequest(404)},
        {418, MarketDataError::badRequest(418)},
        {500, MarketDataError::unavailable(500)},
        {599, MarketDataError::unavailable(599)},
        {600, MarketDataError::badRequest(600)},
        {429, MarketDataError::rateLimited(0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classifyMarketResponse(c.status, std::nullopt, kNow), c.expected) << c.status;
}

TEST(MarketHTTP, RetryAfterReadsSecondsAndDates)
{
    EXPECT_EQ(classifyMarketResponse(429, QStringLiteral("7"), kNow), MarketDataError::rateLimited(7));
    const QString ahead = QStringLiteral("Sun, 01 Mar 2026 12:00:30 GMT");
    // The date lies 30 s after kNow, so the wait is 30.
    EXPECT_EQ(classifyMarketResponse(429, ahead, kNow), MarketDataError::rateLimited(30));
    // An hour in the past would be -3600 s; the wait is held at 0.
    EXPECT_EQ(classifyMarketResponse(429, QStringLiteral("Sun, 01 Mar 2026 11:00:00 GMT"), kNow),
              MarketDataError::rateLimited(0));
    // A value that is neither a number nor a date counts like a missing header here: still rate
    // limited, with a wait of 0.
    EXPECT_EQ(classifyMarketResponse(429, QStringLiteral("soon"), kNow), MarketDataError::rateLimited(0));
    // Spaces and tabs around the number are ignored, unlike in finiteNumber below.
    EXPECT_EQ(parseRetryAfter(QStringLiteral(" \t12 "), kNow), 12.0);
    EXPECT_EQ(parseRetryAfter(QStringLiteral("-5"), kNow), 0.0);
    // An empty or absent header gives nullopt, which keeps "nothing said" apart from the 0.0 of a
    // negative wait; classifyMarketResponse turns it into 0.
    EXPECT_EQ(parseRetryAfter(QStringLiteral(""), kNow), std::nullopt);
    EXPECT_EQ(parseRetryAfter(std::nullopt, kNow), std::nullopt);
}

TEST(MarketHTTP, HelpersReadNumbersAndNameErrors)
{
    EXPECT_EQ(finiteNumber(QStringLiteral("1e3")), 1000.0);
    EXPECT_EQ(finiteNumber(QStringLiteral("68925.98")), 68925.98);
    // The whole string has to be one finite number: surrounding spaces and a decimal comma are
    // refused, and so is 1e400, which overflows a double.
    for (const char* bad : {"", "abc", "inf", "nan", " 1", "1 ", "1,5", "1e400"})
        EXPECT_EQ(finiteNumber(QString::fromLatin1(bad)), std::nullopt) << bad;
    EXPECT_EQ(finiteNumber(std::nullopt), std::nullopt);

    // Seconds are written with a decimal even when whole, 12 as 12.0, while a status stays an
    // integer and an error without a value has no brackets.
    EXPECT_EQ(errorSummary(FetchError::from(MarketDataError::rateLimited(12))),
              QStringLiteral("rateLimited(retryAfter: 12.0)"));
    EXPECT_EQ(errorSummary(FetchError::from(MarketDataError::blocked(403))),
              QStringLiteral("blocked(status: 403)"));
    EXPECT_EQ(errorSummary(FetchError::from(MarketDataError::badResponse())), QStringLiteral("badResponse"));
    EXPECT_EQ(errorSummary(FetchError::from(MarketDataError::rateLimited(0.5))),
              QStringLiteral("rateLimited(retryAfter: 0.5)"));
    // Offline means that the connection itself failed. A time-out or a 503 must not count, since
    // neither shows that the network is gone.
    EXPECT_TRUE(isOfflineError(FetchError::network(QNetworkReply::HostNotFoundError)));
    EXPECT_TRUE(isOfflineError(FetchError::network(QNetworkReply::RemoteHostClosedError)));
    EXPECT_FALSE(isOfflineError(FetchError::timedOut()));
    EXPECT_FALSE(isOfflineError(FetchError::from(MarketDataError::unavailable(503))));
    EXPECT_TRUE(isCancellationError(FetchError::cancelled()));
    EXPECT_FALSE(isCancellationError(FetchError::timedOut()));
}

// The real client against a local server.
class QtClientTest : public ::testing::Test {
protected:
    // The order matters: the scheduler is built on the clock and the client on the scheduler, and
    // destruction in reverse takes the client down first.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FixtureServer server;
    // The first option is the 12 s time-out that the tests step across, and the last is the body
    // cap of 4096 bytes.
    QtMarketHTTPClient client{scheduler, QtMarketHTTPClient::Options{12, 20, 4096}};

    QUrl url(const QString& path) const
    {
        QUrl u = server.origin();
        u.setPath(path);
        return u;
    }
    // Blocks until the answer is there but does not advance the scheduler itself, so a test of the
    // time-out uses client.get with a callback instead.
    MarketResult<HTTPResponse> get(const QString& path) { return runTask(wrap(url(path))); }
    // The address is taken by value so that the coroutine keeps its own copy while suspended; a
    // reference could outlive the caller's temporary.
    Task<MarketResult<HTTPResponse>> wrap(QUrl u) { co_return co_await client.data(u); }
};

TEST_F(QtClientTest, ReturnsBodyStatusAndSendsDefaultHeaders)
{
    server.on(QStringLiteral("/a"), {200, "{}", {{"Retry-After", "5"}}, false, false});
    const auto response = get(QStringLiteral("/a"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    EXPECT_EQ(response->body, QByteArray("{}"));
    // Header names are matched without regard to case: sent as Retry-After, found as retry-after.
    EXPECT_EQ(response->header("retry-after"), QStringLiteral("5"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_TRUE(server.requests()[0].headers.value("user-agent").startsWith("Lumrik/"));
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(QtClientTest, ErrorStatusesStillCarryTheirBody)
{
    server.on(QStringLiteral("/missing"),
              FixtureServer::json(wireSample(QStringLiteral("coinbase-error-404.json")), 404));
    // To the client a 404 is a successful transfer; turning statuses into errors is left to
    // fetchMarketData.
    const auto response = get(QStringLiteral("/missing"));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 404);
    EXPECT_TRUE(response->body.contains("NOT_FOUND"));
}

TEST_F(QtClientTest, ADroppedConnectionIsOffline)
{
    // The fourth field makes the server drop the connection, so the 200 never reaches the client.
    server.on(QStringLiteral("/drop"), {200, {}, {}, true, false});
    const auto response = get(QStringLiteral("/drop"));
    ASSERT_FALSE(response);
    EXPECT_TRUE(isOfflineError(response.error())) << errorSummary(response.error()).toStdString();
    EXPECT_EQ(response.error().host, QStringLiteral("127.0.0.1"));
}

TEST_F(QtClientTest, OurOwnTimeOutIsNeitherOfflineNorCancelled)
{
    server.on(QStringLiteral("/slow"), {200, {}, {}, false, true});
    std::optional<MarketResult<HTTPResponse>> result;
    client.get(url(QStringLiteral("/slow")),
               [&](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
    // Lets the request reach the server, for at most 20 turns. None of this uses up the 12 s,
    // which only pass on the manual scheduler.
    for (int i = 0; i < 20 && server.requests().isEmpty(); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // 11.9 s is just inside the limit, and the 0.2 s below bring the total to 12.1 s, just past
    // it.
    scheduler.advance(11.9);
    EXPECT_FALSE(result.has_value());
    scheduler.advance(0.2);
    ASSERT_TRUE(result.has_value());
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error(), FetchError::timedOut().withHost(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(QtClientTest, BodiesOverTheLimitAreRefused)
{
    // 10000 bytes against the cap of 4096.
    server.on(QStringLiteral("/big"), FixtureServer::json(QByteArray(10000, 'x')));
    const auto response = get(QStringLiteral("/big"));
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error(), FetchError::from(MarketDataError::badResponse()));
}

TEST_F(QtClientTest, CancelAllEndsRequestsAsCancelled)
{
    server.on(QStringLiteral("/slow"), {200, {}, {}, false, true});
    std::optional<MarketResult<HTTPResponse>> result;
    client.get(url(QStringLiteral("/slow")),
               [&](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
    // The callback has to run inside cancelAll: the result is checked right after it, with no
    // event loop turn between.
    client.cancelAll();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(isCancellationError(result->error()));
}

TEST_F(QtClientTest, FetchMarketDataClassifiesAndLogsOnce)
{
    // Has to exist before the fetch, or the line logged during it would be missed.
    test::CapturedLog log("com.quorvanta.app.Crypto");
    server.on(QStringLiteral("/limited"), {429, "{}", {{"Retry-After", "7"}}, false, false});
    const auto body =
        runTask(fetchMarketData(url(QStringLiteral("/limited")), client, QStringLiteral("Test prices")));
    ASSERT_FALSE(body);
    // The 7 comes from the Retry-After header of the answer, carried through the classification
    // into the error.
    EXPECT_EQ(body.error(), FetchError::from(MarketDataError::rateLimited(7)));
    // One line at error level, shown without --verbose.
    EXPECT_EQ(log.lines(), QStringList{QStringLiteral("Test prices answered 429")});
    EXPECT_EQ(log.levelOf(QStringLiteral("Test prices answered 429")), QtCriticalMsg);
    server.on(QStringLiteral("/ok"), FixtureServer::json("[1]"));
    EXPECT_EQ(*runTask(fetchMarketData(url(QStringLiteral("/ok")), client, QStringLiteral("Test"))),
              QByteArray("[1]"));
    // An address with another scheme ends as badURL, not as a network error.
    const auto bad =
        runTask(fetchMarketData(QUrl(QStringLiteral("ftp://x")), client, QStringLiteral("Test")));
    EXPECT_EQ(bad.error(), FetchError::badURL());
}

TEST_F(QtClientTest, AnEndlessBodyEndsAsTooLargeAsSoonAsItPassesTheCap)
{
    RawHttpServer endless("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {}, true);
    const auto response = runTask(wrap(endless.url()));
    ASSERT_FALSE(response);
    EXPECT_EQ(response.error(), FetchError::from(MarketDataError::badResponse()));
    // The bound is far above 4 KiB because the server also counts bytes that were still sitting in
    // socket buffers when the client stopped.
    EXPECT_LT(endless.sent(), 4 * 1024 * 1024) << "the transfer stopped soon after the cap (4 KiB)";

    // An announced length over the cap ends the transfer before any of the body is kept.
    RawHttpServer announced("HTTP/1.1 200 OK\r\nContent-Length: 999999999\r\n\r\n", {}, true);
    const auto big = runTask(wrap(announced.url()));
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error(), FetchError::from(MarketDataError::badResponse()));
}

TEST_F(QtClientTest, ATransferCutShortIsATransportFailureDespiteItsStatus)
{
    // Each head announces a plain 200, and only the body goes wrong. The first sends 9 of 1000
    // bytes. The second sends one complete chunk (hex a, 10 bytes) but no closing chunk of size
    // zero. The third has its full 12 bytes, which are not gzip data.
    const struct {
        const char* name;
        QByteArray head;
        QByteArray body;
    } cases[] = {
        {"short of its length", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n", "{\"price\":"},
        {"chunked, no last chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
         "a\r\n{\"price\":1\r\n"},
        {"bad gzip", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 12\r\n\r\n",
         "not gzipped!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawHttpServer raw(c.head, c.body, false);
        const auto response = runTask(wrap(raw.url()));
        ASSERT_FALSE(response) << response->status;
        // Only the kind is compared, as the three rows fail in different ways.
        EXPECT_EQ(response.error().kind, FetchError::Kind::Network)
            << errorSummary(response.error()).toStdString();
    }
}

TEST(MarketHTTPDecode, LargeBodiesAreDecodedOffTheGuiThreadAndAnsweredOnIt)
{
    // Returns the size and whether it ran on the GUI thread, so one comparison checks both the
    // data and the place.
    const auto decode = [](const QByteArray& body) {
        return std::make_pair(body.size(),
                              QThread::currentThread() == QCoreApplication::instance()->thread());
    };
    // Captures decode by reference, so both lambdas have to outlive the coroutine; runTask
    // finishes it before the test returns.
    const auto run = [&](QByteArray body) -> Task<std::pair<qsizetype, bool>> {
        auto result = co_await decodeMarketBody(std::move(body), decode);
        // Wherever the decoding took place, the code after co_await has to be back on the GUI
        // thread.
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        co_return result;
    };
    EXPECT_EQ(runTask(run(QByteArray(100, 'x'))), std::make_pair(qsizetype(100), true));
    // One byte past the inline limit is enough to move the decoding to another thread; the 100
    // bytes above stay on this one.
    const qsizetype large = kInlineDecodeBytes + 1;
    EXPECT_EQ(runTask(run(QByteArray(large, 'x'))), std::make_pair(large, false));
}

namespace {

// Runs the event loop until condition holds, advancing the manual scheduler by step every turn (by the real
// time that passed when step is negative); gives up after a generous real time.
bool pumpUntil(ManualScheduler& scheduler, const std::function<bool()>& condition, double step = 0)
{
    QElapsedTimer timer;
    timer.start();
    qint64 advanced = 0;
    // The 30 s are real time, so a condition that never holds fails the test instead of hanging
    // it, even when the scheduler stands still.
    while (!condition() && timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (step > 0) {
            scheduler.advance(step);
        } else if (step < 0) {
            // Only the time since the last turn is added: turns ending at 25 ms and 60 ms advance
            // the scheduler by 0.025 s and then 0.035 s.
            const qint64 now = timer.elapsed();
            scheduler.advance(static_cast<double>(now - advanced) / 1000.0);
            advanced = now;
        }
    }
    // Asked once more, so a condition met in the last turn still counts.
    return condition();
}

// The header flood server in a process of its own, which streams as fast as the client reads; port is 0
// when it did not start.
struct HeaderFloodProcess {
    HeaderFloodProcess()
    {
        process.start(QStringLiteral("python3"),
                      {QStringLiteral(LUMRIK_FIXTURES_DIR "/http/header_flood.py"), QStringLiteral("60")});
        // The script's first line is its port. With no line within 10 s, or one that is not a
        // number, port stays or becomes 0, which the tests check first.
        if (process.waitForReadyRead(10000))
            port = process.readLine().trimmed().toInt();
    }
    ~HeaderFloodProcess()
    {
        // Killed and then waited for, because a QProcess must not be destroyed while its child
        // still runs.
        process.kill();
        process.waitForFinished(5000);
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/flood").arg(port)); }
    // Whether the server has seen a connection of the client closed.
    bool sawClosed()
    {
        // Output is gathered across calls, since the word may arrive split between two reads and
        // earlier output is not handed out again.
        told += process.readAllStandardOutput();
        return told.contains("closed");
    }

    QProcess process;
    int port = 0;
    QByteArray told;
};

} // namespace

// A server streaming header lines without end: Qt reads them a byte at a time and never serves an abort
// meanwhile. A request that times out has its connection shut, and the next request to the host gets a fresh
// one.
TEST_F(QtClientTest, EndlessHeaderLinesEndWithTheTimeOutAndFreeTheHost)
{
    HeaderFloodServer flood;
    std::optional<MarketResult<HTTPResponse>> result;
    client.get(flood.url(QStringLiteral("/flood")),
               [&](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
    // Waits for 64 KiB so that the client is surely in the middle of the header. The step of 0
    // keeps the scheduler at its start meanwhile.
    ASSERT_TRUE(pumpUntil(scheduler, [&] { return flood.sent() > 64 * 1024; }));
    scheduler.advance(0.9); // before the guard's first look: only the time-out ends it
    // Together with the 0.9 s this makes 12.1 s, past the 12 s limit.
    scheduler.advance(11.2);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error(), FetchError::timedOut().withHost(QStringLiteral("127.0.0.1")));
    // Each turn moves the scheduler by 0.1 s, so anything still scheduled to shut the connection
    // gets to run.
    EXPECT_TRUE(pumpUntil(
        scheduler, [&] { return flood.closed() >= 1; }, 0.1))
        << "the connection stayed open";

    // Goes to the same host and port, so it would hang or fail if the flooded connection still
    // held the host up.
    const auto next = runTask(wrap(flood.url(QStringLiteral("/ok"))));
    ASSERT_TRUE(next) << errorSummary(next.error()).toStdString();
    EXPECT_EQ(next->body, QByteArray("ok"));
    // The check above asks for one closed connection; this one asks that no flood is left at all.
    EXPECT_TRUE(pumpUntil(
        scheduler, [&] { return flood.floodsOpen() == 0; }, 0.1))
        << "a flood went on";
}

// A request given up within its first second while the server streams header lines (a refresh that replaces
// it): Qt goes on reading the lines without serving the abort, so the connection is shut for it.
TEST_F(QtClientTest, ARequestCancelledBeforeItsHeaderEndsTheFloodItWasReading)
{
    HeaderFloodProcess flood;
    ASSERT_GT(flood.port, 0);
    std::optional<MarketResult<HTTPResponse>> result;
    // Uses send because its id is needed to cancel this one request.
    const auto id = client.send({"GET", flood.url()},
                                [&](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
    // Cancelled once header lines arrive, before the guard's first look.
    const PeerConnections::Peer peer{{QHostAddress::LocalHost}, static_cast<quint16>(flood.port)};
    // The child process does not report how much it has sent, so the bytes received are read from
    // this side's connection. The list is empty until the connection exists, hence the check
    // before begin().
    ASSERT_TRUE(pumpUntil(scheduler, [&] {
        const auto received = PeerConnections::receivedBytes(peer);
        return !received.isEmpty() && *received.begin() > 32 * 1024;
    }));
    // Answers the callback before it returns; shutting the connection may take longer and is
    // waited for below.
    client.cancel(id);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->error(), FetchError::cancelled());
    // The server's pace is real: the scheduler follows the real time here.
    EXPECT_TRUE(pumpUntil(
        scheduler, [&] { return flood.sawClosed(); }, -1))
        << "the flood went on after the cancel";
}

// With time to spare, the header is cut at its cap: a request fails once 256 KiB of header lines arrived.
TEST_F(QtClientTest, AnAnswersHeaderIsCapped)
{
    HeaderFloodProcess flood;
    ASSERT_GT(flood.port, 0);
    std::optional<MarketResult<HTTPResponse>> result;
    client.get(flood.url(), [&](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
    // The server's pace is real: the scheduler follows the real time here.
    ASSERT_TRUE(pumpUntil(
        scheduler, [&] { return result.has_value(); }, -1));
    // Has to be badResponse: timedOut would mean that the 12 s ran out before the cap was reached.
    EXPECT_EQ(result->error(), FetchError::from(MarketDataError::badResponse()));
    // The step is 0 here, so the connection has to close without any more scheduler time.
    EXPECT_TRUE(pumpUntil(scheduler, [&] { return flood.sawClosed(); })) << "the connection stayed open";
}

// A body that cannot be decompressed (here a gzip bomb, which Qt refuses) fails the request at once, without
// waiting for the time-out, and the reply is aborted once (Qt warns of a second error otherwise).
TEST_F(QtClientTest, ABodyThatCannotBeDecompressedFailsAtOnce)
{
    QFile bomb(QStringLiteral(LUMRIK_FIXTURES_DIR "/http/zeros-64MiB.gz"));
    ASSERT_TRUE(bomb.open(QIODevice::ReadOnly));
    // Read whole so that the announced length is exact, which rules out a short transfer as the
    // cause of the failure.
    const QByteArray body = bomb.readAll();
    RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n",
                      body, false);
    // Needs a larger cap than the fixture's client: at 4 KiB the body could be refused for its
    // size, as badResponse, before decompression fails.
    QtMarketHTTPClient large{scheduler, QtMarketHTTPClient::Options{12, 20, 32 * 1024 * 1024}};
    // Static because a Qt message handler is a plain function pointer, so the lambda cannot
    // capture; cleared in case the test is run again in the same process.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                warnings << text;
        });
    std::optional<MarketResult<HTTPResponse>> result;
    large.get(raw.url(), [&](MarketResult<HTTPResponse> r) { result.emplace(std::move(r)); });
    // The scheduler does not move here, so the time-out cannot be what ends the request.
    const bool ended = pumpUntil(scheduler, [&] { return result.has_value(); });
    // One more turn lets a late second error warn while the handler is still in place.
    QCoreApplication::processEvents();
    // Restored before the ASSERT lines, which leave the function on failure and would keep the
    // handler installed for later tests.
    qInstallMessageHandler(previous);
    ASSERT_TRUE(ended);
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error().kind, FetchError::Kind::Network) << errorSummary(result->error()).toStdString();
    EXPECT_EQ(warnings.filter(QStringLiteral("only be called once")), QStringList{});
}
