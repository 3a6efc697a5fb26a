#include "settings/ui/pages/SettingsPages.h"

namespace lumrik {

// The Clipboard page comes with its feature.
QWidget* SettingsPages::clipboard(QWidget* parent)
{
    return pending(SettingsSection::Clipboard, parent);
}

} // namespace lumrik
