/*
 * Creates the General page over the shared settings store and shared services, fetching both anew
 * on each call.
 */
#include "settings/ui/pages/SettingsPages.h"

#include "settings/SettingsManager.h"
#include "settings/ui/pages/GeneralSettingsContent.h"

namespace lumrik {

QWidget* SettingsPages::general(QWidget* parent)
{
    return new GeneralSettingsContent(SettingsManager::shared(), GeneralSettingsContent::Services::shared(),
                                      parent);
}

} // namespace lumrik
