#include "calendar/ui/CalendarAgendaPage.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarSampleSlot.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaPageAccessible.h"
#include "calendar/ui/CalendarNewEventComposer.h"
#include "calendar/ui/CalendarPageCatcher.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPillButtonStyle.h"
#include "calendar/ui/CalendarPressEffect.h"
#include "calendar/ui/CalendarRowMotion.h"
#include "common/AppLanguage.h"
#include "common/IcuDateText.h"
#include "common/ImageBlur.h"
#include "common/OutsideText.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/NotchSymbol.h"
#include "common/ui/PaintedElementAccessible.h"
#include "notch/NotchSamples.h"
#include "notch/NotchTourSamples.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "notch/ui/NotchKeyboardFocus.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>
#include <utility>

namespace lumrik {

namespace {

using namespace CalendarPainting;
namespace Geometry = CalendarPageGeometry;

// A new day slides in on a spring (a short ease-in-out fade under reduced motion).
const Spring kDaySpring{0.36, 0.9};
constexpr double kDayFadeSeconds = 0.2;
constexpr double kCardRadius = 12;
// The list scrolls to its target on a spring, and the looks of the pointer and the list's edges ease out.
const Spring kRevealSpring{0.3, 1.0};
constexpr double kHoverSeconds = 0.15;
// How soft a card face is at the height of its replacement (points).
constexpr double kFaceBlur = 6;

QStringList idsOf(const std::vector<CalendarEventItem>& events)
{
    QStringList ids;
    for (const auto& event : events)
        ids.append(event.id);
    return ids;
}

// A Join that did not open the meeting says so in amber.
const QColor kJoinFailureColor(255, 184, 77);

// A row's join button: 20 by 22 points, 5 points from the trailing edge.
QRectF joinButtonIn(const QRectF& row)
{
    return {row.right() - 5 - 20, row.center().y() - 11, 20, 22};
}

// A selected row's background: white at 6 % under the event's colour at 16 %, drawn as far as it shows.
void paintRowSelection(QPainter& painter, const QRectF& row, QColor color, double shown)
{
    const double amount = std::clamp(shown, 0.0, 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(white(0.06 * amount));
    painter.drawRoundedRect(row, 7, 7);
    color.setAlphaF(static_cast<float>(0.16 * amount));
    painter.setBrush(color);
    painter.drawRoundedRect(row, 7, 7);
}

QString shortTime(const QDateTime& time)
{
    return CalendarEventItem::shortTimeText(time, QLocale());
}

int pressKey(CalendarAgendaPage::ButtonID button)
{
    return static_cast<int>(button.button) * 100 + button.index;
}

// While it lives, the painter draws the page's button with its press feedback.
struct PressedLook : CalendarPressEffect::Look {
    PressedLook(QPainter& painter, const CalendarPressEffect& press, CalendarAgendaPage::ButtonID button,
                const QRectF& bounds)
        : Look(painter, press, pressKey(button), bounds)
    {}
};

} // namespace

CalendarAgendaPage::CalendarAgendaPage(Services services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_slide(std::make_unique<Fader>(services.clock, services.frames, 1.0, [this] { update(); })),
      m_offset(std::make_unique<Fader>(services.clock, services.frames, 0.0,
                                       [this] {
                                           update();
                                           followLooks();
                                       })),
      m_topFade(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_bottomFade(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_cardHover(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_slotPill(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_faceChange(std::make_unique<Fader>(services.clock, services.frames, 1.0, [this] { update(); })),
      m_rowMotion(std::make_unique<CalendarRowMotion>(services.clock, services.frames, [this] { update(); })),
      m_press(std::make_unique<CalendarPressEffect>(services.clock, services.frames, [this] { update(); }))
{
    CalendarAgendaPageAccessible::install();
    setObjectName(QStringLiteral("CalendarAgendaPage"));
    // A click into the page hands the notch the keyboard, so the arrows can walk the list; nothing else
    // takes it.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    m_composer = new CalendarNewEventComposer(
        {[this](const CalendarNewEvent& draft) {
             const bool moved = m_composing && m_composing->start != draft.start;
             if (m_composing && *m_composing != draft)
                 m_composing = draft;
             // A step of the time is heard, whether a button, the arrows or a screen reader made it.
             if (moved)
                 m_services.announcer.announce(m_composer->spanText());
             update();
         },
         [this] { addComposedEvent(); }, [this] { cancelComposing(); }},
        {services.clock, services.frames, [this] { return reduceMotion(); }}, this);
    m_composer->hide();
    m_catcher = new CalendarPageCatcher(
        this, [this](CalendarKey key) { return handleKey(key); }, [this](int days) { stepDays(days); }, this);
    connect(&m_services.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == QLatin1String("calendar.range"))
            modelChanged();
    });
    m_observer.follow([this] {
        m_services.calendar.access();
        m_services.calendar.events();
        m_services.calendar.referenceDate();
        m_services.calendar.hasLoaded();
        m_services.calendar.weeks();
        m_services.tour.isActive();
        m_services.tour.samples();
        modelChanged();
    });
}

CalendarAgendaPage::~CalendarAgendaPage() = default;

bool CalendarAgendaPage::desktopReducesMotion()
{
    return DesktopAccessibility::current().reduceMotion;
}

bool CalendarAgendaPage::reduceMotion() const
{
    return m_services.reduceMotion && m_services.reduceMotion();
}

std::optional<std::vector<CalendarEventItem>> CalendarAgendaPage::sampleEvents(const QDateTime& now) const
{
    if (m_services.samples) {
        const auto* events = m_services.samples->find<CalendarSampleSlot>();
        return events ? *events : std::vector<CalendarEventItem>{};
    }
    const NotchTourSamples& tour = m_services.tour;
    if (!tour.isActive())
        return std::nullopt;
    const CalendarSystem calendar = m_services.calendarSystem();
    if (m_services.calendar.access() == CalendarAccess::Granted &&
        !CalendarAgenda::upcoming(m_services.calendar.events(), now, calendar).upcomingToday.empty())
        return std::nullopt;
    const auto* events = tour.find<CalendarSampleSlot>();
    return events ? *events : std::vector<CalendarEventItem>{};
}

QDateTime CalendarAgendaPage::currentDayStart() const
{
    return CalendarDays::startOfDay(m_services.clock.now(), m_services.calendarSystem());
}

CalendarAgendaPage::Day CalendarAgendaPage::day() const
{
    const CalendarSystem calendar = m_services.calendarSystem();
    Day day;
    day.now = std::max(m_services.clock.now(), m_services.calendar.referenceDate());
    day.today = CalendarDays::startOfDay(day.now, calendar);
    day.shownDay = m_selection ? CalendarDays::startOfDay(*m_selection, calendar) : day.today;
    day.isToday = day.shownDay == day.today;
    day.weekStart = CalendarDays::startOfWeek(day.shownDay, calendar);
    day.weekDays = CalendarDays::weekDays(day.weekStart, calendar);
    const auto samples = sampleEvents(day.now);
    std::vector<CalendarEventItem> known;
    if (day.isToday) {
        known = samples ? *samples : m_services.calendar.events();
        day.agenda = CalendarAgenda::upcoming(known, day.now, calendar);
        day.loaded = samples || m_services.calendar.hasLoaded();
    } else {
        std::optional<std::vector<CalendarEventItem>> dayEvents =
            samples ? std::optional(CalendarDays::eventsOnDay(day.shownDay, *samples, calendar))
                    : m_services.calendar.cachedEvents(day.shownDay);
        if (dayEvents) {
            known = *dayEvents;
            day.agenda = CalendarAgenda::forDay(day.shownDay, *dayEvents, calendar);
        }
        day.loaded = dayEvents.has_value();
    }
    if (!samples)
        day.newEventStart = CalendarNewEvent::suggestedStart(day.shownDay, day.now, known, calendar);
    const bool showsTomorrow =
        CalendarRanges::fromRawValue(
            m_services.defaults.string(QStringLiteral("calendar.range")).value_or(QString())) ==
        CalendarRange::TodayAndTomorrow;
    if (day.isToday && showsTomorrow)
        day.tomorrowList = day.agenda.tomorrow;
    if (!day.agenda.upcomingToday.empty())
        day.listEvents.assign(day.agenda.upcomingToday.begin() + 1, day.agenda.upcomingToday.end());
    day.listEvents.insert(day.listEvents.end(), day.tomorrowList.begin(), day.tomorrowList.end());
    if (m_focus.selectedID)
        for (const auto& event : day.listEvents)
            if (event.id == *m_focus.selectedID) {
                day.focused = event;
                break;
            }
    day.busyDays = samples ? CalendarDays::daysWithEvents(day.weekDays, *samples, calendar)
                           : m_services.calendar.cachedEventDays(day.weekStart);
    day.showsYear = day.shownDay.toTimeZone(calendar.zone).date().year() !=
                    day.today.toTimeZone(calendar.zone).date().year();
    return day;
}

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

void CalendarAgendaPage::openCalendar()
{
    m_services.calendar.openCalendarApp();
}

void CalendarAgendaPage::join(const CalendarEventItem& event)
{
    if (!event.meetingLink)
        return;
    if (m_joinFailure) {
        m_joinFailure.reset();
        update();
    }
    m_services.calendar.openMeeting(
        *event.meetingLink,
        [page = QPointer<CalendarAgendaPage>(this), id = event.id](CalendarMeetingLink::OpenResult result) {
            if (!page || result.outcome == AddressOpener::Outcome::opened || !page->isVisible())
                return;
            page->m_joinFailure = JoinFailure{id, result};
            // Said on the card: a row's event comes up in it.
            const Day current = page->day();
            const bool inCard = page->content(current) == Content::Card &&
                                (current.focused ? current.focused->id == id
                                                 : !current.agenda.upcomingToday.empty() &&
                                                       current.agenda.upcomingToday.front().id == id);
            if (!inCard && page->m_focus.selectedID != id)
                page->toggleFocus(id);
            page->m_services.announcer.announce(CalendarMeetingLink::openFailureText(result));
            page->update();
        });
}

std::optional<QString> CalendarAgendaPage::joinFailure(const CalendarEventItem& event) const
{
    if (!m_joinFailure || m_joinFailure->eventID != event.id)
        return std::nullopt;
    // Short enough for the card's line; the whole sentence is its tooltip and is spoken.
    if (m_joinFailure->result.outcome == AddressOpener::Outcome::didNotStart)
        return tr("Install xdg-utils to join");
    return m_joinFailure->result.inApp ? tr("The meeting app didn’t open")
                                       : tr("Set a default browser to join");
}

bool CalendarAgendaPage::cardOpensCalendar() const
{
    const Day current = day();
    return content(current) == Content::Card && !current.focused && m_services.calendar.calendarApp();
}

bool CalendarAgendaPage::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const Day current = day();
        // A control under the pointer says what it does; the next-up face says that it opens the calendar
        // program, or what went wrong with its Join.
        std::optional<QString> tip;
        for (int place = 0; place < accessiblePlaces() && !tip; ++place) {
            const Part part = partAt(place).part;
            if (part == Part::Card || part == Part::Row || part == Part::NewEvent)
                continue;
            if (const AccessiblePart shown = accessiblePart(place);
                shown.shown && shown.pressable && !shown.help.isEmpty() && shown.rect.contains(help->pos()))
                tip = shown.help;
        }
        const bool onCard = content(current) == Content::Card && cardRect(current).contains(help->pos());
        const CalendarEventItem* shown = current.focused ? &*current.focused
                                         : !current.agenda.upcomingToday.empty()
                                             ? &current.agenda.upcomingToday.front()
                                             : nullptr;
        if (tip)
            QToolTip::showText(help->globalPos(), *tip, this);
        else if (onCard && shown && m_joinFailure && joinFailure(*shown))
            QToolTip::showText(help->globalPos(), CalendarMeetingLink::openFailureText(m_joinFailure->result),
                               this);
        else if (onCard && cardOpensCalendar())
            QToolTip::showText(help->globalPos(), tr("Open Calendar"), this);
        else if (const auto slot = newEventSlotName(); slot && newEventPillRect().contains(help->pos()))
            QToolTip::showText(help->globalPos(), *slot, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

CalendarAgendaPage::Content CalendarAgendaPage::content(const Day& day) const
{
    if (m_composing)
        return Content::Composer;
    if (day.focused || !day.agenda.upcomingToday.empty())
        return Content::Card;
    if (!day.loaded)
        return Content::Blank;
    if (!day.tomorrowList.empty())
        return Content::TomorrowOnly;
    return Content::Empty;
}

QString CalendarAgendaPage::emptyTitle(const Day& day) const
{
    if (day.isToday)
        return QCoreApplication::translate("CalendarAgendaPage", "No more events today");
    return day.agenda.allDayToday.empty()
               ? QCoreApplication::translate("CalendarAgendaPage", "No events")
               : QCoreApplication::translate("CalendarAgendaPage", "No timed events");
}

std::vector<CalendarListLayout::Entry> CalendarAgendaPage::entries(const Day& day) const
{
    if (day.agenda.upcomingToday.empty())
        return CalendarListLayout::entries({}, day.tomorrowList);
    return CalendarListLayout::entries({day.agenda.upcomingToday.begin() + 1, day.agenda.upcomingToday.end()},
                                       day.tomorrowList);
}

// Geometry.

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

namespace {

Geometry::WeekHeader headerLayout(const QRectF& header, int days, bool showsToday)
{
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

} // namespace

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
    const CalendarEventItem& event = day.focused ? *day.focused : day.agenda.upcomingToday.front();
    const double height = day.focused ? CalendarListLayout::focusedCardHeight(event)
                                      : CalendarListLayout::nextUpCardHeight(event);
    const QRectF area = dayRect();
    return {area.left(), area.top(), area.width(), height};
}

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

QRectF CalendarAgendaPage::rowRect(const Day& day, int row) const
{
    const QRectF list = listRect(day);
    return {list.left(), list.top() + row * CalendarListLayout::kRowHeight - listOffset(), list.width(),
            CalendarListLayout::kRowHeight};
}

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
    if (m_slotRinged == ringed)
        return;
    m_slotRinged = ringed;
    followLooks();
    update();
}

QRectF CalendarAgendaPage::slotRect(const Day& day) const
{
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

// What assistive technologies read.

QString CalendarAgendaPage::joinText(const CalendarMeetingLink& link)
{
    return QCoreApplication::translate("CalendarAgendaPage", "Join %1 meeting")
        .arg(CalendarListLayout::providerName(link.provider));
}

namespace {

// A day as its cell is read: the wide weekday, the wide month and the day number.
QString dateText(const QDateTime& date, const QTimeZone& zone)
{
    const QLocale words = AppLanguageSettings::wordsLocale();
    return icuDateText(date, u"EEEEMMMMd", words, zone)
        .value_or(words.toString(date.toTimeZone(zone).date(), QStringLiteral("dddd, d MMMM")));
}

} // namespace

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

namespace {

constexpr int kDayCells = 7;
// The parts after the week strip, in their order, and how many places they take before the rows.
constexpr CalendarAgendaPage::Part kDayParts[] = {
    CalendarAgendaPage::Part::Today,        CalendarAgendaPage::Part::PreviousWeek,
    CalendarAgendaPage::Part::NextWeek,     CalendarAgendaPage::Part::DayTitle,
    CalendarAgendaPage::Part::Card,         CalendarAgendaPage::Part::CardClose,
    CalendarAgendaPage::Part::OpenCalendar, CalendarAgendaPage::Part::Join};
constexpr int kDayPartCount = static_cast<int>(std::size(kDayParts));

} // namespace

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
    if (listRect(day).contains(point)) {
        const int rows = static_cast<int>(entries(day).size());
        for (int row = 0; row < rows; ++row)
            if (rowJoinRect(day, row).contains(point))
                return ButtonID{Button::RowJoin, row};
    }
    return std::nullopt;
}

std::optional<CalendarAgendaPage::ButtonID> CalendarAgendaPage::pressedButton() const
{
    return m_press->pressed() ? m_pressStart : std::nullopt;
}

double CalendarAgendaPage::buttonScale(ButtonID button) const
{
    return m_press->scale(pressKey(button));
}

double CalendarAgendaPage::buttonOpacity(ButtonID button) const
{
    return m_press->opacity(pressKey(button));
}

double CalendarAgendaPage::listOffset() const
{
    return m_offset->value();
}

double CalendarAgendaPage::cardFaceProgress() const
{
    return m_faceChange->value();
}

void CalendarAgendaPage::followCardFace()
{
    const Day current = day();
    QString face;
    if (content(current) == Content::Card) {
        const CalendarEventItem& event =
            current.focused ? *current.focused : current.agenda.upcomingToday.front();
        face = (current.focused ? QStringLiteral("true-") : QStringLiteral("false-")) + event.id;
    }
    if (face == m_cardFace)
        return;
    // A new day brings its card in with the day's slide.
    const bool replaces =
        !m_cardFace.isEmpty() && !face.isEmpty() && isVisible() && !m_lastFace.isNull() && !isSliding();
    m_cardFace = face;
    if (!replaces) {
        m_leavingFace = QImage();
        m_faceChange->jumpTo(1);
        return;
    }
    // The old face blurs and fades as the new one comes out of a blur, on the page's step (a plain
    // cross-fade with reduced motion).
    m_leavingFace = m_lastFace;
    m_faceChange->jumpTo(0);
    const auto done = [this] {
        m_leavingFace = QImage();
        update();
    };
    using Motion = CalendarRowMotion;
    if (reduceMotion()) {
        m_faceChange->animateTo(1, Motion::kStepEaseSeconds, easeInOutTiming(Motion::kStepEaseSeconds), done);
    } else {
        const Spring step{Motion::kStepResponse, Motion::kStepDamping};
        m_faceChange->animateTo(
            1, step.settleTime(), [step](double t) { return step.progress(t); }, done);
    }
}

double CalendarAgendaPage::slideProgress() const
{
    return m_slide->value();
}

bool CalendarAgendaPage::isSliding() const
{
    return m_slide->isRunning();
}

double CalendarAgendaPage::topFade() const
{
    return m_topFade->value();
}

double CalendarAgendaPage::bottomFade() const
{
    return m_bottomFade->value();
}

double CalendarAgendaPage::cardHover() const
{
    return m_cardHover->value();
}

double CalendarAgendaPage::rowHover(const QString& eventID) const
{
    return m_rowMotion->hover(eventID);
}

double CalendarAgendaPage::rowSelection(const QString& eventID) const
{
    return m_rowMotion->selection(eventID);
}

std::optional<double> CalendarAgendaPage::selectionGlideRow() const
{
    const auto glide = m_rowMotion->glide();
    return glide ? std::optional(glide->row) : std::nullopt;
}

double CalendarAgendaPage::slotPillOpacity() const
{
    return m_slotPill->value();
}

void CalendarAgendaPage::followLooks(bool newList)
{
    followCardFace();
    const Day current = day();
    const Content shown = content(current);
    const bool listed = shown == Content::Card || shown == Content::TomorrowOnly;
    const auto rows = listed ? entries(current) : std::vector<CalendarListLayout::Entry>{};
    const QRectF list = listRect(current);

    // The edges fade while rows lie beyond them; a list that only now scrolls shows its fades at once.
    const double contentHeight = static_cast<double>(rows.size()) * CalendarListLayout::kRowHeight;
    const bool scrolls = listed && CalendarListLayout::scrolls(contentHeight, list.height());
    const auto fades = CalendarListLayout::fades(contentHeight, list.height(), m_offset->value());
    for (const auto& [fader, on] : {std::pair{m_topFade.get(), scrolls && fades.top},
                                    std::pair{m_bottomFade.get(), scrolls && fades.bottom}}) {
        if (newList || !m_listScrolls || !scrolls)
            fader->jumpTo(on ? 1 : 0);
        else
            fader->animateTo(on ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    }
    m_listScrolls = scrolls;

    // The pointer's looks: the card, each row, the slot's pill (which the keyboard's ring shows too).
    const QRectF card = cardRect(current);
    const bool onCard = !card.isNull() && card.contains(m_pointer);
    if (newList)
        m_cardHover->jumpTo(onCard ? 1 : 0);
    else
        m_cardHover->animateTo(onCard ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    const QRectF slot = slotRect(current);
    const bool pill = !slot.isNull() && (m_slotRinged || slot.contains(m_pointer));
    if (newList)
        m_slotPill->jumpTo(pill ? 1 : 0);
    else
        m_slotPill->animateTo(pill ? 1 : 0, kHoverSeconds, easeOutTiming(kHoverSeconds));
    std::vector<CalendarRowMotion::Row> looks;
    const bool inList = list.contains(m_pointer);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind != CalendarListLayout::Entry::Kind::Event)
            continue;
        const CalendarEventItem& event = rows[i].event;
        looks.push_back({event.id, inList && rowRect(current, static_cast<int>(i)).contains(m_pointer),
                         m_focus.selectedID == event.id, eventColor(event.color)});
    }
    m_rowMotion->follow(looks, reduceMotion(), newList);
}

void CalendarAgendaPage::followListHeight(bool targetChanged)
{
    const Day current = day();
    const double contentHeight =
        static_cast<double>(entries(current).size()) * CalendarListLayout::kRowHeight;
    const Content shown = content(current);
    const bool listed = shown == Content::Card || shown == Content::TomorrowOnly;
    const double height = listRect(current).height();
    const std::optional<double> box =
        listed && CalendarListLayout::scrolls(contentHeight, height) ? std::optional(height) : std::nullopt;
    if (box == m_listHeight && !targetChanged)
        return;
    m_listHeight = box;
    if (box)
        revealFocus();
}

// State changes.

void CalendarAgendaPage::modelChanged()
{
    const Day current = day();
    const QStringList ids = idsOf(current.listEvents);
    if (ids != m_listIDs) {
        m_listIDs = ids;
        if (m_focus.selectedID && !ids.contains(*m_focus.selectedID))
            m_focus.selectedID.reset();
    }
    const double maxOffset = CalendarListLayout::maxOffset(static_cast<double>(entries(current).size()) *
                                                               CalendarListLayout::kRowHeight,
                                                           listRect(current).height());
    if (m_offset->value() > maxOffset)
        m_offset->jumpTo(maxOffset);
    if (isVisible())
        loadWeekOf(current.weekStart);
    syncComposer();
    followListHeight();
    followLooks();
    update();
    followSelection();
}

void CalendarAgendaPage::loadWeekOf(const QDateTime& weekStart)
{
    if (m_services.samples || m_loadedWeek == weekStart)
        return;
    m_loadedWeek = weekStart;
    m_services.calendar.setVisibleWeek(weekStart);
    m_services.calendar.loadWeeks(weekStart, false);
}

void CalendarAgendaPage::beginSlide()
{
    m_oldLayer = renderLayer(day());
    m_slide->jumpTo(0);
    const auto done = [this] {
        m_oldLayer = QImage();
        update();
    };
    if (reduceMotion())
        m_slide->animateTo(1, kDayFadeSeconds, easeInOutTiming(kDayFadeSeconds), done);
    else
        m_slide->animateTo(
            1, kDaySpring.settleTime(), [](double t) { return kDaySpring.progress(t); }, done);
}

void CalendarAgendaPage::select(const QDateTime& target)
{
    const CalendarSystem calendar = m_services.calendarSystem();
    const QDateTime today = currentDayStart();
    const QDateTime current = m_selection ? CalendarDays::startOfDay(*m_selection, calendar) : today;
    const QDateTime wanted = CalendarDays::startOfDay(target, calendar);
    if (!wanted.isValid() || wanted == current)
        return;
    if (isVisible())
        beginSlide();
    m_isBackward = wanted < current;
    m_selection = wanted == today ? std::nullopt : std::optional(wanted);
    m_focus = {};
    m_composing.reset();
    m_composeMessage.reset();
    m_joinFailure.reset();
    m_offset->jumpTo(0);
    qCDebug(log::calendar) << "Calendar page shows"
                           << wanted.toTimeZone(calendar.zone).date().toString(Qt::ISODate);
    modelChanged();
    followLooks(true);
}

void CalendarAgendaPage::stepDays(int days)
{
    const CalendarSystem calendar = m_services.calendarSystem();
    const QDateTime base = CalendarDays::startOfDay(m_selection.value_or(m_services.clock.now()), calendar);
    const QDateTime target = CalendarDays::addDays(base, days, calendar);
    if (target.isValid())
        select(target);
}

void CalendarAgendaPage::stepWeeks(int weeks)
{
    stepDays(7 * weeks);
}

bool CalendarAgendaPage::handleKey(CalendarKey key)
{
    const Day current = day();
    const std::optional<PartID> ringed = ringedPart();
    CalendarKeyState state;
    state.composing = m_composing.has_value();
    state.hasFocus = m_focus.selectedID.has_value();
    state.listIsEmpty = current.listEvents.empty();
    state.timeHasRing = m_composing && m_composer->timeHasRing();
    state.rightToLeft = layoutDirection() == Qt::RightToLeft;
    const CalendarKeyAction action = CalendarPageKeys::action(key, state);
    switch (action) {
    case CalendarKeyAction::PassOn:
        return false;
    case CalendarKeyAction::CloseComposer:
        cancelComposing();
        return true;
    case CalendarKeyAction::ClearFocus:
        clearFocus();
        return true;
    case CalendarKeyAction::FocusPrevious:
    case CalendarKeyAction::FocusNext: {
        CalendarEventFocus next = m_focus;
        next.move(action == CalendarKeyAction::FocusNext ? 1 : -1, idsOf(current.listEvents));
        // With the keyboard's ring on the list (or the card over it) the ring goes along to the event shown,
        // which is heard as it takes the focus; elsewhere the change is announced.
        const bool ringFollows = ringed && (ringed->part == Part::Row || ringed->part == Part::Card);
        if (next == m_focus)
            return true;
        changeFocus(next, !ringFollows);
        if (ringFollows && !ringToFocus())
            announceFocus(day().focused);
        return true;
    }
    case CalendarKeyAction::PreviousDay:
    case CalendarKeyAction::NextDay:
        stepDays(action == CalendarKeyAction::NextDay ? 1 : -1);
        // The ring on the week strip goes along to the day shown; elsewhere the day is announced.
        if (!(ringed && ringed->part == Part::DayCell && ringToShownDay()))
            announceShownDay();
        return true;
    case CalendarKeyAction::StartEarlier:
    case CalendarKeyAction::StartLater:
        m_composer->step(action == CalendarKeyAction::StartLater ? 1 : -1);
        return true;
    }
    return false;
}

bool CalendarAgendaPage::ringToFocus()
{
    const Day current = day();
    std::optional<PartID> target;
    if (current.focused) {
        if (const auto row =
                CalendarListLayout::target(QStringLiteral("event-") + current.focused->id, entries(current)))
            target = PartID{Part::Row, row->row};
    } else if (accessiblePart(placeOf({Part::Card}).value_or(-1)).pressable) {
        target = PartID{Part::Card};
    }
    if (!target || ringedPart() == target)
        return false;
    moveRingTo(*target);
    return ringedPart() == target;
}

bool CalendarAgendaPage::ringToShownDay()
{
    const Day current = day();
    const auto at = std::find(current.weekDays.begin(), current.weekDays.end(), current.shownDay);
    if (at == current.weekDays.end())
        return false;
    const PartID cell{Part::DayCell, static_cast<int>(at - current.weekDays.begin())};
    if (ringedPart() == cell)
        return false;
    moveRingTo(cell);
    return ringedPart() == cell;
}

void CalendarAgendaPage::announceShownDay()
{
    const Day current = day();
    m_services.announcer.announce(dayLabel(current, current.shownDay));
}

void CalendarAgendaPage::keyPressEvent(QKeyEvent* event)
{
    // A key the notch's ring hands to the page (Escape while the ring is on one of its controls).
    if (const auto key = CalendarPageCatcher::keyFor(event->key(), event->modifiers());
        key && handleKey(*key)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CalendarAgendaPage::changeFocus(const CalendarEventFocus& next, bool announce)
{
    if (next == m_focus)
        return;
    m_focus = next;
    qCDebug(log::calendar) << "Calendar page focus"
                           << (next.selectedID ? m_listIDs.indexOf(*next.selectedID) + 1 : 0);
    update();
    if (announce) {
        const Day current = day();
        announceFocus(current.focused);
    }
    followListHeight(true);
    followLooks();
    followSelection();
}

void CalendarAgendaPage::announceFocus(const std::optional<CalendarEventItem>& event)
{
    if (!event) {
        m_services.announcer.announce(QCoreApplication::translate("CalendarAgendaPage", "Showing next up"));
        return;
    }
    m_services.announcer.announce(QCoreApplication::translate("CalendarAgendaPage", "Showing %1, %2")
                                      .arg(event->title, event->timeText(QLocale())));
}

void CalendarAgendaPage::revealFocus()
{
    const Day current = day();
    if (!current.focused)
        return;
    const auto target =
        CalendarListLayout::target(QStringLiteral("event-") + current.focused->id, entries(current));
    if (target)
        revealRow(target->row);
}

void CalendarAgendaPage::revealRow(int row)
{
    const Day current = day();
    const double contentHeight =
        static_cast<double>(entries(current).size()) * CalendarListLayout::kRowHeight;
    const double box = listRect(current).height();
    if (!CalendarListLayout::scrolls(contentHeight, box))
        return;
    if (const auto offset = CalendarListLayout::revealOffset(contentHeight, box, m_offset->target(), row)) {
        if (reduceMotion())
            m_offset->jumpTo(*offset);
        else
            m_offset->animateTo(*offset, kRevealSpring.settleTime(),
                                [](double t) { return kRevealSpring.progress(t); });
    }
}

void CalendarAgendaPage::toggleFocus(const QString& id)
{
    CalendarEventFocus next = m_focus;
    next.toggle(id);
    changeFocus(next, true);
}

void CalendarAgendaPage::clearFocus()
{
    changeFocus({}, true);
}

void CalendarAgendaPage::startComposing(const QDateTime& start)
{
    m_composeMessage.reset();
    m_focus = {};
    m_composing = CalendarNewEvent{QString(), start};
    qCDebug(log::calendar) << "Calendar composer opened";
    syncComposer();
    update();
    // The composer opens from a click: typing goes straight into its title.
    KeyboardRequestEvent::send(m_composer->titleField(), true);
}

void CalendarAgendaPage::cancelComposing()
{
    const bool hadFocus = m_composer->titleField()->hasFocus();
    if (m_composing)
        qCDebug(log::calendar) << "Calendar composer closed";
    m_composing.reset();
    m_composeMessage.reset();
    syncComposer();
    if (hadFocus && window()->isActiveWindow())
        setFocus(Qt::OtherFocusReason);
    update();
}

void CalendarAgendaPage::addComposedEvent()
{
    if (!m_composing)
        return;
    switch (m_services.calendar.addEvent(m_composing->eventDraft())) {
    case CalendarAddOutcome::Added:
        cancelComposing();
        m_services.announcer.announce(QCoreApplication::translate("CalendarAgendaPage", "Event added"));
        return;
    case CalendarAddOutcome::AccessRequested:
        m_composeMessage.reset();
        break;
    case CalendarAddOutcome::Denied:
        m_composeMessage = QCoreApplication::translate(
            "CalendarAgendaPage",
            "Choose a calendar folder Lumrik can write to in Settings, then try again.");
        break;
    case CalendarAddOutcome::Unavailable:
        m_composeMessage =
            QCoreApplication::translate("CalendarAgendaPage", "Calendar files can’t be read in this build.");
        break;
    case CalendarAddOutcome::Failed:
        m_composeMessage = QCoreApplication::translate("CalendarAgendaPage", "Couldn’t add the event.");
        break;
    }
    qCDebug(log::calendar) << "Calendar composer kept open:" << m_composeMessage.value_or(QString());
    syncComposer();
    // Said as it shows under the form.
    if (m_composeMessage)
        m_services.announcer.announce(*m_composeMessage);
}

void CalendarAgendaPage::syncComposer()
{
    if (!m_composing) {
        m_composer->hide();
    } else {
        m_composer->setGeometry(dayRect().toAlignedRect());
        m_composer->show(*m_composing, m_composeMessage);
        m_composer->setVisible(true);
        m_composer->raise();
    }
    if (m_composerOpen != m_composing.has_value()) {
        m_composerOpen = m_composing.has_value();
        Q_EMIT composingChanged();
    }
}

void CalendarAgendaPage::armMinuteTick()
{
    const QDateTime now = m_services.clock.now();
    const QTime time = now.toTimeZone(m_services.calendarSystem().zone).time();
    const double intoMinute = time.second() + time.msec() / 1000.0;
    m_minuteTick = ScheduledTask(m_services.frames, m_services.frames.schedule(60.0 - intoMinute, [this] {
        modelChanged();
        armMinuteTick();
    }));
}

// Events.

void CalendarAgendaPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    qCDebug(log::calendar) << "Calendar page shown at" << origin.x() << origin.y() << width() << height();
    m_loadedWeek.reset();
    m_services.calendar.refreshCalendarApp();
    modelChanged();
    armMinuteTick();
}

void CalendarAgendaPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_minuteTick.cancel();
    m_press->release();
    m_pressStart.reset();
    m_slide->jumpTo(1);
    m_oldLayer = QImage();
    m_selection.reset();
    m_focus = {};
    m_composing.reset();
    m_composeMessage.reset();
    m_joinFailure.reset();
    m_offset->jumpTo(0);
    m_ringedPlace.reset();
    m_listHeight.reset();
    m_pointer = {-1, -1};
    followLooks(true);
    syncComposer();
    if (!m_services.samples) {
        const QDateTime week = CalendarDays::startOfWeek(m_services.clock.now(), m_services.calendarSystem());
        m_loadedWeek.reset();
        m_services.calendar.setVisibleWeek(week);
        m_services.calendar.loadWeeks(week, false);
    }
}

void CalendarAgendaPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible()) {
        const QPoint origin = mapToGlobal(QPoint(0, 0));
        qCDebug(log::calendar) << "Calendar page shown at" << origin.x() << origin.y() << width() << height();
    }
    syncComposer();
    followListHeight();
    followLooks();
}

void CalendarAgendaPage::leaveEvent(QEvent*)
{
    m_pointer = {-1, -1};
    followLooks();
    update();
}

void CalendarAgendaPage::mouseMoveEvent(QMouseEvent* event)
{
    m_pointer = event->position();
    followLooks();
    update();
}

void CalendarAgendaPage::wheelEvent(QWheelEvent* event)
{
    const Day current = day();
    const QRectF list = listRect(current);
    const double contentHeight =
        static_cast<double>(entries(current).size()) * CalendarListLayout::kRowHeight;
    if (!list.contains(event->position()) || !CalendarListLayout::scrolls(contentHeight, list.height())) {
        event->ignore();
        return;
    }
    const double delta =
        !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 4.0;
    m_offset->jumpTo(std::clamp(m_offset->value() - delta, 0.0,
                                CalendarListLayout::maxOffset(contentHeight, list.height())));
    event->accept();
}

void CalendarAgendaPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressStart = buttonAt(day(), event->position());
    if (m_pressStart)
        m_press->press(pressKey(*m_pressStart), reduceMotion());
}

void CalendarAgendaPage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->position();
    const Day current = day();
    // A click acts only where it began: a press on a button needs its release on that button, and a
    // release on a button pressed elsewhere does nothing.
    m_press->release();
    const std::optional<ButtonID> started = std::exchange(m_pressStart, std::nullopt);
    if (buttonAt(current, point) != started)
        return;
    const auto header =
        headerLayout(headerRect(), static_cast<int>(current.weekDays.size()), !current.isToday);
    for (std::size_t i = 0; i < header.cells.size(); ++i)
        if (header.cells[i].contains(point)) {
            select(current.weekDays[i]);
            return;
        }
    if (header.todayButton.contains(point)) {
        select(current.today);
        return;
    }
    if (header.previousWeek.contains(point) || header.nextWeek.contains(point)) {
        stepWeeks(header.previousWeek.contains(point) ? -1 : 1);
        return;
    }
    if (m_composing)
        return;
    if (joinRect(current).contains(point)) {
        join(current.focused ? *current.focused : current.agenda.upcomingToday.front());
        return;
    }
    if (cardCloseRect(current).contains(point)) {
        clearFocus();
        return;
    }
    // The focused face's "Calendar" button, and a click anywhere else on the next-up face, open the user's
    // calendar program.
    if (openCalendarRect(current).contains(point) ||
        (!current.focused && cardRect(current).contains(point) && m_services.calendar.calendarApp())) {
        m_services.calendar.openCalendarApp();
        return;
    }
    const QRectF list = listRect(current);
    if (list.contains(point)) {
        const auto rows = entries(current);
        const int row =
            static_cast<int>((point.y() - list.top() + listOffset()) / CalendarListLayout::kRowHeight);
        if (row < 0 || row >= static_cast<int>(rows.size()) ||
            rows[static_cast<std::size_t>(row)].kind != CalendarListLayout::Entry::Kind::Event)
            return;
        const CalendarEventItem& clicked = rows[static_cast<std::size_t>(row)].event;
        if (clicked.meetingLink &&
            joinButtonIn(QRectF(0, 0, list.width(), CalendarListLayout::kRowHeight))
                .contains(point.x() - list.left(), CalendarListLayout::kRowHeight / 2)) {
            join(clicked);
            return;
        }
        toggleFocus(clicked.id);
        return;
    }
    if (slotRect(current).contains(point))
        pickNewEventSlot();
}

// Painting.

void CalendarAgendaPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Day current = day();
    paintHeaderButtons(painter, current);
    const double progress = m_slide->value();
    if (progress >= 1 || m_oldLayer.isNull()) {
        paintDateColumn(painter, current);
        paintDayStrip(painter, current);
        paintDayArea(painter, current);
        return;
    }
    const bool reduce = reduceMotion();
    const auto oldSlide = CalendarPageGeometry::pageSlide(progress, m_isBackward, reduce);
    const auto newSlide = CalendarPageGeometry::pageSlide(progress - 1, m_isBackward, reduce);
    const QRectF strip(headerRect().left(), headerRect().top(), Geometry::kDayStripWidth,
                       Geometry::kHeaderHeight);
    for (const QRectF& area : {dateColumnRect(), strip, dayRect()}) {
        painter.save();
        painter.setClipRect(area);
        painter.setOpacity(oldSlide.opacity);
        const qreal ratio = m_oldLayer.devicePixelRatio();
        painter.drawImage(QPointF(oldSlide.offset * area.width(), 0), m_oldLayer,
                          QRectF(0, 0, width() * ratio, height() * ratio));
        painter.setOpacity(newSlide.opacity);
        painter.translate(newSlide.offset * area.width(), 0);
        if (area == dateColumnRect())
            paintDateColumn(painter, current);
        else if (area == strip)
            paintDayStrip(painter, current);
        else
            paintDayArea(painter, current);
        painter.restore();
    }
}

QImage CalendarAgendaPage::renderLayer(const Day& day)
{
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintDateColumn(painter, day);
    paintDayStrip(painter, day);
    if (!m_composing)
        paintDayArea(painter, day);
    return image;
}

void CalendarAgendaPage::paintDateColumn(QPainter& painter, const Day& day)
{
    const QRectF column = dateColumnRect();
    const QLocale locale;
    const QLocale words = AppLanguageSettings::wordsLocale();
    const QDate date = day.shownDay.toTimeZone(m_services.calendarSystem().zone).date();
    QFont weekdayFont = typeface(11, QFont::Bold);
    weekdayFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    drawText(painter, QRectF(column.left(), column.top(), column.width(), 15),
             words.toUpper(words.dayName(date.dayOfWeek(), QLocale::LongFormat)), weekdayFont, white(0.55));
    drawText(painter, QRectF(column.left(), column.top() + 15, column.width(), 41),
             locale.toString(date.day()), typeface(34, QFont::DemiBold), Qt::white);
    QString month = words.standaloneMonthName(date.month(), QLocale::LongFormat);
    if (day.showsYear)
        month += QLatin1Char(' ') + locale.toString(date.year()).remove(locale.groupSeparator());
    drawText(painter, QRectF(column.left(), column.top() + 56, column.width(), 17), month,
             typeface(12, QFont::Medium), white(0.6));

    const std::vector<Chip> chips = allDayChips(day);
    if (chips.empty())
        return;
    painter.save();
    painter.setClipRect(QRectF(column.left(), column.top() + Geometry::kDateBlockHeight, column.width(),
                               column.height() - Geometry::kDateBlockHeight));
    const QFont chipFont = typeface(10.5, QFont::Medium);
    for (const Chip& chip : chips) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(0.08));
        painter.drawRoundedRect(chip.rect, 10, 10);
        double x = chip.rect.left() + 8;
        if (chip.dot) {
            drawDot(painter, QPointF(x + 3, chip.rect.center().y()), 6, *chip.dot);
            x += 11;
        }
        drawText(painter, QRectF(x, chip.rect.top(), chip.rect.right() - 8 - x, chip.rect.height()),
                 chip.text, chipFont, white(0.8));
    }
    painter.restore();
}

std::vector<CalendarAgendaPage::Chip> CalendarAgendaPage::allDayChips(const Day& day) const
{
    std::vector<Chip> chips;
    const auto& allDay = day.agenda.allDayToday;
    if (allDay.empty())
        return chips;
    const QRectF column = dateColumnRect();
    const auto counts = Geometry::allDayChips(column.height(), static_cast<int>(allDay.size()));
    double y = column.top() + Geometry::kDateBlockHeight + Geometry::kChipsTopInset;
    const QFont chipFont = typeface(10.5, QFont::Medium);
    const auto add = [&](const std::optional<QColor>& dot, const QString& text, const QString& spoken) {
        const double textRoom = column.width() - 16 - (dot ? 11 : 0);
        const double width = std::min(textWidth(text, chipFont), textRoom) + 16 + (dot ? 11 : 0);
        chips.push_back({QRectF(column.left(), y, width, Geometry::kChipHeight), dot, text, spoken});
        y += Geometry::kChipHeight + Geometry::kChipSpacing;
    };
    for (int i = 0; i < counts.chips; ++i) {
        const CalendarEventItem& event = allDay[static_cast<std::size_t>(i)];
        add(eventColor(event.color), event.title,
            QCoreApplication::translate("CalendarAgendaPage", "All day: %1").arg(event.title));
    }
    if (counts.summarised > 0) {
        const QString summary =
            counts.plusForm
                ? QCoreApplication::translate("CalendarAgendaPage", "+%1 more").arg(counts.summarised)
                : QCoreApplication::translate("CalendarAgendaPage", "%1 all-day").arg(counts.summarised);
        add(std::nullopt, summary, summary);
    }
    return chips;
}

void CalendarAgendaPage::paintDayStrip(QPainter& painter, const Day& day)
{
    const QLocale locale;
    const QLocale words = AppLanguageSettings::wordsLocale();
    const auto header = headerLayout(headerRect(), static_cast<int>(day.weekDays.size()), !day.isToday);
    for (std::size_t i = 0; i < header.cells.size(); ++i) {
        const QRectF cell = header.cells[i];
        const PressedLook look(painter, *m_press, {Button::DayCell, static_cast<int>(i)}, cell);
        const QDateTime& date = day.weekDays[i];
        const bool selected = date == day.shownDay;
        const bool isToday = date == day.today;
        const QDate local = date.toTimeZone(m_services.calendarSystem().zone).date();
        // Some locales (C among them) name weekdays narrowly by number: their short name's initial reads
        // better.
        QString initial = words.dayName(local.dayOfWeek(), QLocale::NarrowFormat);
        if (initial.isEmpty() || initial.front().isDigit())
            initial = words.dayName(local.dayOfWeek(), QLocale::ShortFormat).left(1);
        drawText(painter, QRectF(cell.left(), cell.top(), cell.width(), 10), initial,
                 typeface(9, QFont::DemiBold), white(0.45), Qt::AlignHCenter);
        const QRectF disc(cell.center().x() - 10, cell.top() + 11, 20, 20);
        painter.setPen(Qt::NoPen);
        if (selected) {
            painter.setBrush(isToday ? QColor(255, 69, 58) : QColor(Qt::white));
            painter.drawEllipse(disc);
        } else if (cell.contains(m_pointer)) {
            painter.setBrush(white(0.1));
            painter.drawEllipse(disc);
        }
        const QColor number = selected ? (isToday ? QColor(Qt::white) : QColor(Qt::black))
                                       : (isToday ? QColor(255, 69, 58) : white(0.85));
        drawText(painter, disc, locale.toString(local.day()),
                 typeface(11.5, selected || isToday ? QFont::Bold : QFont::Medium), number, Qt::AlignHCenter);
        if (day.busyDays.contains(date))
            drawDot(painter, QPointF(cell.center().x(), disc.bottom() + 2.5), 3, white(0.5));
    }
}

void CalendarAgendaPage::paintHeaderButtons(QPainter& painter, const Day& day)
{
    const auto header = headerLayout(headerRect(), static_cast<int>(day.weekDays.size()), !day.isToday);
    if (!header.todayButton.isNull()) {
        const PressedLook look(painter, *m_press, {Button::Today}, header.todayButton);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(header.todayButton.contains(m_pointer) ? 0.18 : 0.12));
        painter.drawRoundedRect(header.todayButton, 11, 11);
        drawText(painter, header.todayButton, QCoreApplication::translate("CalendarAgendaPage", "Today"),
                 typeface(11, QFont::DemiBold), white(0.9), Qt::AlignHCenter);
    }
    for (const auto& [rect, glyph, button] :
         {std::tuple{header.previousWeek, Glyph::ChevronBack, Button::PreviousWeek},
          std::tuple{header.nextWeek, Glyph::ChevronForward, Button::NextWeek}}) {
        const PressedLook look(painter, *m_press, {button}, rect);
        const bool hovered = rect.contains(m_pointer);
        drawGlyph(painter, rect, glyph, white(hovered ? 0.9 : 0.55),
                  hovered ? white(0.1) : QColor(Qt::transparent));
    }
}

void CalendarAgendaPage::paintDayArea(QPainter& painter, const Day& day)
{
    const QRectF area = dayRect();
    painter.save();
    painter.setClipRect(area);
    switch (content(day)) {
    case Content::Composer:
    case Content::Blank:
        break;
    case Content::Card: {
        const CalendarEventItem& event = day.focused ? *day.focused : day.agenda.upcomingToday.front();
        paintCard(painter, day, event, cardRect(day));
        paintList(painter, day, entries(day), listRect(day), listOffset());
        // Under the pointer, or reached with the keyboard; it fades in and out.
        if (const QRectF slot = slotRect(day); !slot.isNull() && m_slotPill->value() > 0) {
            painter.save();
            painter.setOpacity(painter.opacity() * std::clamp(m_slotPill->value(), 0.0, 1.0));
            paintSlot(painter, slot, *day.newEventStart);
            painter.restore();
        }
        break;
    }
    case Content::TomorrowOnly:
        drawText(painter, dayTitleRect(day),
                 QCoreApplication::translate("CalendarAgendaPage", "No more events today"),
                 typeface(13, QFont::Medium), white(0.8));
        paintList(painter, day, entries(day), listRect(day), listOffset());
        break;
    case Content::Empty:
        paintEmptyState(painter, day, area);
        break;
    }
    painter.restore();
}

void CalendarAgendaPage::paintCard(QPainter& painter, const Day& day, const CalendarEventItem& event,
                                   const QRectF& rect)
{
    const bool focused = day.focused.has_value();
    const QColor color = eventColor(event.color);
    painter.setPen(Qt::NoPen);
    // A hovered next-up card brightens over 0.15 s; a focused one keeps its base.
    painter.setBrush(white(focused ? 0.07 : 0.07 + 0.03 * std::clamp(m_cardHover->value(), 0.0, 1.0)));
    painter.drawRoundedRect(rect, kCardRadius, kCardRadius);
    if (focused) {
        QColor tint = color;
        tint.setAlphaF(0.13f);
        painter.setBrush(tint);
        painter.drawRoundedRect(rect, kCardRadius, kCardRadius);
    }
    const double replaced = std::clamp(m_faceChange->value(), 0.0, 1.0);
    if (m_leavingFace.isNull() || replaced >= 1) {
        m_lastFace = renderCardFace(day, event, rect, 0);
        painter.drawImage(rect.topLeft(), m_lastFace);
        return;
    }
    const bool blurs = !reduceMotion();
    painter.save();
    painter.setOpacity(painter.opacity() * (1 - replaced));
    if (blurs) {
        QImage leaving = m_leavingFace;
        blurImage(leaving, kFaceBlur * replaced * leaving.devicePixelRatio());
        painter.drawImage(rect.topLeft(), leaving);
    } else {
        painter.drawImage(rect.topLeft(), m_leavingFace);
    }
    painter.restore();
    painter.save();
    painter.setOpacity(painter.opacity() * replaced);
    painter.drawImage(rect.topLeft(),
                      renderCardFace(day, event, rect, blurs ? kFaceBlur * (1 - replaced) : 0));
    painter.restore();
}

QImage CalendarAgendaPage::renderCardFace(const Day& day, const CalendarEventItem& event, const QRectF& rect,
                                          double blur)
{
    const qreal ratio = devicePixelRatioF();
    QImage image((rect.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter face(&image);
        face.setRenderHint(QPainter::Antialiasing);
        face.setRenderHint(QPainter::TextAntialiasing);
        face.translate(-rect.topLeft());
        paintCardFace(face, day, event, rect);
    }
    if (blur > 0)
        blurImage(image, blur * ratio);
    return image;
}

void CalendarAgendaPage::paintCardFace(QPainter& painter, const Day& day, const CalendarEventItem& event,
                                       const QRectF& rect)
{
    const bool focused = day.focused.has_value();
    const QColor color = eventColor(event.color);
    const bool showsCountdown =
        day.isToday && CalendarDays::startOfDay(event.start, m_services.calendarSystem()) == day.today;
    const QString countdown = event.startsInText(day.now);
    auto detail = CalendarListLayout::detailLine(event);
    const std::optional<QString> failure = joinFailure(event);
    if (failure)
        detail = CalendarListLayout::DetailLine{*failure, QStringLiteral("exclamationmark.bubble.fill")};
    const QColor detailColor = failure ? kJoinFailureColor : white(0.45);
    const QFont small = typeface(11, QFont::Medium);
    const QRectF join = joinRect(day);
    if (!focused) {
        const double lines = 18 + 2 + 14 + (detail ? 16 : 0);
        double y = rect.center().y() - lines / 2;
        const double left = rect.left() + 11;
        const double rightColumn =
            std::max(join.isNull() ? 0.0 : join.width(),
                     showsCountdown ? textWidth(countdown, typeface(12, QFont::DemiBold)) : 0.0);
        const double textRight = rect.right() - 11 - (rightColumn > 0 ? rightColumn + 8 : 0);
        drawDot(painter, QPointF(left + 3.5, y + 9), 7, color);
        drawText(painter, QRectF(left + 14, y, textRight - left - 14, 18),
                 OutsideText::forOneLine(event.title), typeface(13.5, QFont::DemiBold), Qt::white);
        y += 20;
        drawText(painter, QRectF(left + 14, y, textRight - left - 14, 14), event.timeText(QLocale()), small,
                 white(0.6));
        y += 16;
        if (detail) {
            NotchSymbol::paint(painter, QRectF(left + 14, y, 10, 14), detail->symbol, detailColor, 9.5);
            drawText(painter, QRectF(left + 28, y, textRight - left - 28, 14), detail->text, small,
                     detailColor);
        }
        if (showsCountdown) {
            const bool live = event.start <= day.now && day.now < event.end;
            const QRectF countdownRect(rect.right() - 11 - rightColumn,
                                       join.isNull() ? rect.center().y() - 8 : join.top() - 21, rightColumn,
                                       16);
            drawText(painter, countdownRect, countdown, typeface(12, QFont::DemiBold),
                     white(live ? 1.0 : 0.7), Qt::AlignRight);
        }
    } else {
        const double left = rect.left() + 11;
        double y = rect.top() + 8;
        const QRectF close = cardCloseRect(day);
        double titleRight = close.left() - 6;
        if (!event.calendarTitle.isEmpty()) {
            const QFont calendarFont = typeface(10.5, QFont::Medium);
            const double width = std::min(textWidth(event.calendarTitle, calendarFont), rect.width() / 3);
            drawText(painter, QRectF(titleRight - width, y, width, 18), event.calendarTitle, calendarFont,
                     white(0.4));
            titleRight -= width + 6;
        }
        drawDot(painter, QPointF(left + 3.5, y + 9), 7, color);
        drawText(painter, QRectF(left + 14, y, titleRight - left - 14, 18),
                 OutsideText::forOneLine(event.title), typeface(13.5, QFont::DemiBold), Qt::white);
        {
            const PressedLook look(painter, *m_press, {Button::CardClose}, close);
            drawCloseButton(painter, close, close.contains(m_pointer));
        }
        y += 22;
        QString timeLine = event.timeText(QLocale());
        if (showsCountdown && !event.isAllDay)
            timeLine += QStringLiteral(" · ") + countdown;
        const QRectF open = openCalendarRect(day);
        const QRectF buttons = join.isNull() ? open : open.isNull() ? join : open.united(join);
        const double textRight = rect.right() - 11 - (buttons.isNull() ? 0 : buttons.width() + 10);
        drawText(painter, QRectF(left + 14, y, textRight - left - 14, 13), timeLine, small, white(0.6));
        y += 15;
        if (detail) {
            NotchSymbol::paint(painter, QRectF(left + 14, y, 10, 13), detail->symbol,
                               failure ? kJoinFailureColor : white(0.5), 9);
            drawText(painter, QRectF(left + 28, y, textRight - left - 28, 13), detail->text, small,
                     failure ? kJoinFailureColor : QColor(Qt::white));
            y += 15;
        }
        if (event.notes)
            drawText(painter, QRectF(left + 14, y, textRight - left - 14, 13), *event.notes, small,
                     white(0.4));
    }
    if (!join.isNull()) {
        const PressedLook look(painter, *m_press, {Button::Join}, join);
        CalendarPillButtonStyle::paint(
            painter, join, QCoreApplication::translate("CalendarAgendaPage", "Join"), Glyph::Video);
    }
    if (const QRectF open = openCalendarRect(day); !open.isNull()) {
        const PressedLook look(painter, *m_press, {Button::OpenCalendar}, open);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white(open.contains(m_pointer) ? 0.20 : 0.13));
        painter.drawRoundedRect(open, open.height() / 2, open.height() / 2);
        const QFont label = typeface(11.5, QFont::DemiBold);
        const QString text = QCoreApplication::translate("CalendarAgendaPage", "Calendar");
        drawText(painter, QRectF(open.left() + 10, open.top(), textWidth(text, label) + 1, open.height()),
                 text, label, white(0.9));
        drawText(painter, QRectF(open.right() - 10 - 9, open.top(), 10, open.height()),
                 QStringLiteral("\u2197"), typeface(8.5, QFont::Bold), white(0.9));
    }
}

void CalendarAgendaPage::paintList(QPainter& painter, const Day& day,
                                   const std::vector<CalendarListLayout::Entry>& rows, const QRectF& rect,
                                   double offset)
{
    if (rows.empty() || rect.height() <= 0)
        return;
    const double contentHeight = static_cast<double>(rows.size()) * CalendarListLayout::kRowHeight;
    const bool scrolling = CalendarListLayout::scrolls(contentHeight, rect.height());
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage layer((rect.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter list(&layer);
        list.setRenderHint(QPainter::Antialiasing);
        const double scrolled = scrolling ? offset : 0;
        const bool reduce = reduceMotion();
        // The selection background glides from the row selected before to the one selected now.
        if (const auto glide = m_rowMotion->glide()) {
            const QRectF row(0, glide->row * CalendarListLayout::kRowHeight - scrolled, rect.width(),
                             CalendarListLayout::kRowHeight);
            paintRowSelection(list, row, glide->color, glide->presence);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const QRectF row(0, static_cast<double>(i) * CalendarListLayout::kRowHeight - scrolled,
                             rect.width(), CalendarListLayout::kRowHeight);
            if (row.bottom() < 0 || row.top() > rect.height())
                continue;
            const auto& entry = rows[i];
            if (entry.kind == CalendarListLayout::Entry::Kind::Header) {
                QFont headerFont = typeface(10, QFont::Bold);
                headerFont.setCapitalization(QFont::AllUppercase);
                headerFont.setLetterSpacing(QFont::AbsoluteSpacing, 1);
                drawText(list, row.adjusted(13, 0, 0, 0), entry.title, headerFont, white(0.4));
                continue;
            }
            const CalendarEventItem& event = entry.event;
            const bool selected = m_focus.selectedID == event.id;
            const double chosen = std::clamp(m_rowMotion->selection(event.id), 0.0, 1.0);
            const double hover = std::clamp(m_rowMotion->hover(event.id), 0.0, 1.0);
            const QColor color = eventColor(event.color);
            // Without the glide (reduced motion) each row's selection fades on its own; the pointer's look
            // eases in under the selection's.
            if (reduce && chosen > 0)
                paintRowSelection(list, row, color, chosen);
            if (const double shade = hover * (1 - chosen); shade > 0) {
                list.setPen(Qt::NoPen);
                list.setBrush(white(0.06 * shade));
                list.drawRoundedRect(row, 7, 7);
            }
            const double nudge = reduce ? 0 : 2 * hover * (1 - chosen);
            const double left = row.left() + 11 + nudge;
            // The marker: a 6-point dot that grows into a 3 by 13 bar as the row is selected.
            const double markerWidth = 6 - 3 * chosen;
            const double markerHeight = 6 + 7 * chosen;
            list.setPen(Qt::NoPen);
            list.setBrush(color);
            list.drawRoundedRect(QRectF(left + 3 - markerWidth / 2, row.center().y() - markerHeight / 2,
                                        markerWidth, markerHeight),
                                 markerWidth / 2, markerWidth / 2);
            const QString time = event.isAllDay ? event.timeText(QLocale()) : shortTime(event.start);
            const QFont timeFont = typeface(11, QFont::Medium);
            const double timeWidth = textWidth(time, timeFont);
            const double right = event.meetingLink ? joinButtonIn(row).left() - 8 : row.right() - 11;
            const double lit = std::max(hover, chosen);
            drawText(list, QRectF(right - timeWidth, row.top(), timeWidth, row.height()), time, timeFont,
                     white(0.5 + 0.25 * lit));
            const bool live = event.start <= day.now && day.now < event.end;
            const double titleBase = live ? 0.95 : 0.78;
            drawText(list, QRectF(left + 14, row.top(), right - timeWidth - 8 - left - 14, row.height()),
                     OutsideText::forOneLine(event.title),
                     typeface(12.5, selected ? QFont::DemiBold : QFont::Medium),
                     white(titleBase + (1 - titleBase) * lit));
            if (event.meetingLink) {
                const QRectF join = joinButtonIn(row);
                const PressedLook look(list, *m_press, {Button::RowJoin, static_cast<int>(i)}, join);
                drawGlyph(list, QRectF(join.center().x() - 8, join.center().y() - 8, 16, 16), Glyph::Video,
                          white(0.6));
            }
        }
        if (scrolling) {
            const auto fades = CalendarListLayout::fades(contentHeight, rect.height(), offset);
            // Each edge fades in and out as rows come to lie beyond it.
            const auto edge = [](double fade) {
                return QColor::fromRgbF(0, 0, 0, static_cast<float>(1 - std::clamp(fade, 0.0, 1.0)));
            };
            QLinearGradient mask(0, 0, 0, rect.height());
            mask.setColorAt(0, edge(m_topFade->value()));
            mask.setColorAt(fades.inner, Qt::black);
            mask.setColorAt(1 - fades.inner, Qt::black);
            mask.setColorAt(1, edge(m_bottomFade->value()));
            list.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            list.fillRect(QRectF(QPointF(0, 0), rect.size()), mask);
        }
    }
    painter.drawImage(rect.topLeft(), layer);
}

void CalendarAgendaPage::paintEmptyState(QPainter& painter, const Day& day, const QRectF& rect)
{
    const bool creates = day.newEventStart && day.tomorrowList.empty();
    const bool hovered = creates && rect.contains(m_pointer);
    const QRectF title = dayTitleRect(day);
    NotchSymbol::paint(painter, QRectF(rect.left(), title.top() - 34, rect.width(), 26),
                       hovered ? QStringLiteral("calendar.badge.plus") : QStringLiteral("calendar"),
                       white(hovered ? 0.7 : 0.4), 22);
    drawText(painter, title, emptyTitle(day), typeface(13, QFont::Medium), white(0.8), Qt::AlignHCenter);
    if (creates)
        drawText(painter, QRectF(rect.left(), title.top() + 26, rect.width(), 15),
                 QCoreApplication::translate("CalendarAgendaPage", "Click to add an event"),
                 typeface(11, QFont::Medium), white(hovered ? 0.6 : 0.35), Qt::AlignHCenter);
}

QRectF CalendarAgendaPage::dayTitleRect(const Day& day) const
{
    const QRectF area = dayRect();
    switch (content(day)) {
    case Content::TomorrowOnly:
        return {area.left() + 13, area.top(), area.width() - 13, 18};
    case Content::Empty: {
        const bool creates = day.newEventStart && day.tomorrowList.empty();
        const double block = 26 + 8 + 18 + (creates ? 8 + 15 : 0);
        return {area.left(), area.center().y() - block / 2 + 34, area.width(), 18};
    }
    default:
        return {};
    }
}

void CalendarAgendaPage::paintSlot(QPainter& painter, const QRectF& rect, const QDateTime& start)
{
    const QRectF pill(rect.left(), rect.top(), rect.width(), CalendarListLayout::kRowHeight);
    QPen dash(white(0.16), 1);
    dash.setDashPattern({3, 3});
    painter.setPen(dash);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    drawGlyph(painter, QRectF(pill.left() + 8, pill.top(), 12, pill.height()), Glyph::Plus, white(0.55));
    const QString time = shortTime(start);
    const QFont timeFont = typeface(11, QFont::Medium);
    const double timeWidth = textWidth(time, timeFont);
    drawText(painter, QRectF(pill.right() - 11 - timeWidth, pill.top(), timeWidth, pill.height()), time,
             timeFont, white(0.55));
    drawText(painter, QRectF(pill.left() + 25, pill.top(), pill.width() - 25 - timeWidth - 19, pill.height()),
             QCoreApplication::translate("CalendarAgendaPage", "New Event"), typeface(12.5, QFont::Medium),
             white(0.55));
}

} // namespace lumrik
