/*
 * Creates a new Intelligence settings widget on each call and returns it.
 */
#include "clipboard/ui/IntelligenceSettingsPage.h"

#include "clipboard/ui/IntelligenceSettingsContent.h"

namespace lumrik {

QWidget* IntelligenceSettingsPage::make(QWidget* parent)
{
    return new IntelligenceSettingsContent(parent);
}

} // namespace lumrik
