/*
 * Formats the program's version and derives the vendor's page addresses, both from constants fixed
 * at build time. A blank version text becomes absent and an unusable base address becomes an empty
 * URL. The page addresses and the website text pass that emptiness on, so callers can test for it
 * instead of getting a half-built link.
 */
#include "settings/LumrikVersion.h"

#include "BuildConfig.h"

#include <QCoreApplication>

namespace lumrik {

namespace {

std::optional<QString> trimmed(const QString& text)
{
    const QString value = text.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

LumrikVersion LumrikVersion::make(const QString& marketing, const QString& build)
{
    return {trimmed(marketing), trimmed(build)};
}

const LumrikVersion& LumrikVersion::current()
{
    // Here build:: names the scope of the constants although the struct has a member called build,
    // since lookup before :: ignores data members.
    static const LumrikVersion version =
        make(QString::fromUtf8(build::kVersion), QString::fromUtf8(build::kBuildNumber));
    return version;
}

QString LumrikVersion::displayText() const
{
    if (!marketing)
        return QCoreApplication::translate("LumrikVersion", "Development build");
    // Drops a build number that repeats the version: 2.1 with build 2.1 gives "Version 2.1", with
    // build 340 "Version 2.1 (340)".
    if (!build || *build == *marketing)
        return QCoreApplication::translate("LumrikVersion", "Version %1").arg(*marketing);
    return QCoreApplication::translate("LumrikVersion", "Version %1 (%2)").arg(*marketing, *build);
}

namespace VendorSite {

QUrl siteFrom(const QString& base)
{
    const QUrl url(base.trimmed(), QUrl::StrictMode);
    // An address without a scheme, such as example.com, fails the https test and yields an empty
    // URL.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return {};
    QUrl site = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    return site;
}

QUrl appending(const QUrl& site, const QString& component)
{
    if (site.isEmpty())
        return {};
    QUrl url = site;
    QString path = url.path();
    // Adds a slash only where the path does not end in one: /app and /app/ both become /app/terms,
    // and an empty path becomes /terms.
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + component);
    return url;
}

QUrl siteURL()
{
    static const QUrl site = siteFrom(QString::fromUtf8(build::kVendorBaseUrl));
    return site;
}

QUrl termsURL()
{
    return appending(siteURL(), QStringLiteral("terms"));
}

QUrl privacyPolicyURL()
{
    return appending(siteURL(), QStringLiteral("privacy"));
}

QUrl trustURL()
{
    return appending(siteURL(), QStringLiteral("trust"));
}

QString siteHostText(const QUrl& site)
{
    const QString host = site.host(QUrl::FullyEncoded);
    return host.isEmpty() ? site.toString(QUrl::FullyEncoded) : host;
}

QString websiteDisplayText()
{
    const QUrl trust = trustURL();
    if (trust.isEmpty())
        return {};
    return siteHostText(siteURL()) + trust.path(QUrl::FullyEncoded);
}

} // namespace VendorSite

} // namespace lumrik
