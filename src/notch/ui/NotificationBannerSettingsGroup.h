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

    // downloadRows are the download area's rows (the finished-download switch); none leaves them out.
    explicit NotificationBannerSettingsGroup(UserDefaults& defaults, QWidget* downloadRows = nullptr,
                                             QWidget* parent = nullptr);

    static QString footerText();
};

} // namespace lumrik
