/*
 * Failed saves reported from any thread are logged, and a chosen few are passed on to the GUI.
 * report() sorts the path with kindOf(), decides under the mutex whether it is new and worth
 * telling, and queues tell() on this object's thread. tell() emits the signal if something is
 * connected and otherwise parks the pair in m_unheard, which connectNotify() plays back later. The
 * mutex guards the path sets and both flags; tell() and the playback need no lock for m_unheard
 * because they run on one thread.
 */
#include "platform/FileWriteFailures.h"

#include "platform/AppPaths.h"
#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMetaMethod>
#include <QMutexLocker>

#include <utility>

namespace lumrik {

FileWriteFailures::FileWriteFailures()
{
    // Queued calls run on the object's thread, so a first report from a worker must not leave the
    // object living there. Without an application object it stays on the thread that made it.
    if (const QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

FileWriteFailures& FileWriteFailures::shared()
{
    return sharedInstance<FileWriteFailures>();
}

namespace {
QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}
} // namespace

void FileWriteFailures::addSettingsFile(const QString& path)
{
    const QMutexLocker lock(&m_mutex);
    if (m_settingsFiles.size() < 64)
        m_settingsFiles.insert(normalised(path));
}

FileWriteFailures::Kind FileWriteFailures::kindOf(const QString& path) const
{
    const QString file = normalised(path);
    {
        const QMutexLocker lock(&m_mutex);
        if (m_settingsFiles.contains(file))
            return Kind::Settings;
    }
    const QString caches = AppPaths::caches();
    // The slash keeps siblings out: with caches at /a/cache, /a/cache/x matches and /a/cache2/x
    // does not.
    if (!caches.isEmpty() && file.startsWith(normalised(caches) + QLatin1Char('/')))
        return Kind::Cache;
    return Kind::File;
}

void FileWriteFailures::report(const QString& path, const QString& message)
{
    // Asked before the lock is taken: kindOf() locks the same non-recursive mutex and would
    // deadlock inside it.
    const bool settings = kindOf(path) == Kind::Settings;
    bool first = false;
    {
        const QMutexLocker lock(&m_mutex);
        if (m_logged.contains(path))
            return;
        // A program that fails to write keeps failing for each file; one line each is enough.
        if (m_logged.size() < 256)
            m_logged.insert(path);
        // If a store fails first it is told, and a settings file failing after it is told too,
        // since m_settingsTold is still false. If the settings fail first, both flags are set and
        // later failures are just logged.
        first = !m_told || (settings && !m_settingsTold);
        m_told = true;
        m_settingsTold = m_settingsTold || settings;
    }
    qCWarning(log::app).noquote() << QStringLiteral("Could not save %1 (%2); the previous file is kept")
                                         .arg(log::escaped(QDir::toNativeSeparators(path)), message);
    if (!first)
        return;
    QMetaObject::invokeMethod(
        this, [this, path, message] { tell(path, message); }, Qt::QueuedConnection);
}

void FileWriteFailures::tell(const QString& path, const QString& message)
{
    // A failure early in the start, before the banners listen, waits for them.
    if (!isSignalConnected(QMetaMethod::fromSignal(&FileWriteFailures::failureToTell))) {
        m_unheard.append({path, message});
        return;
    }
    Q_EMIT failureToTell(path, message);
}

void FileWriteFailures::connectNotify(const QMetaMethod& signal)
{
    if (signal != QMetaMethod::fromSignal(&FileWriteFailures::failureToTell))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Emptied before the loop, because tell() appends to the list again if the listener
            // has gone by then.
            const QList<QPair<QString, QString>> unheard = std::exchange(m_unheard, {});
            for (const auto& [path, message] : unheard)
                tell(path, message);
        },
        Qt::QueuedConnection);
}

bool FileWriteFailures::hasFailed() const
{
    const QMutexLocker lock(&m_mutex);
    return m_told;
}

void FileWriteFailures::forgetForTests()
{
    const QMutexLocker lock(&m_mutex);
    m_logged.clear();
    m_told = false;
    m_settingsTold = false;
    m_unheard.clear();
}

} // namespace lumrik
