#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace lumrik {

class SupportTransport;
struct FeedbackSubmission;

// Why a post to the maker's support API did not go through.
struct SupportAPIError {
    enum class Kind { rateLimited, rejected, failed, offline };
    Kind kind = Kind::failed;
    std::optional<qint64> retryAfter = {}; // rateLimited only, as the server wrote it
    std::optional<qint64> statusCode = {}; // rejected (always) and failed (when there was an answer)

    static SupportAPIError rateLimitedAfter(std::optional<qint64> seconds)
    {
        return {Kind::rateLimited, seconds, {}};
    }
    static SupportAPIError rejectedWith(qint64 status) { return {Kind::rejected, {}, status}; }
    static SupportAPIError failedWith(std::optional<qint64> status = {})
    {
        return {Kind::failed, {}, status};
    }
    static SupportAPIError offlineNow() { return {Kind::offline, {}, {}}; }
    bool operator==(const SupportAPIError&) const = default;
};

// Posts JSON documents to the maker's support API (feedback, crash reports) and reduces whatever comes back
// to success or one SupportAPIError. The answer's body is never read. Holds no state beyond its base address.
class SupportAPIClient {
public:
    using Done = std::function<void(std::optional<SupportAPIError>)>; // nullopt: accepted
    using RequestId = quint64;

    SupportAPIClient(QString baseURL, SupportTransport& transport);
    // Under the transport's site as it is when a post is made.
    explicit SupportAPIClient(SupportTransport& transport);

    RequestId post(const QString& path, const QByteArray& body, double timeoutSeconds, Done done);
    RequestId sendFeedback(const FeedbackSubmission& submission, Done done);
    // Ends a post in flight: it completes as failed without a code.
    void cancel(RequestId id);

    // The address of path under the base address: trimmed, trailing slashes gone, "https://" put in front of
    // an address without a scheme; empty when none can be made.
    static QUrl resolve(const QString& baseURL, const QString& path);
    // A "Retry-After" value read whole as a decimal integer with an optional sign.
    static std::optional<qint64> retryAfterSeconds(const std::optional<QByteArray>& value);

private:
    QString baseURL() const;

    std::optional<QString> m_baseURL;
    SupportTransport& m_transport;
};

} // namespace lumrik
