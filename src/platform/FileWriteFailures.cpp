#include "platform/FileWriteFailures.h"

#include "platform/Log.h"
#include "platform/SharedInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutexLocker>

namespace lumrik {

FileWriteFailures::FileWriteFailures()
{
    if (const QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

FileWriteFailures& FileWriteFailures::shared()
{
    return sharedInstance<FileWriteFailures>();
}

void FileWriteFailures::report(const QString& path, const QString& message)
{
    bool first = false;
    {
        const QMutexLocker lock(&m_mutex);
        if (m_logged.contains(path))
            return;
        // A program that fails to write keeps failing for each file; one line each is enough.
        if (m_logged.size() < 256)
            m_logged.insert(path);
        first = !m_told;
        m_told = true;
    }
    qCWarning(log::app).noquote() << QStringLiteral("Could not save %1 (%2); the previous file is kept")
                                         .arg(log::escaped(QDir::toNativeSeparators(path)), message);
    if (!first)
        return;
    QMetaObject::invokeMethod(
        this, [this, path, message] { Q_EMIT firstFailure(path, message); }, Qt::QueuedConnection);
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
}

} // namespace lumrik
