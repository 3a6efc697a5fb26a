/*
 * Registers the calendar page with the notch as a factory, which builds a CalendarNotchView sized
 * to the stack's page area from the sources, the stack's services and, for sharing, the sample
 * day.
 */
#include "calendar/ui/CalendarNotchContent.h"

#include "calendar/ui/CalendarNotchView.h"
#include "notch/ui/NotchContentRegistry.h"
#include "notch/ui/NotchPageStack.h"

namespace lumrik::CalendarNotchContent {

void registerContent(std::function<Sources()> sources)
{
    // The closure keeps sources and calls it at each build, so what its references point to must
    // outlive the page.
    NotchContentRegistry::addPage(
        OpenPageKind::Calendar, {[sources = std::move(sources)](NotchPageStack& stack) -> QWidget* {
            const QRectF area = stack.pageRect();
            const Sources from = sources();
            // The share card's notch shows its sample day, never the user's.
            const auto& samples = stack.viewLinks().shareSamples;
            // Null means real data.
            const NotchSamples* shown = stack.shareSamplesActive() && samples ? samples() : nullptr;
            return new CalendarNotchView(area.width(), area.height(),
                                         {from.calendar, from.defaults, stack.services().clock,
                                          stack.services().scheduler, from.announcer, from.tour, shown,
                                          &CalendarSystem::current});
        }});
}

} // namespace lumrik::CalendarNotchContent
