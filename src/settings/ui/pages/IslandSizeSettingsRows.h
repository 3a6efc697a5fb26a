#pragma once

#include "platform/Observation.h"
#include "settings/NotchDisplay.h"

#include <QWidget>

#include <optional>

namespace lumrik {

class SettingsManager;
class SettingsRow;
class SettingsSliderRow;

// The Dynamic Island's vertical position and height for one display (stored per display in the display
// preferences): a display picker while two or more displays show the island, a note while none does.
class IslandSizeSettingsRows : public QWidget {
    Q_OBJECT
public:
    IslandSizeSettingsRows(SettingsManager& settings, QList<NotchDisplay> displays,
                           QWidget* parent = nullptr);

    SettingsSliderRow* positionRow() const { return m_position; }
    SettingsSliderRow* heightRow() const { return m_height; }
    SettingsRow* pickerRow() const { return m_pickerRow; }
    SettingsRow* emptyRow() const { return m_emptyRow; }
    std::optional<NotchDisplay> pickedDisplay() const;
    void pick(const QString& displayID) { m_pickedID.set(displayID); }

private:
    SettingsManager& m_settings;
    QList<NotchDisplay> m_displays;
    ObservationRegistrar m_registrar;
    Observed<std::optional<QString>> m_pickedID{m_registrar, std::nullopt};
    SettingsRow* m_pickerRow = nullptr;
    QWidget* m_pickerDivider = nullptr;
    SettingsRow* m_emptyRow = nullptr;
    QWidget* m_emptyDivider = nullptr;
    SettingsSliderRow* m_position = nullptr;
    SettingsSliderRow* m_height = nullptr;
    Observer m_observer;
};

} // namespace lumrik
