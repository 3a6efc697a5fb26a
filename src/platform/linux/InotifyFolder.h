#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace lumrik {

// The kernel's notes about the entries of one folder (raw inotify: names and the cookies that pair the two
// halves of a rename), read without blocking on the thread that owns the object. It also holds the folder
// open, for listings and size reads relative to it.
class InotifyFolder {
public:
    struct Event {
        enum class Kind {
            EntryChanged, // created, deleted, or renamed in or out
            FileWritten,  // a file of the folder was written to or closed after writing
            FolderGone,   // the folder itself was deleted, renamed or unmounted
            Overflow,     // the kernel dropped events: everything may have changed
        };
        Kind kind = Kind::EntryChanged;
        QString name;
        uint32_t cookie = 0;
        bool movedFrom = false;
        bool movedTo = false;
    };

    InotifyFolder() = default;
    InotifyFolder(const InotifyFolder&) = delete;
    InotifyFolder& operator=(const InotifyFolder&) = delete;
    ~InotifyFolder() { close(); }

    // Opens the folder and starts watching it; 0, or the errno of the failure.
    int open(const QString& path);
    void close();
    bool isOpen() const { return m_notifyFd >= 0; }

    // The descriptor that turns readable when events wait, and the folder's own.
    int notifyDescriptor() const { return m_notifyFd; }
    int folderDescriptor() const { return m_folderFd; }

    // The events waiting now (at most a few hundred kilobytes of them per call).
    std::vector<Event> readEvents();
    // Whether the folder lies on a file system whose changes made elsewhere inotify does not see (NFS, SMB,
    // FUSE), so that only a periodic listing notices them.
    bool isSilentFileSystem() const;

private:
    int m_notifyFd = -1;
    int m_folderFd = -1;
};

} // namespace lumrik
