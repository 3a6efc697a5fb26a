#pragma once

#include "settings/ui/SettingsGroup.h"

class QPushButton;

namespace lumrik {

class LumrikUpdater;
class SettingsRow;

// The "Updates" group: checks the update feed on request. Without a feed (a source build) the row says
// so and its button is disabled.
class UpdatesSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    explicit UpdatesSettingsGroup(LumrikUpdater& updater, QWidget* parent = nullptr);
    QPushButton* checkButton() const { return m_check; }
    SettingsRow* row() const { return m_row; }

private:
    SettingsRow* m_row = nullptr;
    QPushButton* m_check = nullptr;
};

} // namespace lumrik
