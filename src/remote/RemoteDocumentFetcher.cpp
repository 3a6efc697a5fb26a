/*
 * Downloads one signed document with a single GET and turns the HTTP answer into an outcome or a
 * FetchError. It does not look inside the body; checking it is left to the caller.
 */
#include "remote/RemoteDocumentFetcher.h"

#include "net/MarketHTTPClient.h"

namespace lumrik {

RemoteDocumentHTTPFetcher::RemoteDocumentHTTPFetcher(QUrl url, QtMarketHTTPClient& client,
                                                     LumrikVersion version, bool goneOn404)
    : m_url(std::move(url)), m_client(client), m_version(std::move(version)), m_goneOn404(goneOn404)
{}

void RemoteDocumentHTTPFetcher::fetch(std::optional<QString> etag, RemoteFetchDone done)
{
    QList<QPair<QByteArray, QByteArray>> headers;
    if (m_version.marketing)
        headers.append({QByteArrayLiteral("X-Lumrik-Version"), m_version.marketing->toUtf8()});
    if (m_version.build)
        headers.append({QByteArrayLiteral("X-Lumrik-Build"), m_version.build->toUtf8()});
    // Makes the request conditional, so the server can answer 304 without a body when the document
    // is unchanged.
    if (etag)
        headers.append({QByteArrayLiteral("If-None-Match"), etag->toUtf8()});
    // The callback captures the 404 setting by value and not this, so it does not depend on the
    // fetcher still existing when the answer arrives.
    m_client.get(m_url, headers,
                 [goneOn404 = m_goneOn404, done = std::move(done)](MarketResult<HTTPResponse> answer) {
                     if (!answer) {
                         done(unexpected(answer.error()));
                         return;
                     }
                     RemoteFetchOutcome outcome;
                     switch (answer->status) {
                     case 200:
                         outcome.body = std::move(answer->body);
                         outcome.etag = answer->header("ETag");
                         break;
                     case 304:
                         outcome.kind = RemoteFetchOutcome::Kind::NotModified;
                         break;
                     // A missing document is an outcome of its own only when goneOn404 is set.
                     // Otherwise 404 falls through and is reported as a bad response, like a 500.
                     case 404:
                         if (goneOn404) {
                             outcome.kind = RemoteFetchOutcome::Kind::Gone;
                             break;
                         }
                         [[fallthrough]];
                     default:
                         done(unexpected(FetchError::from(MarketDataError::badResponse())));
                         return;
                     }
                     done(std::move(outcome));
                 });
}

} // namespace lumrik
