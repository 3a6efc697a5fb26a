/*
 * Works out the icon theme folders from the environment and searches the hicolor theme in each for
 * a non-empty application icon file.
 */
#include "platform/InstalledIcons.h"

#include <QDir>
#include <QFileInfo>

namespace lumrik::InstalledIcons {

QStringList themeFolders()
{
    QStringList folders;
    const QString home = QDir::homePath();
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    folders << dataHome + QStringLiteral("/icons") << home + QStringLiteral("/.icons");
    const QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    // A variable set to nothing counts like an unset one. Empty parts are skipped, so "/a::/b"
    // gives /a/icons and /b/icons, not a stray /icons.
    const QStringList dirs =
        dataDirs.isEmpty() ? QStringList{QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}
                           : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& dir : dirs)
        folders << dir + QStringLiteral("/icons");
    return folders;
}

bool hasIcon(const QString& name, const QStringList& folders)
{
    // The name becomes part of a file path, so a slash in it could lead out of the apps folder.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    for (const QString& folder : folders) {
        const QDir theme(folder + QStringLiteral("/hicolor"));
        if (!theme.exists())
            continue;
        // Sizes such as 48x48, scalable and symbolic, each with its apps folder.
        for (const QString& size : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const char* suffix : {".svg", ".png"}) {
                const QFileInfo file(
                    theme.filePath(size + QStringLiteral("/apps/") + name + QString::fromLatin1(suffix)));
                // An empty file does not count as an icon, and the search goes on to the next
                // candidate.
                if (file.isFile() && file.size() > 0)
                    return true;
            }
        }
    }
    return false;
}

} // namespace lumrik::InstalledIcons
