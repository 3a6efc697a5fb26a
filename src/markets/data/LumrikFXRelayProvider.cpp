/*
 * Fetches a table of USD-based exchange rates from the relay in one request and turns it into an
 * FXRateSet. fetchRates downloads the body, notes the time of arrival and hands both to
 * makeRateSet, which checks the surrounding fields first and then filters the rates one by one. A
 * fault in the surrounding fields rejects the whole body, while an unusable single rate is only
 * skipped.
 */
#include "markets/data/LumrikFXRelayProvider.h"

#include "markets/data/MarketEndpoints.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"

#include <algorithm>

namespace lumrik {

namespace {
bool isThreeLetterCode(const QString& code)
{
    return code.size() == 3 && std::all_of(code.cbegin(), code.cend(), [](QChar c) {
               return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
           });
}
} // namespace

LumrikFXRelayProvider::LumrikFXRelayProvider(MarketHTTPClient& http, const Clock& clock, const QUrl& origin)
    : m_http(http), m_clock(clock),
      m_endpoint(origin.isEmpty() ? QUrl() : appendingPath(origin, QStringLiteral("px/fx")))
{}

// The requested currencies are ignored: the result holds every usable rate in the body.
Task<MarketResult<FXRateSet>> LumrikFXRelayProvider::fetchRates(QStringList)
{
    if (!m_endpoint.isValid())
        co_return unexpected(FetchError::badURL());
    auto body = co_await fetchMarketData(m_endpoint, m_http, QStringLiteral("Lumrik relay fx"));
    if (!body)
        co_return unexpected(body.error());
    // Read after the download, so the stamp marks the arrival of the rates and not the start of
    // the request.
    const QDateTime fetchedAt = m_clock.now();
    const auto decode = [fetchedAt](const QByteArray& bytes) { return makeRateSet(bytes, fetchedAt); };
    auto set = co_await decodeMarketBody(std::move(*body), decode);
    if (!set)
        co_return marketFailure(MarketDataError::badResponse());
    co_return std::move(*set);
}

std::optional<FXRateSet> LumrikFXRelayProvider::makeRateSet(const QByteArray& body,
                                                            const QDateTime& fetchedAt)
{
    const auto object = fxwire::object(body);
    if (!object)
        return std::nullopt;
    const QJsonValue version = object->value(QLatin1String("v"));
    const QJsonValue asOf = object->value(QLatin1String("asOf"));
    const QJsonValue base = object->value(QLatin1String("base"));
    const auto rates = fxwire::numberTable(object->value(QLatin1String("rates")));
    const QJsonValue sourcesValue = object->value(QLatin1String("sources"));
    if (!version.isDouble() || !asOf.isString() || !base.isString() || !rates)
        return std::nullopt;
    QJsonObject sources;
    // A missing or null "sources" is accepted and leaves the table empty, so every rate but USD
    // then counts as a community rate.
    if (!sourcesValue.isUndefined() && !sourcesValue.isNull()) {
        if (!sourcesValue.isObject())
            return std::nullopt;
        sources = sourcesValue.toObject();
        for (const QJsonValue& origin : sources)
            if (!origin.isString())
                return std::nullopt;
    }
    if (version.toDouble() != 1 || base.toString().toUpper() != QLatin1String("USD"))
        return std::nullopt;
    const std::optional<QDateTime> day = parseFXDay(asOf.toString());
    if (!day)
        return std::nullopt;
    QHash<QString, double> table;
    QSet<QString> community;
    for (const auto& [key, value] : *rates) {
        if (!isPlausiblePrice(value))
            continue;
        const QString code = key.toUpper();
        // Tested after upper-casing, so "eur" passes as "EUR", while a four-letter key such as
        // "USDT" is dropped.
        if (!isThreeLetterCode(code))
            continue;
        table.insert(code, value);
        if (code == QLatin1String("USD"))
            continue;
        // "sources" is looked up by the key as the body spells it, not by the upper-cased code. If
        // "EUR" and "eur" both occur, the later one overwrites the rate, and the remove keeps the
        // community mark in step with it.
        if (sources.value(key).toString() == QLatin1String("ecb"))
            community.remove(code);
        else
            community.insert(code);
    }
    // A body whose rates were all skipped is a bad response, not an empty set.
    if (table.isEmpty())
        return std::nullopt;
    return fxwire::fetchedSet(std::move(table), *day, fetchedAt, QStringLiteral("Lumrik"),
                              std::move(community));
}

} // namespace lumrik
