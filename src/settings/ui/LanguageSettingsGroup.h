#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsGroup.h"
#include "settings/ui/SettingsMenuPicker.h"

#include <QWidget>

#include <functional>

class QPushButton;

namespace lumrik {

class AppLanguageSettings;
class SettingsRow;

// The language picker of the general settings, with a restart row while the chosen language is not
// the running one (it fades in and out, 0.2 s ease-out).
class LanguageSettingsGroup : public SettingsGroup {
    Q_OBJECT
public:
    // relaunch: what "Restart Now" does; the program's relaunch when empty.
    explicit LanguageSettingsGroup(AppLanguageSettings& language, std::function<void()> relaunch = {},
                                   QWidget* parent = nullptr);

    SettingsMenuPicker* picker() const { return m_picker; }
    SettingsRow* restartRow() const { return m_restartRow; }
    QPushButton* restartButton() const { return m_restartButton; }
    bool showsRestartRow() const;

private:
    AppLanguageSettings& m_language;
    SettingsMenuPicker* m_picker;
    QWidget* m_restartDivider;
    SettingsRow* m_restartRow;
    QPushButton* m_restartButton;
    bool m_followed = false;
    Observer m_observer;
};

} // namespace lumrik
