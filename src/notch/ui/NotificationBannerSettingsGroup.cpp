/*
 * Stacks the rows it is handed, accessories above downloads, with a divider only when both are
 * present, so a group given one kind of rows, or none, shows no stray line.
 */
#include "notch/ui/NotificationBannerSettingsGroup.h"

#include "settings/ui/SettingsDivider.h"

namespace lumrik {

NotificationBannerSettingsGroup::NotificationBannerSettingsGroup(Contents contents, QWidget* parent)
    : SettingsGroup(tr("Banners"), footerText(), parent)
{
    if (contents.accessoryRows)
        addRow(contents.accessoryRows);
    if (contents.downloadRows) {
        if (contents.accessoryRows)
            addRow(new SettingsDivider(56));
        addRow(contents.downloadRows);
    }
}

QString NotificationBannerSettingsGroup::footerText()
{
    return tr(
        "Shown in or under the notch as they happen. Price alerts and meeting reminders are set in Price "
        "Alerts and Calendar.");
}

} // namespace lumrik
