#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

// How the support area reaches the maker's site: POSTs through the one session of every request to it (the
// program wires that session in at start; support code never sees the network layer itself).
class SupportTransport {
public:
    struct Post {
        QUrl url;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        double timeoutSeconds = 20;
    };
    struct Answer {
        int status = 0;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        std::optional<QByteArray> header(const QByteArray& name) const;
    };
    // No answer: the network is missing (or the request timed out), or anything else went wrong (a
    // refused certificate, a cancelled request, a broken address).
    enum class Failure { Offline, Failed };
    struct Outcome {
        std::optional<Answer> answer;
        Failure failure = Failure::Failed;
    };
    using RequestId = quint64;

    virtual ~SupportTransport() = default;
    // The maker's site (an https origin), or an empty address when none is configured.
    virtual QUrl site() const = 0;
    // Sends a request; done runs once, on the GUI thread, also for a cancelled one.
    virtual RequestId post(Post request, std::function<void(Outcome)> done) = 0;
    virtual void cancel(RequestId id) = 0;

    // The program's transport, set at start; until then one without a site that sends nothing.
    static SupportTransport& shared();
    static void setShared(std::unique_ptr<SupportTransport> transport);
};

} // namespace lumrik
