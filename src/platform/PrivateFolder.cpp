#include "platform/PrivateFolder.h"

#include "platform/AppPaths.h"
#include "platform/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

namespace {
constexpr int kDirectoryFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
// Deep enough for any staged result; a deeper tree is left (each level holds a descriptor).
constexpr int kMaxDepth = 32;

QByteArray randomSuffix()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray suffix(6, '\0');
    for (char& c : suffix)
        c = kLetters[QRandomGenerator::system()->bounded(static_cast<int>(sizeof(kLetters) - 1))];
    return suffix;
}

void removeContents(int directoryFd, int depth)
{
    const int listingFd = ::dup(directoryFd);
    if (listingFd < 0)
        return;
    DIR* listing = ::fdopendir(listingFd);
    if (!listing) {
        ::close(listingFd);
        return;
    }
    ::rewinddir(listing);
    std::vector<QByteArray> names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    for (const QByteArray& name : names) {
        if (::unlinkat(directoryFd, name.constData(), 0) == 0 || depth >= kMaxDepth)
            continue;
        const int child = ::openat(directoryFd, name.constData(), kDirectoryFlags | O_NOFOLLOW);
        if (child < 0)
            continue;
        removeContents(child, depth + 1);
        ::close(child);
        ::unlinkat(directoryFd, name.constData(), AT_REMOVEDIR);
    }
}
} // namespace

void removeDirectoryContents(int directoryFd)
{
    removeContents(directoryFd, 0);
}

std::unique_ptr<PrivateFolder> PrivateFolder::create(const QString& parent, const QString& prefix)
{
    if (parent.isEmpty())
        return nullptr;
    const QByteArray parentPath = QFile::encodeName(parent);
    const int parentFd = ::open(parentPath.constData(), kDirectoryFlags);
    if (parentFd < 0)
        return nullptr;
    const QByteArray base = QFile::encodeName(prefix);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = base + randomSuffix();
        if (::mkdirat(parentFd, name.constData(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            break;
        }
        const int fd = ::openat(parentFd, name.constData(), kDirectoryFlags | O_NOFOLLOW);
        // The lock marks the folder as in use for as long as this run holds it (a later start removes only
        // folders nobody holds). Finding it held means a clean-up got there first: the name is left to it. A
        // file system without locks gives another error; its folders are then never taken for leftovers.
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            continue;
        }
        struct stat info {};
        const bool sound = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) &&
                           info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
        if (!sound) {
            // Not what was made (or made in a way others can reach): leave nothing behind that is ours.
            if (fd >= 0) {
                struct stat now {};
                if (::fstatat(parentFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                    now.st_dev == info.st_dev && now.st_ino == info.st_ino)
                    ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR);
                ::close(fd);
            }
            break;
        }
        const QString path = parent + QLatin1Char('/') + QFile::decodeName(name);
        return std::unique_ptr<PrivateFolder>(
            new PrivateFolder(path, QFile::decodeName(name), fd, parentFd, {info.st_dev, info.st_ino}));
    }
    ::close(parentFd);
    return nullptr;
}

std::unique_ptr<PrivateFolder> PrivateFolder::inCaches(const QString& prefix)
{
    // The program's cache folder, for this user alone (0700).
    const QString parent = AppPaths::bundleCachePath();
    if (!makeFolder(parent))
        return nullptr;
    return create(parent, prefix);
}

PrivateFolder::PrivateFolder(QString path, QString name, int fd, int parentFd, Identity identity)
    : m_path(std::move(path)), m_name(std::move(name)), m_fd(fd), m_parentFd(parentFd), m_identity(identity)
{}

PrivateFolder::~PrivateFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_parentFd >= 0)
        ::close(m_parentFd);
}

bool PrivateFolder::isIntact() const
{
    if (m_removed)
        return false;
    struct stat info {};
    const QByteArray name = QFile::encodeName(m_name);
    return ::fstatat(m_parentFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(info.st_mode) && Identity{info.st_dev, info.st_ino} == m_identity;
}

void PrivateFolder::remove()
{
    if (m_removed)
        return;
    m_removed = true;
    // What is inside goes through the folder's own descriptor, whatever now stands at its name.
    removeDirectoryContents(m_fd);
    struct stat info {};
    const QByteArray name = QFile::encodeName(m_name);
    if (::fstatat(m_parentFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode) &&
        Identity{info.st_dev, info.st_ino} == m_identity)
        ::unlinkat(m_parentFd, name.constData(), AT_REMOVEDIR);
}

} // namespace lumrik

namespace lumrik {

bool removeFolderWithin(const QString& path, const QString& root)
{
    if (!QDir::isAbsolutePath(path) || !QDir::isAbsolutePath(root))
        return false;
    const QString folder = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(root);
    if (base == QLatin1String("/") || !folder.startsWith(base + QLatin1Char('/')))
        return false;
    // Every step below the root is taken through a descriptor opened without following a link.
    int parentFd = ::open(QFile::encodeName(base).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    const QStringList steps = folder.mid(base.size() + 1).split(QLatin1Char('/'));
    for (qsizetype i = 0; i + 1 < steps.size(); ++i) {
        const int next = ::openat(parentFd, QFile::encodeName(steps[i]).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        ::close(parentFd);
        if (next < 0)
            return false;
        parentFd = next;
    }
    const QByteArray name = QFile::encodeName(steps.last());
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        ::close(parentFd);
        return false;
    }
    removeDirectoryContents(fd);
    ::close(fd);
    const bool removed = ::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) == 0;
    ::close(parentFd);
    return removed;
}

} // namespace lumrik
