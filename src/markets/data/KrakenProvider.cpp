/*
 * Gets coin listings, quotes and charts from Kraken's public endpoints. Both quotes() and chart()
 * first turn assets into Kraken pair names through resolvePairs(), which reads the listing kept in
 * the shared cache, then fetch tickers or candles and decode them with the static decoders.
 * quotes() also keeps a price from 24 hours ago for each pair in m_references, filled a few pairs
 * at a time by refreshReferences(), to work out the daily change. Kraken reports failures inside
 * the body, so the decoders pass its error list to checkKrakenErrors(), whose error kinds steer
 * the retry and the stop on rate limiting.
 */
#include "markets/data/KrakenProvider.h"

#include "markets/data/FXRateSet.h"
#include "markets/data/MarketEndpoints.h"
#include "markets/data/MarketListingCache.h"
#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scheduler.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {
// In seconds: a reference price is used for 15 minutes before it is fetched again.
constexpr double kReferenceLifetime = 900;
// Bounds the extra candle requests of one quotes() call. Ten new pairs get their references over
// four calls: 3, 3, 3 and 1.
constexpr int kReferencesPerCall = 3;

// Kraken gives these ticker fields as [today, last 24 hours], so the last element is the 24-hour
// figure. A missing, null or empty list gives nothing and is no error. A wrong type clears ok,
// which is never set back to true here, so one flag can gather the outcome of several calls.
std::optional<QString> lastString(const QJsonValue& value, bool& ok)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isArray()) {
        ok = false;
        return std::nullopt;
    }
    const QJsonArray array = value.toArray();
    for (const QJsonValue& element : array)
        if (!element.isString()) {
            ok = false;
            return std::nullopt;
        }
    if (array.isEmpty())
        return std::nullopt;
    return array.last().toString();
}

// The envelope's "error" list (required, strings) and "result" object (optional).
std::optional<std::pair<QStringList, QJsonObject>> readEnvelope(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue errors = object.value(QLatin1String("error"));
    if (!errors.isArray())
        return std::nullopt;
    QStringList messages;
    for (const QJsonValue& message : errors.toArray()) {
        if (!message.isString())
            return std::nullopt;
        messages.push_back(message.toString());
    }
    // An answer that carries errors may have no result. It reads as an empty object, so that the
    // caller gets as far as the error list and can report the real reason.
    const QJsonValue result = object.value(QLatin1String("result"));
    if (!result.isUndefined() && !result.isNull() && !result.isObject())
        return std::nullopt;
    return std::make_pair(messages, result.toObject());
}

// Both values are in seconds: how far back from now the chart starts, and the length of one
// candle. fetchCandles() divides the interval by 60, so it has to be whole minutes.
struct RangeCandles {
    qint64 lookBack;
    int interval;
};

// Longer ranges take coarser candles to keep the number of points moderate: an hour is 3600 / 60 =
// 60 candles, a day 86400 / 900 = 96, a week 168 and a year 365.
RangeCandles candlesFor(TimeRange range)
{
    switch (range) {
    case TimeRange::OneHour:
        return {3600, 60};
    case TimeRange::OneDay:
        return {86400, 900};
    case TimeRange::OneWeek:
        return {604800, 3600};
    case TimeRange::OneMonth:
        return {2592000, 14400};
    case TimeRange::ThreeMonths:
        return {7776000, 86400};
    case TimeRange::SixMonths:
        return {15724800, 86400};
    case TimeRange::OneYear:
        return {31536000, 86400};
    case TimeRange::All:
        return {630720000, 604800};
    }
    // Reached for a value outside the enumerators, which then gets the one-hour table.
    return {3600, 60};
}

// Suspends the calling coroutine until the scheduler runs the callback. The scheduler is held by
// reference and has to outlive the wait. Cancellation does not cut the wait short, so the caller
// tests for it afterwards.
CallbackAwaitable<bool> sleepFor(Scheduler& scheduler, double seconds)
{
    return CallbackAwaitable<bool>([&scheduler, seconds](std::function<void(bool)> done) {
        scheduler.schedule(seconds, [done = std::move(done)] { done(true); });
    });
}
} // namespace

KrakenProvider::KrakenProvider(MarketHTTPClient& http, MarketListingCache& cache, const Clock& clock,
                               Scheduler& scheduler, QUrl origin, double requestSpacing)
    : m_http(http), m_cache(cache), m_clock(clock), m_scheduler(scheduler),
      m_base(appendingPath(origin, QStringLiteral("0/public"))), m_requestSpacing(requestSpacing)
{}

QUrl KrakenProvider::url(const QString& component) const
{
    return appendingPath(m_base, component);
}

// The tests run in order of weight over the whole list, so one rate-limit message decides even
// when an "EQuery" message stands before it. The kinds matter to callers: RateLimited ends the
// round in refreshReferences(), and BadRequest makes quotes() reload the pair list. An empty list
// means no error.
std::optional<MarketDataError> KrakenProvider::checkKrakenErrors(const QStringList& messages)
{
    if (messages.isEmpty())
        return std::nullopt;
    qCCritical(log::crypto).noquote()
        << QStringLiteral("Kraken error: %1").arg(log::escaped(messages.join(QStringLiteral(", "))));
    const auto any = [&](auto test) { return std::any_of(messages.begin(), messages.end(), test); };
    if (any([](const QString& m) {
            return m.contains(QLatin1String("Rate limit")) || m.contains(QLatin1String("Too many requests"));
        }))
        return MarketDataError::rateLimited(0);
    if (any([](const QString& m) { return m.startsWith(QLatin1String("EService")); }))
        return MarketDataError::unavailable(503);
    if (any([](const QString& m) { return m.startsWith(QLatin1String("EQuery")); }))
        return MarketDataError::badRequest(400);
    return MarketDataError::badResponse();
}

// An entry of the wrong shape fails the whole answer. An entry that reads well but has no
// plausible last price is left out, and quotes() then gives no quote for that pair.
MarketResult<QHash<QString, KrakenProvider::Ticker>> KrakenProvider::decodeTickers(const QByteArray& body)
{
    const auto envelope = readEnvelope(body);
    if (!envelope)
        return marketFailure(MarketDataError::badResponse());
    // Every entry must read before the error list counts, as a typed decoder would.
    QHash<QString, Ticker> tickers;
    const QJsonObject& result = envelope->second;
    for (auto it = result.constBegin(); it != result.constEnd(); ++it) {
        if (!it.value().isObject())
            return marketFailure(MarketDataError::badResponse());
        const QJsonObject entry = it.value().toObject();
        const QJsonValue c = entry.value(QLatin1String("c"));
        if (!c.isArray())
            return marketFailure(MarketDataError::badResponse());
        bool ok = true;
        QStringList closes;
        for (const QJsonValue& element : c.toArray()) {
            if (!element.isString())
                ok = false;
            closes.push_back(element.toString());
        }
        const QJsonValue o = entry.value(QLatin1String("o"));
        std::optional<QString> open;
        if (o.isString())
            open = o.toString();
        else if (!o.isUndefined() && !o.isNull())
            ok = false;
        const auto high = lastString(entry.value(QLatin1String("h")), ok);
        const auto low = lastString(entry.value(QLatin1String("l")), ok);
        const auto volume = lastString(entry.value(QLatin1String("v")), ok);
        const auto vwap = lastString(entry.value(QLatin1String("p")), ok);
        if (!ok)
            return marketFailure(MarketDataError::badResponse());
        if (closes.isEmpty())
            continue;
        // The first element of "c" is the price of the last trade; the second is its lot volume.
        const auto last = plausiblePrice(finiteNumber(closes.first()));
        if (!last)
            continue;
        // Open, high and low become empty when implausible without costing the ticker. Volume and
        // average price go through finiteNumber() without the price test.
        tickers.insert(it.key(),
                       Ticker{*last, plausiblePrice(finiteNumber(open)), plausiblePrice(finiteNumber(high)),
                              plausiblePrice(finiteNumber(low)), finiteNumber(volume), finiteNumber(vwap)});
    }
    if (const auto error = checkKrakenErrors(envelope->first))
        return marketFailure(*error);
    return tickers;
}

MarketResult<QList<KrakenProvider::Candle>> KrakenProvider::decodeCandles(const QByteArray& body)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return marketFailure(MarketDataError::badResponse());
    const QJsonObject object = document.object();
    QStringList messages;
    const QJsonValue errors = object.value(QLatin1String("error"));
    if (errors.isArray()) {
        const QJsonArray list = errors.toArray();
        const bool allStrings =
            std::all_of(list.begin(), list.end(), [](const QJsonValue& v) { return v.isString(); });
        if (allStrings)
            for (const QJsonValue& v : list)
                messages.push_back(v.toString());
    }
    // Checked before the result is looked at, since a failed request may have none. An error list
    // of the wrong shape counts as no messages here; the result then has to stand by itself.
    if (const auto error = checkKrakenErrors(messages))
        return marketFailure(*error);
    const QJsonValue result = object.value(QLatin1String("result"));
    if (!result.isObject())
        return marketFailure(MarketDataError::badResponse());
    const QJsonObject entries = result.toObject();
    QJsonValue rows;
    bool found = false;
    // The result holds the candle rows under the pair's name, next to a "last" cursor. The rows
    // are found as the first key other than "last", so this decoder does not need to know which
    // pair was asked for.
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
        if (it.key() != QLatin1String("last")) {
            rows = it.value();
            found = true;
            break;
        }
    if (!found || !rows.isArray())
        return marketFailure(MarketDataError::badResponse());
    const QJsonArray rowList = rows.toArray();
    if (!std::all_of(rowList.begin(), rowList.end(), [](const QJsonValue& v) { return v.isArray(); }))
        return marketFailure(MarketDataError::badResponse());
    QList<Candle> candles;
    for (const QJsonValue& rowValue : rowList) {
        const QJsonArray row = rowValue.toArray();
        // Element 0 is the start time in seconds, 1 the open and 4 the close. A short or mistyped
        // row is skipped, while a row that is no array has already failed the answer.
        if (row.size() < 5 || !row[0].isDouble() || !row[1].isString() || !row[4].isString())
            continue;
        const auto open = plausiblePrice(finiteNumber(row[1].toString()));
        const auto close = plausiblePrice(finiteNumber(row[4].toString()));
        if (!open || !close)
            continue;
        candles.push_back({row[0].toDouble(), *open, *close});
    }
    // referencePrice() searches from the end and relies on ascending times. Candles of equal time
    // keep the order of the answer.
    std::stable_sort(candles.begin(), candles.end(),
                     [](const Candle& a, const Candle& b) { return a.time < b.time; });
    return candles;
}

// Keeps one online dollar pair per coin. A pair "XXBTZUSD" with wsname "XBT/USD", quote "ZUSD" and
// status "online" gives base "XBT", then "BTC", and is listed with market "XXBTZUSD".
MarketResult<QList<MarketListing>> KrakenProvider::decodePairs(const QByteArray& body)
{
    const auto envelope = readEnvelope(body);
    if (!envelope)
        return marketFailure(MarketDataError::badResponse());
    const QJsonObject& result = envelope->second;
    struct Pair {
        QString name;
        std::optional<QString> altname, wsname, quote, status;
    };
    QList<Pair> pairs;
    for (auto it = result.constBegin(); it != result.constEnd(); ++it) {
        if (!it.value().isObject())
            return marketFailure(MarketDataError::badResponse());
        const QJsonObject object = it.value().toObject();
        WireFields fields;
        Pair pair{it.key(), fields.text(object, "altname"), fields.text(object, "wsname"),
                  fields.text(object, "quote"), fields.text(object, "status")};
        if (!fields.ok)
            return marketFailure(MarketDataError::badResponse());
        pairs.push_back(std::move(pair));
    }
    if (const auto error = checkKrakenErrors(envelope->first))
        return marketFailure(*error);
    // The first pair of a coin wins below, so sorting by name makes the choice the same on each
    // load.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.name < b.name; });
    QSet<QString> seen;
    QList<MarketListing> listings;
    for (const Pair& pair : pairs) {
        // A pair without a quote differs from both texts and is skipped; one without a status is
        // taken as online.
        if (pair.quote != QStringLiteral("ZUSD") && pair.quote != QStringLiteral("USD"))
            continue;
        if (pair.status && *pair.status != QLatin1String("online"))
            continue;
        QString base;
        // The part of wsname before the slash is preferred. Otherwise the altname loses its "USD"
        // ending: "SOLUSD" gives "SOL".
        if (pair.wsname && pair.wsname->contains(QLatin1Char('/')))
            base = pair.wsname->section(QLatin1Char('/'), 0, 0);
        else if (pair.altname && pair.altname->endsWith(QLatin1String("USD")))
            base = pair.altname->chopped(3);
        else
            continue;
        // Kraken's own codes for Bitcoin and Dogecoin become the common ones, so that assets asked
        // for as BTC or DOGE find their pair.
        if (base == QLatin1String("XBT"))
            base = QStringLiteral("BTC");
        else if (base == QLatin1String("XDG"))
            base = QStringLiteral("DOGE");
        const auto asset = AssetID::fromSymbol(base);
        if (!asset || FXRateSet::knownFiatCodes().contains(asset->symbol()))
            continue;
        const QString text = asset->description();
        if (seen.contains(text))
            continue;
        seen.insert(text);
        MarketListing listing;
        listing.asset = listing.symbol = listing.name = text;
        // The key of the result, not the altname: quotes() looks tickers up by this text, and the
        // ticker answer is keyed by the same names.
        listing.market = pair.name;
        listings.push_back(std::move(listing));
    }
    return listings;
}

// Takes the newest candle that began at or before the target: its open if the target falls within
// the tolerance after its start, else its close, as the last price before a gap. With target 10000
// and tolerance 900, a candle at 9900 gives its open, and one at 9000 its close, since 9000 + 900
// is not past 10000. Nothing when no candle is that old. Needs ascending times.
std::optional<double> KrakenProvider::referencePrice(const QList<Candle>& candles, double target,
                                                     double tolerance)
{
    for (auto it = candles.crbegin(); it != candles.crend(); ++it) {
        if (it->time <= target)
            return target < it->time + tolerance ? it->open : it->close;
    }
    return std::nullopt;
}

Task<MarketResult<QList<MarketListing>>> KrakenProvider::listings()
{
    const QUrl address = url(QStringLiteral("AssetPairs"));
    // The loader is a named value: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    const MarketListingCache::Loader load = [this, address]() {
        return fetchListings(address, m_http, QStringLiteral("Kraken pairs"), &decodePairs);
    };
    // The entry is filed under id(), the same key that quotes() passes to invalidate(); the two
    // must stay equal for the reload to work.
    auto listings = co_await m_cache.listings(id(), m_clock.now(), load);
    co_return listings;
}

// The answer follows the order of the asked assets and leaves out those without a pair. No match
// at all is an empty list and not an error, so callers must test for it.
Task<MarketResult<QList<KrakenProvider::ResolvedPair>>> KrakenProvider::resolvePairs(QList<AssetID> assets)
{
    auto listed = co_await listings();
    if (!listed)
        co_return unexpected(listed.error());
    QHash<AssetID, QString> pairs;
    for (const MarketListing& listing : *listed) {
        const auto asset = AssetID::parse(listing.asset);
        if (asset && !pairs.contains(*asset))
            pairs.insert(*asset, listing.market);
    }
    QList<ResolvedPair> resolved;
    for (const AssetID& asset : assets)
        if (const auto it = pairs.constFind(asset); it != pairs.constEnd())
            resolved.push_back({asset, *it});
    co_return resolved;
}

// Asks for all pairs in one request. Kraken refuses the whole request when it does not know one of
// the names, which comes back as BadRequest.
Task<MarketResult<QHash<QString, KrakenProvider::Ticker>>> KrakenProvider::fetchTickers(QStringList pairs)
{
    QUrl address = url(QStringLiteral("Ticker"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pair"), pairs.join(QLatin1Char(',')));
    address.setQuery(query);
    auto body = co_await fetchMarketData(address, m_http, QStringLiteral("Kraken prices"));
    if (!body)
        co_return unexpected(body.error());
    auto tickers = co_await decodeMarketBody(std::move(*body), &decodeTickers);
    co_return tickers;
}

Task<MarketResult<QList<KrakenProvider::Candle>>> KrakenProvider::fetchCandles(QString pair, qint64 since,
                                                                               int intervalSeconds)
{
    QUrl address = url(QStringLiteral("OHLC"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("pair"), pair);
    // Kraken counts the interval in minutes: 900 seconds are sent as 15.
    query.addQueryItem(QStringLiteral("interval"), QString::number(intervalSeconds / 60));
    query.addQueryItem(QStringLiteral("since"), QString::number(since));
    address.setQuery(query);
    auto body = co_await fetchMarketData(address, m_http, QStringLiteral("Kraken OHLC"));
    if (!body)
        co_return unexpected(body.error());
    auto candles = co_await decodeMarketBody(std::move(*body), &decodeCandles);
    co_return candles;
}

// Renews missing or expired references, in the order of the pairs. A pair that succeeds leaves the
// stale list for 15 minutes, so the next call reaches the pairs behind it. When a fetch fails, an
// older reference stays in the map and remains in use. The result is false when Kraken limits the
// rate, else true.
Task<bool> KrakenProvider::refreshReferences(QStringList pairs)
{
    QStringList stale;
    const QDateTime now = m_clock.now();
    for (const QString& pair : pairs) {
        const auto it = m_references.constFind(pair);
        if (it == m_references.constEnd() ||
            static_cast<double>(it->fetchedAt.msecsTo(now)) / 1000.0 >= kReferenceLifetime)
            stale.push_back(pair);
    }
    stale = stale.mid(0, kReferencesPerCall);
    for (const QString& pair : stale) {
        // The pause comes before the first request too, because quotes() has just sent its ticker
        // request.
        co_await sleepFor(m_scheduler, m_requestSpacing);
        if (co_await taskIsCancelled())
            co_return true;
        // Worked out again for each pair, as the pauses move the clock on. The request starts 1800
        // seconds, or two 15-minute candles, before the target, so that a candle that began at or
        // before it can be found.
        const double target = static_cast<double>(m_clock.now().toMSecsSinceEpoch()) / 1000.0 - 86400;
        const double start = target - 1800;
        auto candles = co_await fetchCandles(pair, static_cast<qint64>(start), 900);
        if (!candles) {
            // More requests would meet the same limit, so the round ends here; after another error
            // the next pair gets its turn.
            if (candles.error().is(MarketDataError::Kind::RateLimited))
                co_return false;
            qCCritical(log::crypto).noquote()
                << QStringLiteral("Kraken 24h reference for %1 failed").arg(log::escaped(pair));
            continue;
        }
        if (const auto price = referencePrice(*candles, target, 900))
            m_references.insert(pair, Reference{*price, m_clock.now()});
    }
    co_return true;
}

Task<MarketResult<QList<MarketQuote>>> KrakenProvider::quotes(QList<AssetID> assets)
{
    auto resolved = co_await resolvePairs(assets);
    if (!resolved)
        co_return unexpected(resolved.error());
    if (resolved->isEmpty())
        co_return QList<MarketQuote>{};
    const auto pairNames = [](const QList<ResolvedPair>& list) {
        QStringList names;
        for (const ResolvedPair& r : list)
            names.push_back(r.pair);
        return names;
    };
    auto tickers = co_await fetchTickers(pairNames(*resolved));
    // A refused pair name suggests that the cached list is out of date. It is dropped, the assets
    // are resolved against a new one and the request is repeated once; a second failure goes to
    // the caller.
    if (!tickers && tickers.error().is(MarketDataError::Kind::BadRequest)) {
        m_cache.invalidate(id());
        resolved = co_await resolvePairs(assets);
        if (!resolved)
            co_return unexpected(resolved.error());
        if (resolved->isEmpty())
            co_return QList<MarketQuote>{};
        tickers = co_await fetchTickers(pairNames(*resolved));
    }
    if (!tickers)
        co_return unexpected(tickers.error());
    // Pairs without a ticker give no quote, so none of the few reference requests is spent on
    // them.
    QStringList withTicker;
    for (const ResolvedPair& r : *resolved)
        if (tickers->contains(r.pair))
            withTicker.push_back(r.pair);
    // The result is not needed: a pair without a reference still gets a quote, measured against
    // the ticker's open.
    co_await refreshReferences(withTicker);
    const QDateTime time = m_clock.now();
    QList<MarketQuote> quotes;
    for (const ResolvedPair& r : *resolved) {
        const auto it = tickers->constFind(r.pair);
        if (it == tickers->constEnd() || it->last <= 0 || r.asset.isDex())
            continue;
        // The ticker's open is today's opening price, so the change covers a full 24 hours only
        // once a reference is held.
        std::optional<double> base = it->open;
        if (const auto ref = m_references.constFind(r.pair); ref != m_references.constEnd())
            base = ref->price;
        // In percent: a last price of 110 over a base of 100 gives 10. Without a positive base the
        // change is 0, which also avoids a division by zero.
        const double change = (base && *base > 0) ? (it->last / *base - 1) * 100 : 0;
        std::optional<double> volume;
        // Volume counts coins, so it is multiplied by the average price to give dollars: 5 coins
        // at 100 make 500. Both figures are needed, else the volume stays empty.
        if (it->volume24h && it->vwap24h)
            volume = *it->volume24h * *it->vwap24h;
        quotes.push_back(MarketQuote{r.asset, r.asset.symbol(), it->last, change, it->high24h, it->low24h,
                                     volume, std::nullopt, time, id(), QStringLiteral("Kraken"), false});
    }
    co_return quotes;
}

Task<MarketResult<QList<ChartDataPoint>>> KrakenProvider::chart(AssetID asset, TimeRange range)
{
    if (asset.isDex())
        co_return marketFailure(MarketDataError::chartUnavailable());
    QList<AssetID> single; // (no braced list: g++ 12 mis-compiles one inside a coroutine)
    single.push_back(asset);
    auto resolved = co_await resolvePairs(single);
    if (!resolved)
        co_return unexpected(resolved.error());
    // A coin that Kraken does not list is an error here, whereas quotes() answers with an empty
    // list.
    if (resolved->isEmpty())
        co_return marketFailure(MarketDataError::chartUnavailable());
    const RangeCandles table = candlesFor(range);
    const qint64 start = m_clock.now().toSecsSinceEpoch() - table.lookBack;
    auto candles = co_await fetchCandles(resolved->first().pair, start, table.interval);
    if (!candles)
        co_return unexpected(candles.error());
    QList<ChartDataPoint> points;
    for (const Candle& candle : *candles) {
        // Drops candles from before the range. The bound of 1e13 seconds keeps the product with
        // 1000 within 64 bits, since converting a larger double to qint64 would be undefined.
        if (candle.time < static_cast<double>(start) || std::abs(candle.time) > 1e13)
            continue;
        ChartDataPoint point;
        point.timestamp =
            QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(candle.time * 1000.0), QTimeZone::utc());
        point.price = candle.close;
        points.push_back(point);
    }
    co_return points;
}

} // namespace lumrik
