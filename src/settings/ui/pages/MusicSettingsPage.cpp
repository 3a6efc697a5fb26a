#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Music page comes with its feature.
QWidget* SettingsPages::music(QWidget* parent)
{
    return pending(SettingsSection::Music, parent);
}

} // namespace lumrik
