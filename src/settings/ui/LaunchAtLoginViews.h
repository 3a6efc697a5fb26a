#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsGroup.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumrik {

class LaunchAtLogin;
class SettingsRow;
class SettingsSwitch;

// The "Startup" group of the general settings: the launch-at-login switch, the guidance after a
// refused request, or the note that only the installed program offers it.
class LaunchAtLoginSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    explicit LaunchAtLoginSettingsGroup(LaunchAtLogin& model, QWidget* parent = nullptr);

    SettingsRow* row() const { return m_row; }
    SettingsSwitch* toggle() const { return m_toggle; }
    // The "Login Items" row with the button that opens the autostart folder.
    bool showsApprovalRow() const;
    bool showsUnavailableNote() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    LaunchAtLogin& m_model;
    SettingsRow* m_row;
    SettingsSwitch* m_toggle = nullptr;
    QLabel* m_unavailable = nullptr;
    QWidget* m_approvalDivider;
    QWidget* m_approval;
    Observer m_observer;
};

// The switch on the last onboarding page, after its label; shows nothing when the feature is unavailable.
class LaunchAtLoginOnboardingToggle : public QWidget {
    Q_OBJECT
public:
    explicit LaunchAtLoginOnboardingToggle(LaunchAtLogin& model, QWidget* parent = nullptr);
    SettingsSwitch* toggle() const { return m_toggle; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    LaunchAtLogin& m_model;
    SettingsSwitch* m_toggle;
    Observer m_observer;
};

} // namespace lumrik
