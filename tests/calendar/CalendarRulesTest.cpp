/*
 * Checks the calendar's rules as plain functions of their inputs: which addresses count as meeting
 * links, how events are worded and sorted, which days they fall on, and when a meeting is
 * announced. Tests build events with the small helpers at the top, in Berlin time with weeks from
 * Monday, and pass the current moment in as an argument, so the real clock plays no part. Larger
 * sets of inputs sit in tables walked by a loop that reports the failing entry. The tests share
 * constants and helpers only and need no order; the one that changes the process's time zone puts
 * it back.
 */
#include "calendar/CalendarAgenda.h"
#include "calendar/CalendarDays.h"
#include "calendar/CalendarEventItem.h"
#include "calendar/CalendarMeetingLink.h"
#include "calendar/CalendarMeetingReminder.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <time.h>

namespace lumrik {
namespace {

using Provider = CalendarMeetingLink::Provider;
using Stage = CalendarMeetingReminder::Stage;

const QTimeZone kBerlin("Europe/Berlin");
const CalendarSystem kCalendar{kBerlin, Qt::Monday};

// The year is fixed at 2026, where 2 March is a Monday, so that date serves both as an ordinary
// day and as the start of a week. Times are whole seconds; a test that needs a fraction adds
// milliseconds itself.
QDateTime at(int month, int day, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute, second), kBerlin);
}

CalendarEventItem event(const QString& title, QDateTime start, QDateTime end, bool allDay = false,
                        std::optional<CalendarMeetingLink> link = std::nullopt)
{
    CalendarEventItem item;
    // The id joins title and start, so two events differ in id when either differs. It has to be
    // built before start is moved into the item below, as the moved-from value can no longer be
    // relied on.
    item.id = title + QStringLiteral("@") + QString::number(start.toSecsSinceEpoch());
    item.title = title;
    item.start = std::move(start);
    item.end = std::move(end);
    item.isAllDay = allDay;
    item.meetingLink = std::move(link);
    return item;
}

// Keeps the order of the input, so comparing its result checks the sorting as well as which events
// were chosen.
QStringList titles(const std::vector<CalendarEventItem>& events)
{
    QStringList list;
    for (const auto& e : events)
        list.append(e.title);
    return list;
}

TEST(CalendarMeetingLinkTest, DetectsProvidersByHostAndPath)
{
    // A host matches by whole labels: acme.zoom.us is Zoom, while notzoom.us is not, although its
    // text ends the same way. The host alone is not enough either: zoom.us/pricing, a bare
    // meet.google.com/ and a Teams chat address lead to no meeting. The scheme counts too, so ftp
    // is refused on a host that would otherwise match.
    const struct {
        const char* url;
        std::optional<Provider> provider;
    } cases[] = {
        {"https://acme.zoom.us/j/123456", Provider::Zoom},
        {"https://zoom.us/my/alice", Provider::Zoom},
        {"https://zoom.us/pricing", std::nullopt},
        {"https://notzoom.us/j/1", std::nullopt},
        {"https://agency.zoomgov.com/j/42", Provider::Zoom},
        {"zoommtg://zoom.us/join?confno=1", Provider::Zoom},
        {"https://meet.google.com/abc-defg-hij", Provider::GoogleMeet},
        {"https://meet.google.com/", std::nullopt},
        {"https://teams.microsoft.com/l/meetup-join/19%3ameeting", Provider::Teams},
        {"https://teams.live.com/meet/9876", Provider::Teams},
        {"https://teams.microsoft.com/l/chat/1", std::nullopt},
        {"https://acme.webex.com/acme/j.php?MTID=m1", Provider::Webex},
        {"https://facetime.apple.com/join#v=1", Provider::FaceTime},
        {"ftp://zoom.us/j/1", std::nullopt},
        {"https://example.org/j/1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CalendarMeetingLink::detect(QUrl(QString::fromLatin1(c.url))), c.provider);
    }
}

TEST(CalendarMeetingLinkTest, FindsTheFirstLinkOfUrlThenLocationThenNotes)
{
    // A plain http link is found, but handed back as https.
    const auto fromUrl = CalendarMeetingLink::find(QUrl(QStringLiteral("http://acme.zoom.us/j/1")), {}, {});
    ASSERT_TRUE(fromUrl);
    EXPECT_EQ(fromUrl->url, QUrl(QStringLiteral("https://acme.zoom.us/j/1")));

    // The address field has a Zoom host but no meeting path, so the search goes on to the
    // location, whose link belongs to no provider, and then to the notes. There the full stop that
    // ends the sentence is left out of the link.
    const auto fromNotes = CalendarMeetingLink::find(
        QUrl(QStringLiteral("https://zoom.us/pricing")), QStringLiteral("Room 4, https://example.org/map"),
        QStringLiteral("Dial in or join http://meet.google.com/xyz."));
    // Stops the test here when nothing was found; the next lines would otherwise dereference an
    // empty optional.
    ASSERT_TRUE(fromNotes);
    EXPECT_EQ(fromNotes->provider, Provider::GoogleMeet);
    EXPECT_EQ(fromNotes->url, QUrl(QStringLiteral("https://meet.google.com/xyz")));
    EXPECT_FALSE(CalendarMeetingLink::find({}, QStringLiteral("Room 4"), QStringLiteral("no link")));
}

TEST(CalendarMeetingLinkTest, AppAddresses)
{
    // For Zoom the number after /j/ or /w/ becomes confno. Of the query, pwd and tk are carried
    // over, while uname and the upper-case PWD are dropped, so names are matched by case. A
    // personal /my/ address or a number with letters in it (12ab) gives no app address. Teams
    // keeps its path and query with the percent-encoding untouched, but only for the meetup-join
    // form.
    const struct {
        Provider provider;
        const char* url;
        const char* app; // empty: none
    } cases[] = {
        {Provider::Zoom, "https://acme.zoom.us/j/123?pwd=abc&uname=x&tk=t1&PWD=no",
         "zoommtg://acme.zoom.us/join?action=join&confno=123&pwd=abc&tk=t1"},
        {Provider::Zoom, "https://zoom.us/w/987", "zoommtg://zoom.us/join?action=join&confno=987"},
        {Provider::Zoom, "https://zoom.us/my/alice", ""},
        {Provider::Zoom, "https://zoom.us/j/12ab", ""},
        {Provider::Teams, "https://teams.microsoft.com/l/meetup-join/19%3Ameeting_x?context=%7B%7D",
         "msteams:/l/meetup-join/19%3Ameeting_x?context=%7B%7D"},
        {Provider::Teams, "https://teams.live.com/meet/9876", ""},
        {Provider::Webex, "https://acme.webex.com/meet/alice", "webex://acme.webex.com/meet/alice"},
        {Provider::GoogleMeet, "https://meet.google.com/abc", ""},
        {Provider::FaceTime, "https://facetime.apple.com/join#v=1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const CalendarMeetingLink link{c.provider, QUrl(QString::fromLatin1(c.url))};
        const auto app = link.appURL();
        // An expected address is compared fully encoded, so a lost or doubled percent-escape
        // fails. When the app address is missing, an empty string stands in for it and the
        // comparison fails without touching an empty optional.
        if (*c.app)
            EXPECT_EQ(app ? app->toString(QUrl::FullyEncoded) : QString(), QString::fromLatin1(c.app));
        else
            EXPECT_FALSE(app.has_value());
    }
}

TEST(CalendarEventTextTest, CleansLocations)
{
    // A link is cut out together with the brackets it leaves empty, and separators at the ends go
    // too: "Room 4 (link)" becomes "Room 4". When only separators or nothing remain, the result is
    // no location at all, not an empty string. A mailto address is kept as text.
    const struct {
        std::optional<QString> text;
        std::optional<QString> clean;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {QStringLiteral("https://acme.zoom.us/j/1"), std::nullopt},
        {QStringLiteral("Room 4 (https://acme.zoom.us/j/1)"), QStringLiteral("Room 4")},
        {QStringLiteral("Main Hall, "), QStringLiteral("Main Hall")},
        {QStringLiteral("mailto:desk@example.org"), QStringLiteral("mailto:desk@example.org")},
        {QStringLiteral(" \u2013 | "), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(CalendarEventItem::cleanLocation(c.text), c.clean);
    }
}

TEST(CalendarEventTextTest, PreviewsNotesOnOneLine)
{
    // The row of dashes and the colon before it vanish, and line breaks, tabs and runs of spaces
    // each shrink to one space.
    EXPECT_EQ(CalendarEventItem::notesPreview(QStringLiteral("Agenda:\n-----\n  bring   the\tslides  "), 160),
              QStringLiteral("Agenda bring the slides"));
    EXPECT_EQ(CalendarEventItem::notesPreview(QStringLiteral("https://meet.google.com/abc"), 160),
              std::nullopt);
    EXPECT_EQ(CalendarEventItem::notesPreview(QString(), 160), std::nullopt);
    // The limit counts the text without the ellipsis: 160 characters pass unchanged, while 161 are
    // cut to 160 and then get the ellipsis, 161 characters in all.
    const QString exact(160, QLatin1Char('a'));
    EXPECT_EQ(CalendarEventItem::notesPreview(exact, 160), exact);
    EXPECT_EQ(CalendarEventItem::notesPreview(exact + QLatin1Char('b'), 160), exact + QChar(0x2026));
    // A cut that ends in a space loses it before the ellipsis.
    const QString spaced = QString(159, QLatin1Char('a')) + QStringLiteral(" bbb");
    // The text has 163 characters and its first 160 end in the space, so 159 letters remain before
    // the ellipsis.
    EXPECT_EQ(CalendarEventItem::notesPreview(spaced, 160), QString(159, QLatin1Char('a')) + QChar(0x2026));
}

TEST(CalendarEventItemTest, SortsByStartEndThenTitleWithNumbers)
{
    // Listed out of order on purpose for the sort. "Early" wins by its start although it ends
    // last, "Short" comes next because it ends at 10:30, and the two calls tie on both times.
    // Their titles then compare by number, 2 before 10, where a comparison by character would put
    // "Call 10" first.
    std::vector<CalendarEventItem> events = {
        event(QStringLiteral("Call 10"), at(3, 2, 10), at(3, 2, 11)),
        event(QStringLiteral("Call 2"), at(3, 2, 10), at(3, 2, 11)),
        event(QStringLiteral("Short"), at(3, 2, 10), at(3, 2, 10, 30)),
        event(QStringLiteral("Early"), at(3, 2, 9), at(3, 2, 12)),
    };
    std::sort(events.begin(), events.end(), CalendarEventItem::sortsBefore);
    EXPECT_EQ(titles(events), (QStringList{QStringLiteral("Early"), QStringLiteral("Short"),
                                           QStringLiteral("Call 2"), QStringLiteral("Call 10")}));
}

TEST(CalendarEventItemTest, StartsInText)
{
    const auto e = event(QStringLiteral("E"), at(3, 2, 10), at(3, 2, 11));
    // The meeting starts at 10:00. Half a minute rounds up: 30 s left is "in 1 min", and 59 min 30
    // s becomes 60 minutes and so "in 1 h". A zero minute part is left out. From the start onwards
    // the text is "Now", even at 12:00, an hour after the end.
    const struct {
        QDateTime now;
        const char* text;
    } cases[] = {
        {at(3, 2, 9, 59, 30), "in 1 min"},
        {at(3, 2, 9, 0, 30), "in 1 h"},
        {at(3, 2, 8, 59), "in 1 h 1 min"},
        {at(3, 2, 8, 0), "in 2 h"},
        {at(3, 2, 10, 0), "Now"},
        {at(3, 2, 12, 0), "Now"},
        {at(3, 2, 9, 57), "in 3 min"},
        // The nearest minute: 7 min 10 s left is "in 7 min", 7 min 40 s "in 8 min"; the "soon" reminder,
        // half a second into its five minutes, says "in 5 min".
        {at(3, 2, 9, 52, 50), "in 7 min"},
        {at(3, 2, 9, 52, 20), "in 8 min"},
        {at(3, 2, 9, 55, 0).addMSecs(500), "in 5 min"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(e.startsInText(c.now), QString::fromLatin1(c.text))
            << c.now.toString(Qt::ISODate).toStdString();
}

// The time line of a row or card: the user's locale for display, hours and minutes only (never seconds,
// not even in the C locale), a shared day period written once, and the event's times in local time.
TEST(CalendarEventItemTest, TimeTextInTheUsersLocale)
{
    // The old value is kept because the environment belongs to the whole process, and tests that
    // run later would inherit the change.
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read the new TZ; changing the variable alone may leave the old zone in
    // use.
    tzset();
    const auto morning = event(QStringLiteral("M"), at(3, 2, 9), at(3, 2, 10, 30));
    const auto acrossNoon = event(QStringLiteral("N"), at(3, 2, 11, 15), at(3, 2, 13, 5, 40));
    // Start and end are equal, so a single time is shown instead of a range. The 59 seconds are
    // dropped, not rounded: 14:05:59 reads 14:05.
    const auto point = event(QStringLiteral("P"), at(3, 2, 14, 5, 59), at(3, 2, 14, 5, 59));
    // Still carries the hours 9:00 to 10:30, which shows that the all-day flag decides the text.
    auto allDay = morning;
    allDay.isAllDay = true;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto plain = [](QString text) {
        // ICU puts thin and narrow no-break spaces around the dash and before the day period.
        return text.replace(QChar(0x2009), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    };
    const struct {
        // Holds references, so the events above must outlive the table.
        const CalendarEventItem& event;
        QLocale locale;
        const char* text;
    } cases[] = {
        {morning, us, "9:00 – 10:30 AM"}, {acrossNoon, us, "11:15 AM – 1:05 PM"}, {point, us, "2:05 PM"},
        {allDay, us, "All day"},          {morning, german, "09:00–10:30 Uhr"},   {point, german, "14:05"},
        {point, QLocale::c(), "14:05"},
    };
    // The expected texts are read as UTF-8 because of the en dash, which is not a Latin-1
    // character.
    for (const auto& c : cases)
        EXPECT_EQ(plain(c.event.timeText(c.locale)), QString::fromUtf8(c.text))
            << c.locale.name().toStdString() << " " << c.event.title.toStdString();
    // The last second of the day stays 23:59 and does not round into the next day.
    EXPECT_EQ(CalendarEventItem::shortTimeText(at(3, 2, 23, 59, 59), german), QStringLiteral("23:59"));
    // Reached even after a mismatch above, since EXPECT checks do not leave the test. An empty
    // saved value leads to the variable being removed.
    if (oldTz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

TEST(CalendarDaysTest, DaysFollowTheCalendar)
{
    // The clocks go forward on 29 March in Berlin: that day has 23 hours.
    const auto day = CalendarDays::dayInterval(at(3, 29, 12), kCalendar);
    EXPECT_EQ(day.start.secsTo(day.end), 23 * 3600);
    // 5 March is a Thursday; its week begins on Monday the 2nd at midnight. The last of the seven
    // days below is therefore the start of Sunday the 8th.
    EXPECT_EQ(CalendarDays::startOfWeek(at(3, 5, 15), kCalendar), at(3, 2, 0));
    const auto week = CalendarDays::weekDays(at(3, 2, 0), kCalendar);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.back(), at(3, 8, 0));

    // Three events around the midnight that opens 2 March. An event's end is exclusive, so the one
    // ending at 0:00 does not belong to the 2nd, while the one running past midnight does. An
    // event of no length at 0:00 still counts for the day it starts.
    const auto overnight = event(QStringLiteral("Overnight"), at(3, 1, 23), at(3, 2, 1));
    const auto endsAtMidnight = event(QStringLiteral("Late"), at(3, 1, 22), at(3, 2, 0));
    const auto zeroAtMidnight = event(QStringLiteral("Zero"), at(3, 2, 0), at(3, 2, 0));
    const std::vector<CalendarEventItem> events = {overnight, endsAtMidnight, zeroAtMidnight};
    EXPECT_EQ(titles(CalendarDays::eventsOnDay(at(3, 2, 8), events, kCalendar)),
              (QStringList{QStringLiteral("Overnight"), QStringLiteral("Zero")}));
    // The result holds the days exactly as they were passed in, here 8:00, not moved to midnight.
    // A caller can look its own values up in the set.
    EXPECT_EQ(CalendarDays::daysWithEvents({at(3, 2, 8), at(3, 3, 8)}, events, kCalendar),
              QSet<QDateTime>{at(3, 2, 8)});
    EXPECT_TRUE(CalendarDays::daysWithEvents({at(3, 2, 8)}, {}, kCalendar).isEmpty());
}

TEST(CalendarDaysTest, NextBoundaryIsTheNextStartOrEndAfterNow)
{
    const std::vector<CalendarEventItem> events = {
        event(QStringLiteral("A"), at(3, 2, 9, 30), at(3, 2, 10, 30)),
        event(QStringLiteral("B"), at(3, 2, 11), at(3, 2, 12))};
    // The boundary must lie strictly after the given moment. At 10:00 the running event's end at
    // 10:30 comes next; at exactly 10:30 that end no longer counts and 11:00 follows. After the
    // last end there is none, so a timer has nothing to wait for.
    EXPECT_EQ(CalendarDays::nextBoundary(events, at(3, 2, 10)), at(3, 2, 10, 30));
    EXPECT_EQ(CalendarDays::nextBoundary(events, at(3, 2, 10, 30)), at(3, 2, 11));
    EXPECT_EQ(CalendarDays::nextBoundary(events, at(3, 2, 12)), std::nullopt);
}

TEST(CalendarAgendaTest, SplitsTodayAndTomorrow)
{
    // Seen from 10:00 on 2 March, "Past" is over and drops out, while "Running" stays until it
    // ends. "Three days" covers both days and appears in both lists. "Today all day" ends at the
    // midnight that opens the 3rd and so is not part of tomorrow, just as "Day after" starts too
    // late for it.
    const std::vector<CalendarEventItem> events = {
        event(QStringLiteral("Past"), at(3, 2, 8), at(3, 2, 9)),
        event(QStringLiteral("Running"), at(3, 2, 9, 30), at(3, 2, 10, 30)),
        event(QStringLiteral("Today all day"), at(3, 2, 0), at(3, 3, 0), true),
        event(QStringLiteral("Three days"), at(3, 1, 0), at(3, 4, 0), true),
        event(QStringLiteral("Tomorrow 8"), at(3, 3, 8), at(3, 3, 9)),
        event(QStringLiteral("Tomorrow all day"), at(3, 3, 0), at(3, 4, 0), true),
        event(QStringLiteral("Day after"), at(3, 4, 0), at(3, 4, 1)),
    };
    const auto agenda = CalendarAgenda::upcoming(events, at(3, 2, 10), kCalendar);
    EXPECT_EQ(titles(agenda.allDayToday),
              (QStringList{QStringLiteral("Three days"), QStringLiteral("Today all day")}));
    EXPECT_EQ(titles(agenda.upcomingToday), QStringList{QStringLiteral("Running")});
    EXPECT_EQ(titles(agenda.tomorrow),
              (QStringList{QStringLiteral("Three days"), QStringLiteral("Tomorrow all day"),
                           QStringLiteral("Tomorrow 8")}));

    // Given a day instead of the current moment, the hour is ignored: at 23:00 the events that
    // have already ended are still listed, and nothing is collected for the following day.
    const auto past = CalendarAgenda::forDay(at(3, 2, 23), events, kCalendar);
    EXPECT_EQ(titles(past.upcomingToday), (QStringList{QStringLiteral("Past"), QStringLiteral("Running")}));
    EXPECT_TRUE(past.tomorrow.empty());
}

TEST(CalendarMeetingReminderTest, StagesAndNextReminder)
{
    const CalendarMeetingLink zoom{Provider::Zoom, QUrl(QStringLiteral("https://zoom.us/j/1"))};
    const auto meeting = event(QStringLiteral("Sync"), at(3, 2, 10), at(3, 2, 11), false, zoom);
    // Both stages include their first moment and exclude their last: Soon runs from 9:55:00 until
    // just before 10:00, Starting from 10:00 until just before 10:02.
    const struct {
        QDateTime now;
        std::optional<Stage> stage;
    } cases[] = {
        {at(3, 2, 9, 54, 59), std::nullopt},    {at(3, 2, 9, 55), Stage::Soon},
        {at(3, 2, 9, 59, 59), Stage::Soon},     {at(3, 2, 10), Stage::Starting},
        {at(3, 2, 10, 1, 59), Stage::Starting}, {at(3, 2, 10, 2), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CalendarMeetingReminder::stage(meeting, c.now), c.stage)
            << c.now.toString(Qt::ISODate).toStdString();

    // The two minutes of Starting are cut short by the meeting's own end: at 10:01 this one is
    // over. The checks after it show that all-day events and events without a link have no stage.
    const auto oneMinute = event(QStringLiteral("Quick"), at(3, 2, 10), at(3, 2, 10, 1), false, zoom);
    EXPECT_EQ(CalendarMeetingReminder::stage(oneMinute, at(3, 2, 10, 1)), std::nullopt);
    EXPECT_EQ(CalendarMeetingReminder::stage(
                  event(QStringLiteral("All"), at(3, 2, 0), at(3, 3, 0), true, zoom), at(3, 2, 0)),
              std::nullopt);
    EXPECT_EQ(CalendarMeetingReminder::stage(event(QStringLiteral("No link"), at(3, 2, 10), at(3, 2, 11)),
                                             at(3, 2, 9, 56)),
              std::nullopt);

    const std::vector<CalendarEventItem> events = {
        meeting, event(QStringLiteral("Later"), at(3, 2, 10, 30), at(3, 2, 11), false, zoom),
        event(QStringLiteral("No link"), at(3, 2, 9, 58), at(3, 2, 11))};
    // A reminder time is the start less five minutes, and it must lie ahead. At 9:56 the 9:55 of
    // "Sync" has passed, so the answer is 10:25 for "Later", not the 10:00 start of "Sync". The
    // event without a link is passed over.
    EXPECT_EQ(CalendarMeetingReminder::nextReminderTime(events, at(3, 2, 9, 50)), at(3, 2, 9, 55));
    EXPECT_EQ(CalendarMeetingReminder::nextReminderTime(events, at(3, 2, 9, 56)), at(3, 2, 10, 25));
    EXPECT_EQ(CalendarMeetingReminder::nextReminderTime({events[2]}, at(3, 2, 9)), std::nullopt);
}

TEST(CalendarMeetingReminderTest, BannerCarriesTitleTimeProviderAndJoin)
{
    const CalendarMeetingLink meet{Provider::GoogleMeet, QUrl(QStringLiteral("https://meet.google.com/abc"))};
    const auto meeting = event(QStringLiteral("Design review"), at(3, 2, 10), at(3, 2, 11), false, meet);
    // Filled by the callback when the banner's action runs, which proves that Join passes on the
    // meeting's own link.
    std::optional<CalendarMeetingLink> joined;
    const auto soon = CalendarMeetingReminder::notification(meeting, Stage::Soon, at(3, 2, 9, 57),
                                                            [&joined](const auto& link) { joined = link; });
    ASSERT_TRUE(soon);
    EXPECT_EQ(soon->key(), QStringLiteral("meeting:") + meeting.id);
    // The title is wrapped in Unicode isolate marks, which keep a right-to-left title from
    // reordering the text around it.
    EXPECT_EQ(soon->title, QStringLiteral("\u2068Design review\u2069"));
    EXPECT_EQ(soon->subtitle, QStringLiteral("in 3 min \u00B7 Google Meet"));
    EXPECT_EQ(soon->duration, std::chrono::seconds(20));
    EXPECT_EQ(soon->priority, NotchNotification::Priority::High);
    ASSERT_TRUE(soon->action);
    soon->action->perform();
    EXPECT_EQ(joined, meet);

    // An empty callback is accepted as long as the action is not performed. This stage stays up
    // for 60 seconds, against 20 for the earlier one.
    const auto starting = CalendarMeetingReminder::notification(meeting, Stage::Starting, at(3, 2, 10), {});
    ASSERT_TRUE(starting);
    EXPECT_EQ(starting->subtitle, QStringLiteral("Starting now \u00B7 Google Meet"));
    EXPECT_EQ(starting->duration, std::chrono::seconds(60));
    // Without a meeting link there is nothing to join, so no banner is made even though the stage
    // is given.
    EXPECT_FALSE(CalendarMeetingReminder::notification(event(QStringLiteral("x"), at(3, 2, 10), at(3, 2, 11)),
                                                       Stage::Soon, at(3, 2, 9, 57), {}));
}

TEST(CalendarMeetingReminderTest, SettingsMissingOrMalformedCountAsOn)
{
    test::TempDefaults defaults;
    EXPECT_TRUE(CalendarMeetingReminder::isEnabled(*defaults));
    EXPECT_TRUE(CalendarMeetingLink::opensInApps(*defaults));
    // A real false switches reminders off, but the string "no" on the next line is not a boolean
    // and leaves its setting on.
    defaults->set(QStringLiteral("calendar.meetingReminders"), false);
    defaults->set(QStringLiteral("calendar.openMeetingsInApps"), QStringLiteral("no"));
    EXPECT_FALSE(CalendarMeetingReminder::isEnabled(*defaults));
    EXPECT_TRUE(CalendarMeetingLink::opensInApps(*defaults));
}

} // namespace
} // namespace lumrik
