#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class PrivateFolder;
class Scheduler;

// One file a drag out of the tray carries, under the name the tray shows for it.
struct TrayDragFile {
    QUrl url;
    QString displayName;
    bool operator==(const TrayDragFile&) const = default;
};

// Files dragged out of the tray under the names the tray shows: when a shown name differs from the file's
// own, a hard link of that name is made in the tray's private export folder and dragged instead. Links are
// removed through the folder's descriptor: 30 s after a drop was taken (the target may still be copying), at
// once after a cancelled drag, and any left from earlier drags once they are 30 minutes old. GUI thread.
class TrayDragOut {
public:
    // Where a drag ended, from the top centre of the window it started in (y grows downward).
    struct EndPoint {
        QPointF fromTopCenter;
        bool operator==(const EndPoint&) const = default;
    };

    static constexpr double kDeleteAfterDropSeconds = 30;
    static constexpr qint64 kPruneAgeSeconds = 30 * 60;
    static constexpr int kRecentSeconds = 120;
    static constexpr int kLinkAttempts = 50;

    // folder gives the export folder (made on first use; nothing when it cannot be made).
    TrayDragOut(Clock& clock, Scheduler& scheduler, std::function<PrivateFolder*()> folder);
    ~TrayDragOut();
    TrayDragOut(const TrayDragOut&) = delete;
    TrayDragOut& operator=(const TrayDragOut&) = delete;
    static TrayDragOut& shared();

    // The URLs a drag of these files carries, in order: a link of the shown name where one is needed and
    // can be made, else the file itself. The links are this drag's until finish.
    QList<QUrl> begin(const QList<TrayDragFile>& files);
    // The drag ended: accepted by a target or not.
    void finish(bool accepted);
    // A drag from the tray is under way (the notch then takes no file drag of its own).
    bool isActive() const { return m_active; }
    // Whether a file of this name left the tray by a drag less than two minutes ago.
    bool wasRecentlyDraggedOut(const QString& name) const;

    // The name a file is exported under: the shown name made safe (no folder part, no control
    // characters, never "." or ".."), or nothing when the file's own name serves.
    static std::optional<QString> exportName(const QString& displayName, const QUrl& url);
    // The first of "Name.ext", "Name (2).ext", "Name (3).ext" … that names nothing in the folder (a link
    // counts as taken and is never followed).
    static QString uniqueName(const QString& name, int folderFd);
    // A hard link to source named after name in the folder; its path, or nothing (another file system, no
    // permission, no free name).
    static std::optional<QString> link(const QString& source, const QString& name, int folderFd,
                                       const QString& folderPath);
    // Removes the plain entries of the folder whose link was made (its change time) before cutoff; folders,
    // hidden entries and anything unreadable stay.
    static void prune(int folderFd, qint64 cutoffSecondsSinceEpoch);

private:
    void record(const QList<QUrl>& urls);

    Clock& m_clock;
    Scheduler& m_scheduler;
    std::function<PrivateFolder*()> m_folder;
    QStringList m_links; // names of this drag's links in the folder
    bool m_active = false;
    QHash<QString, QDateTime> m_recent;
};

} // namespace lumrik
