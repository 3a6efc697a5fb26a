#pragma once

#include "platform/Observation.h"

#include <QWidget>

class QPushButton;

namespace lumrik {

class ClipboardHistory;
class SettingsGroup;
class SettingsManager;
class SettingsMenuPicker;
class SettingsNavigationRow;
class SettingsRouter;
class SettingsRow;
class SettingsToggleRow;

// The Clipboard section of the settings window: the module's switch, how many copies the in-memory
// history keeps, hiding it while the screen is shared, emptying it, and the way to the on-device
// suggestions. The page holds no state: it follows the settings and the history's count.
class ClipboardSettingsContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDividerInset = 56;

    ClipboardSettingsContent(SettingsManager& settings, ClipboardHistory& history, SettingsRouter& router,
                             QWidget* parent = nullptr);

    SettingsToggleRow* moduleRow() const { return m_module; }
    SettingsGroup* historyGroup() const { return m_history; }
    SettingsMenuPicker* keepMenu() const { return m_keep; }
    SettingsRow* clearRow() const { return m_clearRow; }
    QPushButton* clearButton() const { return m_clear; }
    SettingsNavigationRow* intelligenceRow() const { return m_intelligence; }

    static QString clearSubtitle(int count);

private:
    SettingsManager& m_settings;
    SettingsToggleRow* m_module = nullptr;
    SettingsGroup* m_history = nullptr;
    SettingsMenuPicker* m_keep = nullptr;
    SettingsRow* m_clearRow = nullptr;
    QPushButton* m_clear = nullptr;
    SettingsNavigationRow* m_intelligence = nullptr;
    Observer m_observer;
};

namespace ClipboardSettingsPage {
QWidget* make(QWidget* parent);
}

} // namespace lumrik
