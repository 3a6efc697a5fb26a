#include "calendar/ui/CalendarNotchContent.h"

#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarNotchView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/UserDefaults.h"

namespace lumrik::CalendarNotchContent {

void registerContent()
{
    NotchContentRegistry::addPage(
        OpenPageKind::Calendar, {[](NotchPageStack& stack) -> QWidget* {
            const QRectF area = stack.pageRect();
            // The share card's notch shows its sample day, never the user's.
            const auto& samples = stack.viewLinks().shareSamples;
            if (stack.shareSamplesActive() && samples && samples())
                return new CalendarNotchView(area.width(), area.height(),
                                             {CalendarService::shared(), UserDefaults::standard(),
                                              stack.services().clock, stack.services().scheduler,
                                              AccessibilityAnnouncer::shared(), samples()});
            return new CalendarNotchView(area.width(), area.height(), stack.services().clock,
                                         stack.services().scheduler);
        }});
}

} // namespace lumrik::CalendarNotchContent
