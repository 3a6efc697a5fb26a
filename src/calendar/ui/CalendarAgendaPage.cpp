/*
 * Runs the agenda page: it picks the day shown, puts an event on the card, scrolls the list and
 * takes in new events. What is shown is worked out afresh by day() from the clock, the calendar
 * service, the selection and the focus, so handlers change those members and then have the texts,
 * the scroll offset and the composer follow, mainly through modelChanged. An empty selection
 * stands for today, and hiding the page returns it to that state. Keys go through handleKey and
 * clicks through mouseReleaseEvent, and both lead to the same methods for choosing a day or an
 * event.
 */
#include "calendar/ui/CalendarAgendaPage.h"

#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarSampleSlot.h"
#include "calendar/CalendarService.h"
#include "calendar/ui/CalendarAgendaLayout.h"
#include "calendar/ui/CalendarAgendaPageAccessible.h"
#include "calendar/ui/CalendarNewEventComposer.h"
#include "calendar/ui/CalendarPageCatcher.h"
#include "calendar/ui/CalendarPainting.h"
#include "calendar/ui/CalendarPressEffect.h"
#include "calendar/ui/CalendarRowMotion.h"
#include "common/Spring.h"
#include "common/ui/DetailMotion.h"
#include "common/ui/RollingText.h"
#include "notch/NotchSamples.h"
#include "notch/NotchTourSamples.h"
#include "notch/ui/KeyboardRequestEvent.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/DesktopAccessibility.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>
#include <utility>

namespace lumrik {

namespace {

using namespace CalendarPainting;
using namespace CalendarAgendaLayout;
namespace Geometry = CalendarPageGeometry;

// A new day slides in on a spring (a short ease-in-out fade under reduced motion).
const Spring kDaySpring{0.36, 0.9};
constexpr double kDayFadeSeconds = 0.2;
// The day's agenda changes in place on a spring (the card's countdown rolls on it).
const Spring kAgendaSpring{0.35, 1.0};

// The spring is captured by value, so the motion may outlive the argument it was made from.
TweenMotion springMotion(const Spring& spring)
{
    return {spring.settleTime(), [spring](double t) { return spring.progress(t); }};
}
// The list scrolls to its target on a spring, and the looks of the pointer and the list's edges ease out.
const Spring kRevealSpring{0.3, 1.0};

// The list's order is kept: the arrow keys step through these ids, and modelChanged compares them
// to notice a changed list.
QStringList idsOf(const std::vector<CalendarEventItem>& events)
{
    QStringList ids;
    for (const auto& event : events)
        ids.append(event.id);
    return ids;
}

} // namespace

// The slide and the face change start at 1, their finished state, since there is nothing yet to
// change from. The scroll offset and the other looks start at 0.
CalendarAgendaPage::CalendarAgendaPage(Services services, QWidget* parent)
    : QWidget(parent), m_services(services),
      m_slide(std::make_unique<Fader>(services.clock, services.frames, 1.0, [this] { update(); })),
      m_offset(std::make_unique<Fader>(services.clock, services.frames, 0.0,
                                       [this] {
                                           // Rows move beneath a resting pointer while the list
                                           // scrolls, so the looks are followed again at each step
                                           // and not just repainted.
                                           update();
                                           followLooks();
                                       })),
      m_topFade(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_bottomFade(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_cardHover(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_slotPill(std::make_unique<Fader>(services.clock, services.frames, 0.0, [this] { update(); })),
      m_faceChange(std::make_unique<Fader>(services.clock, services.frames, 1.0, [this] { update(); })),
      m_rowMotion(std::make_unique<CalendarRowMotion>(services.clock, services.frames, [this] { update(); })),
      m_press(std::make_unique<CalendarPressEffect>(services.clock, services.frames, [this] { update(); })),
      m_weekdayText(std::make_unique<RollingText>(services.clock, services.frames)),
      m_dayNumberText(std::make_unique<RollingText>(services.clock, services.frames)),
      m_monthText(std::make_unique<RollingText>(services.clock, services.frames)),
      m_countdownText(std::make_unique<RollingText>(services.clock, services.frames))
{
    CalendarAgendaPageAccessible::install();
    setObjectName(QStringLiteral("CalendarAgendaPage"));
    // A click into the page hands the notch the keyboard, so the arrows can walk the list; nothing else
    // takes it.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    m_composer = new CalendarNewEventComposer(
        {[this](const CalendarNewEvent& draft) {
             // Compared before the draft is stored, because m_composing is the one record here of
             // the earlier start. A draft that arrives after composing has ended is dropped, so a
             // late change can't open the composer again.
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
        // The range decides whether tomorrow's events join today's list, and day() reads it anew.
        if (key == QLatin1String("calendar.range"))
            modelChanged();
    });
    // The results of these reads are dropped, as modelChanged gets what it needs through day().
    // day() reads some of them just in certain branches, such as hasLoaded() on today without
    // samples, so here they are read on every run.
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

// Defaulted in the source file, where the types held by the unique_ptr members are complete.
CalendarAgendaPage::~CalendarAgendaPage() = default;

bool CalendarAgendaPage::desktopReducesMotion()
{
    return DesktopAccessibility::current().reduceMotion;
}

bool CalendarAgendaPage::reduceMotion() const
{
    // Without a function to ask, motion is not reduced.
    return m_services.reduceMotion && m_services.reduceMotion();
}

// Nothing means that the real calendar is shown, while a list takes its place even when it is
// empty. Samples given to the page come before those of the tour. During a tour the user's own
// events stay if access is granted and something is still to come today; otherwise the tour's
// samples stand in for them.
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

// Builds one consistent picture of the page, which callers keep for the length of a handler. The
// order matters: the shown day follows from now, the agenda from the shown day, the list from the
// agenda and the focused event from the list. After a change of the selection or the focus an
// earlier picture is out of date, and callers that need the new state ask again.
CalendarAgendaPage::Day CalendarAgendaPage::day() const
{
    const CalendarSystem calendar = m_services.calendarSystem();
    Day day;
    // The later of the two, so that now doesn't fall behind the date the service's data refers to.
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
        // Another day is taken from the samples or the service's cache. A day that isn't cached
        // leaves the agenda empty and loaded false, which content() shows as Blank and not as a
        // day without events.
        std::optional<std::vector<CalendarEventItem>> dayEvents =
            samples ? std::optional(CalendarDays::eventsOnDay(day.shownDay, *samples, calendar))
                    : m_services.calendar.cachedEvents(day.shownDay);
        if (dayEvents) {
            known = *dayEvents;
            day.agenda = CalendarAgenda::forDay(day.shownDay, *dayEvents, calendar);
        }
        day.loaded = dayEvents.has_value();
    }
    // Over samples no start is suggested, so newEventStart stays unset.
    if (!samples)
        day.newEventStart = CalendarNewEvent::suggestedStart(day.shownDay, day.now, known, calendar);
    const bool showsTomorrow =
        CalendarRanges::fromRawValue(
            m_services.defaults.string(QStringLiteral("calendar.range")).value_or(QString())) ==
        CalendarRange::TodayAndTomorrow;
    if (day.isToday && showsTomorrow)
        day.tomorrowList = day.agenda.tomorrow;
    // The first event still to come is on the card, so the list begins with the second. With three
    // left today and two listed for tomorrow it holds 2 + 2 = 4 events. The check for an empty
    // list is needed, as begin() + 1 would then be past the end.
    if (!day.agenda.upcomingToday.empty())
        day.listEvents.assign(day.agenda.upcomingToday.begin() + 1, day.agenda.upcomingToday.end());
    day.listEvents.insert(day.listEvents.end(), day.tomorrowList.begin(), day.tomorrowList.end());
    // The focus is looked up among the listed events, so an id that has left the list gives no
    // focused event and the card falls back to the next one up.
    if (m_focus.selectedID)
        for (const auto& event : day.listEvents)
            if (event.id == *m_focus.selectedID) {
                day.focused = event;
                break;
            }
    day.busyDays = samples ? CalendarDays::daysWithEvents(day.weekDays, *samples, calendar)
                           : m_services.calendar.cachedEventDays(day.weekStart);
    // Both years are read in the calendar's zone, since around New Year the same instant can lie
    // in different years in different zones.
    day.showsYear = day.shownDay.toTimeZone(calendar.zone).date().year() !=
                    day.today.toTimeZone(calendar.zone).date().year();
    return day;
}

void CalendarAgendaPage::openCalendar()
{
    m_services.calendar.openCalendarApp();
}

void CalendarAgendaPage::join(const CalendarEventItem& event)
{
    if (!event.meetingLink)
        return;
    // A new try takes away the message of the last one before its own result is known.
    if (m_joinFailure) {
        m_joinFailure.reset();
        update();
    }
    m_services.calendar.openMeeting(
        *event.meetingLink,
        [page = QPointer<CalendarAgendaPage>(this), id = event.id](CalendarMeetingLink::OpenResult result) {
            // The result can come after the page was destroyed, when the QPointer is null, or
            // after it was hidden. hideEvent has cleared the failure by then, and storing a late
            // one would bring it back at the next showing.
            if (!page || result.outcome == AddressOpener::Outcome::opened || !page->isVisible())
                return;
            page->m_joinFailure = JoinFailure{id, result};
            // Said on the card: a row's event comes up in it.
            const Day current = page->day();
            // The card holds the focused event, or without one the first still to come. With the
            // composer open the content isn't Card, so the event doesn't count as shown.
            const bool inCard = page->content(current) == Content::Card &&
                                (current.focused ? current.focused->id == id
                                                 : !current.agenda.upcomingToday.empty() &&
                                                       current.agenda.upcomingToday.front().id == id);
            // The second test matters because toggling an event that is already selected could
            // take the focus from it instead of bringing it up.
            if (!inCard && page->m_focus.selectedID != id)
                page->toggleFocus(id);
            page->m_services.announcer.announce(CalendarMeetingLink::openFailureText(result));
            page->update();
        });
}

// The failure is kept with the id of its event, so the card of another event shows none.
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

// This holds for the next-up face alone: with an event in focus the card itself is no link, and
// there has to be a calendar program to open.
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
        // The first pressable part under the pointer that has a help text wins. Cards, rows and
        // the new-event slot are passed over here; the card and the slot get their own texts
        // further down.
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
        // The narrower answer comes first: a control's help, then a failed Join, then the card as
        // a link, then the slot's name. If none applies, a tip left over from an earlier spot is
        // hidden.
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
        // Handled even when no tip is shown, so QWidget's own tooltip handling doesn't run as
        // well.
        return true;
    }
    return QWidget::event(event);
}

// The order of the tests decides. An open composer covers the rest, and an event to show comes
// before the question of loading, so a today whose events are known but whose loaded flag is still
// false shows its Card. Blank is left for a day about which nothing is known yet.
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
    // Another day can have all-day events and still reach this title, so it then speaks of timed
    // events alone.
    return day.agenda.allDayToday.empty()
               ? QCoreApplication::translate("CalendarAgendaPage", "No events")
               : QCoreApplication::translate("CalendarAgendaPage", "No timed events");
}

// The rows below the card, without the event the card shows. The result may hold rows that are no
// events, so a row number is no index into listEvents; revealFocus and ringToFocus look the row up
// by the event's key for that reason.
std::vector<CalendarListLayout::Entry> CalendarAgendaPage::entries(const Day& day) const
{
    if (day.agenda.upcomingToday.empty())
        return CalendarListLayout::entries({}, day.tomorrowList);
    return CalendarListLayout::entries({day.agenda.upcomingToday.begin() + 1, day.agenda.upcomingToday.end()},
                                       day.tomorrowList);
}

// State changes.

void CalendarAgendaPage::modelChanged()
{
    const Day current = day();
    const QStringList ids = idsOf(current.listEvents);
    // An event can leave the list as time passes or as its calendar changes, and its focus goes
    // with it. The picture in current needs no rebuilding for this, because day() already found no
    // focused event for an id missing from the list.
    if (ids != m_listIDs) {
        m_listIDs = ids;
        if (m_focus.selectedID && !ids.contains(*m_focus.selectedID))
            m_focus.selectedID.reset();
    }
    const double maxOffset = CalendarListLayout::maxOffset(static_cast<double>(entries(current).size()) *
                                                               CalendarListLayout::kRowHeight,
                                                           listRect(current).height());
    // A list that got shorter can leave the offset beyond its end: at offset 60 with a new maximum
    // of 30 the list jumps to 30.
    if (m_offset->value() > maxOffset)
        m_offset->jumpTo(maxOffset);
    // A hidden page asks for no week here; showEvent calls this method again once the page is
    // visible.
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
    // Noted before the service is asked, so that a change in the service that leads back to
    // modelChanged finds the week already requested and doesn't ask for it again.
    m_loadedWeek = weekStart;
    m_services.calendar.setVisibleWeek(weekStart);
    m_services.calendar.loadWeeks(weekStart, false);
}

// Has to run before the selection changes, since it paints the page as it stands into the picture
// that the new day then replaces. The picture is held until the slide ends, or until hideEvent
// drops it.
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

// Gives the rolling texts their new values. A text without a motion changes at once, which is the
// case for all four while the page is hidden.
void CalendarAgendaPage::followTexts()
{
    const Day current = day();
    const bool moves = isVisible();
    const bool reduce = reduceMotion();
    const TweenMotion fade{kDayFadeSeconds, easeInOutTiming(kDayFadeSeconds)};
    // The date rolls with the day's change: down to an earlier day, up to a later one.
    const DateTexts date = dateTexts(current);
    const std::optional<TweenMotion> dateMotion =
        !moves ? std::nullopt : std::optional(reduce ? fade : springMotion(kDaySpring));
    // select sets m_isBackward before it has the page follow, so the date rolls the way of the
    // last change of day.
    const RollDirection dateWay = reduce         ? RollDirection::inPlace
                                  : m_isBackward ? RollDirection::down
                                                 : RollDirection::up;
    const auto repaint = [this] { update(); };
    m_weekdayText->setText(date.weekday, dateMotion, repaint, dateWay);
    m_dayNumberText->setText(date.dayNumber, dateMotion, repaint, dateWay);
    m_monthText->setText(date.month, dateMotion, repaint, dateWay);

    // The countdown counts up as the minutes pass; another event's comes with its card's new face.
    QString countdown;
    QString eventID;
    if (content(current) == Content::Card) {
        const CalendarEventItem& card =
            current.focused ? *current.focused : current.agenda.upcomingToday.front();
        // The text counts down to a start today, so it stays empty on another day and for an event
        // of tomorrow or one that began on an earlier day.
        if (current.isToday &&
            CalendarDays::startOfDay(card.start, m_services.calendarSystem()) == current.today) {
            countdown = card.startsInText(current.now);
            eventID = card.id;
        }
    }
    // exchange stores the new id and hands back the previous one, so the last event is compared
    // with the present one. While event A stays on the card its countdown rolls; when B takes its
    // place the text is set without a motion.
    const bool sameEvent = std::exchange(m_countdownEvent, eventID) == eventID;
    const std::optional<TweenMotion> countdownMotion =
        !moves || !sameEvent ? std::nullopt : std::optional(reduce ? fade : springMotion(kAgendaSpring));
    m_countdownText->setText(countdown, countdownMotion, repaint,
                             reduce ? RollDirection::inPlace : RollDirection::up);
}

// Changes the day shown, for clicks and for the steps by day and week.
void CalendarAgendaPage::select(const QDateTime& target)
{
    const CalendarSystem calendar = m_services.calendarSystem();
    const QDateTime today = currentDayStart();
    const QDateTime current = m_selection ? CalendarDays::startOfDay(*m_selection, calendar) : today;
    const QDateTime wanted = CalendarDays::startOfDay(target, calendar);
    // An invalid day or the one already shown changes nothing, so a click on the shown day keeps
    // the focus and a draft in the composer.
    if (!wanted.isValid() || wanted == current)
        return;
    // Taken while m_selection still names the old day, or the old picture would show the new one.
    if (isVisible())
        beginSlide();
    m_isBackward = wanted < current;
    // Today is kept as no selection, so the page goes along to the new day at midnight, while any
    // other day chosen stays put.
    m_selection = wanted == today ? std::nullopt : std::optional(wanted);
    // The focus, the draft, the messages and the scroll offset belong to the day left behind, so
    // they go before modelChanged works out the new one.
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
    // Steps count from the start of the shown day, or of today without a selection, and go by
    // calendar days, so a day of 23 or 25 hours is still one step.
    const QDateTime base = CalendarDays::startOfDay(m_selection.value_or(m_services.clock.now()), calendar);
    const QDateTime target = CalendarDays::addDays(base, days, calendar);
    if (target.isValid())
        select(target);
}

// Two weeks back is stepDays(-14), which keeps the weekday.
void CalendarAgendaPage::stepWeeks(int weeks)
{
    stepDays(7 * weeks);
}

// Returns whether the key was used, so that keyPressEvent can hand on the rest. What a key means
// is decided by CalendarPageKeys from the state gathered here; this method carries the action out.
bool CalendarAgendaPage::handleKey(CalendarKey key)
{
    const Day current = day();
    // Read before the action, as it decides whether the ring goes along with the change or the
    // change is spoken.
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
        // The move is made on a copy, so a step that leads nowhere shows as no difference from
        // m_focus. The key still counts as used then.
        CalendarEventFocus next = m_focus;
        next.move(action == CalendarKeyAction::FocusNext ? 1 : -1, idsOf(current.listEvents));
        // With the keyboard's ring on the list (or the card over it) the ring goes along to the event shown,
        // which is heard as it takes the focus; elsewhere the change is announced.
        const bool ringFollows = ringed && (ringed->part == Part::Row || ringed->part == Part::Card);
        if (next == m_focus)
            return true;
        changeFocus(next, !ringFollows);
        // changeFocus was told to stay silent for the ring's sake, so if the ring didn't move the
        // event is announced here. The picture in current predates the change, which is why day()
        // is asked again.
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

// Takes the ring to the row of the focused event, or to the card when no event is in focus and the
// card can be pressed. True means that the ring really changed its place; on false the caller
// speaks instead.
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
    // A ring that is already there doesn't move and so says nothing by itself, which is why this
    // counts as false.
    if (!target || ringedPart() == target)
        return false;
    moveRingTo(*target);
    // Read back after the move rather than taken for granted, so a ring that stayed where it was
    // gives false.
    return ringedPart() == target;
}

// A cell's index is its day's place in the week, from 0. Stepping on from the last day of a
// seven-day week takes the ring from cell 6 to cell 0 of the next week. If the day isn't found or
// the ring doesn't move, the result is false and handleKey announces the day.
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
    // The base class ignores a key it has no use for, which lets it travel on to the parent
    // widget.
    QWidget::keyPressEvent(event);
}

void CalendarAgendaPage::changeFocus(const CalendarEventFocus& next, bool announce)
{
    if (next == m_focus)
        return;
    // Stored before the announcement, because day() finds the focused event through m_focus.
    m_focus = next;
    // The log names the place in the list, not the event: index 2 is written as 3. 0 stands for no
    // focus, or for an id that isn't listed, whose index is -1.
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
    // The row is looked up by the event's key among the rows as laid out, since rows other than
    // events would shift a count made from listEvents.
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
    // Measured from the offset the list is heading for and not from where it is now, so quick
    // presses of an arrow build on each other instead of starting from a point halfway through the
    // last scroll. No offset means that the list stays as it is.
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
    // Toggled on a copy, as changeFocus compares the new focus with m_focus and does nothing when
    // they are equal.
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
    // Dropped here, so closing the composer leads back to the next event up and not to the one
    // that was in focus before.
    m_focus = {};
    m_composing = CalendarNewEvent{QString(), start};
    qCDebug(log::calendar) << "Calendar composer opened";
    // The form is placed and shown first, so the title field that asks for the keyboard below is
    // already on the screen.
    syncComposer();
    update();
    // The composer opens from a click: typing goes straight into its title.
    KeyboardRequestEvent::send(m_composer->titleField(), true);
}

void CalendarAgendaPage::cancelComposing()
{
    // Read before syncComposer hides the form, because a hidden field loses the focus.
    const bool hadFocus = m_composer->titleField()->hasFocus();
    if (m_composing)
        qCDebug(log::calendar) << "Calendar composer closed";
    m_composing.reset();
    m_composeMessage.reset();
    syncComposer();
    // The keyboard comes back to the page if the title field had it, so the arrows go on working
    // here. If the focus was elsewhere or another window is active, it is left alone.
    if (hadFocus && window()->isActiveWindow())
        setFocus(Qt::OtherFocusReason);
    update();
}

// Only an event that was added closes the form. Every other outcome handled here keeps the draft,
// so the user can try again without typing it anew.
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
        // The question for access is still open, so this is no failure yet: an earlier message
        // goes and no new one takes its place.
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

// Brings the form in line with m_composing, which decides whether it is open. It may be called at
// any time and is, on each resize and model change, so it also moves the open form to the present
// day area and passes it the present message.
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
    // The signal goes out when the form opens or closes, not on each call. The flag is stored
    // first, so a receiver that leads back here finds nothing left to report.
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
    // Forgotten so that modelChanged asks for the week at each showing, even if it is the same as
    // last time.
    m_loadedWeek.reset();
    m_services.calendar.refreshCalendarApp();
    modelChanged();
    armMinuteTick();
}

// Returns the page to today and the next event up, so the next showing doesn't begin with an old
// choice, draft or message.
void CalendarAgendaPage::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_minuteTick.cancel();
    m_press->release();
    m_pressStart.reset();
    // A slide cut short is put at its end and its picture dropped here, without waiting for the
    // motion to finish.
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
    // Runs after m_composing was cleared, so it hides the form and reports the change if the form
    // was open.
    syncComposer();
    // The service goes back to the week of today, so a distant week that was looked at doesn't
    // remain its visible one. Samples need no loading.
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
    // The form lies over the day area, whose size follows the page, so it is placed again.
    syncComposer();
    followListHeight();
    followLooks();
}

void CalendarAgendaPage::leaveEvent(QEvent*)
{
    // A point outside the page stands for no pointer.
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
    // An ignored event goes on to the parent widget, so the wheel isn't swallowed beside the list
    // or over a list that fits its box.
    if (!list.contains(event->position()) || !CalendarListLayout::scrolls(contentHeight, list.height())) {
        event->ignore();
        return;
    }
    // Touchpads report pixels, which are used as they are. A wheel reports eighths of a degree, so
    // a usual notch of 120 scrolls by 120 / 4 = 30.
    const double delta =
        !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 4.0;
    // A positive delta leads towards the top and is therefore subtracted: at offset 20 a notch up
    // gives -10, held at 0. The jump starts from the present value, so the wheel takes over from a
    // scroll to a row that is still running.
    m_offset->jumpTo(std::clamp(m_offset->value() - delta, 0.0,
                                CalendarListLayout::maxOffset(contentHeight, list.height())));
    event->accept();
}

void CalendarAgendaPage::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Nothing is done yet but to remember the button; it stays empty when the press meets none.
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
    // Two empty values are equal as well, so a click that meets no button at either end goes on to
    // the tests below.
    if (buttonAt(current, point) != started)
        return;
    const auto header =
        headerLayout(headerRect(), static_cast<int>(current.weekDays.size()), !current.isToday);
    // The header was laid out for as many days as the week has, so cell i belongs to weekDays[i].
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
    // The header above works while the composer is open, and choosing another day there drops the
    // draft. The rest of the page is covered by the form and takes no click until it closes.
    if (m_composing)
        return;
    // Join and close are tested before the card as a whole, so a click on them doesn't open the
    // calendar program.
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
        // The scroll offset is added to get the place within all the rows. If rows were 40 high, a
        // click 70 below the list's top at offset 20 would give (70 + 20) / 40 = 2.25, so row 2,
        // the third.
        const int row =
            static_cast<int>((point.y() - list.top() + listOffset()) / CalendarListLayout::kRowHeight);
        // The space below the last row and rows that are no events take no click.
        if (row < 0 || row >= static_cast<int>(rows.size()) ||
            rows[static_cast<std::size_t>(row)].kind != CalendarListLayout::Entry::Kind::Event)
            return;
        const CalendarEventItem& clicked = rows[static_cast<std::size_t>(row)].event;
        // Only the horizontal place is compared, with half the row's height standing in for the
        // vertical one. The whole height of the row at the button therefore joins, not just the
        // button's 22 points.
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

} // namespace lumrik
