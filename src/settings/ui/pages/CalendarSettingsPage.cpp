#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Calendar page comes with its feature.
QWidget* SettingsPages::calendar(QWidget* parent)
{
    return pending(SettingsSection::Calendar, parent);
}

} // namespace lumrik
