/*
 * Builds one HTTP client from a settings value and decides which certificate chains it may use for
 * the configured host. The constructor turns the settings into client options and, when pins are
 * set, adds a peer check that hands the chain to chainAccepted, which compares the result of pinOf
 * with the pins. address builds request URLs on the same site whose host the check looks for.
 */
#include "remote/MakerWebSession.h"

#include "BuildConfig.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"
#include "settings/LumrikVersion.h"

#include <QCryptographicHash>
#include <QNetworkReply>

#include <openssl/x509.h>

namespace lumrik {

MakerWebSession::MakerWebSession(Scheduler& scheduler, Settings settings) : m_settings(std::move(settings))
{
    QtMarketHTTPClient::Options options;
    options.requestTimeout = m_settings.timeoutSeconds;
    options.resourceTimeout = m_settings.timeoutSeconds;
    options.maxBodyBytes = m_settings.maxBodyBytes;
    options.followRedirects = false;
    options.tls = m_settings.tls;
    if (!m_settings.pins.isEmpty()) {
        // The settings are captured by value, so the check does not refer back to this session.
        options.acceptPeer = [settings = m_settings](const QNetworkReply& reply) {
            const QList<QSslCertificate> chain = reply.sslConfiguration().peerCertificateChain();
            if (chainAccepted(chain, reply.url().host(), settings))
                return true;
            qCCritical(log::remoteConfig) << "No pinned key in the certificate chain of the maker's site";
            return false;
        };
    }
    m_client = std::make_unique<QtMarketHTTPClient>(scheduler, options);
    m_client->discardCookies();
}

MakerWebSession::Settings MakerWebSession::builtInSettings()
{
    Settings settings;
    settings.site = VendorSite::siteURL();
    for (const QString& pin :
         QString::fromUtf8(build::kMakerPins).split(QLatin1Char(','), Qt::SkipEmptyParts))
        settings.pins.append(pin.trimmed());
    return settings;
}

QUrl MakerWebSession::address(const QString& path) const
{
    if (m_settings.site.isEmpty())
        return {};
    QUrl url = m_settings.site;
    url.setPath(path);
    return url;
}

QString MakerWebSession::pinOf(const QSslCertificate& certificate)
{
    const QByteArray der = certificate.toDer();
    // d2i_X509 moves the pointer it is given past the parsed bytes, so it gets a cursor of its
    // own.
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    X509* x509 = d2i_X509(nullptr, &cursor, der.size());
    if (!x509)
        return {};
    QByteArray spki;
    if (X509_PUBKEY* key = X509_get_X509_PUBKEY(x509)) {
        // The call without a buffer only measures; the second one writes and advances out. key
        // belongs to x509, so it is not freed here and must be encoded before X509_free.
        const int size = i2d_X509_PUBKEY(key, nullptr);
        if (size > 0) {
            spki.resize(size);
            auto* out = reinterpret_cast<unsigned char*>(spki.data());
            i2d_X509_PUBKEY(key, &out);
        }
    }
    X509_free(x509);
    if (spki.isEmpty())
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(spki, QCryptographicHash::Sha256).toBase64());
}

bool MakerWebSession::chainAccepted(const QList<QSslCertificate>& chain, const QString& host,
                                    const Settings& settings)
{
    if (settings.pins.isEmpty() || settings.site.host().isEmpty() ||
        host.compare(settings.site.host(), Qt::CaseInsensitive) != 0)
        return true;
    // One match anywhere is enough, so a pin may belong to the leaf or to an issuer; an empty
    // chain is refused.
    for (const QSslCertificate& certificate : chain)
        if (const QString pin = pinOf(certificate); !pin.isEmpty() && settings.pins.contains(pin))
            return true;
    return false;
}

} // namespace lumrik
