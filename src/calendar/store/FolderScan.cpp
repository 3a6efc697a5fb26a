#include "calendar/store/FolderScan.h"

#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/ContentCodec.h"
#include "calendar/store/ICalendarReader.h"
#include "platform/FileCheck.h"
#include "platform/Log.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik::calendarstore {

namespace {

QString firstLineOf(const QString& path)
{
    if (FileCheck::inspect(path).kind != FileCheck::Kind::Regular)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(4096)).section(QLatin1Char('\n'), 0, 0).trimmed();
}

bool isCalendarFileName(const char* name, bool folder)
{
    const size_t length = std::strlen(name);
    return !folder && length > 4 && ::strncasecmp(name + length - 4, ".ics", 4) == 0;
}

// The most calendar files one folder is read with.
constexpr size_t kMostFileNames = 4'000'000;

// The names of the *.ics entries of a folder (any case), in the order of their bytes, as the file system
// gives them: in one buffer, each ended by a zero byte, since a folder may hold a hundred thousand.
class FileNames {
public:
    void add(const char* name)
    {
        m_starts.push_back(static_cast<quint32>(m_bytes.size()));
        m_bytes.append(name, static_cast<qsizetype>(std::strlen(name)) + 1);
    }
    void sort()
    {
        std::sort(m_starts.begin(), m_starts.end(),
                  [this](quint32 a, quint32 b) { return std::strcmp(at(a), at(b)) < 0; });
    }
    size_t size() const { return m_starts.size(); }
    bool empty() const { return m_starts.empty(); }
    const char* operator[](size_t i) const { return at(m_starts[i]); }

private:
    const char* at(quint32 start) const { return m_bytes.constData() + start; }
    QByteArray m_bytes;
    std::vector<quint32> m_starts;
};

// Listed with readdir: QDir takes tens of seconds for a folder of a hundred thousand files, and cannot be
// stopped. listed turns false when asked to stop.
FileNames calendarFileNames(const QString& folder, const std::function<bool()>& cancelled, bool& listed)
{
    FileNames names;
    listed = true;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    int seen = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if ((++seen & 4095) == 0 && askedToStop(cancelled)) {
            listed = false;
            break;
        }
        // The buffer is bounded like the cache file: a folder of more names is read in part.
        if (isCalendarFileName(entry->d_name, entry->d_type == DT_DIR) && names.size() < kMostFileNames)
            names.add(entry->d_name);
    }
    ::closedir(dir);
    names.sort();
    return names;
}

// Parses one file, or takes what an earlier read found in it while its size and time are unchanged. Only
// regular files (or links to them) are read; a FIFO or a device is never opened. An unchanged file costs one
// stat in its folder, a changed one a stat, an open that cannot block, an fstat that checks it is still the
// file the stat saw, and its reads. readable tells whether it is a calendar file this user can read (to be
// watched).
std::optional<CalendarReadCache::Found> readFile(int folder, const QString& path, const char* native,
                                                 const ReadWindow& window, const CalendarReadControl& control,
                                                 bool& cancelled, bool& readable)
{
    readable = false;
    struct stat state {};
    if (::fstatat(folder, native, &state, 0) != 0 || !S_ISREG(state.st_mode))
        return std::nullopt;
    readable = true;
    const CalendarReadCache::State key{
        static_cast<qint64>(state.st_size),
        static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec,
        static_cast<qint64>(state.st_ctim.tv_sec) * 1000000000 + state.st_ctim.tv_nsec,
        static_cast<quint64>(state.st_ino)};
    // A change of mode (a file made unreadable) changes its ctime, and so the key.
    if (control.cache)
        if (auto found = control.cache->find(path, key, window.from, window.to, window.ownAddresses,
                                             &control.isCancelled, control.clock)) {
            if (found->cancelled) {
                cancelled = true;
                return std::nullopt;
            }
            return found;
        }
    CalendarReadCache::Found found;
    FileContent content;
    const int descriptor = ::openat(folder, native, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const QString entry = QFile::decodeName(native);
    if (descriptor < 0) {
        // An unreadable file is skipped quietly, as a missing one; it is no calendar of this user's.
        readable = errno != EACCES && errno != ENOENT;
        if (readable)
            qCWarning(log::calendar) << "calendar file" << log::escaped(entry)
                                     << "cannot be opened; it is skipped";
        return std::nullopt; // tried again next time
    }
    QFile file;
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_ino != state.st_ino ||
        opened.st_dev != state.st_dev ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt; // replaced meanwhile: tried again next time
    }
    if (key.size > CalendarStore::kMaxFileBytes) {
        qCWarning(log::calendar) << "calendar file" << log::escaped(entry) << "is over 8 MiB; it is skipped";
        found.rejected = true;
        content.rejected = true;
    } else {
        // As many bytes as the opened file holds: a read of the limit itself would set aside 8 MiB for
        // every file, which a folder of a hundred thousand small ones pays for in full.
        const qint64 size = std::min<qint64>(opened.st_size, CalendarStore::kMaxFileBytes);
        ParsedFile parsed;
        content = describe(file.read(size), entry, control.isCancelled, control.clock, &window, &parsed);
        if (parsed.cancelled) {
            cancelled = true;
            return std::nullopt;
        }
        if (parsed.rejected && !parsed.zonesUnbounded)
            qCWarning(log::calendar) << "calendar file" << log::escaped(entry)
                                     << "is not an iCalendar file; it is skipped";
        found.events = std::move(parsed.events);
        found.calendarName = parsed.calendarName;
        found.calendarColor = parsed.calendarColor;
        found.rejected = parsed.rejected;
    }
    if (control.cache) {
        control.cache->countParsed();
        // Rules that ran out of the budget are kept as their first occurrences: an unchanged file costs no
        // read the budget again.
        control.cache->keep(path, key, keptOf(content));
    }
    return found;
}

} // namespace

bool holdsCalendarFiles(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (isCalendarFileName(entry->d_name, entry->d_type == DT_DIR)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

void readCollection(const QString& folder, const ReadWindow& window, const CalendarReadControl& control,
                    CalendarStoreRead& result)
{
    if (!result.folders.contains(folder))
        result.folders.append(folder);
    QString name = firstLineOf(folder + QStringLiteral("/displayname"));
    std::optional<QColor> color = parseColor(firstLineOf(folder + QStringLiteral("/color")));
    std::vector<CalendarStoreEvent> events;
    const QDir dir(folder);
    bool listed = true;
    const FileNames entries = calendarFileNames(folder, control.isCancelled, listed);
    if (!listed) {
        result.cancelled = true;
        return;
    }
    // Files are looked up by name in the folder, not by their whole path; one path is built in place.
    const int descriptor =
        entries.empty() ? -1
                        : ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const auto closeFolder = qScopeGuard([descriptor] {
        if (descriptor >= 0)
            ::close(descriptor);
    });
    QString path = dir.filePath(QStringLiteral("x"));
    path.chop(1);
    const qsizetype prefix = path.size();
    for (size_t i = 0; i < entries.size(); ++i) {
        const char* entry = entries[i];
        if (descriptor < 0)
            break;
        if (askedToStop(control.isCancelled)) {
            result.cancelled = true;
            return;
        }
        path.truncate(prefix);
        path.append(QFile::decodeName(entry));
        bool cancelled = false;
        bool readable = false;
        auto found = readFile(descriptor, path, entry, window, control, cancelled, readable);
        if (cancelled) {
            result.cancelled = true;
            return;
        }
        if (readable && result.files.size() < CalendarStore::kMaxListedFiles)
            result.files.append(QString(path.constData(), path.size()));
        if (!found || found->rejected)
            continue;
        if (name.isEmpty())
            name = found->calendarName;
        if (!color)
            color = found->calendarColor;
        std::move(found->events.begin(), found->events.end(), std::back_inserter(events));
    }
    if (name.isEmpty())
        name = QFileInfo(folder).fileName();
    for (auto& event : events) {
        event.collectionPath = folder;
        event.collectionName = name;
        event.collectionColor = color;
        result.events.push_back(std::move(event));
    }
}

} // namespace lumrik::calendarstore
