#pragma once

#include "activities/ClockTimerDatabase.h"
#include "common/PermissionGate.h"

#include <QWidget>

#include <functional>

namespace lumrik {

class ClockTimerMonitor;
class PermissionGatedSwitch;
class PowerSource;
class SettingsGroup;
class SettingsManager;

// The settings of what the closed notch shows by itself and of the battery alerts: "Live activities"
// (Clock timers behind a permission gate, volume and brightness, and with a battery the charging level)
// and, with a battery, "Battery alerts". Whether there is a battery is read once, when it is built.
class NotchHUDSettingsGroups : public QWidget {
    Q_OBJECT
public:
    NotchHUDSettingsGroups(SettingsManager& settings, ClockTimerMonitor& clockTimer, bool hasBattery,
                           QWidget* parent = nullptr);

    // The groups over the settings, the Clock timer monitor and whether the power source has a battery.
    static NotchHUDSettingsGroups* make(SettingsManager& settings, ClockTimerMonitor& clockTimer,
                                        const PowerSource& power);

    SettingsGroup* liveActivities() const { return m_live; }
    // Null without a battery.
    SettingsGroup* batteryAlerts() const { return m_alerts; }
    PermissionGatedSwitch* clockTimerSwitch() const { return m_clockSwitch; }

    // The gate of the Clock timers row from the setting and the store's access verdict.
    static PermissionGate clockTimerGate(bool wanted, ClockTimerAccess access);
    // "At 20% and 10% while on battery", in the locale's percent and list forms.
    static QString lowBatterySubtitle();
    // Switches Clock timers on or off; switching on while the monitor is off probes the store first.
    static void setClockTimersWanted(SettingsManager& settings, ClockTimerMonitor& monitor, bool wanted);

protected:
    void showEvent(QShowEvent* event) override;

private:
    ClockTimerMonitor& m_clockTimer;
    SettingsGroup* m_live = nullptr;
    SettingsGroup* m_alerts = nullptr;
    PermissionGatedSwitch* m_clockSwitch = nullptr;
};

} // namespace lumrik
