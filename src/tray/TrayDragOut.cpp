/*
 * Gives dragged files a readable name by handing out hard links, made in a private folder, in
 * place of their own URLs. begin() builds the links for one drag and finish() removes them, at
 * once or after a delay; prune() clears what earlier drags left behind. Where no link can be made,
 * the file's own URL is dragged. The names handed out are also remembered for a while, so that
 * wasRecentlyDraggedOut() can recognise them.
 */
#include "tray/TrayDragOut.h"

#include "notch/DroppedFiles.h"
#include "notch/TrayDragOutActivity.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"
#include "platform/Scheduler.h"
#include "tray/TrayQuickLook.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumrik {

TrayDragOut::TrayDragOut(Clock& clock, Scheduler& scheduler, std::function<PrivateFolder*()> folder)
    : m_clock(clock), m_scheduler(scheduler), m_folder(std::move(folder))
{}

TrayDragOut::~TrayDragOut() = default;

// An empty result means no link is needed or possible, and begin() then drags the file under its
// own name.
std::optional<QString> TrayDragOut::exportName(const QString& displayName, const QUrl& url)
{
    if (!url.isLocalFile())
        return std::nullopt;
    // Whatever the drag's source offered: no folder part, no control or direction characters.
    QString shown = displayName.section(QLatin1Char('/'), -1);
    shown.removeIf(
        [](QChar c) { return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format; });
    // Trimmed after the invisible characters are gone, so that none of them can shield a space or
    // a ".." from the tests below.
    shown = shown.trimmed();
    if (shown.isEmpty() || shown == QLatin1String(".") || shown == QLatin1String(".."))
        return std::nullopt;
    QString name = trayDisplayName(shown, url).value_or(QString());
    // Never a hidden name (the folder's upkeep leaves hidden entries alone).
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == url.fileName())
        return std::nullopt;
    return name;
}

// Tries "Photo.jpg", then "Photo (2).jpg", "Photo (3).jpg" and so on. The name is only free at the
// moment of the test, which is why link() may have to ask again.
QString TrayDragOut::uniqueName(const QString& name, int folderFd)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasExtension = dot > 0;
    QString stem = hasExtension ? name.left(dot) : name;
    const QString extension = hasExtension ? name.mid(dot + 1) : QString();
    if (stem.isEmpty())
        stem = QStringLiteral("File");
    for (int n = 1;; ++n) {
        QString candidate = n == 1 ? stem : QStringLiteral("%1 (%2)").arg(stem).arg(n);
        if (!extension.isEmpty())
            candidate += QLatin1Char('.') + extension;
        // Symlinks are not followed, so a dangling one still counts as taken. Only ENOENT proves a
        // name free.
        struct stat info {};
        if (::fstatat(folderFd, QFile::encodeName(candidate).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 &&
            errno == ENOENT)
            return candidate;
        if (n > 10'000)
            return candidate; // the link itself then fails and the file is dragged as it is
    }
}

std::optional<QString> TrayDragOut::link(const QString& source, const QString& name, int folderFd,
                                         const QString& folderPath)
{
    // Another process can take the name between uniqueName() and linkat(), which refuses to
    // replace an entry; EEXIST therefore leads to another try with a new name.
    for (int attempt = 0; attempt < kLinkAttempts; ++attempt) {
        const QString candidate = uniqueName(name, folderFd);
        if (::linkat(AT_FDCWD, QFile::encodeName(source).constData(), folderFd,
                     QFile::encodeName(candidate).constData(), 0) == 0)
            return folderPath + QLatin1Char('/') + candidate;
        if (errno != EEXIST)
            return std::nullopt; // another file system (EXDEV), no permission (EPERM): the file itself
    }
    return std::nullopt;
}

void TrayDragOut::prune(int folderFd, qint64 cutoffSecondsSinceEpoch)
{
    // closedir() closes the descriptor it was given, so the listing uses one of its own and the
    // caller's folderFd stays open.
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR* dir = ::fdopendir(listFd);
    if (!dir) {
        ::close(listFd);
        return;
    }
    // Names are gathered first and deleted afterwards, so the folder does not change while it is
    // being read.
    QList<QByteArray> old;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        struct stat info {};
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode))
            continue;
        // The link's own age: link() sets the change time, which the content date of an old file is not.
        if (info.st_ctim.tv_sec < cutoffSecondsSinceEpoch)
            old.push_back(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    for (const QByteArray& name : old)
        ::unlinkat(folderFd, name.constData(), 0);
}

QList<QUrl> TrayDragOut::begin(const QList<TrayDragFile>& files)
{
    // Links of a drag that never reached finish() are forgotten here and left for prune() to
    // remove by age.
    m_links.clear();
    PrivateFolder* folder = nullptr;
    bool pruned = false;
    QList<QUrl> urls;
    for (const TrayDragFile& file : files) {
        QUrl dragged = file.url;
        if (const std::optional<QString> name = exportName(file.displayName, file.url)) {
            // The folder is asked for only when a file first needs another name.
            if (!folder)
                folder = m_folder ? m_folder() : nullptr;
            if (folder && folder->isIntact()) {
                if (!pruned) {
                    prune(folder->descriptor(), m_clock.now().toSecsSinceEpoch() - kPruneAgeSeconds);
                    pruned = true;
                }
                if (const auto link = TrayDragOut::link(file.url.toLocalFile(), *name, folder->descriptor(),
                                                        folder->path())) {
                    dragged = QUrl::fromLocalFile(*link);
                    m_links.push_back(QFileInfo(*link).fileName());
                }
            }
        }
        urls.push_back(dragged);
        // Both names are recorded, as the file may turn up under either.
        record({file.url, dragged});
    }
    m_active = true;
    setTrayDragOutActive(true);
    return urls;
}

void TrayDragOut::finish(bool accepted)
{
    m_active = false;
    setTrayDragOutActive(false);
    // Emptying m_links here makes a second finish() remove nothing and leaves the next drag a
    // clean list.
    const QStringList links = std::exchange(m_links, {});
    if (links.isEmpty())
        return;
    auto removeLinks = [this, links] {
        // Looked up again because this may run much later, when the folder could be gone or
        // changed. Removing a link leaves the source file in place, since it is only a second name
        // for the same data.
        PrivateFolder* folder = m_folder ? m_folder() : nullptr;
        if (!folder || !folder->isIntact())
            return;
        for (const QString& name : links)
            ::unlinkat(folder->descriptor(), QFile::encodeName(name).constData(), 0);
    };
    // After an accepted drop the receiver may still be reading the link, so removal waits; a
    // refused drag has no reader.
    if (accepted)
        m_scheduler.schedule(kDeleteAfterDropSeconds, removeLinks);
    else
        removeLinks();
}

void TrayDragOut::record(const QList<QUrl>& urls)
{
    const QDateTime now = m_clock.now();
    m_recent.removeIf([&](const auto& entry) { return entry.value().secsTo(now) >= kRecentSeconds; });
    // Keyed by file name without its folder, and a repeated name takes the newer time.
    for (const QUrl& url : urls)
        m_recent.insert(url.fileName(), now);
}

bool TrayDragOut::wasRecentlyDraggedOut(const QString& name) const
{
    const auto it = m_recent.constFind(name);
    // Age is tested here too, because expired entries are dropped only when record() runs.
    return it != m_recent.cend() && it.value().secsTo(m_clock.now()) < kRecentSeconds;
}

} // namespace lumrik
