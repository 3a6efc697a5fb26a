#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Privacy page comes with its feature.
QWidget* SettingsPages::privacy(QWidget* parent)
{
    return pending(SettingsSection::Privacy, parent);
}

} // namespace lumrik
