#pragma once

#include "platform/Observation.h"

namespace lumrik {

class SettingsManager;

enum class CalendarAccess { NotDetermined, Denied, Granted, Unavailable };

// The calendar service: runs while the calendar module is switched on.
class CalendarService {
public:
    static CalendarService& shared();

    CalendarAccess access() const { return m_access.get(); }
    bool isRunning() const { return m_running; }

    // Starts once: reads the calendar access. Does nothing while running.
    void start();
    // Stops watching and drops pending work.
    void stop();
    // Reads calendarEnabled now and after each of its changes, starting or stopping the service.
    void follow(SettingsManager& settings);

private:
    ObservationRegistrar m_registrar;
    Observed<CalendarAccess> m_access{m_registrar, CalendarAccess::NotDetermined};
    Observer m_settingsObserver;
    bool m_running = false;
};

} // namespace lumrik
