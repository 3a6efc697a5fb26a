/*
 * Answers HTTP requests over a loopback socket with replies a test has scripted, and loads stored
 * wire samples. Each new connection sends its readyRead signals to serve(), which gathers bytes
 * until a request head is complete, records the request, picks a reply by path and writes it. All
 * of this runs on the event loop, so a test must keep that turning to get an answer.
 */
#include "support/HttpTestSupport.h"

#include <QFile>
#include <QTcpSocket>
#include <QUrlQuery>

namespace lumrik::test {

QByteArray wireSample(const QString& name)
{
    QFile file(QStringLiteral(LUMRIK_FIXTURES_DIR "/wire/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "wire sample " << file.fileName().toStdString() << " cannot be read";
        return {};
    }
    return file.readAll();
}

QUrl FixtureServer::Request::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1") + QString::fromLatin1(target));
}

FixtureServer::FixtureServer()
{
    // Port 0 lets the system pick a free port, so servers alive at once do not clash; origin()
    // reads it back.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QUrl FixtureServer::origin() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

int FixtureServer::count(const QString& path) const
{
    int n = 0;
    for (const Request& request : m_requests)
        if (request.url().path() == path)
            ++n;
    return n;
}

void FixtureServer::serve(QTcpSocket* socket)
{
    // TCP may split a head over several readyRead signals, so the unfinished part waits in a
    // property of its own socket.
    QByteArray buffer = socket->property("pending").toByteArray() + socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("pending", buffer);
        return;
    }
    socket->setProperty("pending", buffer.mid(end + 4));
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    Request request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Names are stored in lower case, so look them up that way.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    m_requests.push_back(request);
    const QString path = request.url().path();
    Reply reply{404, QByteArrayLiteral("{\"error\":\"NOT_FOUND\"}"), {}, false, false};
    if (auto it = m_replies.find(path); it != m_replies.end() && !it->isEmpty()) {
        // With three queued replies, the first two are taken in turn and the third stays for good.
        reply = it->size() > 1 ? it->takeFirst() : it->first();
    } else {
        for (auto prefix = m_prefixReplies.constBegin(); prefix != m_prefixReplies.constEnd(); ++prefix)
            if (path.startsWith(prefix.key()))
                reply = prefix.value();
    }
    // The request is already recorded, so count() includes it even when nothing is sent.
    if (reply.hang)
        return;
    if (reply.closeWithoutAnswer) {
        socket->abort();
        // Deletion waits for the event loop because this runs inside the socket's own signal.
        socket->deleteLater();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n";
    head +=
        "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    socket->write(head + reply.body);
}

} // namespace lumrik::test
