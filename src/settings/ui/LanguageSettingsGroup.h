#pragma once

#include "platform/Observation.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QPushButton;

namespace lumrik {

class AppLanguageSettings;
class ServiceRow;

// The language picker of the general settings, with a restart row while the chosen language is not
// the running one.
class LanguageSettingsGroup : public QWidget {
    Q_OBJECT
public:
    // relaunch: what "Restart Now" does; the program's relaunch when empty.
    explicit LanguageSettingsGroup(AppLanguageSettings& language, std::function<void()> relaunch = {},
                                   QWidget* parent = nullptr);

    QComboBox* picker() const { return m_picker; }
    ServiceRow* restartRow() const { return m_restartRow; }
    QPushButton* restartButton() const { return m_restartButton; }
    bool showsRestartRow() const;

private:
    AppLanguageSettings& m_language;
    QComboBox* m_picker;
    ServiceRow* m_restartRow;
    QPushButton* m_restartButton;
    Observer m_observer;
};

} // namespace lumrik
