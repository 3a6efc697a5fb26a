#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Crypto page comes with its feature.
QWidget* SettingsPages::crypto(QWidget* parent)
{
    return pending(SettingsSection::Crypto, parent);
}

} // namespace lumrik
