/*
 * Removes private folders that earlier runs left behind, but leaves those whose lock is still
 * held. A running copy notes its folder as a small JSON record and forgets it when done;
 * removeRecorded later works through the records that remain, while removeUnheld needs no records
 * and goes by the names in one parent folder. Both leave the decision and the deletion to
 * removeIfUnheld.
 */
#include "platform/LeftoverFolders.h"

#include "platform/JsonFile.h"
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik::LeftoverFolders {

namespace {
// Bounds on the work one call does: a larger record counts as unreadable, and records past the
// first 4096 by name wait for a later call.
constexpr qint64 kMaxRecordBytes = 16 * 1024;
constexpr int kMaxRecords = 4096;

// Gone stands for everything neither removed nor locked, such as a missing folder, another user's,
// or one with a different identity. Only Held makes removeRecorded keep the record.
enum class Outcome { Removed, Held, Gone };

// Removes the folder name inside parentFd when it is this user's directory, matches identity (when given) and
// nobody holds its lock. Held when a running copy (or this one) holds it.
Outcome removeIfUnheld(int parentFd, const QString& name, std::optional<PrivateFolder::Identity> identity)
{
    const QByteArray encoded = QFile::encodeName(name);
    // A link under this name fails to open. The checks that follow look at the open descriptor, so
    // they hold for the very folder that is emptied, whatever happens to the name.
    const int fd = ::openat(parentFd, encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return Outcome::Gone;
    struct stat info {};
    Outcome outcome = Outcome::Gone;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
        (!identity || (PrivateFolder::Identity{info.st_dev, info.st_ino} == *identity))) {
        // Does not wait for the lock. Once taken, it lasts until fd is closed, so it covers the
        // whole deletion.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            outcome = Outcome::Held;
        } else {
            removeDirectoryContents(fd);
            // Only while the name still holds the folder opened: a link or another folder put there stays.
            struct stat now {};
            // Device and inode together tell whether it is the same folder. The removal succeeds
            // only on an empty directory, so one with anything left in it stays and is not
            // counted.
            if (::fstatat(parentFd, encoded.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
                now.st_dev == info.st_dev && now.st_ino == info.st_ino &&
                ::unlinkat(parentFd, encoded.constData(), AT_REMOVEDIR) == 0)
                outcome = Outcome::Removed;
        }
    }
    ::close(fd);
    return outcome;
}

// ASCII only; QChar's own test would also accept letters and digits of other scripts.
bool isLetterOrDigit(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
           (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}
} // namespace

bool isOurName(const QString& name, const QString& prefix)
{
    // With the prefix "tmp-" a name needs exactly 4 + 6 = 10 characters: "tmp-aZ09bQ" passes,
    // while "tmp-aZ09b" and "tmp-aZ09-Q" do not.
    if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (!isLetterOrDigit(name[i]))
            return false;
    return true;
}

QString note(const PrivateFolder& folder, const QString& recordsFolder)
{
    if (!makeFolder(recordsFolder))
        return {};
    const PrivateFolder::Identity identity = folder.identity();
    // Device 2049, inode 77 and folder tmp-aZ09bQ give 2049-77-tmp-aZ09bQ.json, so noting the same
    // folder again replaces its record.
    const QString record = QStringLiteral("%1/%2-%3-%4.json")
                               .arg(recordsFolder)
                               .arg(quint64(identity.device))
                               .arg(quint64(identity.inode))
                               .arg(folder.name());
    QJsonObject object;
    // Absolute, because a later start may have another working directory and removeRecorded turns
    // down relative paths.
    object.insert(QStringLiteral("path"), QFileInfo(folder.path()).absoluteFilePath());
    // As text: a 64-bit inode does not survive a JSON number.
    object.insert(QStringLiteral("device"), QString::number(quint64(identity.device)));
    object.insert(QStringLiteral("inode"), QString::number(quint64(identity.inode)));
    // Not announced when it fails: the record only helps a later start.
    if (!replaceFile(record, QJsonDocument(object).toJson(QJsonDocument::Compact)))
        return {};
    return record;
}

void forget(const QString& record)
{
    // Empty is what note returns on failure, so its result can be passed here unchecked.
    if (!record.isEmpty())
        QFile::remove(record);
}

int removeRecorded(const QString& recordsFolder, const QString& prefix)
{
    int removed = 0;
    const QStringList records =
        QDir(recordsFolder).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : records.mid(0, kMaxRecords)) {
        const QString record = recordsFolder + QLatin1Char('/') + name;
        const auto document = readJsonFile(record, kMaxRecordBytes);
        // An unreadable or malformed record becomes an empty object. Its numbers then fail to
        // parse, no folder is touched, and the record is deleted below.
        const QJsonObject object = document ? document->object() : QJsonObject();
        const QString path = object.value(QStringLiteral("path")).toString();
        bool deviceRead = false;
        bool inodeRead = false;
        const PrivateFolder::Identity identity{
            static_cast<dev_t>(object.value(QStringLiteral("device")).toString().toULongLong(&deviceRead)),
            static_cast<ino_t>(object.value(QStringLiteral("inode")).toString().toULongLong(&inodeRead))};
        const QFileInfo folder(path);
        Outcome outcome = Outcome::Gone;
        // The record's content alone is not enough: the path must also be absolute and its last
        // part must have the form of our names before anything is opened.
        if (deviceRead && inodeRead && folder.isAbsolute() && isOurName(folder.fileName(), prefix)) {
            const int parentFd = ::open(QFile::encodeName(folder.absolutePath()).constData(),
                                        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (parentFd >= 0) {
                outcome = removeIfUnheld(parentFd, folder.fileName(), identity);
                ::close(parentFd);
            }
        }
        if (outcome == Outcome::Removed)
            ++removed;
        // A held folder keeps its record, so that a later call can try again.
        if (outcome != Outcome::Held)
            QFile::remove(record);
    }
    return removed;
}

int removeUnheld(const QString& parent, const QStringList& prefixes)
{
    const int parentFd = ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return 0;
    int removed = 0;
    // The names are collected before the first removal, so deleting does not disturb the listing.
    const QStringList names = QDir(parent).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const bool ours = std::any_of(prefixes.begin(), prefixes.end(),
                                      [&](const QString& prefix) { return isOurName(name, prefix); });
        // No identity is known here, so the name, the owner and the lock decide.
        if (ours && removeIfUnheld(parentFd, name, std::nullopt) == Outcome::Removed)
            ++removed;
    }
    ::close(parentFd);
    return removed;
}

} // namespace lumrik::LeftoverFolders
