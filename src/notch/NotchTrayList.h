#pragma once

#include "notch/DroppedFiles.h"
#include "platform/Observation.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

namespace lumrik {

// The files one display's notch keeps in its tray: newest first, one entry per path, at most twelve, with
// the names the tray shows for them. Held in memory only. GUI thread only.
class NotchTrayList {
    ObservationRegistrar m_registrar;

public:
    static constexpr int kCapacity = 12;

    NotchTrayList() = default;
    NotchTrayList(const NotchTrayList&) = delete;
    NotchTrayList& operator=(const NotchTrayList&) = delete;

    const QList<QUrl>& files() const { return m_files.get(); }
    const QMap<QString, QString>& preferredNames() const { return m_preferredNames.get(); }

    // What tells two tray files apart: the path under canonical equivalence (a precomposed and a decomposed
    // accent are one file), letter case kept.
    static QString identity(const QUrl& url);
    // The incoming URLs, then the current ones, one per path (the first wins), at most twelve.
    static QList<QUrl> mergeTrayFiles(const QList<QUrl>& incoming, const QList<QUrl>& current);

    // Merges resolved files in front of the tray and returns the status line that reports it.
    QString addResolvedFiles(const QList<ResolvedDroppedFile>& files);
    // Removes every entry with the URL's path.
    void removeFile(const QUrl& url);
    void clear();
    // Puts back a tray as it was (its files in order, at most the capacity, and their names).
    void restore(QList<QUrl> files, QMap<QString, QString> preferredNames);

    // The files that do not come from the folder the tray exports its own files into (so the tray never
    // takes its own files back); with requireExisting, only files that exist.
    static QList<ResolvedDroppedFile> acceptableFiles(const QList<ResolvedDroppedFile>& files,
                                                      const QString& exportFolder, bool requireExisting);
    // Adds files by URL (downloads, converted files); true when at least one was added. The status line
    // goes to status when given.
    bool addFileURLs(const QList<QUrl>& urls, const QString& exportFolder, QString* status = nullptr);

private:
    Observed<QList<QUrl>> m_files{m_registrar};
    Observed<QMap<QString, QString>> m_preferredNames{m_registrar};
};

// The tray's status line for a merge of the given incoming URLs.
QString traySavedMessage(const QList<QUrl>& incoming);

} // namespace lumrik
