/*
 * Computes where the page's parts lie, from the widget's current size and the day passed in,
 * without storing any rectangle. Painting, the pointer's looks and buttonAt() read the same
 * functions, so what is drawn and what reacts stay aligned. The parts build on each other: the
 * card hangs from the day area's top, the list follows the card, and the new-event slot takes what
 * remains under the list. A part that is not there has a null rectangle, which callers test with
 * isNull() or simply pass to contains().
 */
#include "calendar/ui/CalendarAgendaPage.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaLayout.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPillButtonStyle.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace lumrik {

// Geometry, in this widget's coordinates.

namespace {

using namespace CalendarPainting;
using namespace CalendarAgendaLayout;
namespace Geometry = CalendarPageGeometry;

} // namespace

QRectF CalendarAgendaPage::dateColumnRect() const
{
    return Geometry::areas(width(), height()).dateColumn;
}

QRectF CalendarAgendaPage::headerRect() const
{
    return Geometry::areas(width(), height()).header;
}

QRectF CalendarAgendaPage::dayRect() const
{
    return Geometry::areas(width(), height()).day;
}

// An index outside the week gives a null rectangle instead of reading past the cells.
QRectF CalendarAgendaPage::dayCellRect(int index) const
{
    const auto layout = headerLayout(headerRect(), 7, false);
    return index >= 0 && index < static_cast<int>(layout.cells.size())
               ? layout.cells[static_cast<std::size_t>(index)]
               : QRectF();
}

QRectF CalendarAgendaPage::todayButtonRect() const
{
    return headerLayout(headerRect(), 7, m_selection.has_value()).todayButton;
}

QRectF CalendarAgendaPage::previousWeekRect() const
{
    return headerLayout(headerRect(), 7, false).previousWeek;
}

QRectF CalendarAgendaPage::nextWeekRect() const
{
    return headerLayout(headerRect(), 7, false).nextWeek;
}

QRectF CalendarAgendaPage::cardRect(const Day& day) const
{
    if (content(day) != Content::Card)
        return {};
    // front() relies on content() answering Card only when an event is focused or one is still
    // upcoming today. The callers that fetch the card's event in the same way rely on this too.
    const CalendarEventItem& event = day.focused ? *day.focused : day.agenda.upcomingToday.front();
    const double height = day.focused ? CalendarListLayout::focusedCardHeight(event)
                                      : CalendarListLayout::nextUpCardHeight(event);
    const QRectF area = dayRect();
    return {area.left(), area.top(), area.width(), height};
}

// The list is as high as its rows until they no longer fit, then as high as the box left for it.
// Under the "no more events" title the box loses 24 points: an area 150 high leaves 126, starting
// 24 below its top. The box stops at 0 when the card fills the area.
QRectF CalendarAgendaPage::listRect(const Day& day) const
{
    const QRectF area = dayRect();
    const double contentHeight = static_cast<double>(entries(day).size()) * CalendarListLayout::kRowHeight;
    switch (content(day)) {
    case Content::Card: {
        const QRectF card = cardRect(day);
        const double box = std::max(area.height() - card.height() - Geometry::kCardSpacing, 0.0);
        const double top = card.bottom() + Geometry::kCardSpacing;
        return {area.left(), top, area.width(),
                CalendarListLayout::scrolls(contentHeight, box) ? box : contentHeight};
    }
    case Content::TomorrowOnly: {
        const double box = std::max(area.height() - 24, 0.0);
        return {area.left(), area.top() + 24, area.width(),
                CalendarListLayout::scrolls(contentHeight, box) ? box : contentHeight};
    }
    default:
        return {};
    }
}

// The scroll offset is taken off, so a row scrolled away lies outside listRect(). Callers must
// test the list's rectangle as well before they treat a point as being on the row.
QRectF CalendarAgendaPage::rowRect(const Day& day, int row) const
{
    const QRectF list = listRect(day);
    return {list.left(), list.top() + row * CalendarListLayout::kRowHeight - listOffset(), list.width(),
            CalendarListLayout::kRowHeight};
}

// Row numbers count headings too, as entries() does. A heading, an event without a meeting link or
// a number out of range has no button.
QRectF CalendarAgendaPage::rowJoinRect(const Day& day, int row) const
{
    const auto rows = entries(day);
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return {};
    const auto& entry = rows[static_cast<std::size_t>(row)];
    if (entry.kind != CalendarListLayout::Entry::Kind::Event || !entry.event.meetingLink)
        return {};
    return joinButtonIn(rowRect(day, row));
}

// The slot can be much taller than a row (the whole day area on an empty day); the pill is its
// topmost row's height.
QRectF CalendarAgendaPage::newEventPillRect() const
{
    const QRectF slot = slotRect(day());
    if (slot.isNull())
        return {};
    return {slot.left(), slot.top(), slot.width(), CalendarListLayout::kRowHeight};
}

std::optional<QString> CalendarAgendaPage::newEventSlotName() const
{
    const Day current = day();
    if (slotRect(current).isNull() || !current.newEventStart)
        return std::nullopt;
    return QCoreApplication::translate("CalendarAgendaPage", "New event at %1")
        .arg(shortTime(*current.newEventStart));
}

void CalendarAgendaPage::pickNewEventSlot()
{
    const Day current = day();
    if (!slotRect(current).isNull() && current.newEventStart)
        startComposing(*current.newEventStart);
}

void CalendarAgendaPage::setNewEventSlotRinged(bool ringed)
{
    // An unchanged ring returns early; a changed one goes through followLooks(), which fades the
    // slot's pill in or out.
    if (m_slotRinged == ringed)
        return;
    m_slotRinged = ringed;
    followLooks();
    update();
}

QRectF CalendarAgendaPage::slotRect(const Day& day) const
{
    // A slot needs a start time and no list for tomorrow. On an empty day it is the whole area;
    // beside a card it is the space below the list, or below the card when the list has no height,
    // and it is dropped when less than one row remains.
    if (!day.newEventStart || !day.tomorrowList.empty())
        return {};
    const QRectF area = dayRect();
    if (content(day) == Content::Empty)
        return area;
    if (content(day) != Content::Card)
        return {};
    const QRectF list = listRect(day);
    const double top = (list.height() > 0 ? list.bottom() : cardRect(day).bottom()) + Geometry::kCardSpacing;
    if (area.bottom() - top < CalendarListLayout::kRowHeight)
        return {};
    return {area.left(), top, area.width(), area.bottom() - top};
}

// The button sits 11 points from the card's right edge and 8 from its bottom: a card ending at x
// 400 and y 100 has it end at x 389, from y 68 to 92.
QRectF CalendarAgendaPage::joinRect(const Day& day) const
{
    const QRectF card = cardRect(day);
    if (card.isNull())
        return {};
    const CalendarEventItem& event = day.focused ? *day.focused : day.agenda.upcomingToday.front();
    if (!event.meetingLink)
        return {};
    const double width = CalendarPillButtonStyle::width(
        QCoreApplication::translate("CalendarAgendaPage", "Join"), Glyph::Video);
    if (day.focused)
        return {card.right() - 11 - width, card.bottom() - 8 - 24, width, 24};
    return {card.right() - 11 - width, card.bottom() - 8 - 24, width, 24};
}

QRectF CalendarAgendaPage::openCalendarRect(const Day& day) const
{
    if (!day.focused || !m_services.calendar.calendarApp())
        return {};
    const QRectF card = cardRect(day);
    const QRectF join = joinRect(day);
    // The 32 points beside the text are 10 of padding at either end, a gap of 3 and 9 for the
    // arrow, as paintCardFace() places them: a text 48 wide makes a button of 80.
    const double width = textWidth(QCoreApplication::translate("CalendarAgendaPage", "Calendar"),
                                   typeface(11.5, QFont::DemiBold)) +
                         3 + 9 + 20;
    const double right = join.isNull() ? card.right() - 11 : join.left() - 6;
    return {right - width, card.bottom() - 8 - 24, width, 24};
}

QRectF CalendarAgendaPage::cardCloseRect(const Day& day) const
{
    if (!day.focused)
        return {};
    const QRectF card = cardRect(day);
    return {card.right() - 11 - 18, card.top() + 8, 18, 18};
}

// The header is tested first because it stays usable while an event is composed; the day's own
// buttons do not. Absent buttons need no check, since a null QRectF contains no point.
std::optional<CalendarAgendaPage::ButtonID> CalendarAgendaPage::buttonAt(const Day& day,
                                                                         const QPointF& point) const
{
    const auto header = headerLayout(headerRect(), static_cast<int>(day.weekDays.size()), !day.isToday);
    for (std::size_t i = 0; i < header.cells.size(); ++i)
        if (header.cells[i].contains(point))
            return ButtonID{Button::DayCell, static_cast<int>(i)};
    if (header.todayButton.contains(point))
        return ButtonID{Button::Today};
    if (header.previousWeek.contains(point))
        return ButtonID{Button::PreviousWeek};
    if (header.nextWeek.contains(point))
        return ButtonID{Button::NextWeek};
    if (m_composing)
        return std::nullopt;
    if (joinRect(day).contains(point))
        return ButtonID{Button::Join};
    if (cardCloseRect(day).contains(point))
        return ButtonID{Button::CardClose};
    if (openCalendarRect(day).contains(point))
        return ButtonID{Button::OpenCalendar};
    // The list is tested before its rows, so that the button of a row scrolled out of sight cannot
    // be hit over the card or the slot.
    if (listRect(day).contains(point)) {
        const int rows = static_cast<int>(entries(day).size());
        for (int row = 0; row < rows; ++row)
            if (rowJoinRect(day, row).contains(point))
                return ButtonID{Button::RowJoin, row};
    }
    return std::nullopt;
}

QRectF CalendarAgendaPage::dayTitleRect(const Day& day) const
{
    const QRectF area = dayRect();
    switch (content(day)) {
    case Content::TomorrowOnly:
        return {area.left() + 13, area.top(), area.width() - 13, 18};
    case Content::Empty: {
        const bool creates = day.newEventStart && day.tomorrowList.empty();
        // The block is centred as a whole: icon 26, gap 8, title 18 and, where an event can be
        // added, gap 8 and hint 15. The title starts 34 below the block's top. Around a centre at
        // y 100 that is 108 for the plain block of 52, and 96.5 for the one of 75 with its hint.
        const double block = 26 + 8 + 18 + (creates ? 8 + 15 : 0);
        return {area.left(), area.center().y() - block / 2 + 34, area.width(), 18};
    }
    default:
        return {};
    }
}

} // namespace lumrik
