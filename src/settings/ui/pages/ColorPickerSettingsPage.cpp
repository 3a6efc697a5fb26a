#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The ColorPicker page comes with its feature.
QWidget* SettingsPages::colorPicker(QWidget* parent)
{
    return pending(SettingsSection::ColorPicker, parent);
}

} // namespace lumrik
