/*
 * Downloads one table of US dollar rates, trying the endpoints in turn until one delivers a body
 * that decodes. An endpoint that fails or sends an unreadable body normally just leaves its error
 * behind, and the last such error is the answer when none succeeds. Decoding needs no state of the
 * provider, so it is a static step handed to the body decoder together with the time the body
 * arrived.
 */
#include "markets/data/CurrencyAPIProvider.h"

#include "markets/data/MarketEndpoints.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"

namespace lumrik {

CurrencyAPIProvider::CurrencyAPIProvider(MarketHTTPClient& http, const Clock& clock, QList<QUrl> endpoints)
    : m_http(http), m_clock(clock), m_endpoints(std::move(endpoints))
{}

Task<MarketResult<FXRateSet>> CurrencyAPIProvider::fetchRates(QStringList)
{
    // This answer stands when the list is empty or holds no usable URL.
    FetchError last = FetchError::from(MarketDataError::badResponse());
    for (const QUrl& endpoint : m_endpoints) {
        if (!endpoint.isValid() || endpoint.isEmpty())
            continue;
        const QUrl url = appendingPath(endpoint, QStringLiteral("v1/currencies/usd.json"));
        auto body = co_await fetchMarketData(url, m_http, QStringLiteral("Currency API"));
        if (!body) {
            // Neither case is tied to one host, so asking the next endpoint would be pointless.
            if (isCancellationError(body.error()) || isOfflineError(body.error()))
                co_return unexpected(body.error());
            last = body.error();
            continue;
        }
        const QDateTime fetchedAt = m_clock.now();
        const auto decode = [fetchedAt](const QByteArray& bytes) { return makeRateSet(bytes, fetchedAt); };
        auto set = co_await decodeMarketBody(std::move(*body), decode);
        if (set)
            co_return std::move(*set);
        last = FetchError::from(MarketDataError::badResponse());
    }
    co_return unexpected(last);
}

std::optional<FXRateSet> CurrencyAPIProvider::makeRateSet(const QByteArray& body, const QDateTime& fetchedAt)
{
    const auto object = fxwire::object(body);
    if (!object)
        return std::nullopt;
    const QJsonValue date = object->value(QLatin1String("date"));
    const auto rates = fxwire::numberTable(object->value(QLatin1String("usd")));
    if (!date.isString() || !rates)
        return std::nullopt;
    const std::optional<QDateTime> asOf = parseFXDay(date.toString());
    if (!asOf)
        return std::nullopt;
    const QStringList& reference = FXRateSet::referenceCodes();
    QHash<QString, double> table;
    QSet<QString> community;
    // Codes are upper-cased, so keys differing only in case, such as "eur" and "EUR", meet in one
    // entry and the first one read stays. An implausible rate drops its code, not the table.
    for (const auto& [key, value] : *rates) {
        const QString code = key.toUpper();
        if (!isPlausiblePrice(value) || table.contains(code))
            continue;
        table.insert(code, value);
        if (!reference.contains(code))
            community.insert(code);
    }
    return fxwire::fetchedSet(std::move(table), *asOf, fetchedAt, QStringLiteral("Currency API"),
                              std::move(community));
}

} // namespace lumrik
