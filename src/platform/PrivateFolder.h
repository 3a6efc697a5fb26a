#pragma once

#include <QString>

#include <memory>

#include <sys/types.h>

namespace lumrik {

// A folder for this user alone: made under a unique name ("<prefix>" and six random characters, mode 0700)
// inside a parent folder, checked to be a directory this user owns that others cannot enter, and held open
// by a descriptor together with its parent; the folder's descriptor holds an exclusive lock (flock) for the
// folder's life, which tells a later start that a running copy still uses it (see LeftoverFolders). Removing
// it works through these descriptors only: a link put in its place or inside it is never followed, and a
// folder that is no longer the one made is never touched. Used for the tray's drag-out exports and for
// staging converted files.
class PrivateFolder {
public:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        bool operator==(const Identity&) const = default;
    };

    // A new folder inside parent; nullptr when it cannot be made or fails its checks.
    static std::unique_ptr<PrivateFolder> create(const QString& parent, const QString& prefix);
    // A new folder in the user's cache folder (never in the temporary folder others share).
    static std::unique_ptr<PrivateFolder> inCaches(const QString& prefix);

    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    // Closes the descriptors; the folder stays unless remove() ran.
    ~PrivateFolder();

    const QString& path() const { return m_path; }
    const QString& name() const { return m_name; }
    // The folder's own descriptor (a directory opened without following links) and its parent's.
    int descriptor() const { return m_fd; }
    int parentDescriptor() const { return m_parentFd; }
    Identity identity() const { return m_identity; }

    // The name in the parent still holds the folder that was made (not a link, not another folder).
    bool isIntact() const;
    // Empties the folder and removes its name from the parent, when the name still holds it. Runs once.
    void remove();

private:
    PrivateFolder(QString path, QString name, int fd, int parentFd, Identity identity);

    QString m_path;
    QString m_name;
    int m_fd = -1;
    int m_parentFd = -1;
    Identity m_identity;
    bool m_removed = false;
};

// Removes everything inside the directory open on directoryFd, never following a link (a sub-folder is
// entered only through a descriptor opened with O_NOFOLLOW); failures are ignored.
void removeDirectoryContents(int directoryFd);

// Removes the folder at path with everything in it, only when path is absolute and lies inside root (never
// root itself); every step below root is taken without following a link, and so is everything inside. False
// when refused or not there.
bool removeFolderWithin(const QString& path, const QString& root);

} // namespace lumrik
