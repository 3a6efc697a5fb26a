#pragma once

#include "platform/Observation.h"

namespace lumrik {

class SettingsManager;

// Gathers crash reports while the user shares them.
class CrashReporter {
public:
    static CrashReporter& shared();

    bool isStarted() const { return m_isStarted; }
    bool isRunning() const { return m_running; }
    void start();
    // Stops and deletes what it had queued.
    void stop();
    // Once per process: starts or stops with shareCrashReports, now and after each change.
    void follow(SettingsManager& settings);

private:
    bool m_isStarted = false;
    bool m_running = false;
    Observer m_settingsObserver;
};

} // namespace lumrik
