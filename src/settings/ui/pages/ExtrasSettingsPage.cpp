#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Extras page comes with its feature.
QWidget* SettingsPages::extras(QWidget* parent)
{
    return pending(SettingsSection::Extras, parent);
}

} // namespace lumrik
