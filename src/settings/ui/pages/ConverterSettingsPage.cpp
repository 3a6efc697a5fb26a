#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Converter page comes with its feature.
QWidget* SettingsPages::converter(QWidget* parent)
{
    return pending(SettingsSection::Converter, parent);
}

} // namespace lumrik
