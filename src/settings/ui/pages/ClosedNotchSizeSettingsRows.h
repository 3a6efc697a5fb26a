#pragma once

#include "platform/Observation.h"

#include <QWidget>

class QPushButton;

namespace lumrik {

class ScreenParameterWatcher;
class SettingsManager;
class SettingsSliderRow;

// The closed notch's height and width as two sliders in points around the size suggested for the notch
// screen, optionally under a "Closed notch size" row whose button returns to the suggested size. What is
// stored are offsets (closedNotchSize); the suggestion and ranges follow screen changes.
class ClosedNotchSizeSettingsRows : public QWidget {
    Q_OBJECT
public:
    ClosedNotchSizeSettingsRows(SettingsManager& settings, bool showsHeader, QWidget* parent = nullptr);

    SettingsSliderRow* heightRow() const { return m_height; }
    SettingsSliderRow* widthRow() const { return m_width; }
    QPushButton* suggestedButton() const { return m_suggested; }

private:
    SettingsManager& m_settings;
    ObservationRegistrar m_registrar;
    Observed<int> m_screenChanges{m_registrar, 0};
    SettingsSliderRow* m_height = nullptr;
    SettingsSliderRow* m_width = nullptr;
    QPushButton* m_suggested = nullptr;
    Observer m_observer;
};

} // namespace lumrik
