#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QUrl>

namespace lumrik::test {

// A local HTTPS server on 127.0.0.1 whose certificate (for the address 127.0.0.1) is made when it starts.
// Nothing trusts it but a client handed clientTls(), so the code under test keeps verifying certificates.
// Each path answers with a scripted head and body; unknown paths get 404.
class TlsHttpServer : public QObject {
public:
    enum class Flow {
        Close,   // head and body, then the connection closes
        Endless, // head, then chunks of a chunked body for as long as the client reads them
        Drip,    // head and body, then the connection stays open and sends one byte per drip()
    };
    struct Route {
        QByteArray head;
        QByteArray body;
        Flow flow = Flow::Close;
    };

    TlsHttpServer()
    {
        if (!m_dir.isValid() || !makeCertificate())
            return;
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(m_certificate);
        config.setPrivateKey(m_key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(config);
        QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection())) {
                socket->setParent(this);
                QObject::connect(socket, &QIODevice::readyRead, this, [this, socket] { answer(socket); });
                QObject::connect(socket, &QSslSocket::encryptedBytesWritten, this,
                                 [this, socket] { feed(socket); });
            }
        });
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    // Whether the certificate was made and the server listens.
    bool isReady() const { return m_server.isListening(); }
    // The settings under which a client trusts this server (and only it).
    QSslConfiguration clientTls() const
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setCaCertificates({m_certificate});
        return config;
    }
    QString url(const QString& path, const QString& scheme = QStringLiteral("https")) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(m_server.serverPort()).arg(path);
    }

    void on(const QString& path, Route route) { m_routes.insert(path, std::move(route)); }
    // A 200 answer with its length announced.
    static Route ok(const QByteArray& body, const QByteArray& type = "image/png")
    {
        return {"HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n",
                body, Flow::Close};
    }
    // A 200 answer whose body comes in chunks, its length never announced.
    static Route chunked(const QByteArray& body, Flow flow = Flow::Close)
    {
        QByteArray encoded;
        for (qsizetype at = 0; at < body.size(); at += 64 * 1024) {
            const QByteArray piece = body.mid(at, 64 * 1024);
            encoded += QByteArray::number(piece.size(), 16) + "\r\n" + piece + "\r\n";
        }
        if (flow == Flow::Close)
            encoded += "0\r\n\r\n";
        return {"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nTransfer-Encoding: chunked\r\n"
                "Connection: close\r\n\r\n",
                encoded, flow};
    }
    // An answer of the given status line and extra header lines, with an empty body.
    static Route status(const QByteArray& statusLine, const QByteArray& headerLines = {})
    {
        return {"HTTP/1.1 " + statusLine + "\r\n" + headerLines +
                    "Content-Length: 0\r\nConnection: close\r\n\r\n",
                {},
                Flow::Close};
    }
    // No answer at all: the connection stays open and silent.
    static Route silent() { return {{}, {}, Flow::Drip}; }
    static Route redirect(const QString& location)
    {
        return {"HTTP/1.1 302 Found\r\nLocation: " + location.toUtf8() +
                    "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                {},
                Flow::Close};
    }

    // Requests for a path so far.
    int count(const QString& path) const { return m_counts.value(path); }
    // The heads of the requests (request line and header lines), in arrival order.
    const QList<QByteArray>& requests() const { return m_requests; }
    // The bodies of the requests (empty for those without one), in arrival order.
    const QList<QByteArray>& bodies() const { return m_bodies; }
    const QSslCertificate& certificate() const { return m_certificate; }
    // Body bytes of endless answers handed to the connections so far.
    qint64 streamed() const { return m_streamed; }
    // Sends one more byte on every connection that drips.
    void drip()
    {
        for (const QPointer<QSslSocket>& socket : std::as_const(m_dripping))
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                socket->write("x");
    }

private:
    bool makeCertificate()
    {
        const QString keyPath = m_dir.filePath(QStringLiteral("key.pem"));
        const QString certificatePath = m_dir.filePath(QStringLiteral("certificate.pem"));
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                       QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                       QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                       QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                       QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"), keyPath,
                       QStringLiteral("-out"), certificatePath});
        if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0)
            return false;
        QFile keyFile(keyPath);
        QFile certificateFile(certificatePath);
        if (!keyFile.open(QIODevice::ReadOnly) || !certificateFile.open(QIODevice::ReadOnly))
            return false;
        m_key = QSslKey(keyFile.readAll(), QSsl::Ec);
        m_certificate = QSslCertificate(certificateFile.readAll());
        return !m_key.isNull() && !m_certificate.isNull();
    }

    void answer(QSslSocket* socket)
    {
        QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        // A request with a body is answered once all of it is there.
        const qsizetype headEnd = request.indexOf("\r\n\r\n") + 4;
        qsizetype length = 0;
        for (const QByteArray& line : request.left(headEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (request.size() - headEnd < length)
            return;
        m_bodies.append(request.mid(headEnd, length));
        socket->setProperty("answered", true);
        const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
        const QString path = words.size() > 1 ? QString::fromLatin1(words[1]) : QString();
        ++m_counts[path];
        m_requests.append(request.left(request.indexOf("\r\n\r\n")));
        const auto route = m_routes.constFind(path);
        if (route == m_routes.constEnd()) {
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            return;
        }
        socket->setProperty("endless", route->flow == Flow::Endless);
        socket->write(route->head + route->body);
        if (route->flow == Flow::Endless)
            feed(socket);
        else if (route->flow == Flow::Drip)
            m_dripping.append(socket);
        else
            socket->disconnectFromHost();
    }
    void feed(QSslSocket* socket)
    {
        if (!socket->property("endless").toBool() || socket->state() != QAbstractSocket::ConnectedState)
            return;
        static const QByteArray chunk =
            QByteArray::number(64 * 1024, 16) + "\r\n" + QByteArray(64 * 1024, 'x') + "\r\n";
        // A few chunks at a time, only while little waits to go out: the client sets the pace.
        for (int i = 0; i < 4 && socket->bytesToWrite() + socket->encryptedBytesToWrite() < 512 * 1024; ++i) {
            socket->write(chunk);
            m_streamed += 64 * 1024;
        }
    }

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
    QSslServer m_server;
    QHash<QString, Route> m_routes;
    QHash<QString, int> m_counts;
    QList<QByteArray> m_requests;
    QList<QByteArray> m_bodies;
    QList<QPointer<QSslSocket>> m_dripping;
    qint64 m_streamed = 0;
};

} // namespace lumrik::test
