#pragma once

#include "music/Lyrics.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class MarketHTTPClient;

// Finds the lyrics of a track: the LRCLIB API is asked first for the exact record and then by search, and
// the answers are kept in memory (the last 24), shared between concurrent askers (one request per track)
// and kept as JSON files in a cache folder (up to 200; a "not found" counts for one day). Answers are
// decoded strictly (a value of the wrong JSON type makes the document unusable) and never crash. Files
// are read and written off the GUI thread. GUI thread only.
class LyricsService {
public:
    struct Track {
        QString title;
        QString artist;
        QString album;
        double duration = 0; // seconds; 0 or less: no duration
        bool operator==(const Track&) const = default;
    };

    // One record of the API (also what the cache files hold); absent fields are left out when written.
    struct Record {
        std::optional<QString> trackName;
        std::optional<QString> artistName;
        std::optional<QString> albumName;
        std::optional<double> duration;
        std::optional<bool> instrumental;
        std::optional<QString> plainLyrics;
        std::optional<QString> syncedLyrics;
        bool operator==(const Record&) const = default;

        // Nothing when a known key holds a value of the wrong JSON type.
        static std::optional<Record> fromJson(const QJsonValue& value);
        QJsonObject toJson() const;
        // Synced lines with words, else the trimmed plain text, else instrumental, else not found.
        Lyrics lyrics() const;
    };

    struct Environment {
        MarketHTTPClient* http = nullptr;
        QUrl baseUrl;      // the API's origin ("/api/get" and "/api/search" below it)
        QString directory; // the cache folder; empty: no disk cache
        Clock* clock = nullptr;
    };

    static constexpr int kMemoryLimit = 24;
    static constexpr int kFileLimit = 200;
    static constexpr double kNotFoundLifetime = 86'400;
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    using Completion = std::function<void(std::optional<Lyrics>)>;

    explicit LyricsService(Environment environment);
    ~LyricsService();
    LyricsService(const LyricsService&) = delete;
    LyricsService& operator=(const LyricsService&) = delete;

    // The program's service: LRCLIB's public host, or in test builds LUMRIK_LRCLIB_BASE_URL (https; http only
    // on this computer; common/TestHooks.h), the cache under the program's cache folder.
    static LyricsService& shared();
    static QUrl defaultBaseUrl();
    // The given address when it is usable, else the default.
    static QUrl baseUrlFrom(const QString& value);

    // Lyrics of a track, answered once (possibly before returning when remembered): a value (also
    // notFound) is definite and cached; nothing means that the lookup failed and the next call asks again.
    void lyrics(const Track& track, Completion done);
    bool isInFlight(const Track& track) const { return m_inFlight.contains(cacheKey(track)); }

    // 32 hex digits of the SHA-256 of the trimmed, lower-cased fields and the duration text.
    static QString cacheKey(const Track& track);
    // The duration rounded to whole seconds (at most 86400), "0" when there is none.
    static QString durationText(double duration);
    // The record of the list that fits the track best (its index), or nothing when none is within 3 s.
    static std::optional<qsizetype> bestMatch(const std::vector<Record>& records, const Track& track);
    // The request address: path and query below the base, every reserved character ('+', '&', '/', '?')
    // percent-encoded so that it arrives as itself.
    static QUrl requestUrl(const QUrl& base, const QString& path,
                           const QList<QPair<QString, QString>>& query);
    // A cache file's lyrics, or nothing when it is missing, too large, undecodable or an expired "not found".
    static std::optional<Lyrics> readCacheFile(const QString& path, const QDateTime& now, double lifetime);
    // Writes one entry atomically and prunes the folder to the `limit` most recently modified files.
    static void writeCacheFile(const QString& directory, const QString& key, const QByteArray& bytes,
                               int limit);
    static QByteArray encodeCacheEntry(const std::optional<Record>& record, const QDateTime& savedAt);

private:
    enum class Outcome { found, notFound, failed };
    struct Fetched {
        std::optional<Record> record;
        Lyrics lyrics;
    };
    using FetchCompletion = std::function<void(std::optional<Fetched>)>;

    void lookUp(const QString& key, const Track& track);
    void finish(const QString& key, std::optional<Lyrics> value);
    void remember(const QString& key, const Lyrics& value);
    void fetchRemote(const Track& track, FetchCompletion done);
    void search(const Track& track, const QString& title, const QString& artist, FetchCompletion done);
    void request(const QString& path, const QList<QPair<QString, QString>>& query,
                 std::function<void(Outcome, QByteArray)> done);
    void storeCached(const QString& key, const std::optional<Record>& record);

    Environment m_env;
    QHash<QString, Lyrics> m_memory;
    std::deque<QString> m_memoryOrder;
    QHash<QString, std::vector<Completion>> m_inFlight;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace lumrik
