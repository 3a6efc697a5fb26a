#include "notch/ui/NotificationBannerSettingsGroup.h"

#include "platform/UserDefaults.h"
#include "settings/ui/SettingsDivider.h"
#include "settings/ui/SettingsToggleRow.h"

namespace lumrik {

bool NotificationBannerSettingsGroup::isOn(const UserDefaults& defaults, const BluetoothKey& setting)
{
    return defaults.boolValue(QString::fromLatin1(setting.key)).value_or(setting.defaultValue);
}

NotificationBannerSettingsGroup::NotificationBannerSettingsGroup(UserDefaults& defaults, Contents contents,
                                                                 QWidget* parent)
    : SettingsGroup(tr("Banners"), footerText(), parent)
{
    struct Row {
        BluetoothKey setting;
        QString icon;
        QString title;
        QString subtitle;
    };
    const Row rows[] = {
        {connectBanners, QStringLiteral("bluetooth-active"), tr("Accessory connected"),
         tr("Shows the battery levels when headphones or other accessories connect")},
        {disconnectBanners, QStringLiteral("bluetooth-disabled"), tr("Accessory disconnected"),
         tr("Shows a banner when an accessory disconnects")},
        {caseOpenBattery, QStringLiteral("battery"), tr("Case opened"),
         tr("Shows the battery levels when you open the case of your earbuds")},
    };
    for (const Row& row : rows) {
        if (!contents.accessoryRows)
            break;
        const QString key = QString::fromLatin1(row.setting.key);
        addRow(new SettingsToggleRow(
            row.icon, QColor(0, 122, 255), row.title, row.subtitle,
            [&defaults, setting = row.setting] { return isOn(defaults, setting); },
            [&defaults, key](bool on) { defaults.set(key, on); }));
    }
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
