#include "support/AppCounters.h"

#include "platform/UserDefaults.h"

namespace lumrik {

AppCounters& AppCounters::shared()
{
    static AppCounters* counters = new AppCounters(UserDefaults::standard()); // lives until the process ends
    return *counters;
}

void AppCounters::start()
{
    m_started = true;
    const QString noted = QStringLiteral("counters.firstLaunchNoted");
    if (m_defaults.boolValue(noted).value_or(false))
        return;
    record(QStringLiteral("first_launch"));
    m_defaults.set(noted, true);
}

void AppCounters::record(const QString& counter)
{
    m_recorded.push_back(counter);
}

} // namespace lumrik
