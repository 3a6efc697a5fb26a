/*
 * Places the join button and the week header's parts in the caller's coordinates, and turns a time
 * or a button into the text or number used for it. No state is kept, so callers that pass the same
 * box get the same rectangles.
 */
#include "calendar/ui/CalendarAgendaLayout.h"

#include "calendar/CalendarEventItem.h"
#include "calendar/ui/CalendarPainting.h"

#include <QCoreApplication>
#include <QLocale>

namespace lumrik::CalendarAgendaLayout {

using namespace CalendarPainting;
namespace Geometry = CalendarPageGeometry;

QRectF joinButtonIn(const QRectF& row)
{
    // In a row from 0 to 300 across and 40 high the button spans x 275 to 295 and y 9 to 31.
    return {row.right() - 5 - 20, row.center().y() - 11, 20, 22};
}

Geometry::WeekHeader headerLayout(const QRectF& header, int days, bool showsToday)
{
    // The layout is given a width but no position, so each part is moved by the header's corner
    // afterwards.
    Geometry::WeekHeader layout = Geometry::weekHeader(
        header.width(), days, showsToday,
        textWidth(QCoreApplication::translate("CalendarAgendaPage", "Today"), typeface(11, QFont::DemiBold)));
    const QPointF origin = header.topLeft();
    for (QRectF& cell : layout.cells)
        cell.translate(origin);
    if (!layout.todayButton.isNull())
        layout.todayButton.translate(origin);
    layout.previousWeek.translate(origin);
    layout.nextWeek.translate(origin);
    return layout;
}

QString shortTime(const QDateTime& time)
{
    return CalendarEventItem::shortTimeText(time, QLocale());
}

int pressKey(CalendarAgendaPage::ButtonID button)
{
    // Kind 2 with index 3 gives 203; keys stay distinct while an index is from 0 to 99.
    return static_cast<int>(button.button) * 100 + button.index;
}

} // namespace lumrik::CalendarAgendaLayout
