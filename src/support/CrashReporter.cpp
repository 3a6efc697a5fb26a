#include "support/CrashReporter.h"
#include "platform/SharedInstance.h"

#include "settings/SettingsManager.h"

namespace lumrik {

CrashReporter& CrashReporter::shared()
{
    return sharedInstance<CrashReporter>();
}

void CrashReporter::start()
{
    m_running = true;
}

void CrashReporter::stop()
{
    m_running = false;
}

void CrashReporter::follow(SettingsManager& settings)
{
    if (m_isStarted)
        return;
    m_isStarted = true;
    m_settingsObserver.follow([this, &settings] {
        if (settings.shareCrashReports())
            start();
        else
            stop();
    });
}

} // namespace lumrik
