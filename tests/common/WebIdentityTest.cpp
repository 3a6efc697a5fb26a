/*
 * Checks the headers of the program's web requests, first as the functions build them and then as
 * they arrive at a small server on this machine. Server and client share one thread, so both move
 * only while the second test turns the event loop.
 */
#include "common/WebIdentity.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>

using namespace lumrik;

TEST(WebIdentity, UserAgentAndDefaultHeaders)
{
    EXPECT_EQ(userAgentFor(QString()), QStringLiteral("Lumrik/dev"));
    EXPECT_EQ(userAgentFor(QStringLiteral("1.4.2")), QStringLiteral("Lumrik/1.4.2"));
    const auto headers = defaultHTTPHeaders();
    // Asserted, not expected: the lines below index the list and would read past its end.
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0].first, QByteArray("User-Agent"));
    EXPECT_EQ(headers[1].first, QByteArray("Accept-Language"));
    EXPECT_TRUE(headers[1].second.isEmpty()) << "no language list";
}

TEST(WebIdentity, SessionRequestsCarryTheHeadersAndNoLocale)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [&request, socket] {
            request += socket->readAll();
            // A request may arrive in pieces, so they are gathered until the blank line that ends
            // the headers; only then is the answer sent.
            if (request.contains("\r\n\r\n")) {
                socket->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                socket->disconnectFromHost();
            }
        });
    });
    AppNetworkSession session;
    QNetworkReply* reply =
        session.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(server.serverPort()))));
    QElapsedTimer guard;
    guard.start();
    // Without the limit of 10 s a request that is never answered would hang the run instead of
    // failing below.
    while (!reply->isFinished() && guard.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(reply->isFinished());
    reply->deleteLater();
    const QByteArray lower = request.toLower();
    EXPECT_TRUE(lower.contains("user-agent: " + userAgentString().toLower().toUtf8()))
        << request.toStdString();
    // The default value is empty, yet the line sent holds a star; the line end in the pattern
    // rules out a language after it.
    EXPECT_TRUE(lower.contains("accept-language: *\r\n")) << request.toStdString();
}
