#pragma once

#include "notch/NotchNotification.h"
#include "settings/ui/SettingsGroup.h"

#include <functional>

namespace lumrik {

class NotchNotificationCenter;
class NotchNotificationSoundPlayer;
class SettingsManager;
class SettingsMenuPicker;
} // namespace lumrik
class QAbstractButton;
namespace lumrik {

// The "Sound" group of the Notifications page: the banner sound, played as it is picked, and a button
// that shows a sample banner.
class NotificationSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    struct Services {
        SettingsManager& settings;
        NotchNotificationSoundPlayer& soundPlayer;
        NotchNotificationCenter& center;
        // Whether the desktop allows event sounds; read when the group is built, for its footer.
        std::function<bool()> uiSoundsEnabled;
    };
    explicit NotificationSettingsGroup(Services services, QWidget* parent = nullptr);

    static QString footerText(bool uiSoundsEnabled);
    // A new sample banner each time, with a key of its own.
    static NotchNotification testNotification();
    void postTestNotification();

    SettingsMenuPicker* soundPicker() const { return m_picker; }
    QAbstractButton* previewButton() const { return m_preview; }

private:
    Services m_services;
    SettingsMenuPicker* m_picker = nullptr;
    QAbstractButton* m_preview = nullptr;
};

} // namespace lumrik
