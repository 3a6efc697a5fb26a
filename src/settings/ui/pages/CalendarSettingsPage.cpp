/*
 * Supplies the Calendar page by creating the calendar feature's own settings widget.
 */
#include "settings/ui/pages/SettingsPages.h"

#include "calendar/ui/CalendarSettingsContent.h"

namespace lumrik {

QWidget* SettingsPages::calendar(QWidget* parent)
{
    return new CalendarSettingsContent(parent);
}

} // namespace lumrik
