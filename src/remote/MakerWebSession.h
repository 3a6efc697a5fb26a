#pragma once

#include "net/MarketHTTPClient.h"

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace lumrik {

class Scheduler;

// The one session of every request to the maker's site: the program's default headers, no cookie kept or
// sent, no cache, redirects never followed (the 3xx answer is handed over), bodies aborted past their cap,
// time-outs of its own, and - when pins are configured - the site's certificate chain must carry one of the
// pinned public keys, checked once the TLS handshake is done and before a byte of the request is sent.
class MakerWebSession {
public:
    struct Settings {
        QUrl site;        // https origin; empty: no maker site, nothing is ever sent
        QStringList pins; // Base64 SHA-256 of a SubjectPublicKeyInfo; empty: no pinning
        std::optional<QSslConfiguration> tls =
            {}; // certificates to trust (test builds); system ones otherwise
        double timeoutSeconds = 20;
        qint64 maxBodyBytes = 65537;
    };

    MakerWebSession(Scheduler& scheduler, Settings settings);
    // The program's session over the configured site and pins; setSharedSettings, called before the first
    // use, replaces them (test builds only).
    static MakerWebSession& shared();
    static void setSharedSettings(Settings settings);
    static Settings builtInSettings();

    const QUrl& site() const { return m_settings.site; }
    bool hasSite() const { return !m_settings.site.isEmpty(); }
    // The site with a path ("/config/lumrik-config.json"); empty without a site.
    QUrl address(const QString& path) const;
    QtMarketHTTPClient& client() { return *m_client; }

    // The pin of a certificate: Base64 of the SHA-256 of its SubjectPublicKeyInfo; empty when unreadable.
    static QString pinOf(const QSslCertificate& certificate);
    // Whether a chain may be used for host: always when host is not the site's or no pin is set, else only
    // when a certificate of the chain carries a pinned key.
    static bool chainAccepted(const QList<QSslCertificate>& chain, const QString& host,
                              const Settings& settings);

private:
    Settings m_settings;
    std::unique_ptr<QtMarketHTTPClient> m_client;
};

} // namespace lumrik
