#pragma once

#include "platform/Scheduler.h"

#include <QSet>

#include <functional>

namespace lumrik {

class ProximityScanRadio;

// The schedule of proximity scanning: a repeating duty cycle (4 s on, 6 s off, 15 s off on power saver)
// while the paired earbuds are watched, and one-off 4 s bursts after a connect.
class ProximityScanner {
public:
    static constexpr double kOnPhase = 4.0;
    static constexpr double kOffPhase = 6.0;
    static constexpr double kPowerSaverOffPhase = 15.0;
    static constexpr double kBurst = 4.0;

    ProximityScanner(ProximityScanRadio& radio, Scheduler& scheduler, std::function<bool()> isPowerSaver);
    ~ProximityScanner();
    ProximityScanner(const ProximityScanner&) = delete;
    ProximityScanner& operator=(const ProximityScanner&) = delete;

    // Starts, retargets or ends the duty cycle; retargeting keeps the cycle's timing.
    void setScanning(bool enabled, const QSet<int>& models);
    // Scans for 4 s at once for these models together with the cycle's.
    void burst(const QSet<int>& models);
    void stop();

    bool isCycling() const { return m_cycling; }
    bool isBursting() const { return m_burstTask.isPending(); }
    const QSet<int>& models() const { return m_models; }

private:
    void onPhase();
    void offPhase();

    ProximityScanRadio& m_radio;
    Scheduler& m_scheduler;
    std::function<bool()> m_isPowerSaver;
    QSet<int> m_models;
    bool m_cycling = false;
    ScheduledTask m_cycleTask;
    ScheduledTask m_burstTask;
};

} // namespace lumrik
