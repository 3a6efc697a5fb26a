#pragma once

#include "calendar/store/CalendarStoreEvent.h"

#include <QByteArray>
#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lumrik {

class Clock;

// What earlier reads found in each file, by the file's size, times and inode, so that a file nobody changed
// is not parsed again. Kept whatever window is read: each file's events as it holds them (times, zones,
// repeat rules and their exceptions, the texts the page shows), compactly encoded, with the span its
// occurrences lie in; a window's occurrences are expanded from them, so a new day or another week reads no
// unchanged file. Shared between reads on any threads.
//
// What the cache file holds is looked up in place: its index is sorted by folder and name and read a block
// at a time, and the events of a file are read only for a window they may lie in. What reads keep before the
// next save waits in a file of its own beside the cache file (or in memory for a cache without a file), with
// its path held once, as a folder number and a name.
class CalendarReadCache {
public:
    // The file's state: a file written anew (or touched back to its old time) changes one of them.
    struct State {
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 inode = 0;
        bool operator==(const State&) const = default;
    };
    // What a file holds in one window.
    struct Found {
        std::vector<CalendarStoreEvent> events;
        QString calendarName;
        std::optional<QColor> calendarColor;
        bool rejected = false;
        // The read was asked to stop while the events were expanded: they are incomplete.
        bool cancelled = false;
    };
    // What a file holds whatever the window: its calendar's properties, the span (milliseconds since 1970)
    // every occurrence lies in, give or take two days, and its events encoded.
    struct Kept {
        QString calendarName;
        std::optional<QColor> calendarColor;
        bool rejected = false;
        qint64 first = 0;
        qint64 last = 0;
        QByteArray events;
    };

    // A file as the cache holds it: its folder's number, its state, its calendar, the span of its
    // occurrences, and where its encoded events lie (in the cache file's events, or among those kept since)
    // with their checksum.
    struct Record {
        quint32 folder = 0;
        State state;
        quint32 calendar = 0;
        qint64 first = 0;
        qint64 last = 0;
        qint64 offset = 0;
        quint32 length = 0;
        quint64 sum = 0;
    };

    // The cache file holds at most this much; a larger cache is not written (the next start then reads
    // every file anew) and a larger file is never read.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    // file: where what was read is kept between starts; empty keeps it in memory only.
    explicit CalendarReadCache(QString file = {});
    ~CalendarReadCache();
    CalendarReadCache(const CalendarReadCache&) = delete;
    CalendarReadCache& operator=(const CalendarReadCache&) = delete;

    // What a file in this state holds in [from, to), leaving out the events one of ownAddresses declined;
    // nothing when the file is not known in this state. cancelled, when given, is asked while the events are
    // expanded, and uptime measures what expanding them costs (CalendarStore::kExpansionMsPerFile). A rule
    // whose expansion here ran out of that, or that libical cannot read, is kept from now on as its first
    // occurrence alone, so that no later read of the unchanged file pays for it again.
    std::optional<Found> find(const QString& path, const State& state, const QDateTime& from,
                              const QDateTime& to, const QStringList& ownAddresses,
                              const std::function<bool()>* cancelled = nullptr,
                              const Clock* uptime = nullptr);
    void keep(const QString& path, const State& state, Kept kept);
    // A read of all the folders begins: forgetUnseen(pass) at its end forgets the files that neither a
    // find nor a keep has met since, files that are gone.
    quint32 beginPass();
    void forgetUnseen(quint32 pass);
    // How many files were parsed rather than taken from here (tests).
    int parsedCount() const { return m_parsed.load(); }
    void countParsed() { ++m_parsed; }
    // How many files' events were decoded from here for a window (tests: files whose span lies outside the
    // window are answered without).
    int decodedCount() const { return m_decoded.load(); }

    // Takes in the cache file the first time it is called (later calls do nothing): checks it whole and
    // keeps it open. A file of another version, of other zone rules, too large or damaged in any way is
    // thrown away whole. Blocks on the disk: never on the GUI thread.
    void loadOnce();
    // Writes what is known to the cache file (atomically) when it changed since the last load or save;
    // false when it could not be written (it is tried again after the next read). Blocks on the disk:
    // never on the GUI thread.
    bool save();

    // The cache's contents as bytes, and back; fromBytes leaves the cache empty and answers false for bytes
    // of another version or other zone rules, or damaged ones. zoneRules names the system's zone and the
    // zone data in use.
    QByteArray toBytes(const QByteArray& zoneRules) const;
    bool fromBytes(const QByteArray& bytes, const QByteArray& zoneRules);
    // The system zone and the version of the zone data, which shape how every file's times were read.
    static QByteArray currentZoneRules();
    // The bytes with their header's checksums made to match what follows it, so that fuzzing reaches the
    // decoder behind them; bytes without a header of this version are given back as they are.
    static QByteArray sealed(QByteArray bytes);

private:
    // A calendar's name and colour as files give them, and whether a file was rejected: few for a calendar.
    struct Calendar {
        QString name;
        std::optional<QColor> color;
        bool rejected = false;
        bool operator==(const Calendar&) const = default;
    };
    // The cache file taken in (kept open, or its bytes), and where its parts lie.
    struct Storage;
    // Where what was kept since the last save waits.
    class Spool;
    // A block of the index: where it lies, its checksum, and the folder and name of its first file (the
    // name in m_pageNames).
    struct Page {
        qint64 at = 0;
        quint32 bytes = 0;
        quint32 files = 0;
        quint32 firstNumber = 0;
        quint64 sum = 0;
        quint32 folder = 0;
        quint32 nameAt = 0;
        quint32 nameLength = 0;
    };
    // A file kept since the last save; its name in m_keptNames.
    struct KeptFile {
        Record record;
        quint32 nameAt = 0;
        quint32 nameLength = 0;
        // The pass that last met it; 0 once forgotten.
        quint32 seen = 0;
    };
    struct Written;
    struct Plan;

    static QString calendarKey(const Calendar& calendar);
    quint32 calendarIndex(Calendar calendar);
    quint32 folderIndex(const QString& folder);
    // The kept file of this folder and name, or -1; under m_mutex.
    qsizetype keptAt(quint32 folder, QByteArrayView name) const;
    // The index's record of this folder and name, with its number; under m_mutex.
    std::optional<std::pair<Record, quint32>> located(quint32 folder, QByteArrayView name) const;
    // The bytes of one block of the index, checked against its checksum; under m_mutex.
    std::optional<QByteArray> block(const Storage& storage, const Page& page) const;
    // Takes in a cache file whose bytes storage reads, once it is checked whole.
    bool adopt(std::shared_ptr<Storage> storage, const QByteArray& zoneRules);
    // What a write would hold, and the write itself through sink; under m_mutex.
    Plan plan() const;
    // The files a write holds, in order: the index's (but those forgotten or kept anew) and those kept since
    // (but those forgotten), each with its name and whether the index holds it; under m_mutex.
    void walk(const std::vector<quint32>& rank, const std::vector<quint32>& kept,
              const std::function<void(const Record&, QByteArrayView, bool)>& each) const;
    bool write(const Plan& plan, const QByteArray& zoneRules,
               const std::function<bool(qint64, QByteArrayView)>& sink, Written* written) const;
    void clear();

    mutable QMutex m_mutex;
    std::vector<Calendar> m_calendars;
    QHash<QString, quint32> m_calendarIndex;
    // Folders, each ending in a slash: first those of the index (in its order), then those met since.
    std::vector<QString> m_folders;
    QHash<QString, quint32> m_folderIndex;
    quint32 m_indexFolders = 0;
    std::shared_ptr<const Storage> m_storage;
    std::vector<Page> m_pages;
    QByteArray m_pageNames;
    // The pass that last met each file of the index; 0 once forgotten.
    mutable std::vector<quint32> m_seen;
    // The block read last: lookups come in the order of the index.
    mutable QByteArray m_block;
    mutable qsizetype m_blockPage = -1;
    mutable std::vector<KeptFile> m_kept;
    QByteArray m_keptNames;
    // Open addressing over m_kept by folder and name: an index into m_kept plus one, 0 where free.
    std::vector<quint32> m_keptSlots;
    std::shared_ptr<Spool> m_spool;
    quint32 m_pass = 1;
    std::atomic<int> m_parsed{0};
    mutable std::atomic<int> m_decoded{0};
    const QString m_file;
    // The zone rules the cache's contents were read under, taken when the cache file is loaded.
    QByteArray m_zoneRules;
    bool m_loaded = false;
    bool m_changed = false;
    // Counts what keep and forgetUnseen changed, so that a save knows whether what it wrote still stands.
    quint64 m_changes = 0;
    // One load or save at a time: a read waits for the load another read started.
    QMutex m_diskMutex;
};

} // namespace lumrik
