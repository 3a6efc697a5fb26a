#pragma once

#include "platform/Observation.h"

#include <QFont>
#include <QWidget>

class QLabel;
class QPushButton;

namespace lumrik {

class BrowserAutomationAccess;
class ServiceRow;

// The compact control that confirms browser access, offers to grant it or sends the user to the
// desktop's settings. While on screen it refreshes its model when shown, when the program becomes
// active and whenever a media player appears on or leaves the session bus.
class AutomationAccessControl : public QWidget {
    Q_OBJECT
public:
    enum class Content { allowed, grantButton, openSettingsButton, nothing };

    AutomationAccessControl(const QString& grantTitle, bool opensSettingsWithoutBrowser,
                            const QFont& allowedFont, BrowserAutomationAccess& access,
                            QWidget* parent = nullptr);

    Content content() const { return m_content; }
    bool isGrantEnabled() const;
    QPushButton* grantButton() const { return m_grant; }

    // There is no automation pane on Linux desktops (players need no consent): nothing opens.
    static void openAutomationSettings();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void playerOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    void render();

    BrowserAutomationAccess& m_access;
    bool m_opensSettingsWithoutBrowser;
    Content m_content = Content::nothing;
    QLabel* m_allowed;
    QPushButton* m_grant;
    QPushButton* m_openSettings;
    Observer m_observer;
    bool m_watchingBus = false;
};

// The settings row "Browser access" around that control.
class BrowserAutomationRow : public QWidget {
    Q_OBJECT
public:
    explicit BrowserAutomationRow(BrowserAutomationAccess& access, QWidget* parent = nullptr);
    ServiceRow* row() const { return m_row; }
    AutomationAccessControl* control() const { return m_control; }

private:
    BrowserAutomationAccess& m_access;
    ServiceRow* m_row;
    AutomationAccessControl* m_control;
    Observer m_observer;
};

} // namespace lumrik
