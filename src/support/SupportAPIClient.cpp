/*
 * Sends one JSON document over the SupportTransport and reduces its Outcome to success or one
 * SupportAPIError. post asks resolve for the full address, hands the request to the transport and
 * maps the answer for the caller's Done; sendFeedback is post with a fixed path and a limit of 15
 * seconds. The transport is held by reference and must outlive the client.
 */
#include "support/SupportAPIClient.h"

#include "common/WebIdentity.h"
#include "support/FeedbackSubmission.h"
#include "support/SupportTransport.h"

#include <QUrl>

#include <charconv>

namespace lumrik {

SupportAPIClient::SupportAPIClient(QString baseURL, SupportTransport& transport)
    : m_baseURL(std::move(baseURL)), m_transport(transport)
{}

SupportAPIClient::SupportAPIClient(SupportTransport& transport) : m_transport(transport)
{}

QString SupportAPIClient::baseURL() const
{
    return m_baseURL ? *m_baseURL : m_transport.site().toString();
}

QUrl SupportAPIClient::resolve(const QString& baseURL, const QString& path)
{
    QString base = baseURL.trimmed();
    // "host//" becomes "host" here; an address of slashes alone becomes empty and is refused
    // below.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.isEmpty() && !base.contains(QLatin1String("://")))
        base.prepend(QLatin1String("https://"));
    const QUrl url(base, QUrl::StrictMode);
    // A QUrl can be valid without a host, so the host is checked separately.
    if (base.isEmpty() || !url.isValid() || url.host().isEmpty())
        return {};
    const QUrl resolved = url.resolved(QUrl(path));
    return resolved.isValid() ? resolved : QUrl();
}

std::optional<qint64> SupportAPIClient::retryAfterSeconds(const std::optional<QByteArray>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    const char* begin = value->constData();
    const char* end = begin + value->size();
    // Stepping over the "+" moves begin off the value's start, which is how "+-5" is told from
    // "-5" and refused below.
    if (*begin == '+')
        ++begin;
    // from_chars takes a leading "-" itself, but no "+" and no blanks.
    if (begin == end || (begin != value->constData() && *begin == '-'))
        return std::nullopt;
    qint64 seconds = 0;
    const auto [at, error] = std::from_chars(begin, end, seconds);
    // The number must fill the value: "120" gives 120, while "120s" stops early, and a date or an
    // overflowing number is absent as well.
    if (error != std::errc() || at != end)
        return std::nullopt;
    return seconds;
}

SupportAPIClient::RequestId SupportAPIClient::post(const QString& path, const QByteArray& body,
                                                   double timeoutSeconds, Done done)
{
    const QUrl url = resolve(baseURL(), path);
    if (url.isEmpty()) {
        // Here done runs before post returns, so a caller must not rely on having the id first.
        done(SupportAPIError::failedWith());
        return 0;
    }
    SupportTransport::Post request{
        url,
        {{"Content-Type", "application/json"}, {"User-Agent", userAgentString().toUtf8()}},
        body,
        timeoutSeconds};
    // The callback captures a copy of done and nothing of the client, so the answer may arrive
    // after the client is gone.
    return m_transport.post(std::move(request), [done](const SupportTransport::Outcome& outcome) {
        if (!outcome.answer) {
            done(outcome.failure == SupportTransport::Failure::Offline ? SupportAPIError::offlineNow()
                                                                       : SupportAPIError::failedWith());
            return;
        }
        // A status outside the groups below, such as 302 or 500, ends as failed with its code.
        const int status = outcome.answer->status;
        if (status >= 200 && status <= 299)
            done(std::nullopt);
        else if (status == 400 || status == 413 || status == 422)
            done(SupportAPIError::rejectedWith(status));
        else if (status == 429)
            done(SupportAPIError::rateLimitedAfter(retryAfterSeconds(outcome.answer->header("retry-after"))));
        else
            done(SupportAPIError::failedWith(status));
    });
}

SupportAPIClient::RequestId SupportAPIClient::sendFeedback(const FeedbackSubmission& submission, Done done)
{
    return post(QStringLiteral("/api/feedback"), submission.json(), 15, std::move(done));
}

void SupportAPIClient::cancel(RequestId id)
{
    m_transport.cancel(id);
}

} // namespace lumrik
