#pragma once

#include "common/PrivacyPermission.h"
#include "platform/Observation.h"
#include "settings/SettingsSection.h"
#include "settings/ui/PermissionStateBadge.h"

#include <QMetaObject>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QPushButton;

namespace lumrik {

class PrivacyStatusModel;
class SettingsGroup;
class SettingsRow;

// The Privacy section of the settings window: every permission Lumrik can use, what it is for, how it
// stands and a button to the desktop's pane for it; then what is stored on this computer and the privacy
// policy. A permission the first run may leave off (Bluetooth, the downloads folder) whose desktop has no
// pane for it gets a button to the settings page whose switch turns it on, shown through showSection. It
// shows the model's table and refreshes the model when it comes on screen and whenever the program becomes
// active while it shows; it keeps nothing of its own.
class PrivacySettingsContent : public QWidget {
    Q_OBJECT
public:
    // switcherKeys names the window switcher's shortcut in force (read again whenever what it reads
    // changes); without it the row names the switcher's own Meta+Tab.
    explicit PrivacySettingsContent(PrivacyStatusModel& model,
                                    std::function<void(SettingsSection)> showSection = {},
                                    QWidget* parent = nullptr, std::function<QString()> switcherKeys = {});
    ~PrivacySettingsContent() override;

    SettingsGroup* permissionsGroup() const { return m_permissions; }
    SettingsGroup* storageGroup() const { return m_storage; }
    SettingsRow* row(PrivacyPermission permission) const;
    PermissionStateBadge* badge(PrivacyPermission permission) const;
    // The row's "Open Settings" button; null where the permission has no pane or needs no consent.
    QPushButton* openSettingsButton(PrivacyPermission permission) const;
    // The row's "Show Setting" button; null where the desktop's pane is offered or Lumrik has no switch.
    QPushButton* showSettingButton(PrivacyPermission permission) const;
    // The settings page whose switch turns on what needs the permission, for the permissions the first run
    // may leave off.
    static std::optional<SettingsSection> settingSection(PrivacyPermission permission);

    static QString title(PrivacyPermission permission);
    // switcherKeys: the window switcher's shortcut, which the accessibility row names.
    static QString subtitle(PrivacyPermission permission,
                            const QString& switcherKeys = QStringLiteral("Meta+Tab"));
    static QString symbol(PrivacyPermission permission);
    static QColor color(PrivacyPermission permission);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Row {
        SettingsRow* row = nullptr;
        PermissionStateBadge* badge = nullptr;
        QPushButton* button = nullptr;
        QPushButton* showSetting = nullptr;
    };
    void showStates();

    PrivacyStatusModel& m_model;
    std::function<QString()> m_switcherKeys;
    SettingsGroup* m_permissions = nullptr;
    SettingsGroup* m_storage = nullptr;
    std::map<PrivacyPermission, Row> m_rows;
    QMetaObject::Connection m_activation;
    Observer m_observer;
};

namespace PrivacySettingsPage {
// Over the program's model; registered with SettingsPages::add.
QWidget* make(QWidget* parent);
} // namespace PrivacySettingsPage

} // namespace lumrik
