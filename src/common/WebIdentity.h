#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>

class QNetworkRequest;

namespace lumrik {

// "Lumrik/" followed by the program's version, or "dev" when it has none.
QString userAgentString();
QString userAgentFor(const QString& version);

// The two headers of the program's own web requests: "User-Agent" and an empty "Accept-Language".
QList<QPair<QByteArray, QByteArray>> defaultHTTPHeaders();

// Adds the default headers to a request that does not set them itself. Qt puts the user's locale into an
// empty Accept-Language, so an empty value goes out as "*": no language preference is sent.
void applyDefaultHeaders(QNetworkRequest& request);

// The shared network session of the program's own requests (images, artwork, page metadata): every
// request it makes carries the default headers. GUI thread only.
class AppNetworkSession : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit AppNetworkSession(QObject* parent = nullptr);
    static AppNetworkSession& shared();

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* body) override;
};

} // namespace lumrik
