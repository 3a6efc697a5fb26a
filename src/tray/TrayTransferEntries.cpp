/*
 * Ties the downloadNotificationsEnabled flag to the download notifier: one lambda reads it, the
 * other sets it, both through the targets handed in at the call.
 */
#include "tray/TrayTransferEntries.h"

#include "tray/DownloadNotifier.h"

namespace lumrik::TrayTransferEntries {

std::vector<SettingsTransferEntry> entries()
{
    using Targets = SettingsTransferTargets;
    using SettingsTransfer::flagEntry;
    return {
        flagEntry(
            QStringLiteral("downloadNotificationsEnabled"),
            [](const Targets& t) { return t.downloads.isEnabled(); },
            [](const Targets& t, bool on) { t.downloads.setEnabled(on); }),
    };
}

} // namespace lumrik::TrayTransferEntries
