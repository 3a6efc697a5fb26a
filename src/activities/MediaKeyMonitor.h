#pragma once

#include "activities/BrightnessMotion.h"
#include "activities/PowerSourceBrightnessGate.h"
#include "platform/AudioSystem.h"
#include "platform/Observation.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <optional>

namespace lumrik {

class BacklightSource;
class Clock;
class SettingsManager;

// The one source of the volume and brightness heads-ups of the closed notch: follows the default output's
// level and the backlight's, and raises a heads-up for 2.5 s after each real change. Keys are not grabbed:
// the desktop keeps its keys, and any change of the level counts, whoever made it. Muting alone raises
// nothing. Runs only while mediaKeyHUDEnabled is on. Shared and observed (GUI thread).
class MediaKeyMonitor {
public:
    struct Environment {
        AudioSystem* audio = nullptr;
        BacklightSource* backlight = nullptr;
        PowerSource* power = nullptr;
        SettingsManager* settings = nullptr; // followed when given
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<bool()> isSuspended; // empty: never; followed while started
    };

    static constexpr double kHeadsUpSeconds = 2.5;
    static constexpr double kChangeThreshold = 0.01;

    // A monitor that follows nothing (views and tests set its flags).
    MediaKeyMonitor() = default;
    explicit MediaKeyMonitor(Environment environment);
    ~MediaKeyMonitor();
    MediaKeyMonitor(const MediaKeyMonitor&) = delete;
    MediaKeyMonitor& operator=(const MediaKeyMonitor&) = delete;
    static MediaKeyMonitor& shared();

    double volume() const { return m_volume.get(); }
    double brightness() const { return m_brightness.get(); }
    bool showVolumeNotification() const { return m_showVolumeNotification.get(); }
    void setShowVolumeNotification(bool shows) { m_showVolumeNotification.set(shows); }
    bool showBrightnessNotification() const { return m_showBrightnessNotification.get(); }
    void setShowBrightnessNotification(bool shows) { m_showBrightnessNotification.set(shows); }
    bool brightnessAvailable() const { return m_brightnessAvailable.get(); }
    void setBrightnessAvailable(bool available) { m_brightnessAvailable.set(available); }
    // Sets a level directly (views and tests).
    void setLevels(double volume, double brightness);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_isEnabled; }

    // The default output as the sound server announced it.
    void outputChanged(const std::optional<AudioOutput>& output);

    // The brightness half.
    void refreshBrightness(bool initial);
    void brightnessNotified();
    void readBrightness(bool fromNotification);
    void updateBrightnessPolling();
    void powerSourceChanged();
    void hideBrightnessHUD();

    // The poll interval now (none: no poll timer).
    std::optional<double> brightnessPollInterval() const { return m_pollInterval; }
    bool notificationsTrusted() const { return m_notificationsTrusted; }
    const PowerSourceBrightnessGate& powerSourceGate() const { return m_gate; }

private:
    void start();
    void stop();
    void showVolumeHUD();
    void showBrightnessHUD();
    void systemActivityChanged();
    bool suspended() const { return m_environment.isSuspended && m_environment.isSuspended(); }
    double now() const;

    Environment m_environment;
    ObservationRegistrar m_registrar;
    Observed<double> m_volume{m_registrar, 0.5};
    Observed<double> m_brightness{m_registrar, 0.5};
    Observed<bool> m_showVolumeNotification{m_registrar, false};
    Observed<bool> m_showBrightnessNotification{m_registrar, false};
    Observed<bool> m_brightnessAvailable{m_registrar, false};
    double m_lastNotifiedVolume = -1;
    double m_lastNotifiedBrightness = -1;

    std::optional<QString> m_sink; // the default output whose level is followed
    QMetaObject::Connection m_audioConnection;
    ScheduledTask m_pollTimer;
    std::optional<double> m_pollInterval;
    bool m_brightnessSupported = false;
    std::optional<QString> m_brightnessDisplay;
    std::optional<QString> m_notifiedDisplay;
    bool m_notificationsTrusted = false;
    double m_lastBrightnessChangeAt = -1e9;
    std::optional<double> m_lastBrightnessNotificationAt;
    BrightnessMotion m_motion;
    PowerSourceBrightnessGate m_gate;
    QMetaObject::Connection m_backlightConnection;
    QMetaObject::Connection m_powerConnection;
    std::optional<PowerSourceState> m_lastPowerState;
    ScheduledTask m_notificationRead;
    bool m_wasSuspended = false;
    Observer m_activity;
    ScheduledTask m_volumeDismiss;
    ScheduledTask m_brightnessDismiss;
    bool m_isEnabled = false;
    Observer m_settingsObserver;
};

} // namespace lumrik
