#include "tray/TrayQuickLook.h"
#include "platform/SharedInstance.h"

#include "platform/PrivateFolder.h"

namespace lumrik {

namespace {
std::unique_ptr<PrivateFolder>& exportFolder()
{
    static std::unique_ptr<PrivateFolder> folder;
    return folder;
}
} // namespace

TrayQuickLook& TrayQuickLook::shared()
{
    return sharedInstance<TrayQuickLook>();
}

QString trayDragExportFolder()
{
    auto& folder = exportFolder();
    if (!folder)
        folder = PrivateFolder::inCaches(QStringLiteral("TrayDragExports-"));
    return folder ? folder->path() : QString();
}

void removeTrayDragExports()
{
    auto& folder = exportFolder();
    if (!folder)
        return;
    folder->remove();
    folder.reset();
}

} // namespace lumrik
