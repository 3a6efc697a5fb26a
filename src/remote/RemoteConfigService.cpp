/*
 * Decides which signed configuration is in force, from the stored record at first and from
 * downloads later. load() runs once and refresh() calls it first, so a download always starts from
 * the stored record and its ETag. Downloads pass through accept(), which updates the issue floor,
 * the file and the state in memory together. m_record and m_current can differ: an expired
 * document leaves m_current empty but stays in m_record.
 */
#include "remote/RemoteConfigService.h"

#include "platform/Clock.h"
#include "platform/Log.h"

namespace lumrik {

namespace {
bool hasPassed(qint64 expires, const QDateTime& now)
{
    // The expiry moment itself counts as passed, to the millisecond: with expires 1000, a
    // configuration holds at 999.999 s and has passed at 1000.000 s.
    return static_cast<double>(expires) <= static_cast<double>(now.toMSecsSinceEpoch()) / 1000.0;
}
} // namespace

RemoteConfigService::RemoteConfigService(RemoteDocumentStore store, RemoteDocumentFetching& fetcher,
                                         TrustedKeys keys, const Clock& clock, UserDefaults* defaults)
    : m_store(std::move(store)), m_fetcher(fetcher), m_keys(std::move(keys)), m_clock(clock),
      m_floor(defaults, kFloorKey)
{}

RemoteConfigService::~RemoteConfigService()
{
    *m_alive = false;
}

std::optional<RemoteConfig> RemoteConfigService::load()
{
    if (m_loaded)
        return m_current;
    m_loaded = true;
    const std::optional<RemoteDocumentStore::Record> record = m_store.load();
    if (!record)
        return std::nullopt;
    // Done before the envelope is looked at, so the record's issue time is handed to the floor
    // even when the envelope is missing or refused.
    m_floor.adopt(record->issuedAt, m_clock.now().toSecsSinceEpoch());
    if (!record->envelope)
        return std::nullopt;
    // Checked without a time or a floor, so expiry is not an error here. It is judged below, where
    // an expired record can still be kept.
    auto config = RemoteConfig::verify(*record->envelope, m_keys, std::nullopt, 0, true);
    if (!config) {
        // The file stays: only a download that verifies replaces it.
        qCCritical(log::remoteConfig).noquote()
            << "Ignoring the stored remote config:" << remoteConfigErrorName(config.error());
        // With no record there is no ETag, so the next refresh asks for the whole document.
        m_record.reset();
        m_current.reset();
        return std::nullopt;
    }
    m_record = record;
    if (!hasPassed(config->expires, m_clock.now())) {
        m_current = *config;
    } else {
        m_current.reset();
        qCInfo(log::remoteConfig) << "Stored remote config has expired; using the built-in defaults";
    }
    return m_current;
}

void RemoteConfigService::refresh(std::function<void(std::optional<RemoteConfig>)> done)
{
    load();
    std::optional<QString> etag = m_record ? m_record->etag : std::nullopt;
    std::weak_ptr<bool> alive = m_alive;
    m_fetcher.fetch(std::move(etag),
                    [this, alive, done = std::move(done)](Expected<RemoteFetchOutcome, FetchError> outcome) {
                        if (alive.expired())
                            return;
                        if (!outcome) {
                            if (!isCancellationError(outcome.error()))
                                qCInfo(log::remoteConfig).noquote()
                                    << "Remote config not fetched:" << errorSummary(outcome.error());
                        } else if (outcome->kind == RemoteFetchOutcome::Kind::Fetched) {
                            if (const auto accepted = accept(outcome->body, outcome->etag); !accepted)
                                qCCritical(log::remoteConfig).noquote()
                                    << "Rejected the remote config:"
                                    << remoteConfigErrorName(accepted.error());
                        }
                        // Runs after every outcome, failures included, because the configuration
                        // may have expired while the program was running. A failed or refused
                        // download otherwise leaves the one in force untouched.
                        dropExpired();
                        if (done)
                            done(m_current);
                    });
}

void RemoteConfigService::dropExpired()
{
    if (m_current && hasPassed(m_current->expires, m_clock.now())) {
        qCInfo(log::remoteConfig) << "Remote config has expired; using the built-in defaults";
        m_current.reset();
    }
}

Expected<void, RemoteConfigError> RemoteConfigService::accept(const QByteArray& envelope,
                                                              std::optional<QString> etag)
{
    const QDateTime now = m_clock.now();
    const std::optional<qint64> floor = m_floor.value();
    // With no floor yet, any issue time is accepted; afterwards a document issued before the floor
    // is refused as a rollback.
    auto config = RemoteConfig::verify(envelope, m_keys, now, floor.value_or(0), !floor);
    if (!config)
        return unexpected(config.error());
    m_floor.raise(config->issuedAt, now.toSecsSinceEpoch());
    RemoteDocumentStore::Record record{envelope, std::move(etag), config->issuedAt, now};
    // Stays quiet when the same document is downloaded again.
    if (!m_record || m_record->issuedAt != record.issuedAt)
        qCInfo(log::remoteConfig).noquote()
            << QStringLiteral("Remote config %1 (kid %2) accepted").arg(config->issuedAt).arg(config->kid);
    // A failed save is only logged: the configuration still takes effect for this run.
    if (const auto saved = m_store.save(record); !saved)
        qCCritical(log::remoteConfig).noquote() << "Remote config not saved:" << saved.error().message;
    m_record = std::move(record);
    m_current = std::move(*config);
    return {};
}

} // namespace lumrik
