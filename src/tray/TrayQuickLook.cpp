#include "tray/TrayQuickLook.h"
#include "platform/SharedInstance.h"

#include <QDir>
#include <QFileInfo>

namespace lumrik {

namespace {
QString& exportFolder()
{
    static QString folder;
    return folder;
}
} // namespace

TrayQuickLook& TrayQuickLook::shared()
{
    return sharedInstance<TrayQuickLook>();
}

QString trayDragExportFolder()
{
    return exportFolder();
}

void setTrayDragExportFolder(const QString& folder)
{
    exportFolder() = folder;
}

void removeTrayDragExports()
{
    const QString folder = exportFolder();
    if (folder.isEmpty())
        return;
    const QFileInfo info(folder);
    // Never follow a link put in the folder's place.
    if (info.isSymLink() || !info.isDir())
        return;
    QDir(folder).removeRecursively();
}

} // namespace lumrik
