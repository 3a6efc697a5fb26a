#pragma once

#include "settings/ui/SettingsGroup.h"

namespace lumrik {

class UserDefaults;

// The "Banners" group of the Notifications page: the switches of the features whose banners can be turned
// off on their own (Bluetooth accessories, finished downloads).
class NotificationBannerSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    // The three Bluetooth banner switches, stored in the user defaults.
    struct BluetoothKey {
        const char* key;
        bool defaultValue;
    };
    static constexpr BluetoothKey connectBanners{"bluetooth.connectBanners", true};
    static constexpr BluetoothKey disconnectBanners{"bluetooth.disconnectBanners", false};
    static constexpr BluetoothKey caseOpenBattery{"bluetooth.caseOpenBattery", true};
    static bool isOn(const UserDefaults& defaults, const BluetoothKey& setting);

    // What the group shows: the accessory switches only where accessories are followed, the download
    // area's rows (the finished-download switch) where given.
    struct Contents {
        bool accessoryRows = false;
        QWidget* downloadRows = nullptr;
        bool isEmpty() const { return !accessoryRows && !downloadRows; }
    };
    // Whether accessories (connections, battery levels, cases) are followed on this system. None is yet:
    // until a source comes, their switches do not show.
    static bool accessoriesFollowed() { return false; }

    explicit NotificationBannerSettingsGroup(UserDefaults& defaults, Contents contents,
                                             QWidget* parent = nullptr);

    static QString footerText();
};

} // namespace lumrik
