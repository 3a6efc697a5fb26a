#pragma once

#include "calendar/CalendarAgenda.h"
#include "calendar/CalendarListLayout.h"
#include "calendar/CalendarNewEvent.h"
#include "calendar/CalendarPageInput.h"
#include "platform/AddressOpener.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QAccessible>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class AccessibilityAnnouncer;
class CalendarNewEventComposer;
class CalendarPageCatcher;
class CalendarPressEffect;
class CalendarRowMotion;
class CalendarService;
class Clock;
class Fader;
class UserDefaults;
class NotchSamples;
class NotchTourSamples;
class RollingText;

// The calendar page's agenda: one day at a time, the date column with its all-day chips on the left; on
// the right the week header over the day: the next event (or the focused one) as a card over a scrolling
// list of the others and a slot to add one, tomorrow's events, an empty state, or the composer. Follows
// today until the user picks a day; the week header, sideways scrolls and the keys (once the user has
// clicked into the notch) change the day and the focus. Its only timer, the minute tick, runs while it
// is shown; its slides tick on the notch's frame scheduler while they move.
class CalendarAgendaPage : public QWidget {
    Q_OBJECT
public:
    struct Services {
        CalendarService& calendar;
        UserDefaults& defaults;
        Clock& clock;
        Scheduler& frames;
        AccessibilityAnnouncer& announcer;
        // The guided tour's sample day, shown while the tour runs.
        const NotchTourSamples& tour;
        const NotchSamples* samples = nullptr;
        // The user's calendar (time zone and first weekday).
        std::function<CalendarSystem()> calendarSystem = &CalendarSystem::current;
        // The desktop's reduced motion setting.
        std::function<bool()> reduceMotion = &CalendarAgendaPage::desktopReducesMotion;
    };
    static bool desktopReducesMotion();
    CalendarAgendaPage(Services services, QWidget* parent = nullptr);
    ~CalendarAgendaPage() override;

    // What the page shows for its day, derived afresh from the service and the page's state.
    struct Day {
        QDateTime now;
        QDateTime today;
        QDateTime shownDay;
        QDateTime weekStart;
        std::vector<QDateTime> weekDays;
        bool isToday = true;
        bool loaded = false;
        bool showsYear = false;
        CalendarAgenda agenda;
        std::vector<CalendarEventItem> tomorrowList;
        std::vector<CalendarEventItem> listEvents;
        std::optional<CalendarEventItem> focused;
        std::optional<QDateTime> newEventStart;
        QSet<QDateTime> busyDays;
    };
    Day day() const;

    // What the day area shows.
    enum class Content { Composer, Card, Blank, TomorrowOnly, Empty };
    Content content(const Day& day) const;
    // The empty state's title ("No more events today", "No timed events", "No events").
    QString emptyTitle(const Day& day) const;

    void select(const QDateTime& day);
    void stepDays(int days);
    void stepWeeks(int weeks);
    bool handleKey(CalendarKey key);
    void toggleFocus(const QString& id);
    void clearFocus();
    void startComposing(const QDateTime& start);
    void cancelComposing();
    void addComposedEvent();

    std::optional<QDateTime> selection() const { return m_selection; }
    const CalendarEventFocus& focus() const { return m_focus; }
    const std::optional<CalendarNewEvent>& composing() const { return m_composing; }
    const std::optional<QString>& composeMessage() const { return m_composeMessage; }
    bool isBackward() const { return m_isBackward; }
    bool isMinuteTickArmed() const { return m_minuteTick.isPending(); }
    bool isSliding() const;
    // How far a new face of the card has replaced the old one (1 once it has; 0 just after the change).
    double cardFaceProgress() const;
    // How far the day change has come (0 the old day … 1 the new one; the spring may pass 1 a little).
    double slideProgress() const;
    double listOffset() const;
    // How the list's edges fade now, 0 (none) to 1 (the full fade): each follows whether rows lie beyond it,
    // over a 0.15 s ease-out.
    double topFade() const;
    double bottomFade() const;
    // How much the pointer's look shows now (0 … 1): on the next-up card (a 0.15 s ease-out), on an event's
    // row (a spring; an ease with reduced motion), and the new-event slot's pill (a 0.15 s ease-out fade, as
    // the pointer or the keyboard's ring comes and goes).
    double cardHover() const;
    double rowHover(const QString& eventID) const;
    double slotPillOpacity() const;
    // How selected an event's row is drawn (0 … 1, on the page's step spring), and where the one selection
    // background glides between the rows (in rows from the list's top); none with reduced motion, or without
    // a selection.
    double rowSelection(const QString& eventID) const;
    std::optional<double> selectionGlideRow() const;
    CalendarNewEventComposer* composer() const { return m_composer; }
    // The date column's texts (the weekday, the day number, the month) and the next-up card's countdown as
    // drawn now: each rolls to its new value, the date's down when the page moved back a day and up
    // otherwise, the countdown up; with reduced motion they fade in place.
    const RollingText& weekdayText() const { return *m_weekdayText; }
    const RollingText& dayNumberText() const { return *m_dayNumberText; }
    const RollingText& monthText() const { return *m_monthText; }
    const RollingText& countdownText() const { return *m_countdownText; }

    // Geometry, in this widget's coordinates.
    QRectF dateColumnRect() const;
    QRectF headerRect() const;
    QRectF dayRect() const;
    QRectF dayCellRect(int index) const;
    QRectF todayButtonRect() const;
    QRectF previousWeekRect() const;
    QRectF nextWeekRect() const;
    QRectF cardRect(const Day& day) const;
    QRectF listRect(const Day& day) const;
    QRectF rowRect(const Day& day, int row) const;
    QRectF slotRect(const Day& day) const;
    // The new-event slot's pill at the top of the slot (empty while no slot shows), its name to assistive
    // technologies ("New event at 14:00"; none while no slot shows), picking it as a click does, and the
    // keyboard's ring on it, which shows the pill as the pointer does.
    QRectF newEventPillRect() const;
    std::optional<QString> newEventSlotName() const;
    void pickNewEventSlot();
    void setNewEventSlotRinged(bool ringed);
    QRectF joinRect(const Day& day) const;
    // The join button of a list row whose event has a meeting link; empty otherwise.
    QRectF rowJoinRect(const Day& day, int row) const;
    QRectF cardCloseRect(const Day& day) const;
    // The focused face's "Calendar" button, left of the join button; none while no calendar program is
    // installed.
    QRectF openCalendarRect(const Day& day) const;

    // The event card as assistive technologies read it, as one label: on the next-up face its title, time,
    // location, the countdown when it shows one and "has video call" for a meeting; on the focused face its
    // details (title, time line, calendar, place or meeting, notes); none while no card shows.
    std::optional<QString> cardAccessibleName() const;
    // The line a card shows in place of its place or meeting line after its Join did not open the
    // meeting: what to do, in short (the whole sentence is spoken and is the card's tooltip). None while
    // nothing failed for that event.
    std::optional<QString> joinFailure(const CalendarEventItem& event) const;

    // Whether a click on the card opens the user's calendar program (the next-up face, a program installed).
    bool cardOpensCalendar() const;
    void openCalendar();

    // The page's buttons, which answer a press: the day cells (index 0 to 6), Today, the week chevrons,
    // the focused card's close and "Calendar" buttons, the card's join pill and the join buttons of the
    // list rows (index: the row).
    enum class Button { DayCell, Today, PreviousWeek, NextWeek, CardClose, OpenCalendar, Join, RowJoin };
    struct ButtonID {
        Button button;
        int index = 0;
        friend bool operator==(const ButtonID&, const ButtonID&) = default;
    };
    std::optional<ButtonID> buttonAt(const Day& day, const QPointF& point) const;

    // What the page draws, as assistive technologies and the notch's keyboard ring read it: a place per part,
    // in reading order (the date, its all-day chips, the week strip with Today and the chevrons, the day's
    // title, the card with its buttons, each row of the list with its join button, the new-event slot). The
    // places stay while the day is shown, a part not drawn now reading as hidden, so that the ring keeps its
    // control when the card changes its face.
    enum class Part {
        DateBlock,
        AllDayChip,
        DayCell,
        Today,
        PreviousWeek,
        NextWeek,
        DayTitle,
        Card,
        CardClose,
        OpenCalendar,
        Join,
        Row,
        RowJoin,
        NewEvent
    };
    struct PartID {
        Part part = Part::DateBlock;
        int index = 0; // of a chip, a day cell, a row
        friend bool operator==(const PartID&, const PartID&) = default;
    };
    struct AccessiblePart {
        QAccessible::Role role = QAccessible::StaticText;
        bool shown = false;
        QString name;
        // What pressing it does, which is also a control's tooltip (a time's value for none).
        QString help;
        QRectF rect;
        std::optional<bool> selected; // the day cells and the event rows
        bool pressable = false;
        // A row's second action, "Join Zoom meeting"; none without a meeting.
        QString joinAction;
    };
    int accessiblePlaces() const;
    PartID partAt(int place) const;
    std::optional<int> placeOf(PartID part) const;
    AccessiblePart accessiblePart(int place) const;
    // What a click on the part does; a row's joinAction joins its meeting.
    void pressPart(int place);
    void joinFromRow(int place);
    // The keyboard's ring has come to the place (a row is scrolled into view) or left it.
    void setPartRinged(int place, bool ringed);
    std::optional<PartID> ringedPart() const;
    // The spoken label of a day cell: "Monday, 2 March, today, has events".
    QString dayLabel(const Day& day, const QDateTime& date) const;
    // The join text of a meeting: "Join Zoom meeting".
    static QString joinText(const CalendarMeetingLink& link);
    // The button held down now; a release on it acts, a release anywhere else lets it go.
    std::optional<ButtonID> pressedButton() const;
    // How a button is drawn now: its scale about its centre and its opacity.
    double buttonScale(ButtonID button) const;
    double buttonOpacity(ButtonID button) const;

Q_SIGNALS:
    // The composer opened or closed.
    void composingChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<std::vector<CalendarEventItem>> sampleEvents(const QDateTime& now) const;
    // Opens the event's meeting; one that does not open is said on its card (which shows it).
    void join(const CalendarEventItem& event);
    QDateTime currentDayStart() const;
    void modelChanged();
    void loadWeekOf(const QDateTime& weekStart);
    void armMinuteTick();
    void changeFocus(const CalendarEventFocus& next, bool announce);
    void announceFocus(const std::optional<CalendarEventItem>& event);
    void announceShownDay();
    // Takes the keyboard's ring to the focused event's row (or the card, back on next up), or to the shown
    // day's cell; false when the ring did not move there (it was there already, or is elsewhere).
    bool ringToFocus();
    bool ringToShownDay();
    void revealFocus();
    void revealRow(int row);
    // Keeps the focused row in view as the list first shows, whenever its box changes height, and when the
    // focus changed.
    void followListHeight(bool targetChanged = false);
    // Moves every look the pointer, the focus and the list's scroll decide towards what they say now; a new
    // list (another day, the page shown again) takes its looks at once.
    void followLooks(bool newList = false);
    // Rolls the date column's texts and the card's countdown to what the page shows now.
    void followTexts();
    struct DateTexts {
        QString weekday;
        QString dayNumber;
        QString month;
    };
    DateTexts dateTexts(const Day& day) const;
    void syncComposer();
    void beginSlide();
    bool reduceMotion() const;
    std::vector<CalendarListLayout::Entry> entries(const Day& day) const;
    void paintDateColumn(QPainter& painter, const Day& day);
    // The column's date (it stays in place as the day changes, its texts rolling) and its all-day chips
    // (which slide with the day).
    void paintDateBlock(QPainter& painter, const Day& day);
    void paintAllDayChips(QPainter& painter, const Day& day);
    void paintDayStrip(QPainter& painter, const Day& day);
    void paintHeaderButtons(QPainter& painter, const Day& day);
    void paintDayArea(QPainter& painter, const Day& day);
    void paintCard(QPainter& painter, const Day& day, const CalendarEventItem& event, const QRectF& rect);
    // What the card shows on its background: the next-up or the focused face of the event.
    void paintCardFace(QPainter& painter, const Day& day, const CalendarEventItem& event, const QRectF& rect);
    // The card's face drawn into an image as large as the card (blurred by radius points when above 0).
    QImage renderCardFace(const Day& day, const CalendarEventItem& event, const QRectF& rect, double blur);
    // A new face (the focused one, the next-up one, another event's) replaces the last one painted.
    void followCardFace();
    void paintList(QPainter& painter, const Day& day, const std::vector<CalendarListLayout::Entry>& rows,
                   const QRectF& rect, double offset);
    void paintEmptyState(QPainter& painter, const Day& day, const QRectF& rect);
    void paintSlot(QPainter& painter, const QRectF& rect, const QDateTime& start);
    QImage renderLayer(const Day& day);
    // The all-day chips the date column draws now, in order.
    struct Chip {
        QRectF rect;
        std::optional<QColor> dot;
        QString text;
        QString spoken;
    };
    std::vector<Chip> allDayChips(const Day& day) const;
    int chipPlaces() const;
    PartID partAt(const Day& day, int place) const;
    // The empty state's title, or the "No more events today" over tomorrow's list; empty otherwise.
    QRectF dayTitleRect(const Day& day) const;
    QString cardLabel(const Day& day) const;
    void moveRingTo(PartID part);
    // The selected day cell and event row are told to assistive technologies as they change.
    void followSelection();
    std::vector<int> selectedPlaces() const;

    Services m_services;
    ObservationRegistrar m_registrar;
    Observer m_observer;
    std::optional<QDateTime> m_selection;
    CalendarEventFocus m_focus;
    std::optional<CalendarNewEvent> m_composing;
    std::optional<QString> m_composeMessage;
    struct JoinFailure {
        QString eventID;
        CalendarMeetingLink::OpenResult result;
    };
    std::optional<JoinFailure> m_joinFailure;
    bool m_isBackward = false;
    QStringList m_listIDs;
    std::optional<QDateTime> m_loadedWeek;
    ScheduledTask m_minuteTick;
    std::unique_ptr<Fader> m_slide;
    std::unique_ptr<Fader> m_offset;
    std::unique_ptr<Fader> m_topFade;
    std::unique_ptr<Fader> m_bottomFade;
    bool m_listScrolls = false;
    std::optional<double> m_listHeight;
    std::unique_ptr<Fader> m_cardHover;
    std::unique_ptr<Fader> m_slotPill;
    // The card's face as last painted ("true-" or "false-" for focused, and the event's id), the picture of
    // the face a new one replaces, and how far the replacement has come (1 done).
    QString m_cardFace;
    QImage m_lastFace;
    QImage m_leavingFace;
    std::unique_ptr<Fader> m_faceChange;
    std::unique_ptr<CalendarRowMotion> m_rowMotion;
    std::unique_ptr<CalendarPressEffect> m_press;
    std::unique_ptr<RollingText> m_weekdayText;
    std::unique_ptr<RollingText> m_dayNumberText;
    std::unique_ptr<RollingText> m_monthText;
    std::unique_ptr<RollingText> m_countdownText;
    // The event whose countdown the card shows (another event's countdown is set at once).
    QString m_countdownEvent;
    // What the left button went down on: a button, or nothing (a row, the card, the slot ...).
    std::optional<ButtonID> m_pressStart;
    QImage m_oldLayer;
    QPointF m_pointer{-1, -1};
    bool m_slotRinged = false;
    std::optional<int> m_ringedPlace;
    std::vector<int> m_selectedPlaces;
    CalendarNewEventComposer* m_composer = nullptr;
    bool m_composerOpen = false;
    CalendarPageCatcher* m_catcher = nullptr;
};

} // namespace lumrik
