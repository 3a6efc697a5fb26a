/*
 * Keeps the ordered files of a tray and the names shown for them as two observed values that have
 * to be changed together. URLs from outside pass through addFileURLs, which filters them with
 * acceptableFiles and hands the rest to addResolvedFiles for merging. Entries are compared by
 * identity, while names are keyed by the plain local path.
 */
#include "notch/NotchTrayList.h"

#include "common/OutsideText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace lumrik {

namespace {
// The folder of a file with symbolic links resolved, as a path.
QString resolvedFolder(const QString& path)
{
    // Only the folder is resolved, not the file itself, so a symbolic link counts as lying where
    // the link is. canonicalFilePath is empty for a folder that does not exist, hence the fallback
    // to the unresolved path.
    const QFileInfo info(QDir::cleanPath(path));
    const QString folder = info.absolutePath();
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? folder : canonical;
}

QString resolvedPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}
} // namespace

QList<QUrl> NotchTrayList::mergeTrayFiles(const QList<QUrl>& incoming, const QList<QUrl>& current)
{
    QList<QUrl> merged;
    QSet<QString> seen;
    for (const QList<QUrl>* list : {&incoming, &current}) {
        for (const QUrl& url : *list) {
            // Incoming files come first, so the oldest entries fall off the end: a full tray that
            // gets two new files loses its last two.
            if (merged.size() == kCapacity)
                return merged;
            const QString path = NotchTrayList::identity(url);
            if (seen.contains(path))
                continue;
            seen.insert(path);
            merged.push_back(url);
        }
    }
    return merged;
}

QString traySavedMessage(const QList<QUrl>& incoming)
{
    if (incoming.size() == 1)
        return QCoreApplication::translate("NotchView", "Saved %1 to Files Tray")
            .arg(OutsideText::forOneLine(incoming.first().fileName()));
    const int count = static_cast<int>(incoming.size());
    return QCoreApplication::translate("NotchView", "Saved %n file(s) to Files Tray", nullptr, count);
}

QString NotchTrayList::addResolvedFiles(const QList<ResolvedDroppedFile>& files)
{
    QList<QUrl> incoming;
    for (const ResolvedDroppedFile& file : files)
        incoming.push_back(file.url);
    const QList<QUrl> merged = mergeTrayFiles(incoming, m_files.peek());
    QMap<QString, QString> names = m_preferredNames.peek();
    // A file added again without a name keeps the one it already had.
    for (const ResolvedDroppedFile& file : files)
        if (file.preferredName)
            names.insert(file.url.toLocalFile(), *file.preferredName);
    QSet<QString> paths;
    for (const QUrl& url : merged)
        paths.insert(url.toLocalFile());
    // Drops the names of files that fell out in the merge, so the map cannot outgrow the list.
    // erase returns the next iterator, which is why the loop header does not advance.
    for (auto it = names.begin(); it != names.end();)
        it = paths.contains(it.key()) ? std::next(it) : names.erase(it);
    m_files.set(merged);
    m_preferredNames.set(names);
    return traySavedMessage(incoming);
}

QString NotchTrayList::identity(const QUrl& url)
{
    // Meant for local URLs: any other has an empty local path, so all of those would count as one
    // file.
    return url.toLocalFile().normalized(QString::NormalizationForm_C);
}

void NotchTrayList::removeFile(const QUrl& url)
{
    const QString path = identity(url);
    QList<QUrl> files = m_files.peek();
    files.removeIf([&](const QUrl& entry) { return identity(entry) == path; });
    m_files.set(files);
    QMap<QString, QString> names = m_preferredNames.peek();
    // The keys are not normalized, so they go through identity too; a name stored under the other
    // accent form is removed as well.
    names.removeIf([&](const auto& entry) { return identity(QUrl::fromLocalFile(entry.key())) == path; });
    m_preferredNames.set(names);
}

void NotchTrayList::clear()
{
    m_files.set({});
    m_preferredNames.set({});
}

void NotchTrayList::restore(QList<QUrl> files, QMap<QString, QString> preferredNames)
{
    // Nothing is merged here: order and entries are taken as given, and only the excess beyond the
    // capacity is cut from the end.
    if (files.size() > kCapacity)
        files.resize(kCapacity);
    m_files.set(std::move(files));
    m_preferredNames.set(std::move(preferredNames));
}

QList<ResolvedDroppedFile> NotchTrayList::acceptableFiles(const QList<ResolvedDroppedFile>& files,
                                                          const QString& exportFolder, bool requireExisting)
{
    const QString exports = exportFolder.isEmpty() ? QString() : resolvedPath(exportFolder);
    QList<ResolvedDroppedFile> kept;
    for (const ResolvedDroppedFile& file : files) {
        const QString path = file.url.toLocalFile();
        // Compares the direct parent folder only: with exports in /a/out, /a/out/x.pdf is dropped
        // and /a/out/sub/x.pdf is kept. Both sides have links resolved, so reaching the folder
        // through a link makes no difference.
        if (!exports.isEmpty() && resolvedFolder(path) == exports)
            continue;
        // exists follows symbolic links, so a link whose target is gone counts as missing.
        if (requireExisting && !QFileInfo::exists(path))
            continue;
        kept.push_back(file);
    }
    return kept;
}

bool NotchTrayList::addFileURLs(const QList<QUrl>& urls, const QString& exportFolder, QString* status)
{
    QList<ResolvedDroppedFile> files;
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            files.push_back({standardizedFileURL(url), std::nullopt});
    const QList<ResolvedDroppedFile> kept = acceptableFiles(files, exportFolder, true);
    // Leaves the tray and status untouched when nothing passed the filters.
    if (kept.isEmpty())
        return false;
    const QString message = addResolvedFiles(kept);
    if (status)
        *status = message;
    return true;
}

} // namespace lumrik
