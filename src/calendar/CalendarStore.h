#pragma once

#include <QColor>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;

// One occurrence of an event as read from a calendar folder, before the calendar area dresses it up.
struct CalendarStoreEvent {
    QString uid;
    QString collectionPath;
    QString collectionName;
    std::optional<QColor> collectionColor;
    QString summary;
    QDateTime start;
    QDateTime end;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> description;
    std::optional<QUrl> url;
};

// What one read of the calendar folders found.
struct CalendarStoreRead {
    std::vector<CalendarStoreEvent> events;
    // Collection folders and the roots, for watching, and the first kMaxListedFiles calendar files.
    QStringList folders;
    QStringList files;
    // Roots that could be listed.
    int readableRoots = 0;
    // The read was stopped before its end: what it holds is incomplete.
    bool cancelled = false;
};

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

// How a read is run: a question asked between files, between events and before every step of a repeat rule
// that stops it when it answers true, a cache of earlier reads, and the clock whose uptime measures what
// expanding a file's repeat rules costs (a steady timer of the read's own when none). All optional.
struct CalendarReadControl {
    std::function<bool()> isCancelled;
    CalendarReadCache* cache = nullptr;
    const Clock* clock = nullptr;
};

// The user's calendars in the vdir layout that CalDAV sync tools write: every root folder holds
// collections, a collection is a folder of *.ics files (a root holding *.ics files is a collection
// itself), named and coloured by its "displayname" and "color" files, else by the calendar properties of
// its files, else by its folder name. iCalendar files are read with libical: VEVENTs only, cancelled ones
// and those the user declined left out; RRULE, RDATE and EXDATE are expanded (a bounded number of
// occurrences per event) and RECURRENCE-ID instances replace theirs. A TZID is the system's zone when the
// system's zone data holds it (or it is a Windows zone name, or UTC), else the file's VTIMEZONE of that name,
// else local time. DATE values are all-day events on the local calendar, lasting a day at least.
// Everything here may run on any thread and touches no shared state.
class CalendarStore {
public:
    static constexpr qint64 kMaxFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxOccurrenceSteps = 20000;
    // Calendar files a read lists for watching.
    static constexpr qsizetype kMaxListedFiles = 4096;
    // Steps one rule by the day, hour, minute or second may take in one expansion (each a test of a day or a
    // time), the time expanding one event's rule may take, and the time expanding all of one file's rules
    // may take in one read. A rule whose window takes all its steps, that takes its time, or that is still
    // unexpanded once its file's time is spent stands as its first occurrence alone, in this read and in
    // every later one of the unchanged file (the read cache keeps it so); a file whose rules took all their
    // time also loses its costliest others, until what is left takes a tenth of it.
    static constexpr qint64 kMaxRuleWork = 2'000'000;
    static constexpr qint64 kExpansionMsPerEvent = 250;
    static constexpr qint64 kExpansionMsPerFile = 2000;
    // Time-zone transitions a file may define in all (libical expands every one of them, from each rule's
    // start on, when a time in the zone is converted); a file with more is skipped, and so is one whose
    // zone rules repeat more often than daily.
    static constexpr int kMaxZoneTransitions = 20000;
    // Occurrences of one event kept in one window: more than an every-half-hour event has in three weeks.
    static constexpr int kMaxOccurrencesPerEvent = 1024;

    // False when the program was built without libical: no calendar can be read.
    static bool isAvailable();

    // The occurrences of every event in the collections of the roots that overlap [from, to). ownAddresses
    // are the user's mail addresses: an event where one of them declined is left out. A file that is too
    // large, unreadable or rejected by the parser is skipped and logged by its name.
    static CalendarStoreRead read(const QStringList& roots, const QDateTime& from, const QDateTime& to,
                                  const QStringList& ownAddresses, const CalendarReadControl& control = {});

    // The collection folders under the roots, in order: a root holding *.ics files is one itself, else
    // each of its sub-folders is one.
    static QStringList collections(const QStringList& roots);

    // The occurrences in one iCalendar text overlapping [from, to); nothing for text the parser rejects.
    // The collection fields stay empty; fileName names the file in log lines.
    static std::vector<CalendarStoreEvent> parse(const QByteArray& text, const QDateTime& from,
                                                 const QDateTime& to, const QStringList& ownAddresses,
                                                 const QString& fileName);
};

} // namespace lumrik
