#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace lumrik {

// Watches the Clock timers' store with inotify: its folder (files added, removed or renamed), the store
// file and its write-ahead log (written, replaced, removed). A folder event re-arms the watch, so a log
// that appears later is watched too. GUI thread.
class ClockTimerStoreWatch : public QObject {
    Q_OBJECT
public:
    explicit ClockTimerStoreWatch(QObject* parent = nullptr);
    ~ClockTimerStoreWatch() override;

    // (Re)starts watching the folder; false when the folder cannot be watched.
    bool start(const QString& folder);
    void stop();
    bool isWatching() const { return m_folderWatch >= 0; }
    // Whether the store file and its log are watched now.
    bool watchesStore() const { return m_storeWatch >= 0; }
    bool watchesLog() const { return m_logWatch >= 0; }

Q_SIGNALS:
    // Something in the store changed; storeReplaced when the store file itself was removed or renamed.
    void changed(bool storeReplaced);

private:
    void receive();
    void addFileWatches();

    QString m_folder;
    int m_fd = -1;
    int m_folderWatch = -1;
    int m_storeWatch = -1;
    int m_logWatch = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumrik
