#include "platform/linux/SocketFileWait.h"

#include "platform/linux/InotifyFolder.h"

#include <QFileInfo>
#include <QSocketNotifier>

namespace lumrik {

SocketFileWait::SocketFileWait(QObject* parent) : QObject(parent)
{}

SocketFileWait::~SocketFileWait()
{
    delete m_notifier; // before the folder's descriptor closes
}

bool SocketFileWait::start(const QString& path, std::function<void()> appeared)
{
    stop();
    if (path.isEmpty() || QFileInfo::exists(path))
        return false;
    m_path = path;
    const QFileInfo file(path);
    if (!watch(file.path(), file.fileName())) {
        const QFileInfo folder(file.path());
        if (folder.exists() || !watch(folder.path(), folder.fileName()))
            return false;
        // The folder may have appeared between the look and the watch.
        if (QFileInfo(file.path()).isDir() && !watch(file.path(), file.fileName())) {
            stop();
            return false;
        }
    }
    // The file may have appeared between the look and the watch.
    if (QFileInfo::exists(path)) {
        stop();
        return false;
    }
    m_appeared = std::move(appeared);
    return true;
}

bool SocketFileWait::startForChange(const QString& path, std::function<void()> changed)
{
    stop();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return false;
    m_path = path;
    const QFileInfo file(path);
    // Gone between the look and the watch: the caller waits for it to appear instead.
    if (!watch(file.path(), file.fileName()) || !QFileInfo::exists(path)) {
        stop();
        return false;
    }
    m_appeared = std::move(changed);
    return true;
}

void SocketFileWait::stop()
{
    dropNotifier();
    m_folder.reset();
    m_appeared = nullptr;
}

// The notifier may be the one whose signal runs now: it goes once that has returned.
void SocketFileWait::dropNotifier()
{
    if (!m_notifier)
        return;
    m_notifier->setEnabled(false);
    m_notifier->deleteLater();
    m_notifier = nullptr;
}

bool SocketFileWait::watch(const QString& folder, const QString& name)
{
    auto watched = std::make_unique<InotifyFolder>();
    if (watched->open(folder) != 0)
        return false;
    dropNotifier();
    m_notifier = new QSocketNotifier(watched->notifyDescriptor(), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SocketFileWait::eventsArrived);
    m_folder = std::move(watched);
    m_wanted = name;
    m_inParent = name != QFileInfo(m_path).fileName() || folder != QFileInfo(m_path).path();
    return true;
}

void SocketFileWait::eventsArrived()
{
    bool appeared = false;
    for (const InotifyFolder::Event& event : m_folder->readEvents()) {
        if (event.kind != InotifyFolder::Event::Kind::FileWritten && event.name == m_wanted)
            appeared = true;
        if (event.kind == InotifyFolder::Event::Kind::Overflow ||
            event.kind == InotifyFolder::Event::Kind::FolderGone)
            appeared = true; // look again, from the start
    }
    if (!appeared)
        return;
    // The folder appeared: wait on for the file in it, unless it is there already.
    if (m_inParent && !QFileInfo::exists(m_path)) {
        const QFileInfo file(m_path);
        if (watch(file.path(), file.fileName()) && !QFileInfo::exists(m_path))
            return;
    }
    auto appearedNow = std::move(m_appeared);
    stop();
    if (appearedNow)
        appearedNow();
}

} // namespace lumrik
