/*
 * Checks the calendar page's rules as plain calculations on values: card heights and scrolling,
 * header and slide geometry, swipe and key handling, list focus, and the start time of a new
 * event. No page is shown; times are passed in as arguments, so results do not depend on the
 * clock. The swipe and focus tests keep one object across calls, and there each expectation builds
 * on the calls before it.
 */
#include "calendar/CalendarListLayout.h"
#include "calendar/CalendarNewEvent.h"
#include "calendar/CalendarPageGeometry.h"
#include "calendar/CalendarPageInput.h"
#include "calendar/ui/CalendarPageCatcher.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace lumrik {
namespace {

// A fixed zone and first weekday keep the results the same on machines with other regional
// settings.
const CalendarSystem kUTC{QTimeZone::utc(), Qt::Monday};

QDateTime at(int day, int hour, int minute)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone::utc());
}

// The id doubles as the title, which the heading test relies on. A missing location and an empty
// one are different inputs: nullopt against a QString that is present but empty.
CalendarEventItem event(const QString& id, std::optional<QString> location = {}, bool meeting = false,
                        std::optional<QString> notes = {})
{
    CalendarEventItem item;
    item.id = id;
    item.title = id;
    item.start = at(2, 10, 0);
    item.end = at(2, 11, 0);
    item.location = std::move(location);
    if (meeting)
        item.meetingLink =
            CalendarMeetingLink{CalendarMeetingLink::Provider::Teams, QUrl(QStringLiteral("https://x"))};
    item.notes = std::move(notes);
    return item;
}

TEST(CalendarListLayoutTest, CardHeightsFollowTheDetailLines)
{
    struct Case {
        CalendarEventItem item;
        double nextUp;
        double focused;
    };
    // The next-up height depends on the kind of detail: 44 with none, 54 with a place, 60 with a
    // meeting link, and still 60 with both, so the two do not add up. The focused card is 62
    // plain, 66 with a place or link, and 81 once notes join a place.
    const Case cases[] = {
        {event(QStringLiteral("plain")), 44, 62},
        {event(QStringLiteral("place"), QStringLiteral("Room 4")), 54, 66},
        {event(QStringLiteral("call"), std::nullopt, true), 60, 66},
        {event(QStringLiteral("both"), QStringLiteral("Room 4"), true, QStringLiteral("Agenda")), 60, 81},
        // An empty text still counts as present.
        {event(QStringLiteral("empty"), QString(), false, QString()), 54, 81},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarListLayout::nextUpCardHeight(c.item), c.nextUp) << c.item.id.toStdString();
        EXPECT_EQ(CalendarListLayout::focusedCardHeight(c.item), c.focused) << c.item.id.toStdString();
    }
    // With both a place and a link, the place takes the detail line; the link's provider name
    // appears only when there is no place.
    EXPECT_EQ(
        CalendarListLayout::detailLine(event(QStringLiteral("b"), QStringLiteral("Room"), true))->symbol,
        QStringLiteral("mappin.and.ellipse"));
    EXPECT_EQ(CalendarListLayout::detailLine(event(QStringLiteral("c"), std::nullopt, true))->text,
              QStringLiteral("Microsoft Teams"));
}

TEST(CalendarListLayoutTest, EntriesAddTheTomorrowHeadingOnlyBeforeTomorrowsEvents)
{
    auto twin = event(QStringLiteral("Tomorrow"));
    EXPECT_TRUE(CalendarListLayout::entries({}, {}).empty());
    EXPECT_EQ(CalendarListLayout::entries({twin}, {}).size(), 1u);
    // The rows are today's event, the heading, then tomorrow's event. Headings count as rows,
    // which is why event-t is found at index 2 and not 1.
    const auto rows = CalendarListLayout::entries({twin}, {event(QStringLiteral("t"))});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].kind, CalendarListLayout::Entry::Kind::Header);
    // An event and a heading of the same text keep different ids.
    EXPECT_EQ(rows[0].id(), QStringLiteral("event-Tomorrow"));
    EXPECT_EQ(rows[1].id(), QStringLiteral("header-Tomorrow"));
    EXPECT_EQ(CalendarListLayout::target(QStringLiteral("event-t"), rows),
              (CalendarListLayout::Target{QStringLiteral("event-t"), 2}));
    EXPECT_FALSE(CalendarListLayout::target(QStringLiteral("event-gone"), rows));
}

TEST(CalendarListLayoutTest, ScrollingListFadesOnlyWhereRowsLieBeyond)
{
    EXPECT_FALSE(CalendarListLayout::scrolls(88, 88));
    // Half a point of overflow is tolerated, so 88.5 in an 88-point box does not scroll but 88.6
    // does.
    EXPECT_FALSE(CalendarListLayout::scrolls(88.5, 88));
    EXPECT_TRUE(CalendarListLayout::scrolls(88.6, 88));

    using Fades = CalendarListLayout::Fades;
    // The inner value is the fade's share of the box: 18 of 90 points gives 0.2. In small boxes it
    // stops at 0.5, as 18 of 20 would be 0.9 and the two fades would overlap.
    EXPECT_EQ(CalendarListLayout::fades(220, 90, 0), (Fades{0.2, false, true}));
    EXPECT_EQ(CalendarListLayout::fades(220, 90, 1.5), (Fades{0.2, true, true}));
    // 130 is the furthest offset, 220 - 90, so nothing lies below and the bottom fade goes.
    EXPECT_EQ(CalendarListLayout::fades(220, 90, 130), (Fades{0.2, true, false}));
    EXPECT_EQ(CalendarListLayout::fades(220, 20, 0).inner, 0.5);
    EXPECT_EQ(CalendarListLayout::fades(220, 1, 0).inner, 0.5);

    // Ten rows in a 90-point box: row 2 (44...66) lies inside the unfaded 0...72; row 3 reaches under the
    // bottom fade and is centred; the last row centres as far as the content allows.
    EXPECT_FALSE(CalendarListLayout::revealOffset(220, 90, 0, 2));
    // Rows are 22 points high, so row 3 spans 66 to 88 with its centre at 77; taking off half the
    // box, 45, gives 32.
    EXPECT_EQ(CalendarListLayout::revealOffset(220, 90, 0, 3), 66 + 11 - 45.0);
    // Centring row 9 would need 209 - 45 = 164, which is limited to the largest offset, 130.
    EXPECT_EQ(CalendarListLayout::revealOffset(220, 90, 0, 9), 130.0);
    // Scrolled down, the top fade hides the row above the fold too.
    EXPECT_EQ(CalendarListLayout::revealOffset(220, 90, 44, 2), 44 + 11 - 45.0);
}

TEST(CalendarPageGeometryTest, DateColumnChipsSummariseWhatDoesNotFit)
{
    struct Case {
        double height;
        int count;
        // The fields are chips shown, events summarised, and whether the summary stands beside
        // shown chips. At height 121 there are two slots for three events: the summary takes one,
        // leaving one chip and two summarised. At 97 the single slot goes to the summary, so no
        // chip is shown.
        CalendarPageGeometry::AllDayChips chips;
    };
    // Slots: (height − 73) / 24, truncated.
    const Case cases[] = {
        {150, 0, {0, 0, false}}, {150, 3, {3, 0, false}}, {121, 3, {1, 2, true}},
        {97, 2, {0, 2, false}},  {73, 1, {0, 1, false}},  {60, 4, {0, 4, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarPageGeometry::allDayChips(c.height, c.count), c.chips)
            << c.height << " " << c.count;
}

TEST(CalendarPageGeometryTest, WeekHeaderHasSevenCellsAndTodayOnlyOnAnotherDay)
{
    const auto header = CalendarPageGeometry::weekHeader(400, 7, false, 30);
    ASSERT_EQ(header.cells.size(), 7u);
    EXPECT_EQ(header.cells.front(), QRectF(0, 0, 30, 35));
    // Seven cells of 30 points end at 210, whatever the header's full width.
    EXPECT_EQ(header.cells.back().right(), 210);
    EXPECT_TRUE(header.todayButton.isNull());
    EXPECT_EQ(header.nextWeek, QRectF(378, 6.5, 22, 22));
    EXPECT_EQ(header.previousWeek.right(), header.nextWeek.left());

    const auto other = CalendarPageGeometry::weekHeader(400, 7, true, 30);
    // Two 22-point arrows at the right edge start at 400 - 44 = 356; a gap of 4 and the button's
    // width of 48 put its left edge at 304.
    EXPECT_EQ(other.todayButton, QRectF(356 - 4 - 48, 6.5, 48, 22));
    EXPECT_GT(other.todayButton.left(), 210);
}

TEST(CalendarPageGeometryTest, PageSlideFollowsTheDirection)
{
    using Slide = CalendarPageGeometry::Slide;
    // Forward: the new day comes in from the right, the old one leaves to the left.
    EXPECT_EQ(CalendarPageGeometry::pageSlide(-1, false, false), (Slide{1, 0}));
    EXPECT_EQ(CalendarPageGeometry::pageSlide(1, false, false), (Slide{-1, 0}));
    // Going back mirrors the offset: the incoming day starts on the left. At position 0 the page
    // rests in place at full opacity.
    EXPECT_EQ(CalendarPageGeometry::pageSlide(-1, true, false), (Slide{-1, 0}));
    EXPECT_EQ(CalendarPageGeometry::pageSlide(0, true, false), (Slide{0, 1}));
    // Reduce motion only fades.
    EXPECT_EQ(CalendarPageGeometry::pageSlide(-0.5, false, true), (Slide{0, 0.5}));
}

TEST(CalendarSwipeStepperTest, TouchpadGestureStepsOnceAfterTwentyFourPoints)
{
    using Phase = CalendarSwipeStepper::Phase;
    CalendarSwipeStepper stepper;
    EXPECT_EQ(stepper.handle(Phase::Began, -10, 1, 0, false), std::nullopt);
    EXPECT_EQ(stepper.handle(Phase::Changed, -10, 0, 0.01, false), std::nullopt);
    // The first event counts too: 10 + 10 = 20 is short of 24, and 5 more makes 25. Moving left, a
    // negative delta, means the next day.
    EXPECT_EQ(stepper.handle(Phase::Changed, -5, 0, 0.02, false), 1);
    // The gesture has used up its one step, so further travel, its end and the momentum after it
    // give nothing.
    EXPECT_EQ(stepper.handle(Phase::Changed, -50, 0, 0.03, false), std::nullopt);
    EXPECT_EQ(stepper.handle(Phase::Ended, 0, 0, 0.04, false), std::nullopt);
    EXPECT_EQ(stepper.handle(Phase::Momentum, -80, 0, 0.05, false), std::nullopt);

    // A gesture that starts vertically never steps; right to left reverses the direction.
    EXPECT_EQ(stepper.handle(Phase::Began, 1, 5, 1, false), std::nullopt);
    // 60 points would be plenty, but the first event (1 across, 5 down) already settled the
    // gesture as vertical. Only a new Began clears that.
    EXPECT_EQ(stepper.handle(Phase::Changed, 60, 0, 1.1, false), std::nullopt);
    EXPECT_EQ(stepper.handle(Phase::Began, 30, 0, 2, true), 1);
}

TEST(CalendarSwipeStepperTest, SidewaysWheelStepsAtMostOncePerQuarterSecond)
{
    using Phase = CalendarSwipeStepper::Phase;
    CalendarSwipeStepper stepper;
    // X11 button 7 (right) comes as a negative horizontal delta: the next day.
    EXPECT_EQ(stepper.handle(Phase::None, -15, 0, 10.0, false), 1);
    EXPECT_EQ(stepper.handle(Phase::None, -15, 0, 10.1, false), std::nullopt);
    // Exactly a quarter second after the step at 10.0 is still too soon. The event at 10.26 gets
    // through, so refused events do not restart the wait.
    EXPECT_EQ(stepper.handle(Phase::None, -15, 0, 10.25, false), std::nullopt);
    EXPECT_EQ(stepper.handle(Phase::None, 15, 0, 10.26, false), -1);
    EXPECT_EQ(stepper.handle(Phase::None, 15, 0, 10.6, true), 1);
    // Mostly vertical scrolls are the list's.
    EXPECT_EQ(stepper.handle(Phase::None, 5, 15, 20, false), std::nullopt);
}

TEST(CalendarPageKeysTest, KeysGoToThePageOnlyWhenItUsesThem)
{
    using A = CalendarKeyAction;
    using K = CalendarKey;
    struct Case {
        K key;
        bool composing, focused, empty;
        A action;
        // These defaults let most rows of the table leave out the last two values.
        bool timeRinged = false, rightToLeft = false;
    };
    // Escape undoes one layer at a time: the composer first, even with an event focused, then the
    // focus, and with neither it is passed on. Up and Down are passed on while composing unless
    // the time has the ring.
    const Case cases[] = {
        {K::Down, true, false, false, A::PassOn},
        {K::Up, true, true, false, A::PassOn},
        {K::Escape, true, true, false, A::CloseComposer},
        {K::Escape, false, true, false, A::ClearFocus},
        {K::Escape, false, false, false, A::PassOn},
        {K::Down, false, false, true, A::PassOn},
        {K::Down, false, false, false, A::FocusNext},
        {K::Up, false, true, false, A::FocusPrevious},
        // The composer's time with the ring: Up is later, Down earlier; Left and Right stay the field's.
        {K::Up, true, false, false, A::StartLater, true},
        {K::Down, true, false, false, A::StartEarlier, true},
        {K::Left, true, false, false, A::PassOn, true},
        // The days, an empty list or not, mirrored right to left.
        {K::Right, false, false, true, A::NextDay},
        {K::Left, false, true, false, A::PreviousDay},
        {K::Right, false, false, false, A::PreviousDay, false, true},
        {K::Left, false, false, false, A::NextDay, false, true},
    };
    for (const Case& c : cases) {
        const CalendarKeyState state{c.composing, c.focused, c.empty, c.timeRinged, c.rightToLeft};
        EXPECT_EQ(CalendarPageKeys::action(c.key, state), c.action)
            << static_cast<int>(c.key) << " composing " << c.composing << " ring on time " << c.timeRinged;
    }

    // Qt can mark arrow keys with KeypadModifier, so that one is accepted; Shift, Meta and Alt
    // make the key not the page's.
    EXPECT_EQ(CalendarPageCatcher::keyFor(Qt::Key_Down, Qt::KeypadModifier), CalendarKey::Down);
    EXPECT_EQ(CalendarPageCatcher::keyFor(Qt::Key_Down, Qt::ShiftModifier), std::nullopt);
    EXPECT_EQ(CalendarPageCatcher::keyFor(Qt::Key_Escape, Qt::MetaModifier), std::nullopt);
    EXPECT_EQ(CalendarPageCatcher::keyFor(Qt::Key_Left, Qt::NoModifier), CalendarKey::Left);
    EXPECT_EQ(CalendarPageCatcher::keyFor(Qt::Key_Right, Qt::AltModifier), std::nullopt);
}

TEST(CalendarEventFocusTest, MoveWalksTheListAndReturnsToNextUp)
{
    const QStringList ids{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    CalendarEventFocus focus;
    EXPECT_FALSE(focus.move(0, ids));
    EXPECT_FALSE(focus.move(1, {}));
    // No selection counts as the place before the first event, so there is nothing further back,
    // and one step forward lands on "a".
    EXPECT_FALSE(focus.move(-1, ids));
    EXPECT_TRUE(focus.move(1, ids));
    EXPECT_EQ(focus.selectedID, QStringLiteral("a"));
    // Three steps from index 0 would reach 3; the move stops at the last index, 2, and still
    // reports a change.
    EXPECT_TRUE(focus.move(3, ids));
    EXPECT_EQ(focus.selectedID, QStringLiteral("c"));
    EXPECT_FALSE(focus.move(1, ids));
    focus.selectedID = QStringLiteral("a");
    EXPECT_TRUE(focus.move(-1, ids));
    EXPECT_EQ(focus.selectedID, std::nullopt);
    // An id no longer in the list is treated like no selection. Moving back clears it, which
    // counts as a change, and moving forward starts again at the first event.
    focus.selectedID = QStringLiteral("gone");
    EXPECT_TRUE(focus.move(-1, ids));
    EXPECT_EQ(focus.selectedID, std::nullopt);
    focus.selectedID = QStringLiteral("gone");
    EXPECT_TRUE(focus.move(1, ids));
    EXPECT_EQ(focus.selectedID, QStringLiteral("a"));
    focus.toggle(QStringLiteral("a"));
    EXPECT_EQ(focus.selectedID, std::nullopt);
}

TEST(CalendarNewEventTest, QuarterHourStepsCrossMidnight)
{
    const CalendarNewEvent late{QStringLiteral("x"), at(2, 23, 50)};
    // A step adds 15 minutes without snapping to the quarter: 23:50 becomes 0:05 the next day. The
    // result is a new value, so each call here starts from 23:50 again.
    EXPECT_EQ(late.stepped(1).start, at(3, 0, 5));
    EXPECT_EQ(late.stepped(-1).start, at(2, 23, 35));
    EXPECT_EQ(late.stepped(4).start, at(3, 0, 50));
    EXPECT_EQ(late.stepped(4).title, QStringLiteral("x"));

    // A title of only spaces is replaced by the default, and the draft lasts one hour from its
    // start.
    const auto blank = CalendarNewEvent{QStringLiteral("   "), at(2, 9, 0)}.eventDraft();
    EXPECT_EQ(blank.title, QStringLiteral("New Event"));
    EXPECT_EQ(blank.end, at(2, 10, 0));
    EXPECT_FALSE(blank.isAllDay);
    EXPECT_EQ(CalendarNewEvent({QStringLiteral("  Standup \n"), at(2, 9, 0)}).eventDraft().title,
              QStringLiteral("Standup"));
}

TEST(CalendarNewEventTest, SuggestedStartFollowsTheDay)
{
    auto timed = event(QStringLiteral("t"));
    timed.start = at(2, 13, 0);
    timed.end = at(2, 14, 10);
    auto allDay = event(QStringLiteral("a"));
    allDay.isAllDay = true;
    allDay.start = at(2, 0, 0);
    allDay.end = at(3, 0, 0);
    EXPECT_EQ(CalendarNewEvent::suggestedStart(at(4, 0, 0), at(2, 10, 7), {}, kUTC), at(4, 9, 0));
    // The timed event ends at 14:10, which rounds up to 14:15. The all-day event is ignored,
    // although its end at midnight is later.
    EXPECT_EQ(CalendarNewEvent::suggestedStart(at(2, 0, 0), at(2, 10, 7), {timed, allDay}, kUTC),
              at(2, 14, 15));
    EXPECT_EQ(CalendarNewEvent::suggestedStart(at(2, 0, 0), at(2, 10, 7), {allDay}, kUTC), at(2, 10, 15));
    // Rounding 23:20 up would give 23:30, and a one-hour event would then run past midnight, so
    // the start is held at 23:00.
    EXPECT_EQ(CalendarNewEvent::suggestedStart(at(2, 0, 0), at(2, 23, 20), {}, kUTC), at(2, 23, 0));
    // A time already on a quarter hour stays as it is.
    EXPECT_EQ(CalendarNewEvent::nextQuarterHour(at(2, 10, 15), kUTC), at(2, 10, 15));
    EXPECT_EQ(CalendarRanges::fromRawValue(QStringLiteral("Today")), std::nullopt);
}

} // namespace
} // namespace lumrik
