#include "calendar/store/CalendarStore.h"
#include "calendar/CalendarLineReader.h"
#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/CalendarStoreFixture.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>

namespace lumrik {
namespace {

struct Expected {
    const char* title;
    const char* start;
    const char* end;
    bool allDay;
    const char* calendar;
};

TEST_F(CalendarStoreTest, ReadsTheOccurrencesOfAWeekFromTheFixtureFolders)
{
    // Monday 2 March 2026 to the next Monday, Berlin time (UTC+1).
    const auto read = CalendarStore::read({vdir()}, utc("2026-03-01T23:00:00Z"), utc("2026-03-08T23:00:00Z"),
                                          {QStringLiteral("me@example.org")});
    ASSERT_TRUE(CalendarStore::isAvailable());
    const std::vector<Expected> expected = {
        // The weekly standup: Wednesday excluded, Friday moved to 11:00; Mondays on, in Berlin time.
        {"Standup", "2026-03-02T08:30:00Z", "2026-03-02T08:45:00Z", false, "Work"},
        {"Offsite", "2026-03-02T23:00:00Z", "2026-03-04T23:00:00Z", true, "Work"},
        {"Call with Pune", "2026-03-05T09:30:00Z", "2026-03-05T10:30:00Z", false, "Work"},
        {"Review, planning and a title long enough to be folded over two lines", "2026-03-05T13:00:00Z",
         "2026-03-05T13:30:00Z", false, "Work"},
        {"Standup (moved)", "2026-03-06T10:00:00Z", "2026-03-06T10:15:00Z", false, "Work"},
        {"Dentist", "2026-03-07T08:00:00Z", "2026-03-07T09:00:00Z", false, "Personal"},
        {"Dentist", "2026-03-08T08:00:00Z", "2026-03-08T09:00:00Z", false, "Personal"},
    };
    auto events = read.events;
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].title);
        EXPECT_EQ(events[i].summary, QString::fromUtf8(expected[i].title));
        EXPECT_EQ(events[i].start, utc(expected[i].start));
        EXPECT_EQ(events[i].end, utc(expected[i].end));
        EXPECT_EQ(events[i].isAllDay, expected[i].allDay);
        EXPECT_EQ(events[i].collectionName, QString::fromUtf8(expected[i].calendar));
    }
    EXPECT_EQ(events[0].collectionColor, QColor(0xFF, 0x3B, 0x30));
    EXPECT_FALSE(events[5].collectionColor.has_value());
    EXPECT_EQ(events[3].description,
              QStringLiteral("Join: http://meet.google.com/abc-defg-hij\n-----\nAgenda; notes"));
    EXPECT_EQ(read.readableRoots, 1);
    EXPECT_TRUE(read.folders.contains(vdir() + QStringLiteral("/work")));
    EXPECT_TRUE(read.files.contains(vdir() + QStringLiteral("/work/broken.ics")));
}

TEST_F(CalendarStoreTest, ADeclinedInvitationStaysForSomebodyElse)
{
    const auto read = CalendarStore::read({vdir() + QStringLiteral("/work")}, utc("2026-03-04T00:00:00Z"),
                                          utc("2026-03-04T23:00:00Z"), {QStringLiteral("other@example.org")});
    const bool listed = std::any_of(read.events.begin(), read.events.end(), [](const auto& event) {
        return event.summary == QStringLiteral("Declined invitation");
    });
    EXPECT_TRUE(listed);
}

TEST_F(CalendarStoreTest, MalformedTextGivesNothingAndNeverCrashes)
{
    const QDateTime from = utc("2026-01-01T00:00:00Z");
    const QDateTime to = utc("2027-01-01T00:00:00Z");
    const QByteArray cases[] = {
        "",
        // An empty file reads as a null array: no bytes behind it at all.
        QByteArray(),
        "BEGIN:VCALENDAR",
        "BEGIN:VEVENT\r\nDTSTART:20260101T100000Z\r\nEND:VEVENT\r\n",
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:no start\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART:2026XX01T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;TZID=Nowhere/Land:20260101T100000\r\n"
        "RRULE:FREQ=SECONDLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
        QByteArray("\x00\xff\xfe", 3),
        // A time zone without its identifier is refused and must not leak what was handed to it.
        "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nBEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
        "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nEND:VCALENDAR\r\n",
    };
    for (const QByteArray& text : cases) {
        SCOPED_TRACE(text.toStdString());
        const auto events = CalendarStore::parse(text, from, to, {}, QStringLiteral("case.ics"));
        EXPECT_LE(events.size(), static_cast<size_t>(CalendarStore::kMaxOccurrenceSteps));
    }
}

TEST_F(CalendarStoreTest, ARuleWithoutEndIsExpandedOnlyUpToTheWindow)
{
    const QByteArray daily = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:d\r\nSUMMARY:Daily\r\n"
                             "DTSTART;TZID=Europe/Berlin:20200101T080000\r\nDURATION:PT1H\r\n"
                             "RRULE:FREQ=DAILY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const auto events = CalendarStore::parse(daily, utc("2026-07-01T00:00:00Z"), utc("2026-07-03T00:00:00Z"),
                                             {}, QStringLiteral("daily.ics"));
    ASSERT_EQ(events.size(), 2u);
    // Summer time: 08:00 in Berlin is 06:00 UTC.
    EXPECT_EQ(events[0].start, utc("2026-07-01T06:00:00Z"));
    EXPECT_EQ(events[1].end, utc("2026-07-02T07:00:00Z"));
}

// Times in a named zone are the zone's instants on days with a transition (Berlin's at 02:00, Chile's at
// midnight) as on the days around them; a wall time the transition forward skips is read with the offset
// before the gap. Read twice, so that what the first read keeps serves the second.
TEST_F(CalendarStoreTest, TimesInANamedZoneAreTheZonesInstantsOnEveryDay)
{
    const char* const cases[][3] = {
        {"Europe/Berlin", "20260328T233000", "2026-03-28T22:30:00Z"},
        {"Europe/Berlin", "20260329T013000", "2026-03-29T00:30:00Z"},
        {"Europe/Berlin", "20260329T023000", "2026-03-29T01:30:00Z"}, // in the gap
        {"Europe/Berlin", "20260329T033000", "2026-03-29T01:30:00Z"},
        {"Europe/Berlin", "20261025T013000", "2026-10-24T23:30:00Z"},
        {"Europe/Berlin", "20261025T033000", "2026-10-25T02:30:00Z"},
        {"Europe/Berlin", "20260701T090000", "2026-07-01T07:00:00Z"},
        {"America/Santiago", "20260905T233000", "2026-09-06T03:30:00Z"},
        {"America/Santiago", "20260906T003000", "2026-09-06T04:30:00Z"}, // in the gap
        {"America/Santiago", "20260906T090000", "2026-09-06T12:00:00Z"},
        {"America/Santiago", "20260405T090000", "2026-04-05T13:00:00Z"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [zone, wall, instant] : cases) {
            SCOPED_TRACE(std::string(zone) + " " + wall);
            const QByteArray text = QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:z\r\nSUMMARY:Z\r\n"
                                               "DTSTART;TZID=") +
                                    zone + ':' + wall +
                                    "\r\nDURATION:PT30M\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
            const auto events = CalendarStore::parse(
                text, utc("2026-01-01T00:00:00Z"), utc("2027-01-01T00:00:00Z"), {}, QStringLiteral("z.ics"));
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].start, utc(instant));
        }
    }
}

TEST_F(CalendarStoreTest, RulesThatBeganLongAgoStillReachTheWindow)
{
    struct Case {
        const char* event;
        const char* firstStart;
        size_t count;
    };
    const Case cases[] = {
        // Daily since 1970: far more occurrences before the window than the step budget allows.
        {"DTSTART:19700101T090000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY", "2026-03-01T09:00:00Z", 7},
        // Weekdays in Berlin's wall time since 2000, past every daylight-saving change in between.
        {"DTSTART;TZID=Europe/Berlin:20000103T100000\r\nDURATION:PT15M\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR",
         "2026-03-02T09:00:00Z", 3},
        // A yearly all-day birthday.
        {"DTSTART;VALUE=DATE:19500303\r\nRRULE:FREQ=YEARLY", "2026-03-02T23:00:00Z", 1},
        // A counted rule runs from its own start.
        {"DTSTART:20260220T090000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY;COUNT=10", "2026-03-01T09:00:00Z", 1},
        // An open-ended rule whose end already passed gives nothing.
        {"DTSTART:19700101T090000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY;UNTIL=20000101T000000Z", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const QByteArray text = QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:R\r\n") +
                                c.event + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const auto events = CalendarStore::parse(text, utc("2026-03-01T00:00:00Z"),
                                                 utc("2026-03-08T00:00:00Z"), {}, QStringLiteral("old.ics"));
        ASSERT_EQ(events.size(), c.count);
        if (c.firstStart) {
            EXPECT_EQ(events.front().start, utc(c.firstStart));
        }
    }
}

// Rules no day or time can meet are left out before libical sees them (its iterator walks every second
// between two occurrences inside one call: February the 30th by the second kept it busy for hours), and
// rules by the hour, minute or second are expanded on their own steps from the window on, whatever their
// first occurrence and however rarely their days come.
TEST_F(CalendarStoreTest, RepeatRulesAreExpandedInBoundedWorkOnTheirOwnSteps)
{
    const auto file = [](const char* rule, const char* start) {
        return QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Rule\r\nDTSTART:") + start +
               "Z\r\nDURATION:PT1S\r\nRRULE:" + rule + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    const struct Case {
        const char* rule;
        const char* start;
        std::vector<const char*> starts;
    } cases[] = {
        {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", "20260101T000000", {}},
        {"FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30", "20260101T000000", {}},
        {"FREQ=HOURLY;BYMONTH=4,6,9,11;BYMONTHDAY=31", "20260101T000000", {}},
        {"FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30", "20260101T090000", {}},
        {"FREQ=MONTHLY;BYMONTH=2;BYMONTHDAY=-30", "20260101T090000", {}},
        {"FREQ=DAILY;BYYEARDAY=367", "20260101T090000", {}},
        {"FREQ=YEARLY;BYWEEKNO=54", "20260101T090000", {}},
        {"FREQ=SECONDLY;COUNT=5;BYMONTH=2;BYMONTHDAY=30", "20260101T000000", {}},
        // Steps of a minute from second 0 never land on second 30.
        {"FREQ=SECONDLY;INTERVAL=60;BYSECOND=30", "20260101T000000", {}},
        // A leap day comes in 2028 only: nothing in March 2026, without walking there.
        {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29", "20260101T000000", {}},
        {"FREQ=SECONDLY;BYMONTH=3;BYMONTHDAY=5;BYHOUR=9;BYMINUTE=0;BYSECOND=0,30",
         "20200101T000000",
         {"2026-03-05T09:00:00Z", "2026-03-05T09:00:30Z"}},
        // Every five hours from 01:00 on 1 March: 95 hours later is midnight on 5 March.
        {"FREQ=HOURLY;INTERVAL=5",
         "20260301T010000",
         {"2026-03-05T00:00:00Z", "2026-03-05T05:00:00Z", "2026-03-05T10:00:00Z"}},
        {"FREQ=MINUTELY;INTERVAL=90;BYHOUR=4,7",
         "20260301T041500",
         {"2026-03-05T04:15:00Z", "2026-03-05T07:15:00Z"}},
        {"FREQ=HOURLY;BYMINUTE=10,20;BYHOUR=9",
         "20260101T091510",
         {"2026-03-05T09:10:10Z", "2026-03-05T09:20:10Z"}},
        {"FREQ=HOURLY;BYMINUTE=0,30;BYSETPOS=-1;BYHOUR=8,9",
         "20260101T000000",
         {"2026-03-05T08:30:00Z", "2026-03-05T09:30:00Z"}},
        {"FREQ=HOURLY;COUNT=3;BYHOUR=5,6", "20260304T041510", {"2026-03-05T05:15:10Z"}},
        {"FREQ=MINUTELY;UNTIL=20260305T000200Z",
         "20260304T235900",
         {"2026-03-05T00:00:00Z", "2026-03-05T00:01:00Z", "2026-03-05T00:02:00Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto events = CalendarStore::parse(file(c.rule, c.start), utc("2026-03-05T00:00:00Z"),
                                                 utc("2026-03-05T12:00:00Z"), {}, QStringLiteral("rule.ics"));
        std::vector<QDateTime> wanted;
        for (const char* start : c.starts)
            wanted.push_back(utc(start));
        std::vector<QDateTime> found;
        for (const auto& event : events)
            found.push_back(event.start);
        EXPECT_EQ(found, wanted);
    }
}

// One event of a rule from its start, as a window of three weeks from that start shows it.
std::vector<QDateTime> startsOf(const char* rule, const char* start)
{
    const QByteArray text =
        QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Rule\r\nDTSTART:") + start +
        "Z\r\nDURATION:PT30M\r\nRRULE:" + rule + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const QDateTime from =
        QDateTime::fromString(QString::fromLatin1(start), QStringLiteral("yyyyMMddTHHmmss"))
            .date()
            .startOfDay(QTimeZone::utc());
    std::vector<QDateTime> starts;
    for (const auto& event :
         CalendarStore::parse(text, from, from.addDays(21), {}, QStringLiteral("rule.ics")))
        starts.push_back(event.start);
    return starts;
}

std::vector<QDateTime> utcTimes(std::initializer_list<const char*> times)
{
    std::vector<QDateTime> all;
    for (const char* time : times)
        all.push_back(utc(time));
    return all;
}

// RFC 5545 numbers weekdays in monthly and yearly rules only; other calendar programs (khal) read a number
// in a daily or weekly rule as the plain weekday. libical gave such a daily rule no day at all, after
// walking to its last year in one step (most of a second for each event), and such a weekly one days of
// its own (a Thursday for BYDAY=2TU).
TEST_F(CalendarStoreTest, NumberedWeekdaysOfDailyAndWeeklyRulesAreEveryOfThoseWeekdays)
{
    const struct Case {
        const char* rule;
        const char* start;
        std::vector<QDateTime> starts;
    } cases[] = {
        // 1 January 2025 is a Wednesday.
        {"FREQ=DAILY;BYDAY=1MO", "20250101T090000",
         utcTimes({"2025-01-06T09:00:00Z", "2025-01-13T09:00:00Z", "2025-01-20T09:00:00Z"})},
        {"FREQ=DAILY;BYDAY=5FR", "20250101T090000",
         utcTimes({"2025-01-03T09:00:00Z", "2025-01-10T09:00:00Z", "2025-01-17T09:00:00Z"})},
        {"FREQ=DAILY;BYDAY=-1SU;BYMONTH=2", "20250201T090000",
         utcTimes({"2025-02-02T09:00:00Z", "2025-02-09T09:00:00Z", "2025-02-16T09:00:00Z"})},
        {"FREQ=DAILY;BYDAY=1MO,2MO;COUNT=2", "20250101T090000",
         utcTimes({"2025-01-06T09:00:00Z", "2025-01-13T09:00:00Z"})},
        {"FREQ=WEEKLY;BYDAY=2TU", "20250101T090000",
         utcTimes({"2025-01-07T09:00:00Z", "2025-01-14T09:00:00Z", "2025-01-21T09:00:00Z"})},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=1MO,-1FR", "20250101T090000",
         utcTimes({"2025-01-03T09:00:00Z", "2025-01-13T09:00:00Z", "2025-01-17T09:00:00Z"})},
        // A monthly rule keeps its number: the second Tuesday of the month.
        {"FREQ=MONTHLY;BYDAY=2TU", "20250101T090000", utcTimes({"2025-01-14T09:00:00Z"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(startsOf(c.rule, c.start), c.starts);
    }
}

// Rules by the day are expanded here, as RFC 5545 says (and as khal shows them): BYSETPOS picks among the
// times of each day, where libical gave every one of them, and picks nothing from a day of one time.
TEST_F(CalendarStoreTest, DailyRulesPickTheirPlacesAmongEachDaysTimes)
{
    const struct Case {
        const char* rule;
        std::vector<QDateTime> starts;
    } cases[] = {
        {"FREQ=DAILY;COUNT=2;BYHOUR=9,17;BYSETPOS=-1",
         utcTimes({"2025-01-01T17:00:00Z", "2025-01-02T17:00:00Z"})},
        {"FREQ=DAILY;COUNT=3;BYHOUR=9,17;BYMINUTE=0,30;BYSETPOS=2,-1",
         utcTimes({"2025-01-01T09:30:00Z", "2025-01-01T17:30:00Z", "2025-01-02T09:30:00Z"})},
        {"FREQ=DAILY;BYSETPOS=2", {}},
        {"FREQ=DAILY;COUNT=3;BYMINUTE=0,30",
         utcTimes({"2025-01-01T09:00:00Z", "2025-01-01T09:30:00Z", "2025-01-02T09:00:00Z"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(startsOf(c.rule, "20250101T090000"), c.starts);
    }
}

// Rules that libical would walk to its last year for inside one step (seconds each) are judged before it
// sees them: those no period can ever meet are left out, those libical cannot meet (it picks BYSETPOS places
// among the days alone, and walks each listed minute of the days between two occurrences) stand as their
// first occurrence, as libical's own refusal of a rule does.
TEST_F(CalendarStoreTest, RulesLibicalWouldWalkForCenturiesAreJudgedBeforeItSeesThem)
{
    const struct Case {
        const char* rule;
        const char* start;
        size_t shown;
    } cases[] = {
        {"FREQ=MONTHLY;BYDAY=MO;BYSETPOS=6", "20250106T090000", 0},
        {"FREQ=MONTHLY;BYDAY=6MO", "20250106T090000", 0},
        {"FREQ=MONTHLY;BYDAY=1MO;BYMONTHDAY=20", "20250106T090000", 0},
        {"FREQ=MONTHLY;BYDAY=SU;BYMONTHDAY=1,2,3,4,5,6,7;BYSETPOS=2", "20250105T090000", 0},
        {"FREQ=MONTHLY;INTERVAL=2;BYMONTH=1,3", "20250201T090000", 0},
        {"FREQ=YEARLY;BYMONTH=2,4,5;BYMONTHDAY=-13,-9,-6,-2,24,31;BYSETPOS=-18", "20250101T090000", 0},
        {"FREQ=DAILY;INTERVAL=7;BYDAY=TU;BYHOUR=9,10;BYMINUTE=0,30", "20250101T090000", 0},
        {"FREQ=MONTHLY;BYMONTHDAY=1,2;BYHOUR=9,10;BYSETPOS=3", "20250101T090000", 1},
        {"FREQ=WEEKLY;BYMONTH=1;BYDAY=WE;BYHOUR=9,10;BYMINUTE=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,"
         "19,"
         "20,21,22,23,24,25,26,27,28,29,30",
         "20250101T090000", 1},
        {"FREQ=WEEKLY;BYMONTH=1;BYDAY=TU", "00010101T090000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        const std::vector<QDateTime> starts = startsOf(c.rule, c.start);
        ASSERT_EQ(starts.size(), c.shown);
        if (c.shown) {
            EXPECT_EQ(starts.front().toString(QStringLiteral("yyyyMMddTHHmmss")).toLatin1(), c.start);
        }
    }
}

// A property of megabytes on one line is cut before the parser sees it, and read in time linear in its size:
// the parser's line source looked at the rest of the text for every 80 bytes it handed over.
TEST_F(CalendarStoreTest, AHugePropertyIsCutAndReadInLinearTime)
{
    const QByteArray huge(7 * 1024 * 1024, 'a');
    const QByteArray text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:big\r\nSUMMARY:Big\r\n"
                            "DTSTART:20260305T090000Z\r\nDTEND:20260305T100000Z\r\nDESCRIPTION:" +
                            huge + "\r\nLOCATION:Room 4\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    CalendarLineReader reader(text);
    char piece[80];
    qsizetype longest = 0, line = 0;
    QByteArray handed;
    while (const char* got = reader.next(piece, sizeof piece)) {
        const qsizetype size = qstrlen(got);
        handed.append(got, size);
        line += size;
        if (got[size - 1] == '\n') {
            longest = std::max(longest, line);
            line = 0;
        }
    }
    EXPECT_TRUE(reader.cut());
    EXPECT_LE(reader.examined(), 3 * text.size());
    EXPECT_LE(longest, CalendarLineReader::kMaxLineBytes + 1);
    EXPECT_TRUE(handed.endsWith("\nLOCATION:Room 4\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));

    const auto events = CalendarStore::parse(text, utc("2026-03-05T00:00:00Z"), utc("2026-03-06T00:00:00Z"),
                                             {}, QStringLiteral("big.ics"));
    ASSERT_EQ(events.size(), 1u);
    ASSERT_TRUE(events.front().description);
    EXPECT_LE(events.front().description->size(), CalendarLineReader::kMaxLineBytes);
    EXPECT_GT(events.front().description->size(), CalendarLineReader::kMaxLineBytes - 16);
    EXPECT_EQ(events.front().location, QStringLiteral("Room 4"));
}

// Lines are cut at a character and never inside an escape, their folded continuations go with them, and
// lines ended by a carriage return alone end in a line feed.
TEST_F(CalendarStoreTest, LinesAreCutAtACharacterWithTheirContinuations)
{
    const qsizetype cap = CalendarLineReader::kMaxLineBytes;
    const QByteArray name = "DESCRIPTION:";
    const auto handed = [](const QByteArray& text) {
        CalendarLineReader reader(text);
        char piece[80];
        QByteArray all;
        while (const char* got = reader.next(piece, sizeof piece))
            all.append(got);
        return all;
    };
    const struct Case {
        const char* what;
        QByteArray text;
        QByteArray wanted;
    } cases[] = {
        {"a character of two bytes across the cap",
         name + QByteArray(cap - name.size() - 1, 'a') + "\xC3\xA9tc\nX:1\n",
         name + QByteArray(cap - name.size() - 1, 'a') + "\nX:1\n"},
        {"an escape across the cap", name + QByteArray(cap - name.size() - 1, 'a') + "\\nmore\nX:1\n",
         name + QByteArray(cap - name.size() - 1, 'a') + "\nX:1\n"},
        {"folded continuations", name + QByteArray(cap, 'a') + "\r\n more\r\n\tmore\r\nX:1\r\n",
         name + QByteArray(cap - name.size(), 'a') + "\nX:1\r\n"},
        {"a folded line within the cap", "A:b\r\n c\r\nX:1\r\n", "A:b\r\n c\r\nX:1\r\n"},
        {"carriage returns alone", "A:b\rX:1\r", "A:b\nX:1\n"},
        {"a byte order mark",
         "\xEF\xBB\xBF"
         "A:b\n",
         "A:b\n"},
        // Components nested past the bound end the text, however their lines are folded or written.
        {"nesting past the bound",
         "BEGIN:A\n" + QByteArray("b\r\n egin:X\n").repeated(CalendarLineReader::kMaxDepth) + "END:X\nX:1\n",
         "BEGIN:A\n" + QByteArray("b\r\n egin:X\n").repeated(CalendarLineReader::kMaxDepth)},
        {"nesting that closes", QByteArray("BEGIN:X\nEND:X\n").repeated(100) + "X:1\n",
         QByteArray("BEGIN:X\nEND:X\n").repeated(100) + "X:1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(handed(c.text), c.wanted);
    }

    // libical frees what it parsed by recursion: a hundred thousand nested components overflowed the stack.
    const QByteArray deep =
        "BEGIN:VCALENDAR\r\n" + QByteArray("BEGIN:X-A\r\n").repeated(100000) +
        QByteArray("END:X-A\r\n").repeated(100000) +
        "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260305T090000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    EXPECT_TRUE(CalendarStore::parse(deep, utc("2026-03-05T00:00:00Z"), utc("2026-03-06T00:00:00Z"), {},
                                     QStringLiteral("deep.ics"))
                    .empty());
}

TEST_F(CalendarStoreTest, AnEventOverlappingItselfThousandsOfTimesIsCut)
{
    // Weekly since 1013, each occurrence lasting until 2026: every one of them overlaps the window.
    const QByteArray text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:long\r\nSUMMARY:Long\r\n"
                            "DTSTART:10130111T093000Z\r\nDTEND:20260401T000000Z\r\n"
                            "RRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const auto events = CalendarStore::parse(text, utc("2026-03-01T00:00:00Z"), utc("2026-03-08T00:00:00Z"),
                                             {}, QStringLiteral("long.ics"));
    EXPECT_EQ(events.size(), static_cast<size_t>(CalendarStore::kMaxOccurrencesPerEvent));
}

TEST_F(CalendarStoreTest, OversizedFilesAreSkipped)
{
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.ics")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260101T100000Z\r\nEND:VEVENT\r\n");
    big.resize(CalendarStore::kMaxFileBytes + 1);
    big.close();
    const auto read =
        CalendarStore::read({dir.path()}, utc("2026-01-01T00:00:00Z"), utc("2026-01-02T00:00:00Z"), {});
    EXPECT_TRUE(read.events.empty());
    EXPECT_EQ(read.files, QStringList{dir.filePath(QStringLiteral("big.ics"))});
}

// Only regular files are read, links to them too: a FIFO named like a calendar file never blocks the read
// (nobody writes into it), and neither a folder nor a dangling link counts as a file.
TEST_F(CalendarStoreTest, OnlyRegularFilesAndLinksToThemAreRead)
{
    QTemporaryDir dir;
    QTemporaryDir elsewhere;
    const QByteArray event = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Real\r\n"
                             "DTSTART:20260101T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    QFile real(elsewhere.filePath(QStringLiteral("real.ics")));
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.write(event);
    real.close();
    ASSERT_TRUE(QFile::link(real.fileName(), dir.filePath(QStringLiteral("linked.ics"))));
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("gone.ics")),
                            dir.filePath(QStringLiteral("dangling.ics"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.ics"))).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ics")));

    const auto read =
        CalendarStore::read({dir.path()}, utc("2026-01-01T00:00:00Z"), utc("2026-01-02T00:00:00Z"), {});
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events.front().summary, QStringLiteral("Real"));
    EXPECT_EQ(read.files, QStringList{dir.filePath(QStringLiteral("linked.ics"))});
}

// libical expands every transition of a VTIMEZONE, from its rule's start on, as soon as a time in the zone is
// converted: a rule repeating hourly (or minutely) builds hundreds of thousands of them (gigabytes) on every
// read. Such files are skipped before libical expands anything; ordinary zone rules still serve.
TEST_F(CalendarStoreTest, TimeZoneRulesThatRepeatTooOftenSkipTheFile)
{
    const auto file = [](const char* rule, const char* start, QByteArray tzid = "Own/Zone") {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:" + tzid +
               "\r\nBEGIN:STANDARD\r\nDTSTART:" + start + "\r\nRRULE:" + rule +
               "\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
               "BEGIN:VEVENT\r\nUID:z\r\nSUMMARY:Zoned\r\nDTSTART;TZID=" +
               tzid + ":20260302T100000\r\nDTEND;TZID=" + tzid +
               ":20260302T110000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    struct Case {
        const char* rule;
        const char* start;
        bool read;
    } cases[] = {
        {"FREQ=HOURLY", "20240101T000000", false},
        {"FREQ=MINUTELY", "20260101T000000", false},
        {"FREQ=SECONDLY;COUNT=5", "20260101T000000", false},
        {"FREQ=DAILY", "19700101T000000", false}, // far past the transition cap
        {"FREQ=YEARLY;BYMONTH=1;BYDAY=1SU;BYHOUR=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,"
         "23;"
         "BYMINUTE=0,10,20,30,40,50",
         "19700101T000000", false},
        {"FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", "16011028T030000", true},
        {"FREQ=DAILY;UNTIL=20300101T000000Z", "20200101T000000", true},
        // A numbered weekday of a daily rule is every such weekday, as in an event's rule: every Monday
        // since 1970 is past the cap, the Mondays of March until 2030 are not.
        {"FREQ=DAILY;BYDAY=1MO", "19700101T000000", false},
        {"FREQ=DAILY;BYDAY=1MO;BYMONTH=3;UNTIL=20300101T000000Z", "20200101T000000", true},
        // libical walks each second between two transitions of a daily rule at listed times.
        {"FREQ=DAILY;BYHOUR=1,2;UNTIL=20300101T000000Z", "20200101T000000", false},
    };
    for (const Case& c : cases) {
        const auto events = CalendarStore::parse(file(c.rule, c.start), utc("2026-03-01T00:00:00Z"),
                                                 utc("2026-03-08T00:00:00Z"), {}, QStringLiteral("zone.ics"));
        ASSERT_EQ(events.size(), c.read ? 1u : 0u) << c.rule;
        if (c.read) {
            EXPECT_EQ(events.front().start, utc("2026-03-02T09:00:00Z")) << c.rule;
        }
    }

    // Under the name of a zone the system knows, the system's zone serves and libical never sees the rule;
    // written in lower case, the block goes to libical, which still must not expand it.
    const auto inParis = CalendarStore::parse(file("FREQ=MINUTELY", "19700101T000000", "Europe/Paris"),
                                              utc("2026-03-01T00:00:00Z"), utc("2026-03-08T00:00:00Z"), {},
                                              QStringLiteral("paris.ics"));
    ASSERT_EQ(inParis.size(), 1u);
    EXPECT_EQ(inParis.front().start, utc("2026-03-02T09:00:00Z"));
    const QByteArray lowerCase = file("FREQ=MINUTELY", "19700101T000000", "Europe/Paris")
                                     .replace("BEGIN:VTIMEZONE", "begin:vtimezone")
                                     .replace("END:VTIMEZONE", "end:vtimezone");
    EXPECT_TRUE(CalendarStore::parse(lowerCase, utc("2026-03-01T00:00:00Z"), utc("2026-03-08T00:00:00Z"), {},
                                     QStringLiteral("paris.ics"))
                    .empty());
}

// Extra dates count against the step budget of the repeat rules: a file of hundreds of thousands of them
// is read in linear time, and those past the budget are left out.
TEST_F(CalendarStoreTest, ExtraDatesAreReadWithinTheStepBudget)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:r\r\nSUMMARY:Many\r\n"
                      "DTSTART:20010101T100000Z\r\nDURATION:PT1H\r\n";
    // The same date many times over gives one occurrence.
    for (int i = 0; i < 100; ++i)
        text += "RDATE:20260302T100000Z\r\n";
    for (int i = 0; i < CalendarStore::kMaxOccurrenceSteps; ++i)
        text += QStringLiteral("RDATE:%1T100000Z\r\n")
                    .arg(QDate(2001, 1, 2).addDays(i % 7000).toString(QStringLiteral("yyyyMMdd")))
                    .toLatin1();
    text += "RDATE:20260304T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const auto events = CalendarStore::parse(text, utc("2026-03-01T00:00:00Z"), utc("2026-03-08T00:00:00Z"),
                                             {}, QStringLiteral("many.ics"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events.front().start, utc("2026-03-02T10:00:00Z"));
}

// A read stops between files and between events when asked, and a file whose size, times and inode are
// unchanged is not parsed again for the same window.
TEST_F(CalendarStoreTest, ReadsStopWhenAskedAndUnchangedFilesAreNotParsedAgain)
{
    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const QByteArray& text) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    QByteArray many = "BEGIN:VCALENDAR\r\n";
    for (int i = 0; i < 500; ++i)
        many += QStringLiteral("BEGIN:VEVENT\r\nUID:e%1\r\nSUMMARY:E\r\nDTSTART:20260302T100000Z\r\n"
                               "DTEND:20260302T110000Z\r\nEND:VEVENT\r\n")
                    .arg(i)
                    .toLatin1();
    many += "END:VCALENDAR\r\n";
    write(QStringLiteral("a.ics"), many);
    write(QStringLiteral("b.ics"), many);
    const QDateTime from = utc("2026-03-01T00:00:00Z");
    const QDateTime to = utc("2026-03-08T00:00:00Z");

    int asked = 0;
    CalendarReadControl stopping;
    stopping.isCancelled = [&asked] { return ++asked > 100; };
    const auto stopped = CalendarStore::read({dir.path()}, from, to, {}, stopping);
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_LT(asked, 110);

    CalendarReadCache cache;
    CalendarReadControl cached;
    cached.cache = &cache;
    EXPECT_EQ(CalendarStore::read({dir.path()}, from, to, {}, cached).events.size(), 1000u);
    EXPECT_EQ(cache.parsedCount(), 2);
    EXPECT_EQ(CalendarStore::read({dir.path()}, from, to, {}, cached).events.size(), 1000u);
    EXPECT_EQ(cache.parsedCount(), 2);
    // Another window is answered from what the files hold; a changed file is parsed again.
    EXPECT_EQ(CalendarStore::read({dir.path()}, from.addDays(7), to.addDays(7), {}, cached).events.size(),
              0u);
    EXPECT_EQ(cache.parsedCount(), 2);
    write(QStringLiteral("b.ics"), many.replace("SUMMARY:E", "SUMMARY:Fx"));
    const auto changed = CalendarStore::read({dir.path()}, from, to, {}, cached);
    EXPECT_EQ(cache.parsedCount(), 3);
    EXPECT_EQ(std::count_if(changed.events.begin(), changed.events.end(),
                            [](const CalendarStoreEvent& e) { return e.summary == QStringLiteral("Fx"); }),
              500);
}

// A TZID is read in the system's zone only when it is a zone of the system's zone data (or a Windows zone
// name, as Outlook writes), else through the file's own VTIMEZONE of that name, else as local (floating)
// time. Names made of letters are no zones of their own, whatever Qt would make of them as a POSIX rule.
TEST_F(CalendarStoreTest, ZoneNamesAreSystemZonesTheFilesOwnZonesOrLocalTime)
{
    // US Eastern with the rules of 2007 on, as Thunderbird and Outlook write it under a name of their own.
    const QByteArray eastern = "BEGIN:VTIMEZONE\r\nTZID:Eastern\r\n"
                               "BEGIN:STANDARD\r\nDTSTART:16011104T020000\r\n"
                               "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\n"
                               "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
                               "BEGIN:DAYLIGHT\r\nDTSTART:16010311T020000\r\n"
                               "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\n"
                               "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const auto fixedZone = [](const char* tzid, const char* offset) {
        return QByteArray("BEGIN:VTIMEZONE\r\nTZID:") + tzid +
               "\r\nBEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nTZOFFSETFROM:" + offset +
               "\r\nTZOFFSETTO:" + offset + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
    };
    struct Case {
        const char* label;
        QByteArray zones;
        QByteArray event;
        std::vector<const char*> starts;
    };
    const std::vector<Case> cases = {
        {"Eastern, defined by the file",
         eastern,
         "DTSTART;TZID=Eastern:20250320T090000\r\nDTEND;TZID=Eastern:20250320T100000",
         {"2025-03-20T13:00:00Z"}},
        {"an undefined name is local time",
         {},
         "DTSTART;TZID=FOO:20250320T090000\r\nDURATION:PT1H",
         {"2025-03-20T08:00:00Z"}},
        {"an IANA zone",
         {},
         "DTSTART;TZID=Europe/Berlin:20250320T090000\r\nDURATION:PT1H",
         {"2025-03-20T08:00:00Z"}},
        {"GMT", {}, "DTSTART;TZID=GMT:20250320T090000\r\nDURATION:PT1H", {"2025-03-20T09:00:00Z"}},
        {"an IANA zone of the old kind",
         {},
         "DTSTART;TZID=EST5EDT:20250320T090000\r\nDURATION:PT1H",
         {"2025-03-20T13:00:00Z"}},
        // The system's zone serves even where the file defines the name otherwise (Outlook's own blocks
        // hold only this year's rules).
        {"a Windows zone name",
         fixedZone("W. Europe Standard Time", "+0300"),
         "DTSTART;TZID=W. Europe Standard Time:20250320T090000\r\nDURATION:PT1H",
         {"2025-03-20T08:00:00Z"}},
        {"a quoted name with an exception in UTC",
         fixedZone("LOLOLOL", "-0300"),
         "DTSTART;TZID=\"LOLOLOL\":20250318T090000\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
         "EXDATE:20250319T120000Z",
         {"2025-03-18T12:00:00Z", "2025-03-20T12:00:00Z"}},
        // A date among the exceptions of a timed series (not what RFC 5545 allows, but written) takes out
        // that day's occurrence in the series' zone.
        {"an exception by date",
         {},
         "DTSTART;TZID=America/New_York:20250318T200000\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY;COUNT=3\r\n"
         "EXDATE;VALUE=DATE:20250319",
         {"2025-03-19T00:00:00Z", "2025-03-21T00:00:00Z"}},
        {"twelve hours ahead",
         fixedZone("MyTimezone", "+1200"),
         "DTSTART;TZID=MyTimezone:20250320T090000\r\nDURATION:PT1H",
         {"2025-03-19T21:00:00Z"}},
        {"a vendor prefix before an IANA zone",
         {},
         "DTSTART;TZID=/freeassociation.sourceforge.net/America/New_York:20250320T090000\r\nDURATION:PT1H",
         {"2025-03-20T13:00:00Z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Zones//EN\r\n" + c.zones +
                                "BEGIN:VEVENT\r\nUID:zone\r\nSUMMARY:Meeting\r\n" + c.event +
                                "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        auto events = CalendarStore::parse(text, utc("2025-03-17T00:00:00Z"), utc("2025-03-24T00:00:00Z"), {},
                                           QStringLiteral("zone.ics"));
        std::sort(events.begin(), events.end(),
                  [](const auto& a, const auto& b) { return a.start < b.start; });
        ASSERT_EQ(events.size(), c.starts.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].start, utc(c.starts[i]));
            EXPECT_EQ(events[i].start.secsTo(events[i].end), 3600);
        }
    }
}

// A zone nobody defines is said in the log, once for all the files and times that name it.
TEST_F(CalendarStoreTest, AnUndefinedZoneIsLoggedOnce)
{
    static int told = 0;
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QStringLiteral("Nowhere/Twice")))
                ++told;
        });
    const QByteArray text = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:u\r\nSUMMARY:U\r\n"
                            "DTSTART;TZID=Nowhere/Twice:20250320T090000\r\n"
                            "DTEND;TZID=Nowhere/Twice:20250320T100000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(CalendarStore::parse(text, utc("2025-03-17T00:00:00Z"), utc("2025-03-24T00:00:00Z"), {},
                                       QStringLiteral("u.ics"))
                      .size(),
                  1u);
    qInstallMessageHandler(previous);
    EXPECT_EQ(told, 1);
}

// An all-day event covers at least its first day: one whose end is not after its start (as some producers
// write a one-day event) would otherwise end where it starts and be shown on no day.
TEST_F(CalendarStoreTest, AnAllDayEventCoversAtLeastItsFirstDay)
{
    const char* const cases[][2] = {
        {"DTEND;VALUE=DATE:20250404", "2025-04-05"},
        {"DTEND;VALUE=DATE:20250401", "2025-04-05"},
        {"DTEND;VALUE=DATE:20250407", "2025-04-07"},
        {"DURATION:P2D", "2025-04-06"},
        {"DURATION:PT1H", "2025-04-05"},
        {"X-NO-END:TRUE", "2025-04-05"},
    };
    for (const auto& [end, lastDay] : cases) {
        SCOPED_TRACE(end);
        const QByteArray text = QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nSUMMARY:A\r\n"
                                           "DTSTART;VALUE=DATE:20250404\r\n") +
                                end + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
        const auto events = CalendarStore::parse(text, utc("2025-03-31T00:00:00Z"),
                                                 utc("2025-04-14T00:00:00Z"), {}, QStringLiteral("a.ics"));
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(events[0].isAllDay);
        EXPECT_EQ(events[0].start, QDate(2025, 4, 4).startOfDay());
        EXPECT_EQ(events[0].end, QDate::fromString(QString::fromLatin1(lastDay), Qt::ISODate).startOfDay());
    }
}

} // namespace
} // namespace lumrik
