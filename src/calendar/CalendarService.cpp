#include "calendar/CalendarService.h"
#include "platform/SharedInstance.h"

#include "settings/SettingsManager.h"

namespace lumrik {

CalendarService& CalendarService::shared()
{
    return sharedInstance<CalendarService>();
}

void CalendarService::start()
{
    if (m_running)
        return;
    m_running = true;
    // Calendars are the user's own files: there is no permission to ask for.
    m_access.set(CalendarAccess::Granted);
}

void CalendarService::stop()
{
    m_running = false;
}

void CalendarService::follow(SettingsManager& settings)
{
    m_settingsObserver.follow([this, &settings] {
        if (settings.calendarEnabled())
            start();
        else
            stop();
    });
}

} // namespace lumrik
