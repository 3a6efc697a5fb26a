#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The LockScreen page comes with its feature.
QWidget* SettingsPages::lockScreen(QWidget* parent)
{
    return pending(SettingsSection::LockScreen, parent);
}

} // namespace lumrik
