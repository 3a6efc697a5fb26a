#pragma once

#include "platform/Observation.h"
#include "settings/ui/SettingsRow.h"

#include <functional>

namespace lumrik {

class SettingsSwitch;

// A settings row with a switch bound to a Boolean: the switch follows isOn (observed, so it shows every
// later change of what it reads) and a click anywhere on the row hands the negation to setOn.
class SettingsToggleRow : public SettingsRow {
    Q_OBJECT
public:
    SettingsToggleRow(const QString& icon, const QColor& color, const QString& title,
                      const std::optional<QString>& subtitle, std::function<bool()> isOn,
                      std::function<void(bool)> setOn, QWidget* parent = nullptr);

    SettingsSwitch* toggle() const { return m_toggle; }
    bool isOn() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    SettingsSwitch* m_toggle;
    std::function<void(bool)> m_setOn;
    Observer m_observer;
};

} // namespace lumrik
