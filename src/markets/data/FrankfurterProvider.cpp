/*
 * Fetches dollar rates from Frankfurter and turns either of its two answer formats into an
 * FXRateSet. fetchRates() runs attempt() for v2 and, if that fails in a way another request might
 * mend, once more for v1; attempt() builds the address, loads the body and passes it to the
 * decoder for that version. The decoders are static and take the fetch time as an argument, so
 * they need neither network nor clock.
 */
#include "markets/data/FrankfurterProvider.h"

#include "markets/data/MarketEndpoints.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <algorithm>
#include <vector>

namespace lumrik {

FrankfurterProvider::FrankfurterProvider(MarketHTTPClient& http, const Clock& clock, QUrl baseURL)
    : m_http(http), m_clock(clock), m_base(std::move(baseURL))
{}

Task<MarketResult<FXRateSet>> FrankfurterProvider::fetchRates(QStringList currencies)
{
    // USD is the base of the request and rate() answers 1 for it without a table entry, so it is
    // not asked for.
    currencies.removeAll(QStringLiteral("USD"));
    const QString codes = currencies.join(QLatin1Char(','));
    auto v2 = co_await attempt(QStringLiteral("v2/rates"), QStringLiteral("quotes"), codes,
                               QStringLiteral("Frankfurter v2"), true);
    // A cancelled caller wants no second request, and without a network v1 would fail the same
    // way, so both errors are passed on as they are.
    if (v2 || isCancellationError(v2.error()) || isOfflineError(v2.error()))
        co_return v2;
    co_return co_await attempt(QStringLiteral("v1/latest"), QStringLiteral("symbols"), codes,
                               QStringLiteral("Frankfurter v1"), false);
}

// The texts are taken by value because a coroutine keeps its parameters across suspension;
// references to the caller's temporaries could dangle after the first co_await.
Task<MarketResult<FXRateSet>> FrankfurterProvider::attempt(QString path, QString queryKey, QString codes,
                                                           QString label, bool v2)
{
    if (!m_base.isValid() || m_base.isEmpty())
        co_return unexpected(FetchError::badURL());
    QUrl url = appendingPath(m_base, path);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("base"), QStringLiteral("USD"));
    query.addQueryItem(queryKey, codes);
    url.setQuery(query);
    auto body = co_await fetchMarketData(url, m_http, label);
    if (!body)
        co_return unexpected(body.error());
    // Read after the body has arrived, so a slow download does not make the set look older than it
    // is.
    const QDateTime fetchedAt = m_clock.now();
    const auto decode = [fetchedAt, v2](const QByteArray& bytes) {
        return v2 ? makeRateSetV2(bytes, fetchedAt) : makeRateSetV1(bytes, fetchedAt);
    };
    auto set = co_await decodeMarketBody(std::move(*body), decode);
    if (!set)
        co_return marketFailure(MarketDataError::badResponse());
    co_return std::move(*set);
}

std::optional<FXRateSet> FrankfurterProvider::makeRateSetV2(const QByteArray& body,
                                                            const QDateTime& fetchedAt)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    struct Row {
        QString date;
        QString code;
        double rate;
    };
    // The set is for the newest day of the answer and holds that day's rows alone: a rate of an earlier
    // day is not shown under a day not its own. A set that lacks a currency because its source lags is
    // incomplete, and the service asks the next provider.
    std::vector<Row> rows;
    QString latestDay;
    for (const QJsonValue& item : document.array()) {
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject row = item.toObject();
        const QJsonValue date = row.value(QLatin1String("date"));
        const QJsonValue base = row.value(QLatin1String("base"));
        const QJsonValue quote = row.value(QLatin1String("quote"));
        const QJsonValue rate = row.value(QLatin1String("rate"));
        // A row of the wrong shape fails the whole body, whereas a well-formed row with another
        // base or an implausible rate is skipped below.
        if (!date.isString() || !base.isString() || !quote.isString() || !rate.isDouble())
            return std::nullopt;
        if (base.toString().toUpper() != QLatin1String("USD") || !isPlausiblePrice(rate.toDouble()))
            continue;
        rows.push_back({date.toString(), quote.toString().toUpper(), rate.toDouble()});
        // Days are compared as text, which matches calendar order for zero-padded year-month-day.
        // Skipped rows do not count: a newer day that appears in them alone does not become the
        // day of the set.
        latestDay = std::max(latestDay, rows.back().date);
    }
    if (rows.empty())
        return std::nullopt;
    const std::optional<QDateTime> asOf = parseFXDay(latestDay);
    if (!asOf)
        return std::nullopt;
    QHash<QString, double> table;
    // With EUR on 2026-10-14 and ISK on 2026-10-13, the set is for the 14th and holds EUR but not
    // ISK. If a code has two rows for that day, the later row replaces the earlier.
    for (const Row& row : rows) {
        if (row.date == latestDay)
            table.insert(row.code, row.rate);
    }
    return fxwire::fetchedSet(std::move(table), *asOf, fetchedAt, QStringLiteral("Frankfurter"));
}

std::optional<FXRateSet> FrankfurterProvider::makeRateSetV1(const QByteArray& body,
                                                            const QDateTime& fetchedAt)
{
    const auto object = fxwire::object(body);
    if (!object)
        return std::nullopt;
    const QJsonValue base = object->value(QLatin1String("base"));
    const QJsonValue date = object->value(QLatin1String("date"));
    const auto rates = fxwire::numberTable(object->value(QLatin1String("rates")));
    if (!base.isString() || !date.isString() || !rates || base.toString().toUpper() != QLatin1String("USD"))
        return std::nullopt;
    const std::optional<QDateTime> asOf = parseFXDay(date.toString());
    if (!asOf)
        return std::nullopt;
    QHash<QString, double> table;
    for (const auto& [key, value] : *rates) {
        const QString code = key.toUpper();
        // Here the first plausible value of a code stays when two keys differ in case alone,
        // unlike the v2 table, where the last row wins.
        if (isPlausiblePrice(value) && !table.contains(code))
            table.insert(code, value);
    }
    return fxwire::fetchedSet(std::move(table), *asOf, fetchedAt, QStringLiteral("Frankfurter"));
}

} // namespace lumrik
