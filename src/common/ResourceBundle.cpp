/*
 * Finds the resource bundle by trying candidate folders in order, remembers the result for the
 * rest of the run, and builds checked resource paths on top of it.
 */
#include "common/ResourceBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace lumrik::ResourceBundle {

QStringList candidateFolders(const QString& applicationDir)
{
    QStringList folders;
    if (!applicationDir.isEmpty()) {
        // For "/usr/bin" this gives "/usr/share/lumrik"; cleanPath resolves the ".." textually.
        folders << QDir::cleanPath(applicationDir + QStringLiteral("/../share/lumrik"));
        folders << QDir::cleanPath(applicationDir);
    }
    // With "/" and the bundle name appended, this becomes a Qt resource path.
    folders << QStringLiteral(":");
    return folders;
}

std::optional<QString> find(const QStringList& candidates)
{
    for (const QString& folder : candidates) {
        const QString bundle = folder + QLatin1Char('/') + QLatin1String(kName);
        if (QFileInfo(bundle).isDir())
            return bundle;
    }
    return std::nullopt;
}

const std::optional<QString>& resourceBundle()
{
    // A miss is remembered too, so the application object must exist before the first call;
    // without it the program's folder is unknown.
    static const std::optional<QString> bundle =
        find(candidateFolders(QCoreApplication::applicationDirPath()));
    return bundle;
}

std::optional<QString> resourcePath(const QString& relative)
{
    const auto& bundle = resourceBundle();
    if (!bundle)
        return std::nullopt;
    const QString path = *bundle + QLatin1Char('/') + relative;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return path;
}

} // namespace lumrik::ResourceBundle
