#include "app/ui/FeatureRegistration.h"

#include "app/ui/AppShell.h"
#include "settings/ui/GeneralSettingsContent.h"

namespace lumrik {

void registerFeatures()
{
    GeneralSettingsContent::Services::setShortcutFailedSource(
        [] { return AppShell::shared().shortcutRegistrationFailed(); });
}

} // namespace lumrik
