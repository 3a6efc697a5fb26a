#include "calendar/ui/CalendarNotchContent.h"

#include "calendar/ui/CalendarNotchView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::CalendarNotchContent {

void registerContent()
{
    NotchContentRegistry::addPage(OpenPageKind::Calendar, {[](NotchPageStack& stack) -> QWidget* {
                                      const QRectF area = stack.pageRect();
                                      return new CalendarNotchView(area.width(), area.height(),
                                                                   stack.services().clock,
                                                                   stack.services().scheduler);
                                  }});
}

} // namespace lumrik::CalendarNotchContent
