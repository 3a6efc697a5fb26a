#include "calendar/ui/CalendarAgendaPage.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaLayout.h"
#include "calendar/ui/CalendarPainting.h"
#include "common/AppLanguage.h"
#include "common/IcuDateText.h"
#include "common/ui/DetailMotion.h"
#include "notch/ui/NotchKeyboardFocus.h"

#include <QAccessible>
#include <QCoreApplication>

#include <iterator>
#include <utility>

namespace lumrik {

// What assistive technologies read, and the keyboard's ring over the page's parts.

namespace {

using namespace CalendarPainting;
using namespace CalendarAgendaLayout;
namespace Geometry = CalendarPageGeometry;

// A day as its cell is read: the wide weekday, the wide month and the day number.
QString dateText(const QDateTime& date, const QTimeZone& zone)
{
    const QLocale words = AppLanguageSettings::wordsLocale();
    return icuDateText(date, u"EEEEMMMMd", words, zone)
        .value_or(words.toString(date.toTimeZone(zone).date(), QStringLiteral("dddd, d MMMM")));
}

constexpr int kDayCells = 7;
// The parts after the week strip, in their order, and how many places they take before the rows.
constexpr CalendarAgendaPage::Part kDayParts[] = {
    CalendarAgendaPage::Part::Today,        CalendarAgendaPage::Part::PreviousWeek,
    CalendarAgendaPage::Part::NextWeek,     CalendarAgendaPage::Part::DayTitle,
    CalendarAgendaPage::Part::Card,         CalendarAgendaPage::Part::CardClose,
    CalendarAgendaPage::Part::OpenCalendar, CalendarAgendaPage::Part::Join};
constexpr int kDayPartCount = static_cast<int>(std::size(kDayParts));

} // namespace

std::optional<QString> CalendarAgendaPage::cardAccessibleName() const
{
    const Day current = day();
    if (content(current) != Content::Card)
        return std::nullopt;
    return cardLabel(current);
}

QString CalendarAgendaPage::cardLabel(const Day& day) const
{
    if (content(day) != Content::Card)
        return {};
    const CalendarEventItem& event = day.focused ? *day.focused : day.agenda.upcomingToday.front();
    const bool showsCountdown =
        day.isToday && CalendarDays::startOfDay(event.start, m_services.calendarSystem()) == day.today;
    QStringList parts{event.title};
    if (!day.focused) {
        // The next-up face: all it shows in one label.
        parts << event.timeText(QLocale());
        if (const std::optional<QString> location = CalendarEventItem::cleanLocation(event.location))
            parts << *location;
        if (showsCountdown)
            parts << event.startsInText(day.now);
        if (event.meetingLink)
            parts << tr("has video call");
        return parts.join(QStringLiteral(", "));
    }
    // The focused face's details, as its lines read them.
    QString timeLine = event.timeText(QLocale());
    if (showsCountdown && !event.isAllDay)
        timeLine += QStringLiteral(" · ") + event.startsInText(day.now);
    parts << timeLine;
    if (!event.calendarTitle.isEmpty())
        parts << event.calendarTitle;
    if (const std::optional<QString> failure = joinFailure(event))
        parts << *failure;
    else if (const auto detail = CalendarListLayout::detailLine(event))
        parts << detail->text;
    if (event.notes)
        parts << *event.notes;
    return parts.join(QStringLiteral(", "));
}

QString CalendarAgendaPage::joinText(const CalendarMeetingLink& link)
{
    return QCoreApplication::translate("CalendarAgendaPage", "Join %1 meeting")
        .arg(CalendarListLayout::providerName(link.provider));
}

QString CalendarAgendaPage::dayLabel(const Day& day, const QDateTime& date) const
{
    QStringList parts{dateText(date, m_services.calendarSystem().zone)};
    if (date == day.today)
        parts << QCoreApplication::translate("CalendarAgendaPage", "today");
    if (day.busyDays.contains(date))
        parts << QCoreApplication::translate("CalendarAgendaPage", "has events");
    return parts.join(QStringLiteral(", "));
}

int CalendarAgendaPage::chipPlaces() const
{
    // As many as the column has room for: every chip, or the chips and the summary that takes the last place.
    const Geometry::AllDayChips most = Geometry::allDayChips(dateColumnRect().height(), 1 << 20);
    return most.chips + 1;
}

int CalendarAgendaPage::accessiblePlaces() const
{
    return 1 + chipPlaces() + kDayCells + kDayPartCount + 2 * static_cast<int>(entries(day()).size()) + 1;
}

CalendarAgendaPage::PartID CalendarAgendaPage::partAt(int place) const
{
    return partAt(day(), place);
}

CalendarAgendaPage::PartID CalendarAgendaPage::partAt(const Day& day, int place) const
{
    if (place <= 0)
        return {Part::DateBlock};
    place -= 1;
    if (const int chips = chipPlaces(); place < chips)
        return {Part::AllDayChip, place};
    else
        place -= chips;
    if (place < kDayCells)
        return {Part::DayCell, place};
    place -= kDayCells;
    if (place < kDayPartCount)
        return {kDayParts[place]};
    place -= kDayPartCount;
    const int rows = static_cast<int>(entries(day).size());
    if (place < 2 * rows)
        return {place % 2 == 0 ? Part::Row : Part::RowJoin, place / 2};
    return {Part::NewEvent};
}

std::optional<int> CalendarAgendaPage::placeOf(PartID id) const
{
    const int afterChips = 1 + chipPlaces();
    const int afterCells = afterChips + kDayCells;
    const int afterParts = afterCells + kDayPartCount;
    const int rows = static_cast<int>(entries(day()).size());
    switch (id.part) {
    case Part::DateBlock:
        return 0;
    case Part::AllDayChip:
        return id.index >= 0 && id.index < chipPlaces() ? std::optional(1 + id.index) : std::nullopt;
    case Part::DayCell:
        return id.index >= 0 && id.index < kDayCells ? std::optional(afterChips + id.index) : std::nullopt;
    case Part::Row:
    case Part::RowJoin:
        if (id.index < 0 || id.index >= rows)
            return std::nullopt;
        return afterParts + 2 * id.index + (id.part == Part::RowJoin ? 1 : 0);
    case Part::NewEvent:
        return afterParts + 2 * rows;
    default:
        break;
    }
    for (int i = 0; i < kDayPartCount; ++i)
        if (kDayParts[i] == id.part)
            return afterCells + i;
    return std::nullopt;
}

CalendarAgendaPage::AccessiblePart CalendarAgendaPage::accessiblePart(int place) const
{
    const Day current = day();
    const PartID id = partAt(current, place);
    const Content shown = content(current);
    const auto header =
        headerLayout(headerRect(), static_cast<int>(current.weekDays.size()), !current.isToday);
    const auto button = [](const QString& name, const QString& help, const QRectF& rect) {
        AccessiblePart part;
        part.role = QAccessible::Button;
        part.shown = !rect.isNull();
        part.name = name;
        part.help = help;
        part.rect = rect;
        part.pressable = true;
        return part;
    };
    AccessiblePart part;
    switch (id.part) {
    case Part::DateBlock: {
        const QRectF column = dateColumnRect();
        const QLocale words = AppLanguageSettings::wordsLocale();
        const QTimeZone zone = m_services.calendarSystem().zone;
        part.shown = true;
        part.name =
            icuDateText(current.shownDay, u"yMMMMEEEEd", words, zone)
                .value_or(words.toString(current.shownDay.toTimeZone(zone).date(), QLocale::LongFormat));
        part.rect = QRectF(column.left(), column.top(), column.width(), Geometry::kDateBlockHeight);
        return part;
    }
    case Part::AllDayChip: {
        const std::vector<Chip> chips = allDayChips(current);
        if (id.index < static_cast<int>(chips.size())) {
            part.shown = true;
            part.name = chips[static_cast<std::size_t>(id.index)].spoken;
            part.rect = chips[static_cast<std::size_t>(id.index)].rect;
        }
        return part;
    }
    case Part::DayCell: {
        part.role = QAccessible::PageTab;
        part.pressable = true;
        part.selected = false;
        if (id.index >= static_cast<int>(current.weekDays.size()))
            return part;
        const QDateTime& date = current.weekDays[static_cast<std::size_t>(id.index)];
        part.shown = true;
        part.name = dayLabel(current, date);
        part.help = dateText(date, m_services.calendarSystem().zone);
        part.rect = header.cells[static_cast<std::size_t>(id.index)];
        part.selected = date == current.shownDay;
        return part;
    }
    case Part::Today:
        return button(QCoreApplication::translate("CalendarAgendaPage", "Today"),
                      QCoreApplication::translate("CalendarAgendaPage", "Go to today"), header.todayButton);
    case Part::PreviousWeek: {
        const QString name = QCoreApplication::translate("CalendarAgendaPage", "Previous week");
        return button(name, name, header.previousWeek);
    }
    case Part::NextWeek: {
        const QString name = QCoreApplication::translate("CalendarAgendaPage", "Next week");
        return button(name, name, header.nextWeek);
    }
    case Part::DayTitle:
        part.rect = dayTitleRect(current);
        part.shown = !part.rect.isNull();
        part.name = shown == Content::Empty
                        ? emptyTitle(current)
                        : QCoreApplication::translate("CalendarAgendaPage", "No more events today");
        return part;
    case Part::Card: {
        part.shown = shown == Content::Card;
        part.name = cardLabel(current);
        part.rect = cardRect(current);
        if (part.shown && !current.focused && m_services.calendar.calendarApp()) {
            part.role = QAccessible::Button;
            part.help = tr("Opens Calendar");
            part.pressable = true;
        }
        return part;
    }
    case Part::CardClose: {
        const QString name = QCoreApplication::translate("CalendarAgendaPage", "Back to Next Up");
        return button(name, name, shown == Content::Card ? cardCloseRect(current) : QRectF());
    }
    case Part::OpenCalendar: {
        const QString name = QCoreApplication::translate("CalendarAgendaPage", "Open in Calendar");
        return button(name, name, shown == Content::Card ? openCalendarRect(current) : QRectF());
    }
    case Part::Join: {
        const QRectF rect = shown == Content::Card ? joinRect(current) : QRectF();
        const CalendarEventItem* event = rect.isNull()     ? nullptr
                                         : current.focused ? &*current.focused
                                                           : &current.agenda.upcomingToday.front();
        const QString name = event && event->meetingLink ? joinText(*event->meetingLink) : QString();
        return button(name, name, rect);
    }
    case Part::Row:
    case Part::RowJoin: {
        const auto rows = entries(current);
        const bool listed = shown == Content::Card || shown == Content::TomorrowOnly;
        // Where the row comes to rest when the list scrolls to it: the ring finds it there at once.
        const double settling = listOffset() - m_offset->target();
        if (id.index >= static_cast<int>(rows.size()))
            return part;
        const CalendarListLayout::Entry& entry = rows[static_cast<std::size_t>(id.index)];
        if (id.part == Part::RowJoin) {
            const bool joins =
                listed && entry.kind == CalendarListLayout::Entry::Kind::Event && entry.event.meetingLink;
            AccessiblePart join =
                button(joins ? joinText(*entry.event.meetingLink) : QString(), {},
                       joins ? rowJoinRect(current, id.index).translated(0, settling) : QRectF());
            join.help = join.name;
            return join;
        }
        part.shown = listed;
        part.rect = rowRect(current, id.index).translated(0, settling);
        if (entry.kind == CalendarListLayout::Entry::Kind::Header) {
            part.role = QAccessible::Heading;
            part.name = entry.title;
            return part;
        }
        const CalendarEventItem& event = entry.event;
        part.role = QAccessible::ListItem;
        // As the row shows it: the title and the start (or "All day").
        QStringList label{event.title, event.isAllDay ? event.timeText(QLocale()) : shortTime(event.start)};
        if (event.meetingLink) {
            label << tr("has video call");
            part.joinAction = joinText(*event.meetingLink);
        }
        part.name = label.join(QStringLiteral(", "));
        part.selected = m_focus.selectedID == event.id;
        part.help = *part.selected
                        ? QCoreApplication::translate("CalendarAgendaPage", "Shows the next event again")
                        : QCoreApplication::translate("CalendarAgendaPage", "Shows details");
        part.pressable = true;
        return part;
    }
    case Part::NewEvent: {
        part.role = QAccessible::Button;
        part.pressable = true;
        if (const std::optional<QString> name = newEventSlotName()) {
            part.shown = true;
            part.name = *name;
            part.rect = newEventPillRect();
        }
        return part;
    }
    }
    return part;
}

void CalendarAgendaPage::pressPart(int place)
{
    const AccessiblePart part = accessiblePart(place);
    if (!part.shown || !part.pressable)
        return;
    const Day current = day();
    const PartID id = partAt(place);
    switch (id.part) {
    case Part::DayCell:
        select(current.weekDays[static_cast<std::size_t>(id.index)]);
        return;
    case Part::Today:
        select(current.today);
        // Today's button goes: the ring goes on to today's cell.
        if (!(ringedPart() == id && ringToShownDay()))
            announceShownDay();
        return;
    case Part::PreviousWeek:
    case Part::NextWeek:
        stepWeeks(id.part == Part::PreviousWeek ? -1 : 1);
        announceShownDay();
        return;
    case Part::Card:
    case Part::OpenCalendar:
        openCalendar();
        return;
    case Part::CardClose: {
        const bool ringed = ringedPart() == id;
        const std::optional<QString> shown = m_focus.selectedID;
        clearFocus();
        // The button goes with the focused face: the ring goes back to the card, or to the event's row.
        if (ringed && !ringToFocus() && shown)
            if (const auto row =
                    CalendarListLayout::target(QStringLiteral("event-") + *shown, entries(day())))
                moveRingTo({Part::Row, row->row});
        return;
    }
    case Part::Join:
        join(current.focused ? *current.focused : current.agenda.upcomingToday.front());
        return;
    case Part::Row:
        toggleFocus(entries(current)[static_cast<std::size_t>(id.index)].event.id);
        return;
    case Part::RowJoin:
        joinFromRow(placeOf({Part::Row, id.index}).value_or(-1));
        return;
    case Part::NewEvent:
        pickNewEventSlot();
        return;
    default:
        return;
    }
}

void CalendarAgendaPage::joinFromRow(int place)
{
    const PartID id = partAt(place);
    const auto rows = entries(day());
    if (id.part != Part::Row || id.index < 0 || id.index >= static_cast<int>(rows.size()) ||
        accessiblePart(place).joinAction.isEmpty())
        return;
    join(rows[static_cast<std::size_t>(id.index)].event);
}

void CalendarAgendaPage::setPartRinged(int place, bool ringed)
{
    if (ringed) {
        m_ringedPlace = place;
    } else if (m_ringedPlace == place) {
        m_ringedPlace.reset();
    }
    const PartID id = partAt(place);
    if (id.part == Part::NewEvent)
        setNewEventSlotRinged(ringed);
    if (ringed && (id.part == Part::Row || id.part == Part::RowJoin))
        revealRow(id.index);
}

std::optional<CalendarAgendaPage::PartID> CalendarAgendaPage::ringedPart() const
{
    return m_ringedPlace ? std::optional(partAt(*m_ringedPlace)) : std::nullopt;
}

void CalendarAgendaPage::moveRingTo(PartID part)
{
    const std::optional<int> place = placeOf(part);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(this);
    if (!place || !page)
        return;
    // The painted places come after the page's child widgets (the composer) among its children.
    NotchKeyboardFocus::moveRingWithin(this, page->childCount() - accessiblePlaces() + *place);
}

std::vector<int> CalendarAgendaPage::selectedPlaces() const
{
    std::vector<int> places;
    const int count = accessiblePlaces();
    for (int place = 0; place < count; ++place)
        if (const Part part = partAt(place).part; part == Part::DayCell || part == Part::Row)
            if (const AccessiblePart read = accessiblePart(place);
                read.shown && read.selected.value_or(false))
                places.push_back(place);
    return places;
}

void CalendarAgendaPage::followSelection()
{
    if (!QAccessible::isActive())
        return;
    std::vector<int> now = selectedPlaces();
    if (now == m_selectedPlaces)
        return;
    std::vector<int> changed;
    std::set_symmetric_difference(now.begin(), now.end(), m_selectedPlaces.begin(), m_selectedPlaces.end(),
                                  std::back_inserter(changed));
    m_selectedPlaces = std::move(now);
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(this);
    if (!page)
        return;
    const int first = page->childCount() - accessiblePlaces();
    for (const int place : changed)
        if (QAccessibleInterface* element = page->child(first + place)) {
            QAccessible::State selected;
            selected.selected = true;
            QAccessibleStateChangeEvent event(element, selected);
            QAccessible::updateAccessibility(&event);
        }
}

} // namespace lumrik
