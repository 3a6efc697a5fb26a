/*
 * Turns inotify events on a folder and two files in it into one changed signal per emptying of the
 * queue. start needs the folder watch to succeed, while the file watches may fail. receive works
 * out whether the store file was replaced, then renews or drops watches before it emits. stop
 * resets the descriptors to -1 and can be called repeatedly.
 */
#include "activities/ClockTimerStoreWatch.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

namespace lumrik {

namespace {

constexpr uint32_t kFolderEvents =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;
// IN_ATTRIB also reports a changed link count, which is how a removal first shows while a process
// still holds the file open.
constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;

} // namespace

ClockTimerStoreWatch::ClockTimerStoreWatch(QObject* parent) : QObject(parent)
{}

ClockTimerStoreWatch::~ClockTimerStoreWatch()
{
    stop();
}

bool ClockTimerStoreWatch::start(const QString& folder)
{
    stop();
    m_folder = folder;
    // Non-blocking mode is required: receive reads until the call fails, and would otherwise hang
    // on the empty queue.
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return false;
    m_folderWatch =
        inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), kFolderEvents | IN_ONLYDIR);
    if (m_folderWatch < 0) {
        stop();
        return false;
    }
    addFileWatches();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockTimerStoreWatch::receive);
    return true;
}

void ClockTimerStoreWatch::addFileWatches()
{
    // A result of -1 is normal for a file that does not exist yet; the folder watch reports its
    // creation and receive calls this again.
    const QByteArray store = QFile::encodeName(m_folder + QStringLiteral("/local.sqlite"));
    m_storeWatch = inotify_add_watch(m_fd, store.constData(), kFileEvents);
    m_logWatch = inotify_add_watch(m_fd, (store + "-wal").constData(), kFileEvents);
}

void ClockTimerStoreWatch::stop()
{
    // The notifier goes before its descriptor is closed, so the event loop does not listen on a
    // closed number.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0)
        ::close(m_fd); // drops every watch
    m_fd = -1;
    m_folderWatch = m_storeWatch = m_logWatch = -1;
}

void ClockTimerStoreWatch::receive()
{
    alignas(inotify_event) char buffer[4096];
    bool any = false;
    bool folderEvent = false;
    bool storeReplaced = false;
    bool folderGone = false;
    for (;;) {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset + static_cast<ssize_t>(sizeof(inotify_event)) <= length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            // Records vary in length: the next one starts after the header plus the len bytes of
            // the name.
            offset += static_cast<ssize_t>(sizeof(inotify_event)) + event->len;
            if (event->mask & IN_IGNORED)
                continue; // a watch went with its file; the events before it said why
            any = true;
            const bool gone = event->mask & (IN_DELETE_SELF | IN_MOVE_SELF);
            if (event->wd == m_folderWatch) {
                folderEvent = true;
                folderGone = folderGone || gone;
                // A store renamed over or removed: the open connection still reads the old file.
                if (event->len > 0 && qstrcmp(event->name, "local.sqlite") == 0 &&
                    (event->mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)))
                    storeReplaced = true;
            } else if (event->wd == m_storeWatch && gone) {
                storeReplaced = true;
            }
        }
    }
    if (!any)
        return;
    // Leaves isWatching false, so the monitor's next read that is not busy tries to start the
    // watch again.
    if (folderGone) {
        stop();
    } else if (folderEvent || storeReplaced) {
        // New or replaced files get watches of their own (a file already watched keeps its watch).
        addFileWatches();
    }
    Q_EMIT changed(storeReplaced);
}

} // namespace lumrik
