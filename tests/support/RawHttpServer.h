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

} // namespace lumrik::test
