#pragma once

#include "common/Task.h"
#include "net/MarketDataError.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSslConfiguration>
#include <QThreadPool>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QNetworkAccessManager;
class QNetworkReply;

namespace lumrik {

class Clock;
class Scheduler;

// An HTTP answer: status, header fields (names lower-cased) and body.
struct HTTPResponse {
    int status = 0;
    QHash<QByteArray, QByteArray> headers;
    QByteArray body;

    std::optional<QString> header(const QByteArray& name) const;
};

// How providers reach the network: one GET per call, answered once.
class MarketHTTPClient {
public:
    using Completion = std::function<void(MarketResult<HTTPResponse>)>;
    virtual ~MarketHTTPClient() = default;
    // Sends a GET. Transport failures, our time-out and cancellation come back as FetchError.
    virtual void get(const QUrl& url, Completion done) = 0;

    CallbackAwaitable<MarketResult<HTTPResponse>> data(const QUrl& url)
    {
        return CallbackAwaitable<MarketResult<HTTPResponse>>(
            [this, url](std::function<void(MarketResult<HTTPResponse>)> done) { get(url, std::move(done)); });
    }
};

// The market-data session over QNetworkAccessManager: the program's default headers, no HTTP cache, a
// 12-second wait for further data and a 20-second limit for the whole request (our own timers, so a
// time-out is never taken for a cancellation), a cap on the body that aborts the transfer as soon as
// it is passed, and an HttpHeaderGuard on the answer's header (its size capped, the connection shut when a
// request ends before its header came).
class QtMarketHTTPClient final : public QObject, public MarketHTTPClient {
    Q_OBJECT
public:
    struct Options {
        double requestTimeout = 12;
        double resourceTimeout = 20;
        qint64 maxBodyBytes = 8 * 1024 * 1024;
        // A smaller or larger cap for the answers of some hosts (by host name), near their largest real
        // answer.
        QHash<QString, qint64> maxBodyBytesByHost = {};
        // Redirects followed when they keep the transport as safe as it was; when false none is followed and
        // the 3xx answer itself is handed over (and logged).
        bool followRedirects = true;
        // The TLS settings of every request (certificates to trust) when set; the network's defaults
        // otherwise.
        std::optional<QSslConfiguration> tls = {};
        // Asked once the TLS handshake is done and before any byte of the request is sent; false aborts the
        // request (it ends as a network failure) without sending it.
        std::function<bool(const QNetworkReply&)> acceptPeer = {};
    };
    QtMarketHTTPClient(Scheduler& scheduler, Options options, QObject* parent = nullptr);
    // Over a manager of the caller's (the client takes it over), e.g. one that answers without a socket.
    QtMarketHTTPClient(Scheduler& scheduler, Options options, QNetworkAccessManager* manager,
                       QObject* parent = nullptr);
    explicit QtMarketHTTPClient(Scheduler& scheduler, QObject* parent = nullptr)
        : QtMarketHTTPClient(scheduler, Options{}, parent)
    {}
    ~QtMarketHTTPClient() override;

    void get(const QUrl& url, Completion done) override;
    // A GET with headers of the caller's beside the session's own.
    void get(const QUrl& url, const QList<QPair<QByteArray, QByteArray>>& extraHeaders, Completion done);

    // A request of any verb with a body (a POST of JSON, say); headers of the caller's are set after the
    // session's own and so win over them. A time-out given replaces both of the session's waits.
    struct Request {
        QByteArray verb = "GET";
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers = {};
        QByteArray body = {};
        std::optional<double> timeout = {};
    };
    using RequestId = quint64;
    RequestId send(Request request, Completion done);
    // Ends a request in flight with a cancellation; an unknown or finished one is ignored.
    void cancel(RequestId id);
    // Sends exactly these headers instead of the program's default ones.
    void setHeaders(QList<QPair<QByteArray, QByteArray>> headers) { m_headers = std::move(headers); }
    // Keeps no cookie and so sends none.
    void discardCookies();
    // Ends every request in flight with a cancellation.
    void cancelAll();
    int pendingCount() const { return static_cast<int>(m_pending.size()); }

private:
    struct Pending;
    void finish(const std::shared_ptr<Pending>& pending, MarketResult<HTTPResponse> result);
    void armIdleTimer(const std::shared_ptr<Pending>& pending);
    // Moves what arrived into the body; false (and the request ended) once it passes the cap.
    bool takeBody(const std::shared_ptr<Pending>& pending);
    void finishTooLarge(const std::shared_ptr<Pending>& pending);

    Scheduler& m_scheduler;
    Options m_options;
    QNetworkAccessManager* m_manager;
    std::optional<QList<QPair<QByteArray, QByteArray>>> m_headers;
    std::vector<std::shared_ptr<Pending>> m_pending;
    RequestId m_nextId = 1;
};

// Answers at once, on the calling thread, for bodies up to this size; larger ones are decoded on a worker.
inline constexpr qsizetype kInlineDecodeBytes = 256 * 1024;

// decode(body), answered on the GUI thread: inline for a small body, from the thread pool for a large one
// so that parsing megabytes never holds up the interface. decode must use nothing but its argument and
// what it captured by value.
template <class Decode>
CallbackAwaitable<std::invoke_result_t<Decode&, const QByteArray&>> decodeMarketBody(QByteArray body,
                                                                                     Decode decode)
{
    using Result = std::invoke_result_t<Decode&, const QByteArray&>;
    return CallbackAwaitable<Result>([body = std::move(body), decode](std::function<void(Result)> done) {
        if (body.size() <= kInlineDecodeBytes) {
            done(decode(body));
            return;
        }
        QThreadPool::globalInstance()->start([body, decode, done]() mutable {
            auto result = std::make_shared<Result>(decode(body));
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [done, result] { done(std::move(*result)); },
                Qt::QueuedConnection);
        });
    });
}

// GETs url through client; answers the body of a 2xx answer, otherwise the classified MarketDataError
// after one log line "<label> answered <status>". Errors of the client pass through unchanged.
Task<MarketResult<QByteArray>> fetchMarketData(QUrl url, MarketHTTPClient& client, QString label);

} // namespace lumrik
