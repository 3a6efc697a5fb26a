#include "markets/data/MarketEndpoints.h"

#include "BuildConfig.h"

#include <QProcessEnvironment>

namespace lumrik {

namespace {
QUrl overridden(const char* variable, const QUrl& fallback)
{
    const QString value = qEnvironmentVariable(variable).trimmed();
    if (value.isEmpty())
        return fallback;
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() ? url : fallback;
}
} // namespace

MarketEndpoints MarketEndpoints::defaults()
{
    return {QUrl(QStringLiteral("https://api.coinbase.com")),
            QUrl(QStringLiteral("https://api.kraken.com")),
            QUrl(QStringLiteral("https://api.dexscreener.com")),
            QUrl(QString::fromUtf8(build::kRelayBaseUrl), QUrl::StrictMode),
            QUrl(QStringLiteral("https://api.frankfurter.dev/")),
            QUrl(QStringLiteral("https://cdn.jsdelivr.net/npm/@fawazahmed0/currency-api@latest/")),
            QUrl(QStringLiteral("https://currency-api.pages.dev/"))};
}

MarketEndpoints MarketEndpoints::fromEnvironment()
{
    const MarketEndpoints base = defaults();
    return {overridden("LUMRIK_COINBASE_BASE_URL", base.coinbase),
            overridden("LUMRIK_KRAKEN_BASE_URL", base.kraken),
            overridden("LUMRIK_DEXSCREENER_BASE_URL", base.dexScreener),
            overridden("LUMRIK_RELAY_BASE_URL", base.relay),
            overridden("LUMRIK_FRANKFURTER_BASE_URL", base.frankfurter),
            overridden("LUMRIK_CURRENCY_API_URL", base.currencyAPI),
            overridden("LUMRIK_CURRENCY_API_FALLBACK_URL", base.currencyAPIFallback)};
}

QUrl appendingPath(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString current = url.path();
    if (!current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    url.setPath(current + path);
    return url;
}

} // namespace lumrik
