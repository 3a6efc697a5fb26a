#pragma once

#include "remote/IssueFloor.h"
#include "remote/RemoteDocumentFetcher.h"
#include "remote/RemoteDocumentStore.h"
#include "remote/RemoteNotice.h"
#include "remote/TrustedKeys.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class UserDefaults;

// A verified notice feed: its key id, issue time and notices (at most twenty).
struct NoticeFeed {
    QString kid;
    qint64 issuedAt = 0;
    QList<RemoteNotice> notices;
};

// Checks a notice-feed envelope (signed over "lumrik-notice/v1\n" and the payload text; no expiry). Pure.
Expected<NoticeFeed, RemoteConfigError> verifyNoticeFeed(const QByteArray& envelope, const TrustedKeys& keys,
                                                         qint64 minimumIssuedAt, bool allowRollback,
                                                         const QSet<QString>& linkHosts);

// Keeps the maker's signed notice feed: the twin of RemoteConfigService with the feed's prefix and payload,
// no expiry, and a 404 that clears the notices while keeping the issue-time floor (kept in the settings,
// apart from the record). GUI thread.
class NoticeFeedService {
public:
    NoticeFeedService(RemoteDocumentStore store, RemoteDocumentFetching& fetcher, TrustedKeys keys,
                      QSet<QString> linkHosts, const Clock& clock, UserDefaults* defaults);
    ~NoticeFeedService();

    QList<RemoteNotice> load();
    void refresh(std::function<void(QList<RemoteNotice>)> done);
    Expected<void, RemoteConfigError> accept(const QByteArray& envelope, std::optional<QString> etag);

    const std::optional<RemoteDocumentStore::Record>& record() const { return m_record; }
    const QList<RemoteNotice>& current() const { return m_current; }

    static inline const QString kFileName = QStringLiteral("notices.json");
    static inline const QString kPath = QStringLiteral("/config/notices.json");
    static inline const QString kFloorKey = QStringLiteral("remoteNoticesIssuedAt");
    std::optional<qint64> floor() const { return m_floor.value(); }

private:
    void save(RemoteDocumentStore::Record record);

    RemoteDocumentStore m_store;
    RemoteDocumentFetching& m_fetcher;
    TrustedKeys m_keys;
    QSet<QString> m_linkHosts;
    const Clock& m_clock;
    IssueFloor m_floor;
    std::optional<RemoteDocumentStore::Record> m_record;
    bool m_loaded = false;
    QList<RemoteNotice> m_current;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
