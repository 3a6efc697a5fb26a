/*
 * Builds the set of service base addresses from built-in defaults and environment overrides, and
 * joins paths onto them.
 */
#include "markets/MarketEndpoints.h"

#include "BuildConfig.h"

#include <QProcessEnvironment>

namespace lumrik {

namespace {
QUrl overridden(const char* variable, const QUrl& fallback)
{
    // An unset, blank or strictly invalid variable falls back to the default, so an override can
    // replace an address but not clear it.
    const QString value = qEnvironmentVariable(variable).trimmed();
    if (value.isEmpty())
        return fallback;
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() ? url : fallback;
}
} // namespace

MarketEndpoints MarketEndpoints::defaults()
{
    return {QUrl(QStringLiteral("https://api.coinbase.com")), QUrl(QStringLiteral("https://api.kraken.com")),
            QUrl(QStringLiteral("https://api.dexscreener.com")),
            QUrl(QString::fromUtf8(build::kRelayBaseUrl), QUrl::StrictMode)};
}

MarketEndpoints MarketEndpoints::fromEnvironment()
{
    const MarketEndpoints base = defaults();
    return {overridden("LUMRIK_COINBASE_BASE_URL", base.coinbase),
            overridden("LUMRIK_KRAKEN_BASE_URL", base.kraken),
            overridden("LUMRIK_DEXSCREENER_BASE_URL", base.dexScreener),
            overridden("LUMRIK_RELAY_BASE_URL", base.relay)};
}

QUrl appendingPath(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString current = url.path();
    // Ensures one separator: "/px" and "a/b" give "/px/a/b", and an empty base path becomes "/".
    // The path is expected without a leading slash.
    if (!current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    url.setPath(current + path);
    return url;
}

} // namespace lumrik
