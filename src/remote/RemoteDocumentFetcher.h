#pragma once

#include "net/MarketDataError.h"
#include "settings/LumrikVersion.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace lumrik {

class QtMarketHTTPClient;

// What a conditional download of a signed document gave.
struct RemoteFetchOutcome {
    enum class Kind { Fetched, NotModified, Gone };
    Kind kind = Kind::Fetched;
    QByteArray body;             // Fetched only
    std::optional<QString> etag; // Fetched only: the answer's ETag
};

using RemoteFetchDone = std::function<void(Expected<RemoteFetchOutcome, FetchError>)>;

// Downloads a signed document, sending the entity tag it was last given.
class RemoteDocumentFetching {
public:
    virtual ~RemoteDocumentFetching() = default;
    virtual void fetch(std::optional<QString> etag, RemoteFetchDone done) = 0;
};

// The download over HTTP: a GET with "X-Lumrik-Version" and "X-Lumrik-Build" (each when known) and
// "If-None-Match" (when a tag is given). 200 is a new document with its ETag, 304 nothing new, 404 gone when
// goneOn404 (else an error like any other status: a bad server response). Transport failures pass through.
class RemoteDocumentHTTPFetcher final : public RemoteDocumentFetching {
public:
    RemoteDocumentHTTPFetcher(QUrl url, QtMarketHTTPClient& client, LumrikVersion version, bool goneOn404);
    void fetch(std::optional<QString> etag, RemoteFetchDone done) override;
    const QUrl& url() const { return m_url; }

private:
    QUrl m_url;
    QtMarketHTTPClient& m_client;
    LumrikVersion m_version;
    bool m_goneOn404;
};

} // namespace lumrik
