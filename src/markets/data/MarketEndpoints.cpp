/*
 * Builds the set of base URLs for the market-data services, either the fixed defaults or those
 * with test-hook values laid over them, and joins paths onto such a base.
 */
#include "markets/data/MarketEndpoints.h"

#include "BuildConfig.h"
#include "common/TestHooks.h"

namespace lumrik {

namespace {
// The fallback stays when the hook's value is blank or does not parse as a strict URL.
QUrl overridden(TestHook hook, const QUrl& fallback)
{
    const QString value = TestHooks::value(hook).trimmed();
    if (value.isEmpty())
        return fallback;
    const QUrl url(value, QUrl::StrictMode);
    return url.isValid() ? url : fallback;
}
} // namespace

MarketEndpoints MarketEndpoints::defaults()
{
    // Filled by position, so the order must match the member order of the struct; all are QUrl,
    // and a swap would still compile.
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
    return {overridden(TestHook::coinbase, base.coinbase),
            overridden(TestHook::kraken, base.kraken),
            overridden(TestHook::dexScreener, base.dexScreener),
            overridden(TestHook::relay, base.relay),
            overridden(TestHook::frankfurter, base.frankfurter),
            overridden(TestHook::currencyAPI, base.currencyAPI),
            overridden(TestHook::currencyAPIFallback, base.currencyAPIFallback)};
}

// Works on a copy and puts one slash at the join: "/v1" or "/v1/" with "a/b" gives "/v1/a/b". A
// path that itself starts with a slash would double it.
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
