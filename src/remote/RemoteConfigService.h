#pragma once

#include "remote/IssueFloor.h"
#include "remote/RemoteConfig.h"
#include "remote/RemoteDocumentFetcher.h"
#include "remote/RemoteDocumentStore.h"
#include "remote/TrustedKeys.h"

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class UserDefaults;

// Keeps the maker's signed configuration: the last envelope that verified lives on disk and is verified again
// at launch; a refresh makes one conditional download and accepts only a signed, unexpired document no older
// than the newest one ever accepted (that floor lives in the settings, apart from the record). Never fails to
// its caller: it answers with the configuration in force, or nothing when the built-in values apply. GUI
// thread.
class RemoteConfigService {
public:
    RemoteConfigService(RemoteDocumentStore store, RemoteDocumentFetching& fetcher, TrustedKeys keys,
                        const Clock& clock, UserDefaults* defaults);
    ~RemoteConfigService();

    // Reads and verifies the stored record on its first call only; then answers current().
    std::optional<RemoteConfig> load();
    // One download attempt; done gets the configuration in force afterwards.
    void refresh(std::function<void(std::optional<RemoteConfig>)> done);
    // Verifies a downloaded envelope and, when it passes, keeps and stores it.
    Expected<void, RemoteConfigError> accept(const QByteArray& envelope, std::optional<QString> etag);

    const std::optional<RemoteDocumentStore::Record>& record() const { return m_record; }
    const std::optional<RemoteConfig>& current() const { return m_current; }
    bool isLoaded() const { return m_loaded; }

    static inline const QString kFileName = QStringLiteral("lumrik-config.json");
    static inline const QString kPath = QStringLiteral("/config/lumrik-config.json");
    static inline const QString kFloorKey = QStringLiteral("remoteConfigIssuedAt");
    std::optional<qint64> floor() const { return m_floor.value(); }

private:
    void dropExpired();

    RemoteDocumentStore m_store;
    RemoteDocumentFetching& m_fetcher;
    TrustedKeys m_keys;
    const Clock& m_clock;
    IssueFloor m_floor;
    std::optional<RemoteDocumentStore::Record> m_record;
    bool m_loaded = false;
    std::optional<RemoteConfig> m_current;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
