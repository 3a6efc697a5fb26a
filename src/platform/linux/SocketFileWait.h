#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QString>

#include <functional>
#include <memory>

namespace lumrik {

class InotifyFolder;

// Waits for a file to appear (a server's socket in the runtime folder) through inotify on the thread that
// owns it, with no timer: the folder is watched for the name, or, while the folder itself is missing, its
// parent for the folder's name (then the folder for the file). A folder that goes away or an overflow
// counts as an appearance, so that the caller looks afresh.
class SocketFileWait final : public QObject {
    Q_OBJECT
public:
    explicit SocketFileWait(QObject* parent = nullptr);
    ~SocketFileWait() override;

    // Starts waiting for path; appeared runs once, on this object's thread. False, and nothing armed, when
    // the file is there already or no folder on its way can be watched: the caller tries on its own.
    bool start(const QString& path, std::function<void()> appeared);
    // Starts waiting for the file at path, which is there, to be removed, renamed or made anew (a server that
    // starts again replaces the socket file a killed one left); changed runs once, as appeared does. Its
    // contents changing does not count. False, and nothing armed, when the file is not there or its folder
    // cannot be watched.
    bool startForChange(const QString& path, std::function<void()> changed);
    void stop();
    bool isWaiting() const { return m_folder != nullptr; }

private:
    bool watch(const QString& folder, const QString& name);
    void dropNotifier();
    void eventsArrived();

    QString m_path;
    QString m_wanted;        // the entry of the watched folder that is waited for
    bool m_inParent = false; // the folder is missing: its parent is watched for it
    std::function<void()> m_appeared;
    std::unique_ptr<InotifyFolder> m_folder;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace lumrik
