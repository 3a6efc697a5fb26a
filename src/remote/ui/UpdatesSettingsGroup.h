#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsGroup.h"

class QPushButton;

namespace lumrik {

class LumrikUpdater;
class SettingsRow;
class SettingsToggleRow;

// The "Updates" group: the daily automatic check and a check on request with what it found. Lumrik installs
// nothing itself, and a copy from a package gets its updates from the package manager: the footer says so.
// Without an update feed (a source build) everything is disabled and the footer says updates are off.
class UpdatesSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    explicit UpdatesSettingsGroup(LumrikUpdater& updater, QWidget* parent = nullptr);
    QPushButton* checkButton() const { return m_check; }
    QPushButton* releaseButton() const { return m_release; }
    SettingsRow* row() const { return m_row; }
    SettingsToggleRow* automaticRow() const { return m_automatic; }

private:
    void follow();

    LumrikUpdater& m_updater;
    SettingsToggleRow* m_automatic = nullptr;
    SettingsRow* m_row = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_release = nullptr;
    Observer m_observer;
};

} // namespace lumrik
