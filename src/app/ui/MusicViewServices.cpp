// The music settings page over the program's shared settings.

#include "music/ui/MusicSettingsPage.h"
#include "settings/SettingsManager.h"

namespace lumrik {

QWidget* MusicSettingsPage::make(QWidget* parent, std::function<QWidget*()> browserAccess)
{
    return new MusicSettingsContent(SettingsManager::shared(), std::move(browserAccess), parent);
}

} // namespace lumrik
