/*
 * Downloads a remote resource within size, time and redirect limits and hands the outcome to a
 * callback. fetch only filters what fetchResponse delivers. Inside fetchResponse the signals, the
 * timers and the header guard share one Transfer record and meet in two closures: fail records the
 * first failure and stops the reply, and end, reached through finished or directly from fail,
 * settles the transfer once. The reply is deleted there, so callers must not delete it themselves
 * or keep it past the callback.
 */
#include "net/ImageDownload.h"

#include "net/HttpHeaderGuard.h"
#include "platform/Scheduler.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <algorithm>
#include <cstring>
#include <memory>

namespace lumrik::ImageDownload {

namespace {

class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    // False tells Qt that no cookie was stored; the inherited method would put them in the jar.
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

} // namespace

QNetworkAccessManager* cookielessNetwork(QObject* parent)
{
    auto* network = new QNetworkAccessManager(parent);
    network->setCookieJar(new NoCookies(network));
    return network;
}

std::optional<QByteArray> Response::header(const QByteArray& name) const
{
    // The first match wins, so asking for "etag" finds a pair named "ETag".
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

QNetworkReply* fetch(QNetworkAccessManager& network, Scheduler& scheduler, const QUrl& url,
                     std::function<bool(const QUrl&)> mayRedirect, QObject* context, Done done,
                     const QLoggingCategory& category, const char* what, Limits limits)
{
    return fetchResponse(
        network, scheduler, url, std::move(mayRedirect), context,
        [done = std::move(done)](std::optional<Response> response) {
            // fetchResponse also delivers error answers with their bodies. A 404 page stops here,
            // so it is never taken for picture data.
            if (!response || response->status < 200 || response->status > 299) {
                done(std::nullopt);
                return;
            }
            done(std::move(response->body));
        },
        category, what, limits);
}

QNetworkReply* fetchResponse(QNetworkAccessManager& network, Scheduler& scheduler, const QUrl& url,
                             std::function<bool(const QUrl&)> mayRedirect, QObject* context,
                             ResponseDone done, const QLoggingCategory& category, const char* what,
                             Limits limits)
{
    QNetworkRequest request(url);
    // Under this policy Qt holds at a redirect until redirectAllowed is emitted, which the
    // redirected handler below does after asking mayRedirect.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(5);
    request.setTransferTimeout(0); // the timers below tell a time-out from a cancellation
    request.setRawHeader("Accept", "image/png,image/jpeg,image/gif,image/webp,image/*;q=0.8");
    if (limits.tls)
        request.setSslConfiguration(*limits.tls);
    QNetworkReply* reply = network.get(request);
    // A small buffer keeps the transfer from running far ahead of the size check.
    reply->setReadBufferSize(64 * 1024);
    // Shared by the closures below, since they run after this function has returned. failed means
    // that no answer may be delivered; ended means that the outcome is settled.
    struct Transfer {
        QByteArray body;
        bool failed = false;
        bool ended = false;
    };
    auto transfer = std::make_shared<Transfer>();
    // Kept by address, as what is, so both must stay valid until the transfer ends.
    const QLoggingCategory* log = &category;
    // Filled in below: ends the transfer once, with the answer or nothing.
    auto end = std::make_shared<std::function<void()>>();
    auto* guard = new HttpHeaderGuard(reply, scheduler);
    // Only the first reason counts. failed is set before abort(), because abort() emits finished,
    // which runs end, and end must already see the failure to answer with nothing.
    const auto fail = [reply, transfer, log, what, guard, end](const char* why) {
        if (transfer->failed || transfer->ended)
            return;
        transfer->failed = true;
        qCDebug((*log)) << what << "not loaded:" << why;
        // A reply that already failed (a body that cannot be decompressed) would take abort() for a second
        // error: it ends here and its destruction stops the transfer.
        guard->release(std::strcmp(why, "timed out") == 0);
        if (reply->error() != QNetworkReply::NoError)
            (*end)();
        else
            reply->abort();
    };
    guard->setOverflowed([fail] { fail("header too large"); });
    // The idle limit starts again with every arrival; both end with the transfer.
    std::function<void()> restartIdle;
    {
        // The scheduler holds the time-out closure independently of the reply, while fail uses a
        // plain pointer to it. This check keeps a late timer from touching a deleted reply.
        QPointer<QNetworkReply> alive(reply);
        // fail compares this exact text to tell the guard about a stall, so the two strings must
        // change together.
        const auto timeOut = [alive, fail] {
            if (alive)
                fail("timed out");
        };
        auto idleTask = std::make_shared<ScheduledTask>();
        auto totalTask = std::make_shared<ScheduledTask>();
        const double idleSeconds = limits.idleTimeoutMs / 1000.0;
        restartIdle = [timing = &scheduler, idleTask, idleSeconds, timeOut] {
            *idleTask = ScheduledTask(*timing, timing->schedule(idleSeconds, timeOut));
        };
        *totalTask = ScheduledTask(scheduler, scheduler.schedule(limits.totalTimeoutMs / 1000.0, timeOut));
        QObject::connect(reply, &QObject::destroyed, [idleTask, totalTask] {
            idleTask->cancel();
            totalTask->cancel();
        });
    }
    const qint64 largest = limits.largestData;
    QObject::connect(reply, &QNetworkReply::redirected, reply,
                     [reply, fail, mayRedirect = std::move(mayRedirect)](const QUrl& target) {
                         // An empty mayRedirect refuses all redirects; the test also avoids
                         // calling an empty std::function, which would throw.
                         if (mayRedirect && mayRedirect(target))
                             Q_EMIT reply->redirectAllowed();
                         else
                             fail("redirect refused");
                     });
    // An early exit only: without a Content-Length, or with one that is too small, the running
    // count in readyRead decides. A length equal to largest passes.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, fail, largest] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > largest)
            fail("too large");
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, restartIdle, fail, largest] {
        // Data of whatever size counts as activity, so the idle wait begins anew before the data
        // is read.
        restartIdle();
        transfer->body += reply->readAll();
        if (transfer->body.size() > largest)
            fail("too large");
    });
    // Tracks the caller's context. Once that is gone, end still deletes the reply but drops the
    // callback.
    QPointer<QObject> alive(context);
    *end = [alive, reply, transfer, largest, done = std::move(done)] {
        if (transfer->ended)
            return;
        // Set before done runs, so a later finished signal or failure cannot deliver a second
        // result.
        transfer->ended = true;
        reply->deleteLater();
        if (!alive)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // An error status (404, 500) still is an answer; a transfer that broke off is none.
        const QNetworkReply::NetworkError error = reply->error();
        // These ranges cover Qt's content and server errors. A 404 arrives as ContentNotFoundError
        // with status 404 and counts as answered; UnknownContentError with status 200 does not,
        // since the status must also be 400 or more.
        const bool statusError =
            (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
            (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
        const bool answered = error == QNetworkReply::NoError || (status >= 400 && statusError);
        // Picks up bytes still unread at the end, which is why the size is compared once more
        // below.
        if (!transfer->failed && answered)
            transfer->body += reply->readAll();
        // A status of 0 means the reply carries no HTTP status, so there is no answer to hand
        // over.
        if (transfer->failed || !answered || status == 0 || transfer->body.size() > largest) {
            done(std::nullopt);
            return;
        }
        done(Response{status, std::move(transfer->body), reply->rawHeaderPairs()});
    };
    // Also fires when the caller aborts the returned reply: its error is then a cancellation, not
    // a status error, and done receives nothing.
    QObject::connect(reply, &QNetworkReply::finished, reply, [end] { (*end)(); });
    // A body that cannot be decompressed (a gzip bomb, say) is reported as a content error of an answer below
    // 400, and the reply then never finishes on its own: it fails at once.
    QObject::connect(
        reply, &QNetworkReply::errorOccurred, reply, [reply, fail](QNetworkReply::NetworkError code) {
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // The status test matters because Qt uses the same code for real error answers such as
            // 429; those finish normally and are left to end.
            if (code == QNetworkReply::UnknownContentError && status < 400 && reply->isRunning())
                fail("unreadable content");
        });
    // Starts the first idle wait, so a server that never sends a byte is bounded too.
    restartIdle();
    return reply;
}

} // namespace lumrik::ImageDownload
