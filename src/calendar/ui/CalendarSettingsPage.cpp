#include "calendar/ui/CalendarSettingsPage.h"

#include "calendar/ui/CalendarSettingsContent.h"

namespace lumrik {

QWidget* CalendarSettingsPage::make(QWidget* parent)
{
    return new CalendarSettingsContent(parent);
}

} // namespace lumrik
