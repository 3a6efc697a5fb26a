/*
 * Watches one folder through inotify and turns the kernel's raw records into events. open acquires
 * two descriptors, one for the folder and one for the notes, and close releases them. readEvents
 * drains what is waiting without blocking and sorts each record into a kind, leaving it to the
 * caller to react. After a FolderGone event the descriptors stay open until close or the next
 * open.
 */
#include "platform/linux/InotifyFolder.h"

#include <QFile>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace lumrik {

// An object can be opened again: the former watch is closed first, and its unread events are lost
// with it. On failure both descriptors end up at -1.
int InotifyFolder::open(const QString& path)
{
    close();
    const QByteArray native = QFile::encodeName(path);
    m_folderFd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0)
        return errno;
    m_notifyFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_notifyFd < 0) {
        // Saved before close(), whose system calls may overwrite errno.
        const int error = errno;
        close();
        return error;
    }
    // IN_ONLYDIR makes the call fail if the path is no longer a folder. IN_EXCL_UNLINK stops
    // events for files that were unlinked but are still held open.
    constexpr uint32_t mask = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY |
                              IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;
    if (::inotify_add_watch(m_notifyFd, native.constData(), mask) < 0) {
        const int error = errno;
        close();
        return error;
    }
    return 0;
}

void InotifyFolder::close()
{
    if (m_notifyFd >= 0)
        ::close(m_notifyFd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    // Back to -1, so a second close, such as the destructor's, does not close a number the process
    // has since reused.
    m_notifyFd = -1;
    m_folderFd = -1;
}

std::vector<InotifyFolder::Event> InotifyFolder::readEvents()
{
    std::vector<Event> events;
    if (m_notifyFd < 0)
        return events;
    alignas(inotify_event) std::array<char, 64 * 1024> buffer;
    // Four rounds of 64 KiB bound one call to 256 KiB, so a busy folder cannot hold the thread.
    // What remains keeps the descriptor readable for the next call.
    for (int round = 0; round < 4; ++round) {
        const ssize_t length = ::read(m_notifyFd, buffer.data(), buffer.size());
        if (length <= 0)
            break;
        // Records vary in length: a 16-byte header, then header.len bytes of name. With a len of
        // 16 the next record starts 32 bytes on.
        for (ssize_t offset = 0; offset + ssize_t(sizeof(inotify_event)) <= length;) {
            inotify_event header;
            std::memcpy(&header, buffer.data() + offset, sizeof header);
            const char* nameStart = buffer.data() + offset + sizeof(inotify_event);
            offset += ssize_t(sizeof(inotify_event) + header.len);
            if (offset > length)
                break;
            Event event;
            // The name is padded with null bytes up to header.len, so its real length is measured.
            // Events about the folder itself carry no name.
            if (header.len > 0)
                event.name =
                    QFile::decodeName(QByteArray(nameStart, qsizetype(::strnlen(nameStart, header.len))));
            event.cookie = header.cookie;
            // The order decides the kind when several bits are set: lost events outweigh all else,
            // then the loss of the folder, then changed entries, then writes.
            if (header.mask & IN_Q_OVERFLOW)
                event.kind = Event::Kind::Overflow;
            else if (header.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED))
                event.kind = Event::Kind::FolderGone;
            else if (header.mask & (IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO))
                event.kind = Event::Kind::EntryChanged;
            else if (header.mask & (IN_MODIFY | IN_CLOSE_WRITE))
                event.kind = Event::Kind::FileWritten;
            else
                continue;
            event.movedFrom = header.mask & IN_MOVED_FROM;
            event.movedTo = header.mask & IN_MOVED_TO;
            events.push_back(std::move(event));
        }
        // A read that filled less than half the buffer has most likely emptied the queue, so
        // another system call is spared.
        if (length < ssize_t(buffer.size() / 2))
            break;
    }
    return events;
}

// Asks about the open descriptor, not the path, so the answer concerns the folder that was opened.
// A closed object or a failed query gives false.
bool InotifyFolder::isSilentFileSystem() const
{
    struct statfs info {};
    if (m_folderFd < 0 || ::fstatfs(m_folderFd, &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
        return true;
    default:
        return false;
    }
}

} // namespace lumrik
