#include "settings/ui/SettingsToggleRow.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace lumrik {

SettingsToggleRow::SettingsToggleRow(const QString& icon, const QColor& color, const QString& title,
                                     const std::optional<QString>& subtitle, std::function<bool()> isOn,
                                     std::function<void(bool)> setOn, QWidget* parent)
    : SettingsRow(icon, color, title, subtitle, new QCheckBox, parent),
      m_toggle(static_cast<QCheckBox*>(control())), m_setOn(std::move(setOn))
{
    m_toggle->setAccessibleName(title);
    m_observer.follow([this, isOn = std::move(isOn)] {
        const bool on = isOn();
        const QSignalBlocker block(m_toggle);
        m_toggle->setChecked(on);
    });
    connect(m_toggle, &QCheckBox::toggled, this, [this](bool on) {
        if (m_setOn)
            m_setOn(on);
    });
}

bool SettingsToggleRow::isOn() const
{
    return m_toggle->isChecked();
}

} // namespace lumrik
