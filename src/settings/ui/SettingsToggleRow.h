#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsRow.h"

#include <functional>

class QCheckBox;

namespace lumrik {

// A settings row with a switch bound to a Boolean: the switch follows isOn (observed, so it shows every
// later change of what it reads) and a click hands the new state to setOn.
class SettingsToggleRow : public SettingsRow {
    Q_OBJECT
public:
    SettingsToggleRow(const QString& icon, const QColor& color, const QString& title,
                      const std::optional<QString>& subtitle, std::function<bool()> isOn,
                      std::function<void(bool)> setOn, QWidget* parent = nullptr);

    QCheckBox* toggle() const { return m_toggle; }
    bool isOn() const;

private:
    QCheckBox* m_toggle;
    std::function<void(bool)> m_setOn;
    Observer m_observer;
};

} // namespace lumrik
