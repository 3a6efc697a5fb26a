#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Alerts page comes with its feature.
QWidget* SettingsPages::alerts(QWidget* parent)
{
    return pending(SettingsSection::Alerts, parent);
}

} // namespace lumrik
