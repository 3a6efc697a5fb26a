#include "net/MarketHTTPClient.h"

#include "common/WebIdentity.h"
#include "net/HttpHeaderGuard.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <QByteArrayList>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>
#include <utility>

namespace lumrik {

std::optional<QString> HTTPResponse::header(const QByteArray& name) const
{
    const auto it = headers.constFind(name.toLower());
    if (it == headers.constEnd())
        return std::nullopt;
    return QString::fromLatin1(*it);
}

struct QtMarketHTTPClient::Pending {
    QPointer<QNetworkReply> reply;
    Completion done;
    ScheduledTask idleTimer;
    ScheduledTask totalTimer;
    // The body as it arrived, joined once at the end: appending to one array would keep up to twice its
    // size reserved while it grows.
    QByteArrayList pieces;
    qint64 received = 0;
    qint64 maxBodyBytes = 0;
    QString host;
    HttpHeaderGuard* guard = nullptr; // a child of the reply
    bool finished = false;
    RequestId id = 0;
    double idleTimeout = 0;
};

namespace {
constexpr qint64 kReadBufferBytes = 256 * 1024;

// The body in one array, each piece let go once copied: the body is never held twice.
QByteArray joinedBody(QByteArrayList& pieces, qint64 size)
{
    if (pieces.size() == 1)
        return std::exchange(pieces.front(), QByteArray());
    QByteArray body;
    body.reserve(static_cast<qsizetype>(size));
    for (QByteArray& piece : pieces)
        body.append(std::exchange(piece, QByteArray()));
    pieces.clear();
    return body;
}

// The transport failure behind an answer that has a status line, or NoError. Qt also reports HTTP error
// statuses as errors (content errors 201-299, server errors 401-499): for a status of 400 or more those
// leave the answer to its status. With any other status they are the transfer's own failure (Qt reports a
// body that cannot be decompressed as a content error of a 200 answer).
QNetworkReply::NetworkError transportFailure(const QNetworkReply& reply, qint64 bodySize)
{
    const QNetworkReply::NetworkError error = reply.error();
    const int code = static_cast<int>(error);
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports a 400 as ProtocolInvalidOperationError: that, too, is the answer's status.
    const bool fromStatus = status >= 400 && ((code >= 201 && code <= 299) || (code >= 401 && code <= 499) ||
                                              error == QNetworkReply::ProtocolInvalidOperationError);
    if (error != QNetworkReply::NoError && !fromStatus)
        return error;
    const QByteArray encoding = reply.rawHeader("Content-Encoding").trimmed().toLower();
    bool known = false;
    const qint64 announced = reply.header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    if (known && (encoding.isEmpty() || encoding == "identity") && status != 204 && status != 304 &&
        bodySize < announced)
        return QNetworkReply::RemoteHostClosedError;
    return QNetworkReply::NoError;
}

// Keeps no cookie and so sends none.
class DiscardingCookieJar final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

} // namespace

QtMarketHTTPClient::QtMarketHTTPClient(Scheduler& scheduler, Options options, QObject* parent)
    : QtMarketHTTPClient(scheduler, options, new QNetworkAccessManager, parent)
{}

QtMarketHTTPClient::QtMarketHTTPClient(Scheduler& scheduler, Options options, QNetworkAccessManager* manager,
                                       QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_options(options), m_manager(manager)
{
    m_manager->setParent(this);
    // Cookies live for the session only; nothing of a provider is kept on disk. Redirects are followed
    // only when they keep the transport as safe as it was (never from HTTPS to HTTP).
    m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_manager->setCache(nullptr);
    m_manager->setAutoDeleteReplies(false);
}

QtMarketHTTPClient::~QtMarketHTTPClient()
{
    cancelAll();
}

void QtMarketHTTPClient::discardCookies()
{
    m_manager->setCookieJar(new DiscardingCookieJar(m_manager));
}

void QtMarketHTTPClient::get(const QUrl& url, Completion done)
{
    get(url, {}, std::move(done));
}

void QtMarketHTTPClient::get(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& extraHeaders,
                             Completion done)
{
    send({"GET", url, extraHeaders}, std::move(done));
}

void QtMarketHTTPClient::cancel(RequestId id)
{
    const auto pending = m_pending;
    for (const auto& p : pending)
        if (p->id == id)
            finish(p, unexpected(FetchError::cancelled()));
}

QtMarketHTTPClient::RequestId QtMarketHTTPClient::send(Request call, Completion done)
{
    const QUrl& url = call.url;
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        done(unexpected(FetchError::badURL()));
        return 0;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         m_options.followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                   : QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(0);
    if (m_options.tls)
        request.setSslConfiguration(*m_options.tls);
    if (m_headers) {
        for (const auto& [name, value] : *m_headers)
            request.setRawHeader(name, value);
    } else {
        applyDefaultHeaders(request);
    }
    for (const auto& [name, value] : call.headers)
        request.setRawHeader(name, value);

    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    pending->host = url.host();
    pending->id = m_nextId++;
    pending->idleTimeout = call.timeout.value_or(m_options.requestTimeout);
    pending->maxBodyBytes = m_options.maxBodyBytesByHost.value(url.host(), m_options.maxBodyBytes);
    QNetworkReply* reply = call.verb == "GET" ? m_manager->get(request)
                           : call.verb == "POST"
                               ? m_manager->post(request, call.body)
                               : m_manager->sendCustomRequest(request, call.verb, call.body);
    pending->reply = reply;
    pending->guard = new HttpHeaderGuard(reply, m_scheduler);
    m_pending.push_back(pending);

    // Qt keeps at most this much unread; the rest waits in the socket until the body has room for it.
    reply->setReadBufferSize(std::min<qint64>(kReadBufferBytes, pending->maxBodyBytes + 1));

    std::weak_ptr<Pending> weak = pending;
    pending->guard->setOverflowed([this, weak] {
        if (const auto p = weak.lock()) {
            qCWarning(log::crypto).noquote() << QStringLiteral("Response header over %1 bytes; aborted")
                                                    .arg(HttpHeaderGuard::kMaxHeaderBytes);
            finish(p, unexpected(FetchError::from(MarketDataError::badResponse())));
        }
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, weak] {
        const auto p = weak.lock();
        if (!p || p->finished || !p->reply)
            return;
        bool known = false;
        const qint64 announced = p->reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        if (known && announced > p->maxBodyBytes)
            finishTooLarge(p);
    });
    // Qt's HTTP thread waits while this runs and sends the request only afterwards (queued behind the abort).
    if (m_options.acceptPeer)
        connect(reply, &QNetworkReply::encrypted, this, [this, weak] {
            const auto p = weak.lock();
            if (!p || p->finished || !p->reply || m_options.acceptPeer(*p->reply))
                return;
            finish(p,
                   unexpected(FetchError::network(QNetworkReply::SslHandshakeFailedError).withHost(p->host)));
        });
    // A body that cannot be decompressed (a gzip bomb) is a content error of an answer below 400 after which
    // the reply never finishes: it fails at once.
    connect(reply, &QNetworkReply::errorOccurred, this, [this, weak](QNetworkReply::NetworkError error) {
        const auto p = weak.lock();
        if (!p || p->finished || !p->reply)
            return;
        const int status = p->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (error == QNetworkReply::UnknownContentError && status < 400 && p->reply->isRunning())
            finish(p, unexpected(FetchError::network(static_cast<int>(error)).withHost(p->host)));
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, weak] {
        const auto p = weak.lock();
        if (!p || p->finished || !p->reply)
            return;
        if (!takeBody(p))
            return;
        armIdleTimer(p);
    });
    connect(reply, &QNetworkReply::finished, this, [this, weak] {
        const auto p = weak.lock();
        if (!p || p->finished || !p->reply)
            return;
        if (!takeBody(p))
            return;
        const QVariant statusAttribute = p->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = p->reply->error();
        if (error == QNetworkReply::OperationCanceledError) {
            finish(p, unexpected(FetchError::cancelled()));
            return;
        }
        if (!statusAttribute.isValid() && error == QNetworkReply::NoError) {
            finish(p, unexpected(FetchError::from(MarketDataError::badResponse())));
            return;
        }
        // A status line alone does not make an answer: a transfer that broke off, fell short of its
        // Content-Length or could not be decompressed is a transport failure.
        const QNetworkReply::NetworkError transport =
            !statusAttribute.isValid() ? error : transportFailure(*p->reply, p->received);
        if (transport != QNetworkReply::NoError) {
            finish(p, unexpected(FetchError::network(static_cast<int>(transport)).withHost(p->host)));
            return;
        }
        HTTPResponse response;
        response.status = statusAttribute.toInt();
        if (!m_options.followRedirects && response.status >= 300 && response.status < 400)
            qCCritical(log::crypto).noquote()
                << QStringLiteral("Redirect refused: %1 answered %2").arg(p->host).arg(response.status);
        for (const auto& [name, value] : p->reply->rawHeaderPairs())
            response.headers.insert(name.toLower(), value);
        response.body = joinedBody(p->pieces, p->received);
        finish(p, std::move(response));
    });

    armIdleTimer(pending);
    pending->totalTimer = ScheduledTask(
        m_scheduler, m_scheduler.schedule(call.timeout.value_or(m_options.resourceTimeout), [this, weak] {
            if (const auto p = weak.lock())
                finish(p, unexpected(FetchError::timedOut().withHost(p->host)));
        }));
    return pending->id;
}

bool QtMarketHTTPClient::takeBody(const std::shared_ptr<Pending>& pending)
{
    // Never holds more than the cap: what is read is at most one byte over it, and that ends the transfer.
    const qint64 room = pending->maxBodyBytes - pending->received;
    // Asks for no more than is there: QIODevice::read(n) allocates n bytes first.
    const QByteArray chunk = pending->reply->read(std::min(room + 1, pending->reply->bytesAvailable()));
    if (chunk.size() > room) {
        finishTooLarge(pending);
        return false;
    }
    if (!chunk.isEmpty()) {
        pending->received += chunk.size();
        pending->pieces.append(chunk);
    }
    return true;
}

void QtMarketHTTPClient::finishTooLarge(const std::shared_ptr<Pending>& pending)
{
    qCWarning(log::crypto).noquote()
        << QStringLiteral("Response body over %1 bytes; aborted").arg(pending->maxBodyBytes);
    pending->pieces.clear();
    finish(pending, unexpected(FetchError::from(MarketDataError::badResponse())));
}

void QtMarketHTTPClient::armIdleTimer(const std::shared_ptr<Pending>& pending)
{
    std::weak_ptr<Pending> weak = pending;
    pending->idleTimer = ScheduledTask(m_scheduler, m_scheduler.schedule(pending->idleTimeout, [this, weak] {
        if (const auto p = weak.lock())
            finish(p, unexpected(FetchError::timedOut().withHost(p->host)));
    }));
}

void QtMarketHTTPClient::finish(const std::shared_ptr<Pending>& pending, MarketResult<HTTPResponse> result)
{
    if (pending->finished)
        return;
    pending->finished = true;
    pending->idleTimer.cancel();
    pending->totalTimer.cancel();
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), pending), m_pending.end());
    if (QNetworkReply* reply = pending->reply) {
        reply->disconnect(this);
        // A request that ends before its header may leave Qt reading header lines for ever: its connection
        // is shut. A reply that failed already takes no abort() (Qt would report a second error); its
        // destruction stops the transfer.
        if (pending->guard)
            pending->guard->release(!result && result.error().kind == FetchError::Kind::TimedOut);
        if (reply->isRunning() && reply->error() == QNetworkReply::NoError)
            reply->abort();
        reply->deleteLater();
    }
    Completion done = std::move(pending->done);
    if (done)
        done(std::move(result));
}

void QtMarketHTTPClient::cancelAll()
{
    const auto pending = m_pending;
    for (const auto& p : pending)
        finish(p, unexpected(FetchError::cancelled()));
}

Task<MarketResult<QByteArray>> fetchMarketData(QUrl url, MarketHTTPClient& client, QString label)
{
    MarketResult<HTTPResponse> response = co_await client.data(url);
    if (!response)
        co_return unexpected(response.error());
    if (const auto error = classifyMarketResponse(response->status, response->header("Retry-After"))) {
        qCCritical(log::crypto).noquote()
            << QStringLiteral("%1 answered %2").arg(label).arg(response->status);
        co_return marketFailure(*error);
    }
    co_return std::move(response->body);
}

} // namespace lumrik
