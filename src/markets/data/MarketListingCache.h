#pragma once

#include "common/Task.h"
#include "markets/data/MarketQuote.h"
#include "net/MarketDataError.h"

#include <QDateTime>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

// Each provider's list of markets, in memory and in "listings-<provider>.json" of a cache folder. Fresh
// lists are served as they are; one download per provider runs at a time however many callers ask; a
// failed refresh keeps serving the old list.
class MarketListingCache {
public:
    using Listings = QList<MarketListing>;
    using Loader = std::function<Task<MarketResult<Listings>>()>;

    // An empty directory keeps the lists in memory only.
    explicit MarketListingCache(QString directory, double lifetime = 604800);
    static MarketListingCache& shared();

    Task<MarketResult<Listings>> listings(MarketProviderID provider, QDateTime now, Loader load);
    // Marks the provider's list out of date without dropping it.
    void invalidate(const MarketProviderID& provider);

    QString filePath(const MarketProviderID& provider) const;
    // A stored list file: when it was fetched and the list; nothing for a file that is not whole and valid.
    static std::optional<std::pair<QDateTime, Listings>> decodeFile(const QByteArray& bytes);
    double lifetime() const { return m_lifetime; }

private:
    struct Entry {
        QDateTime fetchedAt;
        Listings listings;
    };
    struct Load {
        std::vector<std::function<void(MarketResult<Listings>)>> waiters;
    };
    std::optional<Entry> findEntry(const MarketProviderID& provider);
    void save(const Entry& entry, const MarketProviderID& provider) const;

    QString m_directory;
    double m_lifetime;
    QHash<MarketProviderID, Entry> m_entries;
    QHash<MarketProviderID, std::shared_ptr<Load>> m_loads;
};

class MarketHTTPClient;

// The usual loader: GETs url and reads the body with decode.
Task<MarketResult<QList<MarketListing>>>
fetchListings(QUrl url, MarketHTTPClient& client, QString label,
              MarketResult<QList<MarketListing>> (*decode)(const QByteArray&));

} // namespace lumrik
