/*
 * Serves a provider's market list from memory, then from its JSON file, and runs the caller's
 * loader when neither is recent enough. A lookup copies the entry out, its age against the
 * lifetime decides whether a load is needed, and callers that arrive during a load wait for that
 * load's result. A successful load replaces the entry in memory and on disk; a failed one leaves
 * both as they were. The coroutine uses the cache's members after it resumes, so the cache must
 * outlive its running tasks.
 */
#include "markets/data/MarketListingCache.h"

#include "net/MarketHTTPClient.h"
#include "platform/AppPaths.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>

namespace lumrik {

namespace {
// Dates in the file count seconds from 2001-01-01 00:00:00 UTC.
const QDateTime kReferenceDate(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
} // namespace

MarketListingCache::MarketListingCache(QString directory, double lifetime)
    : m_directory(std::move(directory)), m_lifetime(lifetime)
{}

QString MarketListingCache::filePath(const MarketProviderID& provider) const
{
    if (m_directory.isEmpty())
        return {};
    return QDir(m_directory)
        .filePath(QStringLiteral("listings-") + provider.rawValue + QStringLiteral(".json"));
}

// Memory wins over the file. A list read from disk is not stored here; the callers insert it, with
// its own date or an outdated one. Returned by value, so it stays valid while a caller is
// suspended and the hash changes.
std::optional<MarketListingCache::Entry> MarketListingCache::findEntry(const MarketProviderID& provider)
{
    if (const auto it = m_entries.constFind(provider); it != m_entries.constEnd())
        return *it;
    if (m_directory.isEmpty())
        return std::nullopt;
    const auto bytes = readFileBytes(filePath(provider), 64 * 1024 * 1024);
    if (!bytes)
        return std::nullopt;
    auto decoded = decodeFile(*bytes);
    if (!decoded)
        return std::nullopt;
    return Entry{decoded->first, std::move(decoded->second)};
}

// All or nothing: a single listing that does not parse rejects the file, which then counts as
// absent and leads to a fresh load.
std::optional<std::pair<QDateTime, MarketListingCache::Listings>>
MarketListingCache::decodeFile(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue fetchedAt = object.value(QLatin1String("fetchedAt"));
    const QJsonValue listings = object.value(QLatin1String("listings"));
    // Seconds since the reference date, as written; out of QDateTime's range is no time.
    if (!fetchedAt.isDouble() || !listings.isArray() || !std::isfinite(fetchedAt.toDouble()) ||
        std::abs(fetchedAt.toDouble()) > 1e11)
        return std::nullopt;
    std::pair<QDateTime, Listings> entry;
    // The bound of 1e11 seconds above keeps this cast in range: it gives at most 1e14
    // milliseconds. As an example, 86400.5 becomes 2001-01-02 00:00:00.500 UTC.
    entry.first = kReferenceDate.addMSecs(static_cast<qint64>(fetchedAt.toDouble() * 1000.0));
    for (const QJsonValue& value : listings.toArray()) {
        if (!value.isObject())
            return std::nullopt;
        auto listing = MarketListing::fromJson(value.toObject());
        if (!listing)
            return std::nullopt;
        entry.second.push_back(std::move(*listing));
    }
    return entry;
}

void MarketListingCache::save(const Entry& entry, const MarketProviderID& provider) const
{
    if (m_directory.isEmpty())
        return;
    QJsonArray listings;
    for (const MarketListing& listing : entry.listings)
        listings.push_back(listing.toJson());
    // The inverse of decodeFile: the date is written in seconds with a millisecond fraction, so
    // 1500 ms after the reference date is stored as 1.5.
    const QJsonObject object{
        {QStringLiteral("fetchedAt"), static_cast<double>(kReferenceDate.msecsTo(entry.fetchedAt)) / 1000.0},
        {QStringLiteral("listings"), listings}};
    makeFolder(m_directory);
    // A failed write only costs the copy on disk; the list stays in memory.
    (void)writeFileAtomically(filePath(provider), QJsonDocument(object).toJson(QJsonDocument::Compact));
}

Task<MarketResult<MarketListingCache::Listings>> MarketListingCache::listings(MarketProviderID provider,
                                                                              QDateTime now, Loader load)
{
    const std::optional<Entry> found = findEntry(provider);
    if (found) {
        // Stored even when out of date, so the file is not read again on the next call.
        m_entries.insert(provider, *found);
        // With the default lifetime of 604800 s (7 days), a list fetched 6 days ago (518400 s) is
        // served and one exactly 7 days old is loaded again.
        if (static_cast<double>(found->fetchedAt.msecsTo(now)) / 1000.0 < m_lifetime)
            co_return found->listings;
    }
    // No suspension lies between this check and the insert below, so two callers on the same
    // thread cannot both start a load.
    if (const std::shared_ptr<Load> running = m_loads.value(provider)) {
        // A named awaitable: g++ 12 destroys a lambda temporary inside a co_await expression twice.
        CallbackAwaitable<MarketResult<Listings>> joined(
            [running](std::function<void(MarketResult<Listings>)> done) {
                running->waiters.push_back(std::move(done));
            });
        MarketResult<Listings> shared = co_await joined;
        co_return shared;
    }
    auto loadState = std::make_shared<Load>();
    m_loads.insert(provider, loadState);
    MarketResult<Listings> result = co_await load();
    // Removed before the waiters run: a resumed caller that asks again must not join this finished
    // load, which would also grow the vector being looped over.
    m_loads.remove(provider);
    // An empty list from a successful load counts too: it is stored with the caller's now as its
    // date and served until it ages out.
    if (result) {
        const Entry entry{now, *result};
        m_entries.insert(provider, entry);
        save(entry, provider);
    }
    // Callers that joined this load get its own result, without the fall-back to an old list.
    for (auto& waiter : loadState->waiters)
        waiter(result);
    if (result)
        co_return result;
    // The old entry keeps its old date, so the next call tries the load again. An empty old list
    // is no use to the caller, who gets the error instead.
    if (found && !found->listings.isEmpty()) {
        qCCritical(log::crypto).noquote()
            << QStringLiteral("%1 listings refresh failed; keeping the old list").arg(provider.rawValue);
        co_return found->listings;
    }
    co_return result;
}

// Gives the list a date in year 1, far older than a lifetime of days, so the next request loads
// again while the list remains as the fall-back. Only the entry in memory changes; the file keeps
// its date.
void MarketListingCache::invalidate(const MarketProviderID& provider)
{
    const std::optional<Entry> found = findEntry(provider);
    if (!found)
        return;
    m_entries.insert(provider,
                     Entry{QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()), found->listings});
}

// A failed download returns its error and decode is not run. The client is held by reference
// across the suspension and must outlive the task; url and label are the coroutine's own copies.
Task<MarketResult<QList<MarketListing>>>
fetchListings(QUrl url, MarketHTTPClient& client, QString label,
              MarketResult<QList<MarketListing>> (*decode)(const QByteArray&))
{
    auto body = co_await fetchMarketData(url, client, label);
    if (!body)
        co_return unexpected(body.error());
    auto listings = co_await decodeMarketBody(std::move(*body), decode);
    co_return listings;
}

} // namespace lumrik
