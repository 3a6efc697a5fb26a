/*
 * Keeps the last accepted notice feed in memory and on disk, and replaces it when a fetch brings
 * an envelope that verifies. load reads the stored record once; refresh calls load, fetches, and
 * either clears the notices or passes the body to accept, which verifies, raises the issue-time
 * floor and saves. A failed fetch or a rejected envelope leaves the record and the current notices
 * as they were.
 */
#include "remote/NoticeFeedService.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "remote/SignedEnvelope.h"

namespace lumrik {

Expected<NoticeFeed, RemoteConfigError> verifyNoticeFeed(const QByteArray& envelope, const TrustedKeys& keys,
                                                         qint64 minimumIssuedAt, bool allowRollback,
                                                         const QSet<QString>& linkHosts)
{
    auto opened =
        SignedEnvelope::open(envelope, SignedEnvelope::kNoticePrefix, keys, minimumIssuedAt, allowRollback);
    if (!opened)
        return unexpected(opened.error());
    return NoticeFeed{opened->kid, opened->issuedAt,
                      feedNotices(opened->payload.value(QLatin1String("notices")), linkHosts)};
}

NoticeFeedService::NoticeFeedService(RemoteDocumentStore store, RemoteDocumentFetching& fetcher,
                                     TrustedKeys keys, QSet<QString> linkHosts, const Clock& clock,
                                     UserDefaults* defaults)
    : m_store(std::move(store)), m_fetcher(fetcher), m_keys(std::move(keys)),
      m_linkHosts(std::move(linkHosts)), m_clock(clock), m_floor(defaults, kFloorKey)
{}

NoticeFeedService::~NoticeFeedService()
{
    *m_alive = false;
}

QList<RemoteNotice> NoticeFeedService::load()
{
    if (m_loaded)
        return m_current;
    // Set before reading, so a missing or rejected record is not read again; later calls return
    // m_current, even when it is empty.
    m_loaded = true;
    std::optional<RemoteDocumentStore::Record> record = m_store.load();
    if (!record)
        return {};
    m_floor.adopt(record->issuedAt, m_clock.now().toSecsSinceEpoch());
    // A record without an envelope is what refresh saves after a Gone answer: it is kept, but has
    // no notices.
    if (!record->envelope) {
        m_record = std::move(record);
        return {};
    }
    // The stored text is verified again with the present keys and link hosts; minimum 0 with
    // rollback allowed keeps the floor out of this check.
    auto feed = verifyNoticeFeed(*record->envelope, m_keys, 0, true, m_linkHosts);
    if (!feed) {
        qCCritical(log::remoteConfig).noquote()
            << "Ignoring the stored notices:" << remoteConfigErrorName(feed.error());
        m_record.reset();
        m_current.clear();
        return {};
    }
    m_record = std::move(record);
    m_current = feed->notices;
    return m_current;
}

void NoticeFeedService::refresh(std::function<void(QList<RemoteNotice>)> done)
{
    load();
    // The etag goes out only with a stored envelope behind it; otherwise an unchanged answer would
    // leave no notices to show.
    std::optional<QString> etag = m_record && m_record->envelope ? m_record->etag : std::nullopt;
    // m_alive is the only owner, so the weak pointer expires with the service; a late answer then
    // returns without touching members or calling done.
    std::weak_ptr<bool> alive = m_alive;
    m_fetcher.fetch(std::move(etag), [this, alive, done = std::move(done)](
                                         Expected<RemoteFetchOutcome, FetchError> outcome) {
        if (alive.expired())
            return;
        if (!outcome) {
            if (!isCancellationError(outcome.error()))
                qCInfo(log::remoteConfig).noquote()
                    << "Notices not fetched:" << errorSummary(outcome.error());
        } else if (outcome->kind == RemoteFetchOutcome::Kind::Gone) {
            // Once the envelope and notices are gone, further Gone answers write nothing.
            if ((m_record && m_record->envelope) || !m_current.isEmpty()) {
                qCInfo(log::remoteConfig) << "No notices served any more";
                // The floor is stored as the record's issue time: with a floor of 1700 the record
                // holds no envelope, no etag and 1700.
                save({std::nullopt, std::nullopt, m_floor.value().value_or(0), m_clock.now()});
            }
            m_current.clear();
        } else if (outcome->kind == RemoteFetchOutcome::Kind::Fetched) {
            if (const auto accepted = accept(outcome->body, outcome->etag); !accepted)
                qCCritical(log::remoteConfig).noquote()
                    << "Rejected the notices:" << remoteConfigErrorName(accepted.error());
        }
        if (done)
            done(m_current);
    });
}

Expected<void, RemoteConfigError> NoticeFeedService::accept(const QByteArray& envelope,
                                                            std::optional<QString> etag)
{
    const std::optional<qint64> floor = m_floor.value();
    // Rollback is allowed only while no floor is known; with a floor of 1700 the call gets 1700
    // and false.
    auto feed = verifyNoticeFeed(envelope, m_keys, floor.value_or(0), !floor, m_linkHosts);
    if (!feed)
        return unexpected(feed.error());
    // Raised before the save, so a failed write does not hold the floor back.
    m_floor.raise(feed->issuedAt, m_clock.now().toSecsSinceEpoch());
    if (!m_record || m_record->issuedAt != feed->issuedAt)
        qCInfo(log::remoteConfig).noquote() << QStringLiteral("Notices %1 (kid %2, %3 notices) accepted")
                                                   .arg(feed->issuedAt)
                                                   .arg(feed->kid)
                                                   .arg(feed->notices.size());
    save({envelope, std::move(etag), feed->issuedAt, m_clock.now()});
    m_current = std::move(feed->notices);
    return {};
}

void NoticeFeedService::save(RemoteDocumentStore::Record record)
{
    // A failed write is only logged; m_record still takes the new record, so this run goes on with
    // it.
    if (const auto saved = m_store.save(record); !saved)
        qCCritical(log::remoteConfig).noquote() << "Notices not saved:" << saved.error().message;
    m_record = std::move(record);
}

} // namespace lumrik
