/*
 * Creates the Intelligence page from the clipboard area's own content widget.
 */
#include "settings/ui/pages/SettingsPages.h"

#include "clipboard/ui/IntelligenceSettingsContent.h"

namespace lumrik {

QWidget* SettingsPages::intelligence(QWidget* parent)
{
    return new IntelligenceSettingsContent(parent);
}

} // namespace lumrik
