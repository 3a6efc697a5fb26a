#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Intelligence page comes with its feature.
QWidget* SettingsPages::intelligence(QWidget* parent)
{
    return pending(SettingsSection::Intelligence, parent);
}

} // namespace lumrik
