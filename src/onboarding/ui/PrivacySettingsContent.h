#pragma once

#include "common/PrivacyPermission.h"
#include "platform/Observation.h"

#include <QMetaObject>
#include <QWidget>

#include <map>

class QPushButton;

namespace lumrik {

class PrivacyStatusModel;
class SettingsGroup;
class SettingsRow;

// The coloured state at the end of a permission row: a symbol and a word ("Allowed", "Not asked", "Off",
// "Unknown", or a grey "Not needed" for a permission that needs no consent here).
class PermissionStateBadge : public QWidget {
    Q_OBJECT
public:
    explicit PermissionStateBadge(QWidget* parent = nullptr);
    // applies false: "Not needed", whatever the state.
    void setState(PermissionState state, bool applies);
    QString text() const { return m_text; }
    QString symbol() const { return m_symbol; }
    QColor color() const { return m_color; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_symbol;
    QColor m_color;
};

// The Privacy section of the settings window: every permission Lumrik can use, what it is for, how it
// stands and a button to the desktop's pane for it; then what is stored on this computer and the privacy
// policy. It shows the model's table and refreshes the model when it comes on screen and whenever the
// program becomes active while it shows; it keeps nothing of its own.
class PrivacySettingsContent : public QWidget {
    Q_OBJECT
public:
    explicit PrivacySettingsContent(PrivacyStatusModel& model, QWidget* parent = nullptr);
    ~PrivacySettingsContent() override;

    SettingsGroup* permissionsGroup() const { return m_permissions; }
    SettingsGroup* storageGroup() const { return m_storage; }
    SettingsRow* row(PrivacyPermission permission) const;
    PermissionStateBadge* badge(PrivacyPermission permission) const;
    // The row's "Open Settings" button; null where the permission has no pane or needs no consent.
    QPushButton* openSettingsButton(PrivacyPermission permission) const;

    static QString title(PrivacyPermission permission);
    static QString subtitle(PrivacyPermission permission);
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
    };
    void showStates();

    PrivacyStatusModel& m_model;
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
