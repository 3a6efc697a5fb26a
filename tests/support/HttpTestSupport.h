#pragma once

#include "common/Task.h"
#include "net/MarketHTTPClient.h"
#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>

namespace lumrik {
inline void PrintTo(const MarketDataError& error, std::ostream* out)
{
    *out << error.description().toStdString();
}
inline void PrintTo(const FetchError& error, std::ostream* out)
{
    *out << errorSummary(error).toStdString();
}
} // namespace lumrik

namespace lumrik::test {

// Support of the tests of HTTP clients (net/ and its users).

// A wire sample of tests/fixtures/wire, read as it is; an empty array (and a failed test) when missing.
QByteArray wireSample(const QString& name);

// A local HTTP server on 127.0.0.1 that answers each path with a scripted reply and records the requests.
class FixtureServer : public QObject {
    Q_OBJECT
public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        bool closeWithoutAnswer = false; // the connection drops: the client sees a lost connection
        bool hang = false;               // never answers
    };
    struct Request {
        QByteArray method;
        QByteArray target; // path and query as sent
        QHash<QByteArray, QByteArray> headers;
        QUrl url() const;
    };

    FixtureServer();
    QUrl origin() const;
    // Replies to a path (no query); a path without a reply gets 404. A queue answers in turn, its last
    // reply standing for every later request.
    void on(const QString& path, Reply reply) { m_replies[path] = {std::move(reply)}; }
    void onSequence(const QString& path, QList<Reply> replies) { m_replies[path] = std::move(replies); }
    // The reply to every path below prefix that has no reply of its own.
    void onPrefix(const QString& prefix, Reply reply) { m_prefixReplies[prefix] = std::move(reply); }
    static Reply json(const QByteArray& body, int status = 200)
    {
        return Reply{status, body, {}, false, false};
    }
    const QList<Request>& requests() const { return m_requests; }
    int count(const QString& path) const;
    void clearRequests() { m_requests.clear(); }

private:
    void serve(QTcpSocket* socket);
    QTcpServer m_server;
    QHash<QString, QList<Reply>> m_replies;
    QHash<QString, Reply> m_prefixReplies;
    QList<Request> m_requests;
};

// Runs a task to its end on the event loop. With a manual scheduler, its pending tasks are run whenever
// nothing else happens (the network still runs in real time).
template <class T> T runTask(Task<T> task, ManualScheduler* scheduler = nullptr, int limitMs = 10000)
{
    std::optional<T> result;
    startTask<T>(std::move(task), [&result](T value) { result.emplace(std::move(value)); });
    QElapsedTimer timer;
    timer.start();
    while (!result && timer.elapsed() < limitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!result && scheduler && scheduler->pendingCount() > 0 && scheduler->nextDelay() >= 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (!result)
                scheduler->advance(scheduler->nextDelay());
        }
    }
    if (!result) {
        ADD_FAILURE() << "task did not finish";
        std::abort();
    }
    return std::move(*result);
}

} // namespace lumrik::test
