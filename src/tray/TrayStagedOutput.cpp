/*
 * Stages one converted file or folder and moves it to a free name in the destination folder.
 * create() makes the private folder, notes it for a later cleanup and fixes the staged name; the
 * writer then fills path(), and commit() tries numbered names until moveExclusively() succeeds.
 * Both folders are addressed through open descriptors during the move, so it does not depend on
 * their paths. The destructor clears the staging folder whether or not commit() succeeded.
 */
#include "tray/TrayStagedOutput.h"

#include "platform/AppPaths.h"
#include "platform/LeftoverFolders.h"

#include <QFile>

#include <QSet>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace lumrik {

namespace {
// Counts the moves tried, not the names looked at: commit() skips names that already exist without
// using up an attempt.
constexpr int kMaxAttempts = 1000;

int renameNoReplace(int fromFolder, const char* from, int toFolder, const char* to)
{
    return ::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
}

// Links are not followed, so a dangling link counts as a taken name. A lookup that fails for
// another reason reads as free, and the exclusive move decides then.
bool exists(int folder, const QString& name)
{
    struct stat info {};
    return ::fstatat(folder, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}
} // namespace

QString TrayStagedOutput::baseName(const QString& stem)
{
    return stem.trimmed().isEmpty() ? QStringLiteral("File") : stem;
}

Expected<std::unique_ptr<TrayStagedOutput>, TrayConversionError>
TrayStagedOutput::create(const QString& stem, const QString& extension, const QString& directory)
{
    auto staging = PrivateFolder::create(directory, stagingPrefix());
    if (!staging)
        return unexpected(TrayConversionError::WriteFailed);
    QString record = LeftoverFolders::note(*staging, recordsFolder());
    QString name = baseName(stem);
    // A name the file system cannot hold as one component never reaches it.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (!extension.isEmpty())
        name += QLatin1Char('.') + extension;
    return std::unique_ptr<TrayStagedOutput>(
        new TrayStagedOutput(std::move(staging), std::move(record), name, stem, extension, directory));
}

TrayStagedOutput::TrayStagedOutput(std::unique_ptr<PrivateFolder> staging, QString record, QString name,
                                   QString stem, QString extension, QString directory)
    : m_staging(std::move(staging)), m_record(std::move(record)), m_name(std::move(name)),
      m_stem(std::move(stem)), m_extension(std::move(extension)), m_directory(std::move(directory))
{}

QString TrayStagedOutput::stagingPrefix()
{
    return QStringLiteral(".Lumrik-conversion-");
}

QString TrayStagedOutput::recordsFolder()
{
    return AppPaths::bundleCachePath(QStringLiteral("ConversionStaging"));
}

int TrayStagedOutput::removeLeftovers()
{
    return LeftoverFolders::removeRecorded(recordsFolder(), stagingPrefix());
}

TrayStagedOutput::~TrayStagedOutput()
{
    removeStaging();
}

QString TrayStagedOutput::path() const
{
    return m_staging->path() + QLatin1Char('/') + m_name;
}

Expected<QString, TrayConversionError> TrayStagedOutput::commit()
{
    if (!m_staging->isIntact())
        return unexpected(TrayConversionError::WriteFailed);
    // An empty extension is the sign of a folder, the same rule create() used for the staged name.
    const bool isDirectory = m_extension.isEmpty();
    QString base = baseName(m_stem);
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    const int destination = m_staging->parentDescriptor();
    QSet<QString> taken;
    int attempts = 0;
    // With Photo.jpg and Photo 2.jpg present, n runs to 3 and Photo 3.jpg is tried. exists() only
    // saves attempts; the move itself settles whether a name is free.
    for (int n = 1; attempts < kMaxAttempts; ++n) {
        QString candidate = n == 1 ? base : QStringLiteral("%1 %2").arg(base).arg(n);
        if (!isDirectory)
            candidate += QLatin1Char('.') + m_extension;
        if (taken.contains(candidate) || exists(destination, candidate))
            continue;
        ++attempts;
        switch (moveExclusively(m_staging->descriptor(), m_name, destination, candidate, isDirectory)) {
        case Move::Moved:
            return m_directory + QLatin1Char('/') + candidate;
        case Move::Failed:
            return unexpected(TrayConversionError::WriteFailed);
        case Move::Taken:
            // Something else got the name first. It is remembered and the count starts over at 1
            // (the loop adds one to 0), since a lower name may have become free meanwhile.
            taken.insert(candidate);
            n = 0;
            break;
        }
    }
    return unexpected(TrayConversionError::WriteFailed);
}

void TrayStagedOutput::removeStaging()
{
    m_staging->remove();
    // The record is emptied as it is handed over, so the destructor running after an explicit call
    // does not hand over the same record twice.
    LeftoverFolders::forget(std::exchange(m_record, QString()));
}

TrayStagedOutput::Move TrayStagedOutput::moveExclusively(int fromFolder, const QString& fromName,
                                                         int toFolder, const QString& toName,
                                                         bool isDirectory)
{
    // Named byte arrays keep the pointers valid through the call and are released only after errno
    // has been read.
    const QByteArray from = QFile::encodeName(fromName);
    const QByteArray to = QFile::encodeName(toName);
    if (renameNoReplace(fromFolder, from.constData(), toFolder, to.constData()) == 0)
        return Move::Moved;
    if (errno == EEXIST)
        return Move::Taken;
    // These errors are read as a missing exclusive rename, not as a taken name.
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
        return moveByPlaceholder(fromFolder, fromName, toFolder, toName, isDirectory);
    return Move::Failed;
}

// Claims the name with an empty item of the same kind, which a plain rename then replaces: a
// directory can only replace an empty directory, and a file cannot replace a directory.
TrayStagedOutput::Move TrayStagedOutput::moveByPlaceholder(int fromFolder, const QString& fromName,
                                                           int toFolder, const QString& toName,
                                                           bool isDirectory)
{
    const QByteArray from = QFile::encodeName(fromName);
    const QByteArray to = QFile::encodeName(toName);
    // Device and inode of the placeholder, kept to recognise it should the rename fail.
    struct stat claimed {};
    if (isDirectory) {
        if (::mkdirat(toFolder, to.constData(), S_IRWXU) != 0)
            return errno == EEXIST ? Move::Taken : Move::Failed;
        if (::fstatat(toFolder, to.constData(), &claimed, AT_SYMLINK_NOFOLLOW) != 0)
            return Move::Failed;
    } else {
        // O_EXCL makes the creation fail with EEXIST when something, even a link, already holds
        // the name.
        const int fd = ::openat(toFolder, to.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd < 0)
            return errno == EEXIST ? Move::Taken : Move::Failed;
        const bool known = ::fstat(fd, &claimed) == 0;
        ::close(fd);
        if (!known)
            return Move::Failed;
    }
    if (::renameat(fromFolder, from.constData(), toFolder, to.constData()) == 0)
        return Move::Moved;
    // Only the placeholder made here is taken away again.
    struct stat now {};
    if (::fstatat(toFolder, to.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == claimed.st_dev &&
        now.st_ino == claimed.st_ino)
        ::unlinkat(toFolder, to.constData(), isDirectory ? AT_REMOVEDIR : 0);
    return Move::Failed;
}

} // namespace lumrik
