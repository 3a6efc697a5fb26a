#pragma once

#include "calendar/CalendarPageGeometry.h"
#include "calendar/ui/CalendarAgendaPage.h"

#include <QDateTime>
#include <QRectF>
#include <QString>

// What the agenda page's geometry, parts and painting measure alike.
namespace lumrik::CalendarAgendaLayout {

// A row's join button: 20 by 22 points, 5 points from the trailing edge.
QRectF joinButtonIn(const QRectF& row);
// The week header's cells, Today and the chevrons in a header of this box.
CalendarPageGeometry::WeekHeader headerLayout(const QRectF& header, int days, bool showsToday);
// An event's time as rows and slots show it.
QString shortTime(const QDateTime& time);
// The press effect's key of a button.
int pressKey(CalendarAgendaPage::ButtonID button);

} // namespace lumrik::CalendarAgendaLayout
