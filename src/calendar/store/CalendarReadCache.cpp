/*
 * Answers for calendar files from what earlier reads kept, so that an unchanged file need not be
 * parsed again. loadOnce takes the cache file in through adopt; find looks among the files kept
 * since the last save, then in the index; keep puts new results into the spool; save merges both
 * into a new file and looks things up there afterwards. m_mutex guards the tables in memory and
 * m_diskMutex a whole load or save; where both are held, m_diskMutex is taken first. Files that a
 * pass from beginPass did not find are dropped by forgetUnseen.
 */
#include "calendar/store/CalendarReadCache.h"

#include "calendar/store/CacheFileFormat.h"
#include "calendar/store/CalendarStore.h"
#include "calendar/store/ContentCodec.h"
#include "calendar/store/FileContent.h"
#include "calendar/store/ICalendarReader.h"
#include "platform/Clock.h"
#include "platform/FileCheck.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QScopeGuard>
#include <QTimeZone>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

using namespace calendarstore;

namespace {

// Gives 0 for a path that cannot be looked at, so a missing file has a steady value in the zone
// rules.
qint64 modifiedNs(const char* path)
{
    struct stat state {};
    if (::stat(path, &state) != 0)
        return 0;
    return static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec;
}

} // namespace

// The cache file taken in: kept open (a cache written meanwhile replaces it and leaves it as it was), or its
// bytes; and where its parts lie.
struct CalendarReadCache::Storage {
    Storage() = default;
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;
    ~Storage()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    // Nothing when they lie beyond the end or cannot be read.
    std::optional<QByteArray> read(qint64 at, qint64 length) const
    {
        // Compares with size - at rather than adding at and length, which could overflow for
        // numbers taken from a damaged file.
        if (at < 0 || length < 0 || at > size || length > size - at)
            return std::nullopt;
        if (descriptor < 0)
            return bytes.mid(at, length);
        QByteArray read(length, Qt::Uninitialized);
        // readAt uses no shared file position, so find may read without m_mutex while other
        // threads read through the same Storage.
        if (!readAt(descriptor, read.data(), length, at))
            return std::nullopt;
        return read;
    }
    PieceSource source() const
    {
        // Holds a bare pointer to this Storage, so the source must not be used once it is gone.
        return [this](qint64 at, qint64 length) { return read(at, length); };
    }
    qint64 indexAt() const { return kHeaderBytes + header.eventsBytes; }

    int descriptor = -1;
    QByteArray bytes;
    qint64 size = 0;
    CacheHeader header;
};

// What reads kept since the last save, appended to a file of its own beside the cache file (made unnamed,
// so that nothing of it outlives the program) through a buffer, or held in memory.
class CalendarReadCache::Spool {
public:
    explicit Spool(const QString& folder)
    {
        // With no folder, or when neither kind of file can be made, m_descriptor stays -1 and the
        // buffer holds everything in memory.
        if (folder.isEmpty() || !makeFolder(folder))
            return;
        const QByteArray native = QFile::encodeName(folder);
        m_descriptor = ::open(native.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (m_descriptor < 0) {
            // File systems without unnamed files: a named one, removed at once.
            QByteArray name = native + "/.read-cache-kept.XXXXXX";
            m_descriptor = ::mkostemp(name.data(), O_CLOEXEC);
            if (m_descriptor >= 0)
                ::unlink(name.constData());
        }
    }
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;
    ~Spool()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    // Where the bytes were put; nothing once a write failed (a full disk): what is kept then is read again
    // next time.
    std::optional<qint64> append(QByteArrayView bytes)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_failed)
            return std::nullopt;
        // Taken before flushing, which moves bytes from the buffer to the file without changing
        // their place. With 200000 bytes buffered, nothing flushed and 100000 to add, the buffer
        // is written out first and the new bytes still lie at 200000.
        const qint64 at = m_flushed + m_buffer.size();
        if (m_descriptor >= 0 && m_buffer.size() + bytes.size() > kBufferBytes && !flushLocked())
            return std::nullopt;
        m_buffer.append(bytes);
        if (m_descriptor >= 0 && m_buffer.size() > kBufferBytes && !flushLocked())
            return std::nullopt;
        return at;
    }
    std::optional<QByteArray> read(qint64 at, qint64 length) const
    {
        const QMutexLocker lock(&m_mutex);
        if (at < 0 || length < 0 || at > m_flushed + m_buffer.size() ||
            length > m_flushed + m_buffer.size() - at)
            return std::nullopt;
        QByteArray read(length, Qt::Uninitialized);
        // What lies before m_flushed is in the file, the rest in the buffer. With 1000 bytes
        // flushed, 300 from 900 on are 100 from the file and 200 from the start of the buffer.
        const qint64 fromFile = std::clamp<qint64>(m_flushed - at, 0, length);
        if (fromFile > 0 && !readAt(m_descriptor, read.data(), fromFile, at))
            return std::nullopt;
        if (length > fromFile)
            std::memcpy(read.data() + fromFile, m_buffer.constData() + (at + fromFile - m_flushed),
                        static_cast<size_t>(length - fromFile));
        return read;
    }
    qint64 size() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_flushed + m_buffer.size();
    }

private:
    static constexpr qsizetype kBufferBytes = 256 * 1024;
    // Needs m_mutex held and a file open. After a failure m_flushed and the buffer stay as they
    // were, so places given out before can still be read; only append stops.
    bool flushLocked()
    {
        if (!writeAt(m_descriptor, m_buffer.constData(), m_buffer.size(), m_flushed)) {
            m_failed = true;
            return false;
        }
        m_flushed += m_buffer.size();
        m_buffer.resize(0);
        return true;
    }

    mutable QMutex m_mutex;
    int m_descriptor = -1;
    qint64 m_flushed = 0;
    // What follows m_flushed; all of it without a file.
    QByteArray m_buffer;
    bool m_failed = false;
};

// What a write holds: the folders in order (numbers of m_folders) and each one's number in the file (-1 for
// one no file of the write lies in), the files kept since the last save in order, and the most the events
// and the index can take.
struct CalendarReadCache::Plan {
    std::vector<quint32> order;
    // The inverse of order, by a folder's number in m_folders. Folders "/c/", "/a/" and "/b/",
    // numbered 0, 1 and 2, give the order {1, 2, 0} and the rank {2, 0, 1}.
    std::vector<quint32> rank;
    std::vector<qint32> written;
    std::vector<quint32> kept;
    qint64 eventsBytes = 0;
    qint64 indexBytes = 0;
};

// What a write wrote, to be looked up in place once it replaced the cache file.
struct CalendarReadCache::Written {
    CacheHeader header;
    qint64 size = 0;
    std::vector<Page> pages;
    QByteArray pageNames;
    std::vector<QString> folders;
};

CalendarReadCache::CalendarReadCache(QString file) : m_file(std::move(file))
{}

CalendarReadCache::~CalendarReadCache() = default;

// Needs m_mutex held. Folders are added at the end only, so the numbers in records stay true until
// the whole table is replaced or cleared.
quint32 CalendarReadCache::folderIndex(const QString& folder)
{
    if (const auto known = m_folderIndex.constFind(folder); known != m_folderIndex.cend())
        return *known;
    const auto index = static_cast<quint32>(m_folders.size());
    m_folders.push_back(folder);
    m_folderIndex.insert(folder, index);
    return index;
}

// Open addressing over a power of two of slots: 0 is an empty slot, and n stands for m_kept[n -
// 1]. The search ends because keep leaves at least half of the slots empty.
qsizetype CalendarReadCache::keptAt(quint32 folder, QByteArrayView name) const
{
    if (m_keptSlots.empty())
        return -1;
    const size_t mask = m_keptSlots.size() - 1;
    for (size_t slot = keyHash(folder, name) & mask;; slot = (slot + 1) & mask) {
        const quint32 at = m_keptSlots[slot];
        if (at == 0)
            return -1;
        const KeptFile& file = m_kept[at - 1];
        if (file.record.folder == folder &&
            QByteArrayView(m_keptNames).sliced(file.nameAt, file.nameLength) == name)
            return at - 1;
    }
}

std::optional<QByteArray> CalendarReadCache::block(const Storage& storage, const Page& page) const
{
    std::optional<QByteArray> bytes = storage.read(storage.indexAt() + page.at, page.bytes);
    if (!bytes || checksumOf(*bytes) != page.sum)
        return std::nullopt; // the file was changed since it was taken in
    return bytes;
}

// Needs m_mutex held, since it replaces m_block and m_blockPage although const. The blocks' first
// names, all in memory, pick the one block that can hold the file, and a binary search goes
// through that. The second value returned is the file's number in m_seen.
std::optional<std::pair<CalendarReadCache::Record, quint32>>
CalendarReadCache::located(quint32 folder, QByteArrayView name) const
{
    if (!m_storage)
        return std::nullopt;
    // The last block whose first file does not come after this one.
    const auto after = std::upper_bound(m_pages.begin(), m_pages.end(), 0, [&](int, const Page& page) {
        return compareKeys(folder, name, page.folder,
                           QByteArrayView(m_pageNames).sliced(page.nameAt, page.nameLength)) < 0;
    });
    if (after == m_pages.begin())
        return std::nullopt;
    const qsizetype number = after - m_pages.begin() - 1;
    const Page& page = m_pages[number];
    // Files of one folder lie next to each other, so the block read last often answers the next
    // lookup too. m_blockPage must go back to -1 whenever m_pages changes.
    if (m_blockPage != number) {
        std::optional<QByteArray> read = block(*m_storage, page);
        if (!read)
            return std::nullopt;
        m_block = std::move(*read);
        m_blockPage = number;
    }
    quint32 low = 0;
    quint32 high = page.files;
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        const auto [otherFolder, otherName] = keyAt(m_block, page.files, middle);
        if (!otherName)
            return std::nullopt;
        const int order = compareKeys(folder, name, otherFolder, *otherName);
        // With 300 files the blocks hold 128, 128 and 44; record 72 of the second is file 128 + 72
        // = 200.
        if (order == 0)
            return std::pair{recordAt(QByteArrayView(m_block).sliced(middle * kRecordBytes)),
                             page.firstNumber + middle};
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return std::nullopt;
}

// Nothing means that the file has to be parsed; a Found with no events is a full answer, for a
// file with none near the window. Must be called without m_mutex.
std::optional<CalendarReadCache::Found> CalendarReadCache::find(const QString& path, const State& state,
                                                                const QDateTime& from, const QDateTime& to,
                                                                const QStringList& ownAddresses,
                                                                const std::function<bool()>* cancelled,
                                                                const Clock* uptime)
{
    // Two days in milliseconds, by which the window is widened at both ends: for one that starts
    // on day 10, a file whose last time is on day 9 is decoded, and one that ended on day 7 is
    // not.
    constexpr qint64 kSpare = 2 * 86400 * 1000;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = path.left(slash + 1);
    const QByteArray name = QFile::encodeName(path.sliced(slash + 1));
    Found found;
    bool near = false;
    Record record;
    // These copies keep the open file or the spool alive once the lock is let go, even when a save
    // or clear replaces them meanwhile.
    std::shared_ptr<const Storage> storage;
    std::shared_ptr<const Spool> spool;
    {
        const QMutexLocker lock(&m_mutex);
        const auto known = m_folderIndex.constFind(folder);
        if (known == m_folderIndex.cend())
            return std::nullopt;
        if (const qsizetype kept = keptAt(*known, name); kept >= 0) {
            // Kept since the last save: newer than what the index holds.
            KeptFile& file = m_kept[kept];
            if (file.record.state != state)
                return std::nullopt;
            file.seen = m_pass;
            record = file.record;
            spool = m_spool;
        } else {
            const auto located = *known < m_indexFolders ? this->located(*known, name) : std::nullopt;
            if (!located || located->first.state != state)
                return std::nullopt;
            m_seen[located->second] = m_pass;
            record = located->first;
            storage = m_storage;
        }
        if (record.calendar >= m_calendars.size())
            return std::nullopt;
        const Calendar& calendar = m_calendars[record.calendar];
        found.calendarName = calendar.name;
        found.calendarColor = calendar.color;
        found.rejected = calendar.rejected;
        // Most files of a large calendar hold nothing near the window: answered without their events.
        near = record.first < to.toMSecsSinceEpoch() + kSpare &&
               record.last >= from.toMSecsSinceEpoch() - kSpare;
    }
    if (!near)
        return found;
    // The offset counts from the start of the events part for a file of the index, and from the
    // start of the spool for a kept one.
    const std::optional<QByteArray> events =
        storage ? storage->read(kHeaderBytes + record.offset, record.length)
                : (spool ? spool->read(record.offset, record.length) : std::nullopt);
    if (!events || checksumOf(*events) != record.sum)
        return std::nullopt; // parsed anew
    std::optional<FileContent> content = decodeContent(*events);
    if (!content)
        return std::nullopt;
    ++m_decoded;
    content->calendarName = found.calendarName;
    content->calendarColor = found.calendarColor;
    content->rejected = found.rejected;
    content->first = record.first;
    content->last = record.last;
    std::optional<FileContent> relearned;
    ParsedFile occurrences =
        occurrencesOf(*content, ReadWindow{from, to, ownAddresses}, path, cancelled, uptime, relearned);
    found.events = std::move(occurrences.events);
    found.cancelled = occurrences.cancelled;
    // keep takes m_mutex itself, so the lock above must be gone by now. The new content is kept
    // under the same state, and the next find takes it before the index's record.
    if (relearned)
        keep(path, state, keptOf(*relearned));
    return found;
}

QString CalendarReadCache::calendarKey(const Calendar& calendar)
{
    // "Work" in red and not rejected gives "Work", a line break and "#ff0000-". The part after the
    // last line break has none of its own, so names with line breaks in them cannot make two
    // calendars look alike.
    return calendar.name + QLatin1Char('\n') + (calendar.color ? calendar.color->name() : QString()) +
           (calendar.rejected ? QLatin1Char('r') : QLatin1Char('-'));
}

quint32 CalendarReadCache::calendarIndex(Calendar calendar)
{
    // Made before the calendar is moved from. Calendars alike in name, colour and rejection share
    // one number. Needs m_mutex held.
    QString key = calendarKey(calendar);
    if (const auto known = m_calendarIndex.constFind(key); known != m_calendarIndex.cend())
        return *known;
    const auto index = static_cast<quint32>(m_calendars.size());
    m_calendars.push_back(std::move(calendar));
    m_calendarIndex.insert(std::move(key), index);
    return index;
}

void CalendarReadCache::keep(const QString& path, const State& state, Kept kept)
{
    // Files are kept by their folder's absolute path (as the cache file holds folders) and their name.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QByteArray name = QFile::encodeName(path.sliced(slash + 1));
    // Names and paths that adopt refuses are left out here, since a single one of them would make
    // the next load discard the whole file.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QChar(0)) || !isFileName(name) ||
        kept.events.size() > std::numeric_limits<qint32>::max())
        return;
    const QMutexLocker lock(&m_mutex);
    if (!m_spool)
        m_spool = std::make_shared<Spool>(m_file.isEmpty() ? QString() : QFileInfo(m_file).absolutePath());
    // The events go to the spool at once rather than waiting in memory for the save.
    const std::optional<qint64> at = m_spool->append(kept.events);
    if (!at)
        return; // parsed again next time
    Record record;
    record.folder = folderIndex(path.left(slash + 1));
    record.state = state;
    record.calendar = calendarIndex({std::move(kept.calendarName), kept.calendarColor, kept.rejected});
    record.first = kept.first;
    record.last = kept.last;
    record.offset = *at;
    record.length = static_cast<quint32>(kept.events.size());
    record.sum = checksumOf(kept.events);
    m_changed = true;
    ++m_changes;
    // The record is replaced in place; the older events stay in the spool, with no record pointing
    // at them, until the spool is let go.
    if (const qsizetype known = keptAt(record.folder, name); known >= 0) {
        m_kept[known].record = record;
        m_kept[known].seen = m_pass;
        return;
    }
    // Grown before the slots are more than half full: 64 slots take 32 files, and the 33rd makes
    // them 128. Every file is placed anew, as its slot depends on the mask.
    if ((m_kept.size() + 1) * 2 > m_keptSlots.size()) {
        m_keptSlots.assign(std::max<size_t>(64, m_keptSlots.size() * 2), 0);
        const size_t mask = m_keptSlots.size() - 1;
        for (size_t i = 0; i < m_kept.size(); ++i) {
            const KeptFile& file = m_kept[i];
            size_t slot = keyHash(file.record.folder,
                                  QByteArrayView(m_keptNames).sliced(file.nameAt, file.nameLength)) &
                          mask;
            while (m_keptSlots[slot] != 0)
                slot = (slot + 1) & mask;
            m_keptSlots[slot] = static_cast<quint32>(i + 1);
        }
    }
    const size_t mask = m_keptSlots.size() - 1;
    size_t slot = keyHash(record.folder, name) & mask;
    while (m_keptSlots[slot] != 0)
        slot = (slot + 1) & mask;
    m_keptSlots[slot] = static_cast<quint32>(m_kept.size() + 1);
    // The name's place is the length of m_keptNames before the name is appended, so these two
    // statements must stay in this order.
    m_kept.push_back(
        {record, static_cast<quint32>(m_keptNames.size()), static_cast<quint32>(name.size()), m_pass});
    m_keptNames.append(name);
}

quint32 CalendarReadCache::beginPass()
{
    const QMutexLocker lock(&m_mutex);
    return ++m_pass;
}

void CalendarReadCache::forgetUnseen(quint32 pass)
{
    const QMutexLocker lock(&m_mutex);
    bool forgot = false;
    // 0 marks a forgotten file: with pass 5, one last seen in pass 4 becomes 0, and one seen in 5
    // or 6 stays. The record remains until a save leaves it out, and a find before then gives it
    // the current pass again.
    for (quint32& seen : m_seen)
        if (seen != 0 && seen < pass) {
            seen = 0;
            forgot = true;
        }
    for (KeptFile& file : m_kept)
        if (file.seen != 0 && file.seen < pass) {
            file.seen = 0;
            forgot = true;
        }
    if (forgot) {
        m_changed = true;
        ++m_changes;
    }
}

QByteArray CalendarReadCache::currentZoneRules()
{
    // The zone data's version line where the data ships one, and the times its files and the system's
    // zone link last changed, for data without one.
    QByteArray version;
    QFile data(QStringLiteral("/usr/share/zoneinfo/tzdata.zi"));
    if (FileCheck::inspect(data.fileName()).kind == FileCheck::Kind::Regular &&
        data.open(QIODevice::ReadOnly))
        version = data.readLine(128).trimmed();
    const QByteArray zone = QTimeZone::systemTimeZoneId();
    // adopt compares these lines as a whole with those in the cache file, so a change in any one
    // of them discards the cache.
    return zone + '\n' + version + '\n' +
           QByteArray::number(modifiedNs((QByteArray("/usr/share/zoneinfo/") + zone).constData())) + '\n' +
           QByteArray::number(modifiedNs("/etc/localtime")) + '\n' +
           QByteArray::number(modifiedNs("/etc/timezone"));
}

// Merges two sorted runs, the index and the kept files, in the order of the file to be written;
// the bool tells whether the events lie in the cache file or in the spool. With a and c in the
// index and b and c kept, it gives a from the index, then b and c from the spool. Needs m_mutex
// held.
void CalendarReadCache::walk(const std::vector<quint32>& rank, const std::vector<quint32>& kept,
                             const std::function<void(const Record&, QByteArrayView, bool)>& each) const
{
    size_t next = 0;
    const auto keptName = [this](const KeptFile& file) {
        return QByteArrayView(m_keptNames).sliced(file.nameAt, file.nameLength);
    };
    // The kept files that come before this folder and name, and whether the next one is this file.
    const auto keptBefore = [&](quint32 folder, QByteArrayView name) {
        while (next < kept.size()) {
            const KeptFile& file = m_kept[kept[next]];
            // Compared by rank, as folders added since the load are numbered in the order they
            // came, not by name.
            const int order = compareKeys(rank[file.record.folder], keptName(file), rank[folder], name);
            if (order > 0)
                return false;
            // next is left where it is: the index's older record is skipped, and the kept one
            // follows before the next file of the index or in the last loop.
            if (order == 0)
                return true;
            each(file.record, keptName(file), false);
            ++next;
        }
        return false;
    };
    for (const Page& page : m_pages) {
        // A damaged block's files are parsed again.
        const std::optional<QByteArray> bytes = m_storage ? block(*m_storage, page) : std::nullopt;
        for (quint32 i = 0; bytes && i < page.files; ++i) {
            const auto [folder, name] = keyAt(*bytes, page.files, i);
            if (!name || folder >= m_indexFolders || keptBefore(folder, *name) ||
                m_seen[page.firstNumber + i] == 0)
                continue;
            each(recordAt(QByteArrayView(*bytes).sliced(i * kRecordBytes)), *name, true);
        }
    }
    for (; next < kept.size(); ++next)
        each(m_kept[kept[next]].record, keptName(m_kept[kept[next]]), false);
}

// Needs m_mutex held, and held on until write is done, since the plan's numbers point into
// m_folders and m_kept.
CalendarReadCache::Plan CalendarReadCache::plan() const
{
    Plan plan;
    // Folders in the order of their bytes: the index's come first and are in order already.
    std::vector<QByteArray> names;
    // Sorted as UTF-8 because adopt compares those bytes; QString would order by UTF-16 units,
    // which differs for characters beyond the first 65536.
    names.reserve(m_folders.size());
    for (const QString& folder : m_folders)
        names.push_back(folder.toUtf8());
    plan.order.resize(m_folders.size());
    std::iota(plan.order.begin(), plan.order.end(), 0u);
    std::sort(plan.order.begin(), plan.order.end(),
              [&names](quint32 a, quint32 b) { return names[a] < names[b]; });
    plan.rank.resize(m_folders.size());
    for (quint32 i = 0; i < plan.order.size(); ++i)
        plan.rank[plan.order[i]] = i;
    for (quint32 i = 0; i < m_kept.size(); ++i)
        if (m_kept[i].seen != 0)
            plan.kept.push_back(i);
    std::sort(plan.kept.begin(), plan.kept.end(), [&](quint32 a, quint32 b) {
        const KeptFile& one = m_kept[a];
        const KeptFile& other = m_kept[b];
        return compareKeys(plan.rank[one.record.folder],
                           QByteArrayView(m_keptNames).sliced(one.nameAt, one.nameLength),
                           plan.rank[other.record.folder],
                           QByteArrayView(m_keptNames).sliced(other.nameAt, other.nameLength)) < 0;
    });
    std::vector<bool> used(m_folders.size(), false);
    quint64 files = 0;
    walk(plan.rank, plan.kept, [&](const Record& record, QByteArrayView name, bool) {
        used[record.folder] = true;
        plan.eventsBytes += record.length;
        plan.indexBytes += kRecordBytes + name.size();
        ++files;
    });
    // Only folders with files get a number, counted in name order: if the second of three has
    // none, they get 0, -1 and 1.
    plan.written.assign(m_folders.size(), -1);
    qint32 number = 0;
    for (const quint32 folder : plan.order)
        if (used[folder]) {
            plan.written[folder] = number++;
            plan.indexBytes += 4 + names[folder].size();
        }
    // The table of blocks, each with its first name.
    plan.indexBytes +=
        static_cast<qint64>((files + kFilesPerBlock - 1) / kFilesPerBlock) * (32 + kMaxNameBytes);
    return plan;
}

// The header goes out last, because its lengths and sums are known only then. Events and index
// grow side by side from places fixed beforehand, so the events must not run past
// plan.eventsBytes, where the index begins. Needs m_mutex held.
bool CalendarReadCache::write(const Plan& plan, const QByteArray& zoneRules, const Sink& sink,
                              Written* written) const
{
    Output events(sink, kHeaderBytes);
    Output index(sink, kHeaderBytes + plan.eventsBytes);
    QByteArray head;
    Writer out(head);
    out.bytes(zoneRules);
    out.put(static_cast<quint32>(m_calendars.size()));
    // All calendars are written, used or not, so that the calendar numbers in the records hold
    // unchanged. In the flags, 1 tells that there is a colour and 2 that the calendar is rejected.
    for (const Calendar& calendar : m_calendars) {
        out.bytes(calendar.name.toUtf8());
        out.put(static_cast<quint8>((calendar.color ? 1 : 0) | (calendar.rejected ? 2 : 0)));
        out.put(static_cast<quint32>(calendar.color ? calendar.color->rgb() : 0));
    }
    std::vector<QString> folders;
    for (const quint32 folder : plan.order)
        if (plan.written[folder] >= 0)
            folders.push_back(m_folders[folder]);
    out.put(static_cast<quint32>(folders.size()));
    for (const QString& folder : folders)
        out.bytes(folder.toUtf8());
    index.put(head);

    // The events are copied as they lie, in the order of the index.
    ReadAhead fromFile(m_storage ? PieceSource([storage = m_storage](qint64 at, qint64 length) {
                           return storage->read(kHeaderBytes + at, length);
                       })
                                 : PieceSource(),
                       m_storage ? m_storage->header.eventsBytes : 0);
    ReadAhead fromSpool(
        m_spool ? PieceSource([spool = m_spool](qint64 at, qint64 length) { return spool->read(at, length); })
                : PieceSource(),
        m_spool ? m_spool->size() : 0);
    std::vector<Page> pages;
    QByteArray pageNames;
    QByteArray records;
    QByteArray names;
    Page page;
    quint32 files = 0;
    // The records come before the names, as keyAt expects, and the block's place is taken before
    // it is put. An empty page is passed over, so the call after the walk adds nothing when the
    // last block was just filled.
    const auto endBlock = [&] {
        if (page.files == 0)
            return;
        const QByteArray bytes = records + names;
        page.at = index.written();
        page.bytes = static_cast<quint32>(bytes.size());
        page.sum = checksumOf(bytes);
        pages.push_back(page);
        index.put(bytes);
        records.clear();
        names.clear();
        page = Page();
    };
    walk(plan.rank, plan.kept, [&](const Record& record, QByteArrayView name, bool fromIndex) {
        if (!events.ok() || plan.written[record.folder] < 0 ||
            events.written() + record.length > plan.eventsBytes)
            return;
        const std::optional<QByteArrayView> bytes =
            (fromIndex ? fromFile : fromSpool).at(record.offset, record.length);
        if (!bytes || checksumOf(*bytes) != record.sum)
            return; // read again next time
        // Only the folder's number and the offset change with the new file; state, range, calendar
        // and checksum are carried over. The offset must be taken before the events are put.
        Record placed = record;
        placed.folder = static_cast<quint32>(plan.written[record.folder]);
        placed.offset = events.written();
        events.put(*bytes);
        if (page.files == 0) {
            page.folder = placed.folder;
            page.nameAt = static_cast<quint32>(pageNames.size());
            page.nameLength = static_cast<quint32>(name.size());
            page.firstNumber = files;
            pageNames.append(name);
        }
        putRecord(records, placed, static_cast<quint32>(names.size()), static_cast<quint32>(name.size()));
        names.append(name);
        ++files;
        if (++page.files == kFilesPerBlock)
            endBlock();
    });
    endBlock();
    CacheHeader header;
    header.eventsBytes = plan.eventsBytes;
    header.files = files;
    header.pages = static_cast<quint32>(pages.size());
    // Taken once all blocks are out, so the table begins right behind the last one, as adopt
    // requires.
    header.pagesAt = index.written();
    QByteArray table;
    Writer put(table);
    for (const Page& each : pages) {
        put.put(each.at);
        put.put(each.bytes);
        put.put(each.files);
        put.put(each.sum);
        put.put(each.folder);
        put.bytes(QByteArrayView(pageNames).sliced(each.nameAt, each.nameLength));
    }
    index.put(table);
    // Events that could not be read back leave room unused.
    if (!events.zeros(plan.eventsBytes - events.written()) || !events.finish() || !index.finish())
        return false;
    // The sums hold only after both finish calls. That of the events covers the zeros too: with
    // 1000 bytes planned and 200 left out, 800 bytes of events and 200 zeros are summed.
    header.indexBytes = index.written();
    header.eventsSum = events.sum();
    header.indexSum = index.sum();
    if (!sink(0, headerBytes(header)))
        return false;
    if (written) {
        written->header = header;
        written->size = kHeaderBytes + header.eventsBytes + header.indexBytes;
        written->pages = std::move(pages);
        written->pageNames = std::move(pageNames);
        written->folders = std::move(folders);
    }
    return true;
}

QByteArray CalendarReadCache::toBytes(const QByteArray& zoneRules) const
{
    const QMutexLocker lock(&m_mutex);
    QByteArray bytes;
    const Sink sink = [&bytes](qint64 at, QByteArrayView piece) {
        if (piece.isEmpty())
            return true;
        // Pieces of the index may arrive before the events ahead of them: the array grows with
        // zeros, and the gap is filled in later.
        if (bytes.size() < at + piece.size())
            bytes.resize(at + piece.size(), '\0');
        std::memcpy(bytes.data() + at, piece.data(), static_cast<size_t>(piece.size()));
        return true;
    };
    return write(plan(), zoneRules, sink, nullptr) ? bytes : QByteArray();
}

// Works out the header's two sums anew for bytes whose parts were changed. The sums of blocks and
// of single files' events stay as they are, and adopt still checks those of the blocks. Bytes
// without a valid header come back as they were.
QByteArray CalendarReadCache::sealed(QByteArray bytes)
{
    const std::optional<CacheHeader> header = headerOf(bytes, bytes.size());
    if (!header)
        return bytes;
    const QByteArrayView view(bytes);
    const quint64 index = checksumOf(view.sliced(kHeaderBytes + header->eventsBytes));
    const quint64 events = checksumOf(view.sliced(kHeaderBytes, header->eventsBytes));
    // Both sums are worked out before this, as data() may detach the array from the bytes the view
    // looks at. The header lies outside both parts, so storing the sums changes neither.
    qToLittleEndian(index, bytes.data() + kIndexSumAt);
    qToLittleEndian(events, bytes.data() + kEventsSumAt);
    return bytes;
}

// Leaves m_pass, m_changes, m_zoneRules and m_loaded as they are. A find under way keeps its own
// hold on the storage or the spool.
void CalendarReadCache::clear()
{
    const QMutexLocker lock(&m_mutex);
    m_calendars.clear();
    m_calendarIndex.clear();
    m_folders.clear();
    m_folderIndex.clear();
    m_indexFolders = 0;
    m_storage.reset();
    m_pages.clear();
    m_pageNames.clear();
    m_seen.clear();
    m_block.clear();
    m_blockPage = -1;
    m_kept.clear();
    m_keptNames.clear();
    m_keptSlots.clear();
    m_spool.reset();
    m_changed = false;
}

bool CalendarReadCache::fromBytes(const QByteArray& bytes, const QByteArray& zoneRules)
{
    auto storage = std::make_shared<Storage>();
    storage->bytes = bytes;
    storage->size = bytes.size();
    return adopt(std::move(storage), zoneRules);
}

// Checks everything on local values and puts them in place only at the end; when it fails, clear
// has already emptied the cache. Lookups rest on what is checked here, above all on the order of
// files and blocks. Must be called without m_mutex, which it takes itself.
bool CalendarReadCache::adopt(std::shared_ptr<Storage> storage, const QByteArray& zoneRules)
{
    clear();
    const std::optional<QByteArray> head = storage->read(0, kHeaderBytes);
    const std::optional<CacheHeader> found = head ? headerOf(*head, storage->size) : std::nullopt;
    if (!found)
        return false;
    const CacheHeader& header = storage->header = *found;
    // Both parts are checked whole, a piece at a time.
    const auto sumOf = [&storage](qint64 start, qint64 length) -> std::optional<quint64> {
        // kPieceBytes is a multiple of 8, as Checksum::words needs; the last piece, of any length
        // or empty, goes to finish. A part of 2.5 MiB is two whole pieces and then a half.
        Checksum sum;
        for (qint64 at = start;; at += kPieceBytes) {
            const std::optional<QByteArray> piece =
                storage->read(at, std::min(kPieceBytes, start + length - at));
            if (!piece)
                return std::nullopt;
            if (at + kPieceBytes >= start + length)
                return sum.finish(*piece);
            sum.words(*piece);
        }
    };
    // A part that cannot be read gives no sum, which equals no number, so it is refused as well.
    if (sumOf(storage->indexAt(), header.indexBytes) != header.indexSum ||
        sumOf(kHeaderBytes, header.eventsBytes) != header.eventsSum)
        return false;

    // The zone rules, the calendars and the folders.
    Reader in(storage->source(), storage->indexAt(), header.pagesAt);
    if (in.bytes() != zoneRules || !in.ok())
        return false;
    std::vector<Calendar> calendars;
    const quint32 calendarCount = in.count();
    for (quint32 c = 0; c < calendarCount && in.ok(); ++c) {
        Calendar calendar;
        calendar.name = in.text();
        const auto flags = in.get<quint8>();
        const auto rgb = in.get<quint32>();
        if (flags & 1)
            calendar.color = QColor::fromRgb(rgb);
        calendar.rejected = flags & 2;
        calendars.push_back(std::move(calendar));
    }
    std::vector<QString> folders;
    QByteArray previous;
    const quint32 folderCount = in.count();
    for (quint32 f = 0; f < folderCount && in.ok(); ++f) {
        const QByteArrayView folder = in.bytes();
        // In order, each once, each an absolute path in UTF-8 with its slash.
        const QString path = QString::fromUtf8(folder);
        // The strict order lets folder numbers compare as the folders' names do, which compareKeys
        // and the merge in walk rest on. The way back to UTF-8 catches invalid bytes, which would
        // have turned into replacement characters.
        if (!folder.startsWith('/') || !folder.endsWith('/') || folder.contains('\0') ||
            (f > 0 && !(previous < folder)) || path.toUtf8() != folder)
            return false;
        previous = folder.toByteArray();
        folders.push_back(path);
    }
    if (!in.ok())
        return false;

    // The table of blocks, each right after the one before, the last one ending at the table.
    std::vector<Page> pages;
    QByteArray pageNames;
    Reader table(storage->source(), storage->indexAt() + header.pagesAt, header.indexBytes - header.pagesAt);
    quint32 files = 0;
    for (quint32 p = 0; p < header.pages && table.ok(); ++p) {
        Page page;
        page.at = table.get<qint64>();
        page.bytes = table.get<quint32>();
        page.files = table.get<quint32>();
        page.sum = table.get<quint64>();
        page.folder = table.get<quint32>();
        const QByteArrayView name = table.bytes();
        // -1 stands for no block before this one; where the first begins is checked below against
        // what the reader consumed. A block at 500 with 900 bytes needs the next one at 1400.
        const qint64 expected = pages.empty() ? -1 : pages.back().at + pages.back().bytes;
        // The least size, 264 bytes for 3 files, is what lets keyAt and recordAt take any record
        // of the block without checking for its end.
        if (!table.ok() || page.files == 0 || page.files > kFilesPerBlock ||
            page.bytes < page.files * kRecordBytes || (expected >= 0 && page.at != expected) || page.at < 0 ||
            page.at > header.pagesAt || page.bytes > header.pagesAt - page.at || !isFileName(name))
            return false;
        page.firstNumber = files;
        files += page.files;
        page.nameAt = static_cast<quint32>(pageNames.size());
        page.nameLength = static_cast<quint32>(name.size());
        pageNames.append(name);
        pages.push_back(page);
    }
    if (!table.atEnd() || files != header.files ||
        (!pages.empty() && pages.back().at + pages.back().bytes != header.pagesAt))
        return false;

    // Every block right after the folders: its checksum, and every record in it sound and in order.
    if (in.consumed() != (pages.empty() ? header.pagesAt : pages.front().at))
        return false;
    QByteArray lastName;
    qint64 lastFolder = -1;
    for (const Page& page : pages) {
        const QByteArrayView bytes = in.raw(page.bytes);
        if (!in.ok() || checksumOf(bytes) != page.sum)
            return false;
        for (quint32 i = 0; i < page.files; ++i) {
            const auto [folder, name] = keyAt(bytes, page.files, i);
            const Record record = recordAt(bytes.sliced(i * kRecordBytes));
            // The order runs on from block to block, so no file occurs twice. The first key must
            // equal the table's, or located would search the wrong block. The events must lie
            // whole within their part.
            if (!name || !isFileName(*name) || folder >= folders.size() ||
                (lastFolder >= 0 &&
                 compareKeys(static_cast<quint32>(lastFolder), lastName, folder, *name) >= 0) ||
                (i == 0 && (folder != page.folder ||
                            *name != QByteArrayView(pageNames).sliced(page.nameAt, page.nameLength))) ||
                record.calendar >= calendars.size() || record.state.size < 0 || record.offset < 0 ||
                record.offset > header.eventsBytes || record.length > header.eventsBytes - record.offset)
                return false;
            lastFolder = folder;
            lastName = name->toByteArray();
        }
    }
    if (!in.atEnd())
        return false;

    // The tables were left alone since clear, so a lookup sees either none of the new index or all
    // of it.
    const QMutexLocker lock(&m_mutex);
    m_calendars = std::move(calendars);
    for (quint32 c = 0; c < m_calendars.size(); ++c)
        m_calendarIndex.insert(calendarKey(m_calendars[c]), c);
    m_folders = std::move(folders);
    for (quint32 f = 0; f < m_folders.size(); ++f)
        m_folderIndex.insert(m_folders[f], f);
    m_indexFolders = static_cast<quint32>(m_folders.size());
    m_pages = std::move(pages);
    m_pageNames = std::move(pageNames);
    // The files count as seen in the current pass, so only a later pass that does not find them
    // can drop them.
    m_seen.assign(header.files, m_pass);
    m_storage = std::move(storage);
    return true;
}

void CalendarReadCache::loadOnce()
{
    // Held for the whole load, so a second caller waits until the cache is ready instead of going
    // on with it half done.
    const QMutexLocker loading(&m_diskMutex);
    {
        const QMutexLocker lock(&m_mutex);
        if (m_loaded)
            return;
    }
    const QByteArray rules = currentZoneRules();
    {
        const QMutexLocker lock(&m_mutex);
        // Set before the file is read: a load that fails is not tried again, and save may write
        // from here on.
        m_loaded = true;
        m_zoneRules = rules;
    }
    if (m_file.isEmpty())
        return;
    // The file is checked whole once, a piece at a time, and kept open: lookups read its index a block at a
    // time and a file's events when a window asks for them.
    const FileCheck check = FileCheck::inspect(m_file);
    if (check.kind == FileCheck::Kind::Missing)
        return;
    auto storage = std::make_shared<Storage>();
    // O_NONBLOCK lets open return at once should a pipe have taken the file's place since the
    // check; fstat then looks at what was really opened. Storage closes the descriptor when the
    // load is given up.
    storage->descriptor =
        check.kind == FileCheck::Kind::Regular
            ? ::open(QFile::encodeName(m_file).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
            : -1;
    struct stat state {};
    if (storage->descriptor < 0 || ::fstat(storage->descriptor, &state) != 0 || !S_ISREG(state.st_mode) ||
        state.st_size > kMaxFileBytes) {
        qCWarning(log::calendar) << "the calendar cache cannot be read; every calendar file is read anew";
        const QMutexLocker lock(&m_mutex);
        m_changed = true;
        return;
    }
    storage->size = state.st_size;
    if (!adopt(std::move(storage), rules)) {
        qCInfo(log::calendar) << "the calendar cache is of another version, other zone rules or damaged;"
                              << "every calendar file is read anew";
        // Written afresh after this read even when no file changes.
        const QMutexLocker lock(&m_mutex);
        m_changed = true;
    }
}

bool CalendarReadCache::save()
{
    if (m_file.isEmpty())
        return true;
    const QMutexLocker saving(&m_diskMutex);
    {
        const QMutexLocker lock(&m_mutex);
        // Nothing is written before loadOnce has run, as that would replace a cache file not yet
        // taken in.
        if (!m_loaded || !m_changed)
            return true;
    }
    // Written straight into the new file, a piece at a time: the events from the file they were taken in
    // from and from the spool, the index after them.
    Written written;
    bool tooLarge = false;
    quint64 changes = 0;
    int kept = -1;
    const auto result = replaceFileWith(m_file, [&](int fd) {
        // Held while the whole file is written, so that plan and write see the same tables; find
        // and keep wait meanwhile.
        const QMutexLocker lock(&m_mutex);
        changes = m_changes;
        // Cleared first, so that a change made once this lock is let go sets it again and is
        // written next time.
        m_changed = false;
        const Plan plan = this->plan();
        if (kHeaderBytes + plan.eventsBytes + plan.indexBytes > kMaxFileBytes) {
            tooLarge = true;
            errno = EFBIG;
            return false;
        }
        const Sink sink = [fd](qint64 at, QByteArrayView bytes) {
            return writeAt(fd, bytes.data(), bytes.size(), at);
        };
        if (!write(plan, m_zoneRules, sink, &written))
            return false;
        // The file written is the one looked up from now on.
        kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        return kept >= 0;
    });
    if (!result) {
        // No Storage owns the duplicate yet, so it has to be closed here when the replacement
        // failed after it was made.
        if (kept >= 0)
            ::close(kept);
        if (tooLarge) {
            qCWarning(log::calendar)
                << "the calendar cache would be over 64 MiB; it is not kept between starts";
            // The older file goes too, so the next start finds none. m_changed is not set here, so
            // the next try waits for another change.
            QFile::remove(m_file);
            return false;
        }
        reportFileWriteFailure(m_file, result.error().message);
        const QMutexLocker lock(&m_mutex);
        m_changed = true; // tried again after the next read
        return false;
    }
    auto storage = std::make_shared<Storage>();
    storage->descriptor = kept;
    storage->size = written.size;
    storage->header = written.header;
    const QMutexLocker lock(&m_mutex);
    // A read kept or forgot something meanwhile: what is known stays as it is, to be written next time.
    if (m_changes != changes)
        return true;
    // Pages, m_seen and records refer to folders and files by number, and the new file numbers
    // them anew, so all of this is replaced under one lock. m_calendars stays, as write kept its
    // numbers.
    m_folders = std::move(written.folders);
    m_folderIndex.clear();
    for (quint32 f = 0; f < m_folders.size(); ++f)
        m_folderIndex.insert(m_folders[f], f);
    m_indexFolders = static_cast<quint32>(m_folders.size());
    m_pages = std::move(written.pages);
    m_pageNames = std::move(written.pageNames);
    m_seen.assign(written.header.files, m_pass);
    m_storage = std::move(storage);
    m_block = QByteArray();
    m_blockPage = -1;
    m_kept = {};
    m_keptNames = QByteArray();
    m_keptSlots = {};
    // The kept files' events now lie in the new file; the next keep starts a new spool, whose
    // offsets begin at 0 again.
    m_spool.reset();
    return true;
}

} // namespace lumrik
