/*
 * Binds a switch to a getter and a setter, with the whole row as its click target. A click on the
 * row is passed to the switch, whose toggled signal calls setOn; changes from the other side
 * arrive through the observer and only move the switch.
 */
#include "settings/ui/SettingsToggleRow.h"

#include "settings/ui/SettingsSwitch.h"

#include <QMouseEvent>
#include <QSignalBlocker>

namespace lumrik {

SettingsToggleRow::SettingsToggleRow(const QString& icon, const QColor& color, const QString& title,
                                     const std::optional<QString>& subtitle, std::function<bool()> isOn,
                                     std::function<void(bool)> setOn, QWidget* parent)
    : SettingsRow(icon, color, title, subtitle, new SettingsSwitch, parent),
      m_toggle(static_cast<SettingsSwitch*>(control())), m_setOn(std::move(setOn))
{
    m_toggle->setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    m_observer.follow([this, isOn = std::move(isOn)] {
        const bool on = isOn();
        // Without the blocker, showing a value just read would emit toggled and write it back
        // through setOn.
        const QSignalBlocker block(m_toggle);
        m_toggle->setChecked(on);
        m_toggle->update();
    });
    connect(m_toggle, &SettingsSwitch::toggled, this, [this](bool on) {
        if (m_setOn)
            m_setOn(on);
    });
}

bool SettingsToggleRow::isOn() const
{
    return m_toggle->isChecked();
}

void SettingsToggleRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the row cancels the click, as on a button. click() flips the switch and
    // emits toggled, so the row needs no call to setOn here.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && isEnabled())
        m_toggle->click();
    SettingsRow::mouseReleaseEvent(event);
}

} // namespace lumrik
