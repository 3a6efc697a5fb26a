/*
 * Answers a track's lyrics from memory, else from a JSON cache file, else over HTTP. lyrics()
 * queues the askers of one key, lookUp() tries the file and then fetchRemote(), and finish()
 * remembers the value and answers the whole queue. Along this path an empty optional means that
 * the lookup failed, which is not cached, while a notFound value is an answer and is. Jobs on the
 * thread pool work on copies; the maps are changed by the service's own methods, and late results
 * pass a check of m_alive first.
 */
#include "music/LyricsService.h"

#include "net/MarketHTTPClient.h"
#include "net/WireFields.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace lumrik {

namespace {

// Seconds since 2001-01-01 00:00:00 UTC, the cache files' time base.
const QDateTime& referenceDate()
{
    // A local static is initialised once even when threads race for it, which matters because
    // readCacheFile comes here from the pool and encodeCacheEntry from the caller's thread.
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

// Runs work on the thread pool and hands its result to done on the GUI thread, unless alive has gone.
template <class Work, class Done> void offThread(const std::shared_ptr<bool>& alive, Work work, Done done)
{
    // The job holds a weak pointer because a strong one would keep the flag alive after the
    // service has gone, and the check below would then pass with a dangling this in done.
    std::weak_ptr<bool> weak = alive;
    QThreadPool::globalInstance()->start([weak, work = std::move(work), done = std::move(done)]() mutable {
        auto result = std::make_shared<decltype(work())>(work());
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, done = std::move(done), result] {
                // Checked on the GUI thread, where the service is used, so it cannot go away
                // between the check and the call. The work itself still runs to its end when the
                // service has gone; its result is then dropped.
                if (weak.lock())
                    done(std::move(*result));
            },
            Qt::QueuedConnection);
    });
}

// Compares the host as text, without a name lookup. QUrl gives an IPv6 host without its brackets,
// hence "::1".
bool isLoopback(const QUrl& url)
{
    const QString host = url.host();
    return host == QLatin1String("127.0.0.1") || host == QLatin1String("localhost") ||
           host == QLatin1String("::1");
}

// An absent field matches nothing, not even an empty text.
bool equalsIgnoringCase(const std::optional<QString>& field, const QString& text)
{
    return field && field->compare(text, Qt::CaseInsensitive) == 0;
}

QString trimmedField(const QString& text)
{
    return trimmedHorizontally(text).toString();
}

} // namespace

std::optional<LyricsService::Record> LyricsService::Record::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    WireFields fields;
    Record record;
    record.trackName = fields.text(object, "trackName");
    record.artistName = fields.text(object, "artistName");
    record.albumName = fields.text(object, "albumName");
    record.plainLyrics = fields.text(object, "plainLyrics");
    record.syncedLyrics = fields.text(object, "syncedLyrics");
    record.duration = fields.number(object, "duration");
    record.instrumental = fields.boolean(object, "instrumental");
    // One check after the reads covers all seven fields, so a single value of the wrong type drops
    // the whole record.
    if (!fields.ok)
        return std::nullopt;
    return record;
}

QJsonObject LyricsService::Record::toJson() const
{
    QJsonObject object;
    const auto put = [&object](const char* key, const std::optional<QString>& text) {
        if (text)
            object.insert(QLatin1String(key), *text);
    };
    put("trackName", trackName);
    put("artistName", artistName);
    put("albumName", albumName);
    if (duration)
        object.insert(QLatin1String("duration"), *duration);
    if (instrumental)
        object.insert(QLatin1String("instrumental"), *instrumental);
    put("plainLyrics", plainLyrics);
    put("syncedLyrics", syncedLyrics);
    return object;
}

Lyrics LyricsService::Record::lyrics() const
{
    // Synced text counts only if at least one timed line has words; "[00:01]" alone falls through
    // to the plain text. The instrumental flag comes last, so a record that has the flag and also
    // words shows the words.
    if (syncedLyrics) {
        auto lines = parseSyncedLyrics(*syncedLyrics);
        if (std::any_of(lines.begin(), lines.end(),
                        [](const LyricLine& line) { return !line.text.isEmpty(); }))
            return Lyrics::synced(std::move(lines));
    }
    if (plainLyrics) {
        const QString text = plainLyrics->trimmed();
        if (!text.isEmpty())
            return Lyrics::plain(text);
    }
    if (instrumental.value_or(false))
        return Lyrics::instrumental();
    return Lyrics::notFound();
}

LyricsService::LyricsService(Environment environment) : m_env(std::move(environment))
{}

LyricsService::~LyricsService() = default;

QUrl LyricsService::defaultBaseUrl()
{
    return QUrl(QStringLiteral("https://lrclib.net"));
}

QUrl LyricsService::baseUrlFrom(const QString& value)
{
    const QString text = value.trimmed();
    if (text.isEmpty())
        return defaultBaseUrl();
    // Strict mode makes a malformed address invalid where the default mode would try to repair it.
    const QUrl url(text, QUrl::StrictMode);
    // https may go to any host, http only to this computer: http to localhost is kept, http to
    // another host gives the default.
    const bool usable = url.isValid() && !url.host().isEmpty() &&
                        (url.scheme() == QLatin1String("https") ||
                         (url.scheme() == QLatin1String("http") && isLoopback(url)));
    if (!usable) {
        qCWarning(log::music)
            << "The lyrics test address is not an https address (http only on this computer);"
            << "using the public host";
        return defaultBaseUrl();
    }
    return url;
}

QString LyricsService::durationText(double duration)
{
    // NaN and infinity have to be sorted out before the cast, since converting them to an integer
    // is undefined. The cap below keeps large values in range as well; 215.5 gives "216".
    if (!std::isfinite(duration) || duration <= 0)
        return QStringLiteral("0");
    return QString::number(static_cast<long long>(std::round(std::min(duration, 86'400.0))));
}

QString LyricsService::cacheKey(const Track& track)
{
    // The separator keeps the fields apart, so title "ab" with artist "c" and title "a" with
    // artist "bc" get different keys. Durations of 200.2 and 200.4 both become "200" and share
    // one. The key is also the file name: a change to how it is built leaves the existing cache
    // files unused.
    const QChar separator(0x1F);
    const QString joined = trimmedField(track.title.toLower()) + separator +
                           trimmedField(track.artist.toLower()) + separator +
                           trimmedField(track.album.toLower()) + separator + durationText(track.duration);
    return QString::fromLatin1(
        QCryptographicHash::hash(joined.toUtf8(), QCryptographicHash::Sha256).first(16).toHex());
}

std::optional<qsizetype> LyricsService::bestMatch(const std::vector<Record>& records, const Track& track)
{
    std::optional<qsizetype> best;
    // Starts below the lowest score, so a record that fits but scores 0 can still be chosen.
    int bestScore = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        // The duration rules a record out only when both sides have one: for a track of 200 s, 203
        // fits and 204 does not. !(x > 0) also treats NaN as no duration.
        const bool fits =
            !(track.duration > 0) || !record.duration || std::abs(*record.duration - track.duration) <= 3.0;
        if (!fits)
            continue;
        // Synced text weighs most but does not decide alone: plain text with matching title and
        // artist scores 2 + 2 + 1 = 5 and beats synced text with neither name matching, which
        // scores 4.
        int score = 0;
        if (record.syncedLyrics && !record.syncedLyrics->isEmpty())
            score += 4;
        if (record.plainLyrics && !record.plainLyrics->isEmpty())
            score += 2;
        if (equalsIgnoringCase(record.trackName, track.title))
            score += 2;
        if (equalsIgnoringCase(record.artistName, track.artist))
            score += 1;
        // A strict comparison keeps the earlier record on equal scores, so the order of the list
        // breaks ties.
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<qsizetype>(i);
        }
    }
    return best;
}

QUrl LyricsService::requestUrl(const QUrl& base, const QString& path,
                               const QList<QPair<QString, QString>>& query)
{
    QUrl url = base;
    QString root = url.path();
    // The path brings its own leading slash; a base path of "/x/" and "/api/get" give
    // "/x/api/get", without a double slash.
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    url.setPath(root + path);
    QString text;
    // Names and values are encoded one by one before they are joined, so an '&' inside a title
    // becomes "%26" and does not start a new pair.
    for (const auto& [name, value] : query) {
        if (!text.isEmpty())
            text += QLatin1Char('&');
        text += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
                QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    url.setQuery(text, QUrl::StrictMode);
    return url;
}

std::optional<Lyrics> LyricsService::readCacheFile(const QString& path, const QDateTime& now, double lifetime)
{
    const auto document = readJsonFile(path, kMaxBytes);
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonObject entry = document->object();
    const QJsonValue savedAt = entry.value(QLatin1String("savedAt"));
    if (!savedAt.isDouble() || !std::isfinite(savedAt.toDouble()))
        return std::nullopt;
    const QJsonValue recordValue = entry.value(QLatin1String("record"));
    // An entry without a record is a saved "not found". Only such entries expire by age: with a
    // lifetime of 86,400 s, one saved 90,000 s ago gives nothing and the caller asks the network
    // again.
    if (recordValue.isUndefined() || recordValue.isNull()) {
        const double age = static_cast<double>(referenceDate().msecsTo(now)) / 1000.0 - savedAt.toDouble();
        if (age > lifetime)
            return std::nullopt;
        return Lyrics::notFound();
    }
    const auto record = Record::fromJson(recordValue);
    if (!record)
        return std::nullopt;
    // The file holds the API's record, not finished lyrics, so the text is parsed anew on each
    // read and changes to the parser also reach files written earlier.
    return record->lyrics();
}

QByteArray LyricsService::encodeCacheEntry(const std::optional<Record>& record, const QDateTime& savedAt)
{
    QJsonObject entry;
    // Leaving the key out is what marks "not found" for readCacheFile.
    if (record)
        entry.insert(QLatin1String("record"), record->toJson());
    entry.insert(QLatin1String("savedAt"), static_cast<double>(referenceDate().msecsTo(savedAt)) / 1000.0);
    return QJsonDocument(entry).toJson(QJsonDocument::Compact);
}

void LyricsService::writeCacheFile(const QString& directory, const QString& key, const QByteArray& bytes,
                                   int limit)
{
    // Runs on the thread pool when called by storeCached; being static, it cannot touch the
    // service's members. If the write fails, nothing is pruned.
    makeFolder(directory);
    if (!writeFileAtomically(QDir(directory).filePath(key + QStringLiteral(".json")), bytes))
        return;
    // Everything in the folder counts towards the limit, whatever its name, so the folder must
    // belong to this cache alone.
    QDir folder(directory);
    const QFileInfoList entries = folder.entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    // Also guards the subtraction below: past this point the excess is at least 1 and can be
    // converted to an unsigned type.
    if (entries.size() <= limit)
        return;
    // The dates are copied out first so that the sort compares fixed values. A file without a
    // valid date is put at 1970 and goes among the first.
    std::vector<std::pair<QDateTime, QString>> dated;
    dated.reserve(entries.size());
    for (const QFileInfo& info : entries) {
        const QDateTime modified = info.lastModified();
        dated.emplace_back(modified.isValid() ? modified : QDateTime::fromMSecsSinceEpoch(0, Qt::UTC),
                           info.fileName());
    }
    std::stable_sort(dated.begin(), dated.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // With 203 entries and a limit of 200, the three oldest are removed.
    const auto excess = static_cast<size_t>(entries.size() - limit);
    for (size_t i = 0; i < excess; ++i)
        folder.remove(dated[i].second); // a file another pass removed already is no error
}

void LyricsService::lyrics(const Track& track, Completion done)
{
    const QString key = cacheKey(track);
    // Answers before returning. The completion receives its own copy, so it may call lyrics()
    // again and change m_memory.
    if (const auto hit = m_memory.constFind(key); hit != m_memory.constEnd()) {
        done(*hit);
        return;
    }
    // A lookup for this key is already running; finish() will answer this asker along with the
    // first.
    if (auto waiting = m_inFlight.find(key); waiting != m_inFlight.end()) {
        waiting->push_back(std::move(done));
        return;
    }
    // Queued before the lookup starts, because without a cache folder a track with an empty title
    // is answered inside lookUp(), and finish() must find the asker in the queue.
    m_inFlight[key].push_back(std::move(done));
    lookUp(key, track);
}

void LyricsService::lookUp(const QString& key, const Track& track)
{
    // Captures copies of key and track, since it may run from the pool's answer long after
    // lookUp() has returned.
    const auto fetch = [this, key, track] {
        fetchRemote(track, [this, key](std::optional<Fetched> fetched) {
            // A failure is neither stored nor remembered, so the next call tries again. A "not
            // found" arrives as a value and is stored with an empty record.
            if (!fetched) {
                finish(key, std::nullopt);
                return;
            }
            storeCached(key, fetched->record);
            finish(key, fetched->lyrics);
        });
    };
    if (m_env.directory.isEmpty()) {
        fetch();
        return;
    }
    const QString path = QDir(m_env.directory).filePath(key + QStringLiteral(".json"));
    // The clock is read here, so the job needs a plain date and not the service's environment.
    const QDateTime now = m_env.clock->now();
    offThread(
        m_alive, [path, now] { return readCacheFile(path, now, kNotFoundLifetime); },
        [this, key, fetch](std::optional<Lyrics> cached) {
            // An unexpired "not found" from the file is a value too and ends the lookup without a
            // request.
            if (cached)
                finish(key, std::move(cached));
            else
                fetch();
        });
}

void LyricsService::finish(const QString& key, std::optional<Lyrics> value)
{
    // The queue is taken out and the value remembered before anyone is called. A completion that
    // asks for the same track again then hits the memory or, after a failure, starts a new lookup,
    // and does not append to the list being walked.
    const std::vector<Completion> waiting = m_inFlight.take(key);
    if (value)
        remember(key, *value);
    for (const Completion& done : waiting)
        done(value);
}

void LyricsService::remember(const QString& key, const Lyrics& value)
{
    m_memory.insert(key, value);
    // Removing the key first keeps it in the order once. A duplicate would make the size here
    // disagree with m_memory and evict entries early. Hits in lyrics() do not move a key, so the
    // entry stored longest ago is dropped, not the one used longest ago.
    m_memoryOrder.erase(std::remove(m_memoryOrder.begin(), m_memoryOrder.end(), key), m_memoryOrder.end());
    m_memoryOrder.push_back(key);
    while (m_memoryOrder.size() > static_cast<size_t>(kMemoryLimit)) {
        m_memory.remove(m_memoryOrder.front());
        m_memoryOrder.pop_front();
    }
}

void LyricsService::storeCached(const QString& key, const std::optional<Record>& record)
{
    if (m_env.directory.isEmpty())
        return;
    QByteArray bytes = encodeCacheEntry(record, m_env.clock->now());
    // The job owns its bytes and calls a static method, so the file is written even if the service
    // goes away first.
    QThreadPool::globalInstance()->start([directory = m_env.directory, key, bytes = std::move(bytes)] {
        writeCacheFile(directory, key, bytes, kFileLimit);
    });
}

void LyricsService::fetchRemote(const Track& track, FetchCompletion done)
{
    const QString title = trimmedField(track.title);
    const QString artist = trimmedField(track.artist);
    // Without a title there is nothing to ask for; this is a definite answer, given before
    // returning and without a request.
    if (title.isEmpty()) {
        done(Fetched{std::nullopt, Lyrics::notFound()});
        return;
    }
    // The exact lookup needs all four fields. If one is missing the search is used at once, and it
    // can do with the title alone.
    if (artist.isEmpty() || track.album.isEmpty() || !(track.duration > 0)) {
        search(track, title, artist, std::move(done));
        return;
    }
    const QList<QPair<QString, QString>> query{{QStringLiteral("track_name"), title},
                                               {QStringLiteral("artist_name"), artist},
                                               {QStringLiteral("album_name"), track.album},
                                               {QStringLiteral("duration"), durationText(track.duration)}};
    request(QStringLiteral("/api/get"), query,
            [this, track, title, artist, done = std::move(done)](Outcome outcome, QByteArray body) mutable {
                // A failed request ends here without a search: a "not found" from the search would
                // otherwise be cached although the exact record was not checked.
                if (outcome == Outcome::failed) {
                    done(std::nullopt);
                    return;
                }
                if (outcome == Outcome::found) {
                    const QJsonDocument document = QJsonDocument::fromJson(body);
                    const auto decoded =
                        document.isObject() ? Record::fromJson(document.object()) : std::optional<Record>();
                    // An unreadable record counts as a failure, not as "not found", so it is not
                    // cached.
                    if (!decoded) {
                        qCDebug(log::music) << "Lyrics request failed: the record could not be decoded";
                        done(std::nullopt);
                        return;
                    }
                    Lyrics lyrics = decoded->lyrics();
                    // The record may exist without usable words. Then, as after a 404, the search
                    // gets a chance to find another record of the same track.
                    if (lyrics.kind != Lyrics::Kind::notFound) {
                        done(Fetched{decoded, std::move(lyrics)});
                        return;
                    }
                }
                search(track, title, artist, std::move(done));
            });
}

void LyricsService::search(const Track& track, const QString& title, const QString& artist,
                           FetchCompletion done)
{
    QList<QPair<QString, QString>> query{{QStringLiteral("track_name"), title}};
    if (!artist.isEmpty())
        query.append({QStringLiteral("artist_name"), artist});
    request(QStringLiteral("/api/search"), query,
            [track, done = std::move(done)](Outcome outcome, const QByteArray& body) {
                if (outcome == Outcome::failed) {
                    done(std::nullopt);
                    return;
                }
                if (outcome == Outcome::notFound) {
                    done(Fetched{std::nullopt, Lyrics::notFound()});
                    return;
                }
                const QJsonDocument document = QJsonDocument::fromJson(body);
                std::vector<Record> records;
                // For a body that is not an array, array() is empty and decoded stays false, which
                // is a failure. An empty array is decoded: bestMatch then has no record to choose
                // and the answer is "not found". One unusable record makes the whole list a
                // failure.
                bool decoded = document.isArray();
                for (const QJsonValue& value : document.array()) {
                    auto record = Record::fromJson(value);
                    if (!record) {
                        decoded = false;
                        break;
                    }
                    records.push_back(std::move(*record));
                }
                if (!decoded) {
                    qCDebug(log::music) << "Lyrics request failed: the search results could not be decoded";
                    done(std::nullopt);
                    return;
                }
                const auto best = bestMatch(records, track);
                if (!best) {
                    done(Fetched{std::nullopt, Lyrics::notFound()});
                    return;
                }
                const Record& record = records[static_cast<size_t>(*best)];
                done(Fetched{record, record.lyrics()});
            });
}

void LyricsService::request(const QString& path, const QList<QPair<QString, QString>>& query,
                            std::function<void(Outcome, QByteArray)> done)
{
    const QUrl url = requestUrl(m_env.baseUrl, path, query);
    // done leads back to the service through a captured this, so it may run only while the flag
    // lives. When the service has gone, the answer is dropped and the waiting askers are not
    // called.
    std::weak_ptr<bool> alive = m_alive;
    m_env.http->get(url, [alive, done = std::move(done)](MarketResult<HTTPResponse> result) {
        if (!alive.lock())
            return;
        if (!result) {
            // A cancelled request is left out of the log but is still answered as failed, so its
            // askers do not wait forever.
            if (result.error().kind != FetchError::Kind::Cancelled)
                qCDebug(log::music) << "Lyrics request failed: a transport error";
            done(Outcome::failed, {});
            return;
        }
        const int status = result->status;
        // 404 is the API's answer that it has no such record and may be cached. Other statuses
        // outside 200 to 299, such as 429 or 500, say nothing about the track and count as
        // failures.
        if (status == 404)
            done(Outcome::notFound, {});
        else if (status >= 200 && status <= 299)
            done(Outcome::found, std::move(result->body));
        else
            done(Outcome::failed, {});
    });
}

} // namespace lumrik
