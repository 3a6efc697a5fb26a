/*
 * Puts the program's default headers on requests at the point where the network manager creates
 * them, so callers of get or post need not add them.
 */
#include "common/WebIdentity.h"

#include <QCoreApplication>
#include <QNetworkRequest>

namespace lumrik {

QString userAgentFor(const QString& version)
{
    return QStringLiteral("Lumrik/") + (version.isEmpty() ? QStringLiteral("dev") : version);
}

QString userAgentString()
{
    // Built on the first call and then kept: the application version must be set before that, as a
    // later change is not seen.
    static const QString agent = userAgentFor(QCoreApplication::applicationVersion());
    return agent;
}

QList<QPair<QByteArray, QByteArray>> defaultHTTPHeaders()
{
    return {{QByteArrayLiteral("User-Agent"), userAgentString().toUtf8()},
            {QByteArrayLiteral("Accept-Language"), {}}};
}

void applyDefaultHeaders(QNetworkRequest& request)
{
    for (const auto& [name, value] : defaultHTTPHeaders()) {
        // A header the request already carries wins over the default.
        if (request.hasRawHeader(name))
            continue;
        if (name == "Accept-Language" && value.isEmpty())
            request.setRawHeader(name, QByteArrayLiteral("*"));
        else
            request.setRawHeader(name, value);
    }
}

AppNetworkSession::AppNetworkSession(QObject* parent) : QNetworkAccessManager(parent)
{}

QNetworkReply* AppNetworkSession::createRequest(Operation op, const QNetworkRequest& request, QIODevice* body)
{
    // The caller's request is const, so the headers go on a copy.
    QNetworkRequest withHeaders(request);
    applyDefaultHeaders(withHeaders);
    return QNetworkAccessManager::createRequest(op, withHeaders, body);
}

} // namespace lumrik
