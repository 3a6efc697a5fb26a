#pragma once

#include "activities/BatteryAlertTracker.h"
#include "platform/Observation.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"

#include <QMetaObject>

#include <functional>
#include <optional>

namespace lumrik {

class Clock;
class SettingsManager;

// Follows the power source: publishes the battery's level and flags, raises the charging heads-up for
// 4.5 s when a charger is connected, and posts the battery alert banners. Runs only while the heads-up or
// an alert is wanted; otherwise nothing is followed and no timer runs. Shared and observed (GUI thread).
class BatteryMonitor {
public:
    struct Environment {
        PowerSource* source = nullptr;
        SettingsManager* settings = nullptr; // followed when given
        std::function<void(const NotchNotification&)> post;
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
    };

    static constexpr double kHeadsUpSeconds = 4.5;
    static constexpr double kRefreshSeconds = 300;
    // The low-battery levels the alerts speak of, in order.
    static constexpr int lowBatteryLevels[] = {BatteryAlertTracker::lowThreshold,
                                               BatteryAlertTracker::veryLowThreshold};

    // A monitor that follows nothing (views and tests set its flags).
    BatteryMonitor() = default;
    explicit BatteryMonitor(Environment environment);
    ~BatteryMonitor();
    BatteryMonitor(const BatteryMonitor&) = delete;
    BatteryMonitor& operator=(const BatteryMonitor&) = delete;
    // The program's monitor over UPower, following the settings.
    static BatteryMonitor& shared();

    bool isCharging() const { return m_isCharging.get(); }
    int batteryLevel() const { return m_batteryLevel.get(); }
    bool hasBattery() const { return m_hasBattery.get(); }
    bool isOnAC() const { return m_isOnAC.get(); }
    bool showChargingNotification() const { return m_showChargingNotification.get(); }
    void setShowChargingNotification(bool shows) { m_showChargingNotification.set(shows); }

    // Applies the settings: starts or stops following.
    void configure(bool showsChargingHUD, const BatteryAlertOptions& alertOptions);
    void stop();
    // Takes the source's reading, when following.
    void refresh();
    // Publishes a reading, posts its alerts, raises or lowers the heads-up.
    void applyPowerState(const PowerSourceState& state);
    void showChargingHUD();
    void hideChargingHUD();

    bool isMonitoring() const { return m_isMonitoring; }
    bool hasRefreshTimer() const { return m_refreshTimer.isPending(); }
    bool hasDismissTimer() const { return m_dismissTask.isPending(); }
    const BatteryAlertTracker& alertTracker() const { return m_alertTracker; }

private:
    void followSettings();
    void startRefreshTimer();

    Environment m_environment;
    ObservationRegistrar m_registrar;
    Observed<bool> m_isCharging{m_registrar, false};
    Observed<int> m_batteryLevel{m_registrar, 100};
    Observed<bool> m_hasBattery{m_registrar, false};
    Observed<bool> m_isOnAC{m_registrar, true};
    Observed<bool> m_showChargingNotification{m_registrar, false};

    std::optional<PowerSourceState> m_lastState;
    ScheduledTask m_dismissTask;
    ScheduledTask m_refreshTimer;
    BatteryAlertTracker m_alertTracker;
    bool m_showsChargingHUD = true;
    BatteryAlertOptions m_alertOptions;
    bool m_isMonitoring = false;
    QMetaObject::Connection m_sourceConnection;
    Observer m_settingsObserver;
};

} // namespace lumrik
