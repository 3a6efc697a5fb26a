// The process-wide settings catalogue and the settings window's route, made here over the standard
// settings store, so that the settings room itself takes its store through the constructor.

#include "platform/SharedInstance.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"
#include "settings/SettingsRouter.h"

namespace lumrik {

SettingsManager& SettingsManager::shared()
{
    return sharedInstance<SettingsManager>([] { return new SettingsManager(UserDefaults::standard()); });
}

SettingsRouter& SettingsRouter::shared()
{
    return sharedInstance<SettingsRouter>();
}

} // namespace lumrik
