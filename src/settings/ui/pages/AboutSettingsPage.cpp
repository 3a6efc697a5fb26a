/*
 * Supplies the settings window's About page as a new widget under the given parent.
 */
#include "settings/ui/pages/SettingsPages.h"

#include "settings/ui/pages/AboutSettingsContent.h"

namespace lumrik {

QWidget* SettingsPages::about(QWidget* parent)
{
    return new AboutSettingsContent(parent);
}

} // namespace lumrik
