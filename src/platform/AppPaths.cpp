#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

namespace lumrik::AppPaths {

namespace {
QString joined(const QString& base, const QString& folder, const QString& relative)
{
    QString path = QDir(base).filePath(folder);
    if (!relative.isEmpty())
        path = QDir(path).filePath(relative);
    return QDir::cleanPath(path);
}
} // namespace

QString applicationSupport()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString productSupportPath(const QString& relative)
{
    return joined(applicationSupport(), QString::fromLatin1(kProductFolder), relative);
}

QString caches()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

QString bundleCachePath(const QString& relative)
{
    return joined(caches(), QString::fromLatin1(kBundleIdentifier), relative);
}

QString temporary()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

QString defaultsFile()
{
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                  QString::fromLatin1(kProductFolder), QStringLiteral("defaults.conf"));
}

} // namespace lumrik::AppPaths
