#include "platform/AppPaths.h"

#include "platform/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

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

QString defaultsFile()
{
    return joined(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
                  QString::fromLatin1(kProductFolder), QStringLiteral("defaults.conf"));
}

void protectOwnFiles()
{
    const auto restrict = [](const QString& path, mode_t mode) {
        const QByteArray native = QFile::encodeName(path);
        struct stat info {};
        // Only what this user owns and that is what it should be (never through a link).
        if (::lstat(native.constData(), &info) != 0 || info.st_uid != ::getuid())
            return;
        if ((S_ISDIR(info.st_mode) && mode == S_IRWXU) || (S_ISREG(info.st_mode) && mode != S_IRWXU))
            if ((info.st_mode & 07777) != mode)
                ::chmod(native.constData(), mode);
    };
    // Made here, the user's alone, before anything writes into them: a folder another part makes on a first
    // start (the status icon's theme in the cache folder, say) would get the process's umask.
    makeFolder(QFileInfo(defaultsFile()).absolutePath());
    makeFolder(productSupportPath());
    makeFolder(bundleCachePath());
    restrict(QFileInfo(defaultsFile()).absolutePath(), S_IRWXU);
    restrict(defaultsFile(), S_IRUSR | S_IWUSR);
    restrict(productSupportPath(), S_IRWXU);
    restrict(bundleCachePath(), S_IRWXU);
}

} // namespace lumrik::AppPaths
