#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace lumrik {

// Decides, from successive listings of the downloads folder, which files have finished arriving. A plain
// value without threads or timers: the folder watcher lists the folder, hands each listing over with the
// current time (a monotonic time point), reports what comes back finished, follows the names that come back
// settling and checks again at the time that comes back.
//
// A file is finished at the first evaluation that finds it with a size above 0, no partial-download sibling
// ("Setup.iso.part" beside "Setup.iso") and a size unchanged for at least 0.95 s; names listed in the
// baseline and partial files themselves never are.
class DownloadDetector {
public:
    using Time = std::chrono::milliseconds;

    struct Entry {
        QString name;
        qint64 size = 0; // 0 when unknown
        bool isDirectory = false;
        // Only in finished entries: a partial-download sibling was seen while the file settled.
        bool hadPartialSibling = false;
        bool operator==(const Entry&) const = default;
    };

    struct Candidate {
        qint64 size = 0;
        Time since{0};
        bool hasTemporarySibling = false;
        bool sawTemporarySibling = false;
        bool operator==(const Candidate&) const = default;
    };

    struct Result {
        QList<Entry> finished; // in listing order
        QStringList settling;  // candidates without a partial sibling, sorted
        std::optional<Time> nextCheck;
    };

    static constexpr Time kQuietTime{950};
    static constexpr Time kCheckDelay{1000};

    // Every name of the baseline is handled: never reported while it stays in the folder.
    explicit DownloadDetector(const QList<Entry>& baseline = {});

    Result evaluate(const QList<Entry>& listing, Time now);
    // The time of the next check for the current candidates, if any can finish.
    std::optional<Time> earliestCheck() const;
    // Notes a size the watcher read between listings: a changed size restarts the candidate's quiet time.
    void noteSize(const QString& name, qint64 size, Time now);

    // The lower-case extensions of partial downloads ("part", "crdownload", ...).
    static const QSet<QString>& partialExtensions();
    static bool isPartialName(const QString& name);

    QSet<QString> handled;
    QHash<QString, Candidate> candidates;
};

} // namespace lumrik
