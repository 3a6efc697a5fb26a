#pragma once

#include "settings/ui/SettingsGroup.h"

namespace lumrik {

// The "Banners" group of the Notifications page: the rows of the features whose banners can be turned off
// on their own (Bluetooth accessories, finished downloads), each made by its feature.
class NotificationBannerSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    // What the group shows: the accessory rows and the download rows, where given.
    struct Contents {
        QWidget* accessoryRows = nullptr;
        QWidget* downloadRows = nullptr;
        bool isEmpty() const { return !accessoryRows && !downloadRows; }
    };

    explicit NotificationBannerSettingsGroup(Contents contents, QWidget* parent = nullptr);

    static QString footerText();
};

} // namespace lumrik
