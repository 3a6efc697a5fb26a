#pragma once

#include "tray/FinishedDownload.h"

#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace lumrik {

// Watches one folder and reports the files that finished arriving in it. Its work runs on a thread of its
// own: the kernel's notes about the folder (inotify) bring a listing 0.15 s after the first change of a
// burst, writes to a settling file cost one size read, and one single-shot timer brings the next check while
// files settle (DownloadDetector decides which are finished). Nothing runs while nothing changes, except on
// network and FUSE file systems, whose changes made elsewhere the kernel does not report: there the folder is
// listed every 5 s while watched.
//
// The callbacks run on the watcher's thread; the owner moves what they carry to its own.
class DownloadFolderWatcher {
public:
    enum class State { Watching, Denied, Unavailable };

    // A finished file and what tells it came from a download.
    struct Arrival {
        FinishedDownload file;
        bool renamedFromPartial = false; // it arrived by a rename from a partial-download name
        bool hadPartialSibling = false;  // a partial-download file named after it lay beside it
    };

    struct Callbacks {
        // Whether a finished file is to be reported; one refused is never looked at again.
        std::function<bool(const Arrival&)> accepts;
        // The accepted files of one listing, never empty.
        std::function<void(const QList<FinishedDownload>&)> onFinished;
        std::function<void(State)> onState;
    };

    explicit DownloadFolderWatcher(QString folder, Callbacks callbacks);
    // Stops the watcher. Its thread ends after the work it is doing; the callbacks may still run until then.
    ~DownloadFolderWatcher();
    DownloadFolderWatcher(const DownloadFolderWatcher&) = delete;
    DownloadFolderWatcher& operator=(const DownloadFolderWatcher&) = delete;

    const QString& folder() const { return m_folder; }
    // Begins watching (a fresh baseline: files there now are never reported while they stay). Does nothing
    // while watching or once stopped. The home folder and the root folder are refused as unavailable.
    void start();
    // Ends watching for good; a stopped watcher never watches again.
    void stop();

    // Listings made so far; for tests and benchmarks.
    int scanCount() const { return m_scans->load(); }

private:
    class Worker;
    QString m_folder;
    QThread* m_thread = nullptr;
    Worker* m_worker = nullptr;
    // Shared with the thread, which may outlive the watcher.
    std::shared_ptr<std::atomic<int>> m_scans = std::make_shared<std::atomic<int>>(0);
};

// Whether a finished file is a download: it carries the origin address browsers and download tools write
// ("user.xdg.origin.url", never logged) or it arrived the way browsers finish a download. Reads only.
bool isDownloadedFile(const DownloadFolderWatcher::Arrival& arrival);

} // namespace lumrik
