/*
 * Performs HTTP GET requests for market data with a size limit and two timeouts, and turns the
 * answers into results or typed errors. get() registers a Pending entry and connects the reply's
 * signals; data, completion, timeouts and cancellation then all end in finish(), which calls the
 * completion once. Any answer with an HTTP status counts as a response here, whatever the code.
 * fetchMarketData sits on top and sorts statuses into errors.
 */
#include "markets/MarketHTTPClient.h"

#include "app/WebIdentity.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "platform/SharedInstance.h"

#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace lumrik {

std::optional<QString> HTTPResponse::header(const QByteArray& name) const
{
    // Lookup ignores letter case because get() stores the names in lower case.
    const auto it = headers.constFind(name.toLower());
    if (it == headers.constEnd())
        return std::nullopt;
    return QString::fromLatin1(*it);
}

// The state of one request. m_pending holds the owning reference, while signal and timer callbacks
// hold weak ones, so that a timer stored in here doesn't keep its own entry alive.
struct QtMarketHTTPClient::Pending {
    QPointer<QNetworkReply> reply;
    Completion done;
    ScheduledTask idleTimer;
    ScheduledTask totalTimer;
    QByteArray body;
    QString host;
    bool finished = false;
};

namespace {
// Supplies the scheduler argument, which sharedInstance has no way to pass.
class MarketSessionHost {
public:
    MarketSessionHost() : client(TimerScheduler::shared()) {}
    QtMarketHTTPClient client;
};
} // namespace

QtMarketHTTPClient::QtMarketHTTPClient(Scheduler& scheduler, Options options, QObject* parent)
    : QObject(parent), m_scheduler(scheduler), m_options(options), m_manager(new QNetworkAccessManager(this))
{
    // Cookies live for the session only; nothing of a provider is kept on disk. Redirects are followed
    // only when they keep the transport as safe as it was (never from HTTPS to HTTP).
    m_manager->setCookieJar(new QNetworkCookieJar(m_manager));
    m_manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    m_manager->setCache(nullptr);
    // finish() deletes the reply itself, so the manager must not do so too.
    m_manager->setAutoDeleteReplies(false);
}

QtMarketHTTPClient::~QtMarketHTTPClient()
{
    cancelAll();
}

QtMarketHTTPClient& QtMarketHTTPClient::shared()
{
    return sharedInstance<MarketSessionHost>().client;
}

void QtMarketHTTPClient::get(const QUrl& url, Completion done)
{
    if (!url.isValid() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        // Here the completion runs before get() returns, so callers must be ready for a
        // synchronous call.
        done(unexpected(FetchError::badURL()));
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Zero turns off Qt's own transfer timeout, leaving timing to the two scheduler timers.
    request.setTransferTimeout(0);
    applyDefaultHeaders(request);

    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    pending->host = url.host();
    QNetworkReply* reply = m_manager->get(request);
    pending->reply = reply;
    m_pending.push_back(pending);

    std::weak_ptr<Pending> weak = pending;
    connect(reply, &QNetworkReply::readyRead, this, [this, weak] {
        const auto p = weak.lock();
        if (!p || p->finished || !p->reply)
            return;
        p->body += p->reply->readAll();
        // Checked on each chunk, so an oversized body is stopped while it arrives. A body of
        // exactly maxBodyBytes is accepted.
        if (p->body.size() > m_options.maxBodyBytes) {
            qCWarning(log::crypto).noquote()
                << QStringLiteral("Response body over %1 bytes; aborted").arg(m_options.maxBodyBytes);
            finish(p, unexpected(FetchError::from(MarketDataError::badResponse())));
            return;
        }
        // Each chunk restarts the idle period, so requestTimeout limits the silence between chunks
        // rather than the whole transfer.
        armIdleTimer(p);
    });
    connect(reply, &QNetworkReply::finished, this, [this, weak] {
        const auto p = weak.lock();
        if (!p || p->finished || !p->reply)
            return;
        // Bytes may still be unread when the reply finishes, so they are collected and the limit
        // is checked again.
        p->body += p->reply->readAll();
        if (p->body.size() > m_options.maxBodyBytes) {
            finish(p, unexpected(FetchError::from(MarketDataError::badResponse())));
            return;
        }
        const QVariant statusAttribute = p->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QNetworkReply::NetworkError error = p->reply->error();
        // No status means that no HTTP answer came. With one, the reply's error is not consulted:
        // a 404, which Qt also reports as an error, is delivered as a response with status 404.
        if (!statusAttribute.isValid()) {
            if (error == QNetworkReply::OperationCanceledError)
                finish(p, unexpected(FetchError::cancelled()));
            else if (error == QNetworkReply::NoError)
                finish(p, unexpected(FetchError::from(MarketDataError::badResponse())));
            else
                finish(p, unexpected(FetchError::network(static_cast<int>(error)).withHost(p->host)));
            return;
        }
        HTTPResponse response;
        response.status = statusAttribute.toInt();
        for (const auto& [name, value] : p->reply->rawHeaderPairs())
            response.headers.insert(name.toLower(), value);
        response.body = std::move(p->body);
        finish(p, std::move(response));
    });

    // Armed before any data arrives, so connecting and waiting for the first chunk are covered
    // too.
    armIdleTimer(pending);
    // Never restarted, so a server that keeps sending small chunks still hits resourceTimeout.
    pending->totalTimer =
        ScheduledTask(m_scheduler, m_scheduler.schedule(m_options.resourceTimeout, [this, weak] {
            if (const auto p = weak.lock())
                finish(p, unexpected(FetchError::timedOut().withHost(p->host)));
        }));
}

void QtMarketHTTPClient::armIdleTimer(const std::shared_ptr<Pending>& pending)
{
    std::weak_ptr<Pending> weak = pending;
    pending->idleTimer =
        ScheduledTask(m_scheduler, m_scheduler.schedule(m_options.requestTimeout, [this, weak] {
            if (const auto p = weak.lock())
                finish(p, unexpected(FetchError::timedOut().withHost(p->host)));
        }));
}

void QtMarketHTTPClient::finish(const std::shared_ptr<Pending>& pending, MarketResult<HTTPResponse> result)
{
    if (pending->finished)
        return;
    // Set before anything else, because aborting or the completion could lead back here. The
    // caller's shared pointer keeps the entry alive once it leaves m_pending.
    pending->finished = true;
    pending->idleTimer.cancel();
    pending->totalTimer.cancel();
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), pending), m_pending.end());
    if (QNetworkReply* reply = pending->reply) {
        // Disconnected first, since abort() emits finished and would otherwise run the handler
        // above.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    // The completion is called last, when the entry is already unregistered, so it can start a new
    // request.
    Completion done = std::move(pending->done);
    if (done)
        done(std::move(result));
}

void QtMarketHTTPClient::cancelAll()
{
    // Iterates over a copy because finish() erases from m_pending. Requests started by a
    // completion meanwhile are not in the copy.
    const auto pending = m_pending;
    for (const auto& p : pending)
        finish(p, unexpected(FetchError::cancelled()));
}

// The address and label are taken by value so that they live in the coroutine across the
// suspension; the client is a reference and must outlive the task.
Task<MarketResult<QByteArray>> fetchMarketData(QUrl url, MarketHTTPClient& client, QString label)
{
    MarketResult<HTTPResponse> response = co_await client.data(url);
    if (!response)
        co_return unexpected(response.error());
    // Transport errors have been passed on unchanged above; here an HTTP status may become a
    // market error, with Retry-After taken into account.
    if (const auto error = classifyMarketResponse(response->status, response->header("Retry-After"))) {
        qCCritical(log::crypto).noquote()
            << QStringLiteral("%1 answered %2").arg(label).arg(response->status);
        co_return marketFailure(*error);
    }
    co_return std::move(response->body);
}

} // namespace lumrik
