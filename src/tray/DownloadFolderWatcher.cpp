/*
 * Watches a folder on a thread of its own and reports the files that finish arriving. The watcher
 * object only posts work to its Worker, which listens to inotify events, turns them into scheduled
 * scans and hands the listings to a DownloadDetector. What the detector finds finished goes
 * through the accepts callback and then, as one list, to onFinished. Once started, the callbacks
 * run on the worker's thread, not on the caller's. isDownloadedFile judges an arrival by the
 * traces a browser leaves.
 */
#include "tray/DownloadFolderWatcher.h"

#include "common/ClampedInterval.h"
#include "platform/linux/InotifyFolder.h"
#include "tray/DownloadDetector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace lumrik {

namespace {
using Time = DownloadDetector::Time;
// Wait between a folder event and its scan, so that a burst costs one listing: events at 0 and 100
// ms ask for 150 and 250, and the earlier time stands.
constexpr Time kEntryDelay{150};
constexpr int kSilentRescanMs = 5000;
// A folder holding more entries than this is not listed (and so not watched for new ones).
constexpr int kMaxEntries = 200'000;
// Rename pairs and marked names kept at most; more are dropped (the scan still sees the files).
constexpr int kMaxMarks = 1000;
// How long stopping waits for the thread before letting it end on its own.
constexpr unsigned long kStopWaitMs = 200;

Time monotonicNow()
{
    return std::chrono::duration_cast<Time>(std::chrono::steady_clock::now().time_since_epoch());
}

std::optional<QList<DownloadDetector::Entry>> listFolder(int folderFd)
{
    // closedir closes the descriptor it was given, so the listing gets a copy and folderFd stays
    // open for the next scan. Both share one read position, which is why the stream is rewound: it
    // would otherwise start where the last listing ended.
    const int listingFd = ::dup(folderFd);
    if (listingFd < 0)
        return std::nullopt;
    DIR* listing = ::fdopendir(listingFd);
    if (!listing) {
        ::close(listingFd);
        return std::nullopt;
    }
    ::rewinddir(listing);
    QList<DownloadDetector::Entry> entries;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        // The listing is given up, not cut short: the detector would take names missing from a
        // shortened one as gone, and report them as new when they show up again.
        if (entries.size() >= kMaxEntries) {
            ::closedir(listing);
            return std::nullopt;
        }
        struct stat info {};
        DownloadDetector::Entry item;
        item.name = QFile::decodeName(name);
        // Links are not followed. A symbolic link is no regular file, so its size stays 0 and the
        // detector does not finish it.
        if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0) {
            item.isDirectory = S_ISDIR(info.st_mode);
            item.size = S_ISREG(info.st_mode) ? qint64(info.st_size) : 0;
        }
        entries.push_back(std::move(item));
    }
    const bool failed = errno != 0;
    ::closedir(listing);
    if (failed)
        return std::nullopt;
    return entries;
}

bool isRefusedFolder(const QString& folder)
{
    // The canonical path resolves links, so a link that leads to the home folder is refused too.
    // It is empty for a path that does not exist; the cleaned path is compared then.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
    const QString home = QFileInfo(QDir::homePath()).canonicalFilePath();
    return path.isEmpty() || path == QLatin1String("/") || path == home ||
           path == QDir::cleanPath(QDir::homePath());
}
} // namespace

// Does the watching. After start() its methods run on the watcher's thread alone, so its fields
// need no lock; the scan counter is shared with the watcher and is atomic for that reason.
class DownloadFolderWatcher::Worker : public QObject {
public:
    // Opens nothing yet: it runs on the creating thread, while the notifier and the timers must be
    // made on the thread that serves them, which beginWatching does.
    Worker(QString folder, Callbacks callbacks, std::shared_ptr<std::atomic<int>> scans)
        : m_folder(std::move(folder)), m_callbacks(std::move(callbacks)), m_scans(std::move(scans))
    {}
    ~Worker() override { tearDown(); }

    void beginWatching()
    {
        // A second start while the folder is open changes nothing; after stop() a start has no
        // effect.
        if (m_stopped || m_inotify.isOpen())
            return;
        if (isRefusedFolder(m_folder)) {
            report(State::Unavailable);
            return;
        }
        const int error = m_inotify.open(m_folder);
        if (error != 0) {
            report(error == EACCES || error == EPERM ? State::Denied : State::Unavailable);
            return;
        }
        const auto listing = listFolder(m_inotify.folderDescriptor());
        if (!listing) {
            const int listError = errno;
            // Closed again so that isOpen() is false and a later start can try anew.
            m_inotify.close();
            report(listError == EACCES || listError == EPERM ? State::Denied : State::Unavailable);
            return;
        }
        // The files already there become the baseline and are not reported. The folder is opened
        // before it is listed, so a later change brings an event.
        m_detector.emplace(*listing);
        m_notifier = new QSocketNotifier(m_inotify.notifyDescriptor(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { eventsArrived(); });
        // Here the events are not relied on alone: a scan also runs every 5 seconds.
        if (m_inotify.isSilentFileSystem()) {
            m_rescan = new QTimer(this);
            m_rescan->setInterval(kSilentRescanMs);
            connect(m_rescan, &QTimer::timeout, this, [this] { scan(); });
            m_rescan->start();
        }
        report(State::Watching);
        // Files that came between the listing and the watch.
        scan();
    }

    void stop()
    {
        m_stopped = true;
        tearDown();
    }

private:
    void report(State state)
    {
        if (m_callbacks.onState)
            m_callbacks.onState(state);
    }

    void eventsArrived()
    {
        bool gone = false;
        for (const InotifyFolder::Event& event : m_inotify.readEvents()) {
            switch (event.kind) {
            case InotifyFolder::Event::Kind::FolderGone:
                gone = true;
                break;
            case InotifyFolder::Event::Kind::Overflow:
                scheduleCheck(monotonicNow() + kEntryDelay);
                break;
            case InotifyFolder::Event::Kind::EntryChanged:
                noteRename(event);
                scheduleCheck(monotonicNow() + kEntryDelay);
                break;
            case InotifyFolder::Event::Kind::FileWritten:
                // Writes matter only for files whose size is being timed; for others they cost
                // neither a stat nor a scan.
                if (m_settling.contains(event.name))
                    fileChanged(event.name);
                break;
            }
            if (gone)
                break;
        }
        if (gone) {
            tearDown();
            report(State::Unavailable);
        }
    }

    // A rename from a partial-download name marks the name it arrived under.
    void noteRename(const InotifyFolder::Event& event)
    {
        // The two halves of a rename share a cookie. "a.pdf.part" leaving with cookie 7 stores 7,
        // and "a.pdf" arriving with 7 is marked. The half that leaves has to be read first.
        if (event.movedFrom && DownloadDetector::isPartialName(event.name)) {
            if (m_partialCookies.size() >= kMaxMarks)
                m_partialCookies.clear();
            m_partialCookies.insert(event.cookie);
        } else if (event.movedTo && m_partialCookies.remove(event.cookie)) {
            if (m_renamedFromPartial.size() >= kMaxMarks)
                m_renamedFromPartial.clear();
            m_renamedFromPartial.insert(event.name);
        }
    }

    void fileChanged(const QString& name)
    {
        if (m_stopped || !m_detector)
            return;
        struct stat info {};
        const QByteArray native = QFile::encodeName(name);
        if (::fstatat(m_inotify.folderDescriptor(), native.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            return;
        // Updates the one candidate without listing the folder. A file that was empty until now
        // gets its first check time this way.
        m_detector->noteSize(name, S_ISREG(info.st_mode) ? qint64(info.st_size) : 0, monotonicNow());
        if (const auto next = m_detector->earliestCheck())
            scheduleCheck(*next);
    }

    void scan()
    {
        if (m_stopped || !m_detector)
            return;
        ++*m_scans;
        const auto listing = listFolder(m_inotify.folderDescriptor());
        if (!listing)
            return;
        const DownloadDetector::Result result = m_detector->evaluate(*listing, monotonicNow());
        QList<FinishedDownload> accepted;
        const QDir folder(m_folder);
        for (const DownloadDetector::Entry& entry : result.finished) {
            // Carries both signs of a browser download: the rename seen in the events and the
            // partial sibling seen in the listings.
            Arrival arrival{{QUrl::fromLocalFile(folder.filePath(entry.name)), entry.size},
                            m_renamedFromPartial.contains(entry.name),
                            entry.hadPartialSibling};
            m_renamedFromPartial.remove(entry.name);
            // Without an accepts callback all files pass. A refused file is already handled in the
            // detector, so it is not offered again while it stays in the folder.
            if (!m_callbacks.accepts || m_callbacks.accepts(arrival))
                accepted.push_back(arrival.file);
        }
        // Marks of names that left the folder go with them.
        QSet<QString> present;
        for (const DownloadDetector::Entry& entry : *listing)
            present.insert(entry.name);
        m_renamedFromPartial.intersect(present);
        if (!accepted.isEmpty() && m_callbacks.onFinished)
            m_callbacks.onFinished(accepted);
        // Empty files are among these names although they have no check time, so that their first
        // write is noticed.
        m_settling = QSet<QString>(result.settling.begin(), result.settling.end());
        if (result.nextCheck)
            scheduleCheck(*result.nextCheck);
        else
            cancelCheck();
    }

    // A pending check is only ever brought forward, never postponed.
    void scheduleCheck(Time deadline)
    {
        if (m_deadline && *m_deadline <= deadline)
            return;
        if (!m_timer) {
            m_timer = new QTimer(this);
            m_timer->setSingleShot(true);
            // A coarse timer may fire about 5% early. For a check 1000 ms ahead that is 950 ms,
            // still enough for the detector's quiet time.
            m_timer->setTimerType(Qt::CoarseTimer);
            connect(m_timer, &QTimer::timeout, this, [this] {
                m_deadline.reset();
                scan();
            });
        }
        const Time now = monotonicNow();
        const double seconds = clampedInterval(double((deadline - now).count()) / 1000.0, 0.05);
        const Time delay{qint64(seconds * 1000.0)};
        // Taken from the delay really set, not from the time asked for, so that later requests are
        // compared with the moment the timer is due.
        m_deadline = now + delay;
        m_timer->start(std::chrono::milliseconds(delay));
    }

    void cancelCheck()
    {
        if (m_timer)
            m_timer->stop();
        m_deadline.reset();
    }

    // Can run repeatedly: stop(), a vanished folder and the destructor all come here. The notifier
    // goes before the descriptor it listens on is closed, and without a detector scan() and
    // fileChanged() return at once.
    void tearDown()
    {
        delete m_notifier;
        m_notifier = nullptr;
        delete m_rescan;
        m_rescan = nullptr;
        cancelCheck();
        m_inotify.close();
        m_detector.reset();
        m_settling.clear();
        m_partialCookies.clear();
        m_renamedFromPartial.clear();
    }

    const QString m_folder;
    const Callbacks m_callbacks;
    std::shared_ptr<std::atomic<int>> m_scans;
    InotifyFolder m_inotify;
    std::optional<DownloadDetector> m_detector;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_timer = nullptr;
    QTimer* m_rescan = nullptr;
    // Set exactly while a check is pending; scheduleCheck reads it to decide whether a request
    // comes earlier.
    std::optional<Time> m_deadline;
    QSet<QString> m_settling;
    QSet<uint32_t> m_partialCookies;
    QSet<QString> m_renamedFromPartial;
    bool m_stopped = false;
};

DownloadFolderWatcher::DownloadFolderWatcher(QString folder, Callbacks callbacks)
    : m_folder(QDir::cleanPath(std::move(folder)))
{
    // The worker has no parent, since an object with one cannot be moved to another thread. It
    // holds its own share of the counter, as it may outlive the watcher.
    m_worker = new Worker(m_folder, std::move(callbacks), m_scans);
}

DownloadFolderWatcher::~DownloadFolderWatcher()
{
    if (!m_thread) {
        delete m_worker;
        return;
    }
    // Queued, so that it runs on the worker's thread. It captures the worker and not the watcher,
    // which may be gone by then.
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
    // Deletes the worker on its own thread, where its notifier and timers live. Its destructor
    // tears down as well, so the result does not depend on the queued stop having run.
    QObject::connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    // The thread ends once its current work is done. A listing of a network folder that hangs may take long:
    // the caller (the GUI thread) waits a moment at most, and the thread then goes when it ends.
    QObject::connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_thread->quit();
    if (m_thread->wait(kStopWaitMs)) {
        // The thread ended in time and is deleted directly, so the deferred deletion is taken
        // back.
        QObject::disconnect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
        delete m_thread;
    }
}

void DownloadFolderWatcher::start()
{
    // The thread is made by the first start and kept; a start after the folder vanished reuses it
    // to open the folder again.
    if (!m_thread) {
        m_thread = new QThread;
        m_thread->setObjectName(QStringLiteral("Downloads"));
        m_worker->moveToThread(m_thread);
        m_thread->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->beginWatching(); }, Qt::QueuedConnection);
}

void DownloadFolderWatcher::stop()
{
    // Before the first start the worker still lives on the caller's thread and can be called
    // directly.
    if (!m_thread) {
        m_worker->stop();
        return;
    }
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->stop(); }, Qt::QueuedConnection);
}

bool isDownloadedFile(const DownloadFolderWatcher::Arrival& arrival)
{
    if (arrival.renamedFromPartial || arrival.hadPartialSibling)
        return true;
    const QByteArray path = QFile::encodeName(arrival.file.url.toLocalFile());
    // Only whether the address is there and not empty; its text (it may hold tokens) is never read out.
    char probe[1];
    // With size 0 getxattr writes nothing and returns the value's length. A missing attribute or a
    // file system without them gives -1 and an empty value 0, so both count as not downloaded.
    const ssize_t length = ::getxattr(path.constData(), "user.xdg.origin.url", probe, 0);
    return length > 0;
}

} // namespace lumrik
