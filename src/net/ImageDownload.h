#pragma once

#include "platform/ImageDecoding.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSslConfiguration>
#include <QUrl>

#include <functional>
#include <optional>

class QLoggingCategory;
class QNetworkAccessManager;
class QNetworkReply;
class QObject;

namespace lumrik {

class Scheduler;

// Pictures named by others (covers, coin logos): bounded downloads, shared by every loader of remote images
// (decoded by ImageDecoding).
namespace ImageDownload {

using ImageDecoding::kLargestData;
using ImageDecoding::kLargestSide;
inline constexpr int kIdleTimeoutMs = 15000;
inline constexpr int kTotalTimeoutMs = 30000;

struct Limits {
    Limits(qint64 largest = kLargestData, int idleMs = kIdleTimeoutMs, int totalMs = kTotalTimeoutMs)
        : largestData(largest), idleTimeoutMs(idleMs), totalTimeoutMs(totalMs)
    {}
    qint64 largestData = kLargestData;
    int idleTimeoutMs = kIdleTimeoutMs;
    int totalTimeoutMs = kTotalTimeoutMs;
    // The TLS settings of the request (certificates to trust) when set; the network's defaults otherwise.
    std::optional<QSslConfiguration> tls;
};

using Done = std::function<void(std::optional<QByteArray>)>;

// A whole answer: its HTTP status, headers and body.
struct Response {
    int status = 0;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    // The value of a header (the name compared without regard to case); nothing when it is absent.
    std::optional<QByteArray> header(const QByteArray& name) const;
};
using ResponseDone = std::function<void(std::optional<Response>)>;

// Fetches an address. The answer must be 2xx and at most largestData bytes: a larger announced length, or a
// body streaming past it, aborts the transfer at once; so do idleTimeoutMs of silence and totalTimeoutMs in
// all. A redirect is followed only to an address mayRedirect allows. done runs later on the GUI thread with
// the body, or nothing for any failure; not at all once context is gone. Failures are logged (without the
// address) in category, as what. scheduler times the limits and outlives the transfer (tests hand in a
// manual one). The transfer, until it ends (aborting it is a failure).
QNetworkReply* fetch(QNetworkAccessManager& network, Scheduler& scheduler, const QUrl& url,
                     std::function<bool(const QUrl&)> mayRedirect, QObject* context, Done done,
                     const QLoggingCategory& category, const char* what, Limits limits = {});
// fetch for callers that judge the status themselves: any answer that arrives whole within the limits is
// handed over with its status and headers; nothing only when the transfer failed.
QNetworkReply* fetchResponse(QNetworkAccessManager& network, Scheduler& scheduler, const QUrl& url,
                             std::function<bool(const QUrl&)> mayRedirect, QObject* context,
                             ResponseDone done, const QLoggingCategory& category, const char* what,
                             Limits limits = {});

// A network access that neither keeps nor sends cookies.
QNetworkAccessManager* cookielessNetwork(QObject* parent);

} // namespace ImageDownload

} // namespace lumrik
