#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace lumrik::test {

// A local server on 127.0.0.1 for transfers an ordinary answer cannot script: after the request it sends
// `head`, then either `body` and closes the connection (a cut-off transfer when the head promised more), or,
// with endless set, chunks of a chunked body for as long as the client reads them.
class RawHttpServer : public QObject {
public:
    RawHttpServer(QByteArray head, QByteArray body, bool endless)
        : m_head(std::move(head)), m_body(std::move(body)), m_endless(endless)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/body").arg(m_server.serverPort())); }
    qint64 sent() const { return m_sent; }

private:
    void answer(QTcpSocket* socket)
    {
        m_request += socket->readAll();
        if (!m_request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        socket->write(m_head + m_body);
        if (m_endless)
            feed(socket);
        else
            socket->disconnectFromHost();
    }
    void feed(QTcpSocket* socket)
    {
        if (!m_endless || socket->state() != QAbstractSocket::ConnectedState)
            return;
        static const QByteArray chunk =
            QByteArray::number(64 * 1024, 16) + "\r\n" + QByteArray(64 * 1024, 'x') + "\r\n";
        while (socket->bytesToWrite() < 512 * 1024) {
            socket->write(chunk);
            m_sent += 64 * 1024;
        }
    }

    QTcpServer m_server;
    QByteArray m_head;
    QByteArray m_body;
    bool m_endless;
    QByteArray m_request;
    qint64 m_sent = 0;
};

// A local server that streams header lines without end for "/flood" (after a status line) and answers
// "ok" to anything else; it counts the connections it saw open and closed. A client that loses a flooding
// connection may ask once more on a new one before it gives the request up (Qt's HTTP thread resends a
// request whose connection broke before it serves a queued abort): floodsOpen() tells whether any
// connection but the answered ones is still open.
class HeaderFloodServer : public QObject {
public:
    HeaderFloodServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                ++m_opened;
                ++m_floodsOpen; // until it asks for something else
                socket->setParent(this);
                QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
                QObject::connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { feed(socket); });
                // A reset shows as an error, an orderly close as a disconnection: either counts once.
                const auto ended = [this, socket] {
                    if (socket->property("ended").toBool())
                        return;
                    socket->setProperty("ended", true);
                    ++m_closed;
                    if (!socket->property("ok").toBool())
                        --m_floodsOpen;
                    socket->deleteLater();
                };
                QObject::connect(socket, &QTcpSocket::disconnected, this, ended);
                QObject::connect(socket, &QTcpSocket::errorOccurred, this, ended);
            }
        });
    }
    QUrl url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    int opened() const { return m_opened; }
    int closed() const { return m_closed; }
    // Connections open that asked for the flood or have not asked yet.
    int floodsOpen() const { return m_floodsOpen; }
    qint64 sent() const { return m_sent; }

private:
    void answer(QTcpSocket* socket)
    {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        if (!request.startsWith("GET /flood")) {
            socket->setProperty("ok", true);
            --m_floodsOpen;
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
            return;
        }
        socket->setProperty("flooding", true);
        socket->write("HTTP/1.1 200 OK\r\n");
        feed(socket);
    }
    void feed(QTcpSocket* socket)
    {
        if (!socket->property("flooding").toBool() || socket->state() != QAbstractSocket::ConnectedState)
            return;
        static const QByteArray line = "X-Filler: " + QByteArray(1000, 'a') + "\r\n";
        while (socket->bytesToWrite() < 256 * 1024) {
            socket->write(line);
            m_sent += line.size();
        }
    }

    QTcpServer m_server;
    int m_opened = 0;
    int m_closed = 0;
    int m_floodsOpen = 0;
    qint64 m_sent = 0;
};

} // namespace lumrik::test
