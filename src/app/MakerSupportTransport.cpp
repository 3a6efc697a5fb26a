#include "app/MakerSupportTransport.h"

#include "remote/MakerWebSession.h"

#include <QNetworkReply>

namespace lumrik {

namespace {
bool isOffline(const FetchError& error)
{
    if (error.kind == FetchError::Kind::TimedOut)
        return true;
    if (error.kind != FetchError::Kind::Network)
        return false;
    switch (static_cast<QNetworkReply::NetworkError>(error.networkCode)) {
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        return false;
    }
}
} // namespace

QUrl MakerSupportTransport::site() const
{
    return m_session.site();
}

SupportTransport::RequestId MakerSupportTransport::post(Post request, std::function<void(Outcome)> done)
{
    QtMarketHTTPClient::Request call{"POST", request.url, request.headers, request.body,
                                     request.timeoutSeconds};
    return m_session.client().send(
        std::move(call), [done = std::move(done)](const MarketResult<HTTPResponse>& result) {
            Outcome outcome;
            if (result)
                outcome.answer = Answer{result->status, result->headers};
            else
                outcome.failure = isOffline(result.error()) ? Failure::Offline : Failure::Failed;
            done(std::move(outcome));
        });
}

void MakerSupportTransport::cancel(RequestId id)
{
    m_session.client().cancel(id);
}

} // namespace lumrik
