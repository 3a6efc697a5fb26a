#include "calendar/CalendarStore.h"
#include "calendar/CalendarLineReader.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>

namespace lumrik {
namespace {

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate).toUTC();
}

class CalendarStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All-day events lie on the local calendar: the fixtures' expectations are for Berlin.
        m_oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
    }
    void TearDown() override
    {
        if (m_oldTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_oldTz);
        tzset();
    }
    static QString vdir() { return QStringLiteral(LUMRIK_FIXTURES_DIR "/calendar/vdir"); }

    QByteArray m_oldTz;
};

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

// What was read is kept in the cache file between starts: a start with nothing changed parses no file, one
// with files touched, added or removed parses only those, and every event comes back as it was read.
class CalendarCacheFileTest : public CalendarStoreTest {
protected:
    void SetUp() override
    {
        CalendarStoreTest::SetUp();
        ASSERT_TRUE(folder.isValid() && caches.isValid());
        write(QStringLiteral("a.ics"), event("a", "X-APPLE-CALENDAR-COLOR:#3366CC\r\n"));
        write(QStringLiteral("b.ics"),
              event("b", "LOCATION:Room 4\r\nDESCRIPTION:Agenda\\nJoin https://meet.example.org/x\r\n"
                         "URL:https://meet.example.org/x?a=%20b\r\n"));
        write(QStringLiteral("c.ics"), event("c", "RRULE:FREQ=DAILY;COUNT=3\r\n"));
    }

    static QByteArray event(const char* uid, const char* extra = "")
    {
        return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:") + uid +
               "\r\nSUMMARY:Sync " + uid +
               "\r\nDTSTART;TZID=Europe/Berlin:20260302T100000\r\nDTEND;TZID=Europe/"
               "Berlin:20260302T110000\r\n" +
               extra + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    }
    void write(const QString& name, const QByteArray& text)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // One start: the cache file taken in, the folder read, the cache saved.
    CalendarStoreRead start(CalendarReadCache& cache) const
    {
        cache.loadOnce();
        CalendarReadControl control;
        control.cache = &cache;
        const auto read = CalendarStore::read({folder.path()}, from, to, {}, control);
        cache.save();
        return read;
    }
    static QStringList described(const CalendarStoreRead& read)
    {
        QStringList lines;
        for (const auto& e : read.events)
            lines << QStringList{e.uid,
                                 e.collectionName,
                                 e.collectionColor ? e.collectionColor->name() : QString(),
                                 e.summary,
                                 e.start.toString(Qt::ISODateWithMs),
                                 QString::fromLatin1(e.start.timeZone().id()),
                                 e.end.toString(Qt::ISODateWithMs),
                                 e.isAllDay ? QStringLiteral("all day") : QString(),
                                 e.location.value_or(QStringLiteral("-")),
                                 e.description.value_or(QStringLiteral("-")),
                                 e.url ? e.url->toString() : QStringLiteral("-")}
                         .join(QLatin1Char('|'));
        return lines;
    }
    QString cacheFile() const { return caches.filePath(QStringLiteral("calendar/read-cache")); }
    // A root of 30 collections of 12 files each, every file an event in the window: several blocks of the
    // index, each holding files of several folders.
    static void fillCollections(const QString& root)
    {
        for (int c = 0; c < 30; ++c)
            for (int f = 0; f < 12; ++f) {
                const QString name = QStringLiteral("c%1/e%2.ics")
                                         .arg(c, 2, 10, QLatin1Char('0'))
                                         .arg(f, 2, 10, QLatin1Char('0'));
                ASSERT_TRUE(QDir(root).mkpath(QFileInfo(name).path()));
                ASSERT_TRUE(replaceFile(QDir(root).filePath(name), event(name.toLatin1().constData())));
            }
    }
    static CalendarReadCache::State stateOf(const QString& path)
    {
        struct stat state {};
        if (::stat(QFile::encodeName(path).constData(), &state) != 0)
            return {};
        return {static_cast<qint64>(state.st_size),
                static_cast<qint64>(state.st_mtim.tv_sec) * 1000000000 + state.st_mtim.tv_nsec,
                static_cast<qint64>(state.st_ctim.tv_sec) * 1000000000 + state.st_ctim.tv_nsec,
                static_cast<quint64>(state.st_ino)};
    }
    static quint64 inodeOf(const QString& path) { return stateOf(path).inode; }

    QTemporaryDir folder;
    QTemporaryDir caches;
    const QDateTime from = utc("2026-03-02T00:00:00Z");
    const QDateTime to = utc("2026-03-09T00:00:00Z");
};

TEST_F(CalendarCacheFileTest, AStartParsesOnlyTheFilesThatChanged)
{
    CalendarReadCache first(cacheFile());
    const QStringList wanted = described(start(first));
    EXPECT_EQ(first.parsedCount(), 3);
    ASSERT_EQ(wanted.size(), 5);
    ASSERT_TRUE(QFileInfo(cacheFile()).isFile());
    EXPECT_EQ(QFileInfo(cacheFile()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);

    CalendarReadCache second(cacheFile());
    EXPECT_EQ(described(start(second)), wanted);
    EXPECT_EQ(second.parsedCount(), 0);

    // b touched (same bytes, a new time), d added, c removed.
    const QByteArray bPath = QFile::encodeName(folder.filePath(QStringLiteral("b.ics")));
    const timespec times[2] = {{0, UTIME_OMIT}, {1767225600, 5}};
    ASSERT_EQ(::utimensat(AT_FDCWD, bPath.constData(), times, 0), 0);
    write(QStringLiteral("d.ics"), event("d"));
    ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("c.ics"))));
    CalendarReadCache third(cacheFile());
    const QStringList changed = described(start(third));
    EXPECT_EQ(third.parsedCount(), 2);
    EXPECT_EQ(changed.size(), 3);

    CalendarReadCache fourth(cacheFile());
    EXPECT_EQ(described(start(fourth)), changed);
    EXPECT_EQ(fourth.parsedCount(), 0);
}

// A large calendar holds nothing in the few days read in most of its files: those files are answered from
// the span their events lie in, without decoding what they hold.
TEST_F(CalendarCacheFileTest, FilesWithNothingNearTheWindowAreNotDecoded)
{
    for (int i = 0; i < 12; ++i)
        write(QStringLiteral("later-%1.ics").arg(i),
              event(QByteArray::number(i).prepend("later-").constData()).replace("20260302", "20270302"));
    CalendarReadCache first(cacheFile());
    const QStringList wanted = described(start(first));
    ASSERT_EQ(wanted.size(), 5);
    EXPECT_EQ(first.parsedCount(), 15);

    CalendarReadCache second(cacheFile());
    const CalendarStoreRead again = start(second);
    EXPECT_EQ(described(again), wanted);
    EXPECT_EQ(second.parsedCount(), 0);
    EXPECT_EQ(second.decodedCount(), 3); // a, b and c
    EXPECT_EQ(again.files.size(), 15);

    // One of them written in place with the same size and a new time is read again.
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("later-3.ics")));
    const timespec times[2] = {{0, UTIME_OMIT}, {1767225600, 7}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
    CalendarReadCache third(cacheFile());
    EXPECT_EQ(described(start(third)), wanted);
    EXPECT_EQ(third.parsedCount(), 1);
}

// The index is looked up where it lies, a block at a time: across many folders a lookup finds exactly the
// file of that folder and name in that state, and nothing for a name between two, before the first or
// after the last, in another folder, or in another state.
TEST_F(CalendarCacheFileTest, LookupsInTheIndexFindExactlyTheFilesItHolds)
{
    QTemporaryDir root;
    fillCollections(root.path());
    CalendarReadCache made(cacheFile());
    made.loadOnce();
    CalendarReadControl control;
    control.cache = &made;
    CalendarStore::read({root.path()}, from, to, {}, control);
    ASSERT_TRUE(made.save());
    ASSERT_EQ(made.parsedCount(), 360);

    const auto at = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    CalendarReadCache::State other = stateOf(at("c14/e06.ics"));
    ++other.modifiedNs;
    const struct Case {
        const char* what;
        QString path;
        CalendarReadCache::State state;
        bool found;
    } cases[] = {
        {"the first file", at("c00/e00.ics"), stateOf(at("c00/e00.ics")), true},
        {"the last file", at("c29/e11.ics"), stateOf(at("c29/e11.ics")), true},
        {"a file in the middle", at("c14/e06.ics"), stateOf(at("c14/e06.ics")), true},
        {"the first file of a folder", at("c15/e00.ics"), stateOf(at("c15/e00.ics")), true},
        {"a name between two", at("c14/e06a.ics"), stateOf(at("c14/e06.ics")), false},
        {"a name before the first", at("c00/a.ics"), stateOf(at("c00/e00.ics")), false},
        {"a name after the last", at("c29/z.ics"), stateOf(at("c29/e11.ics")), false},
        {"a folder it does not hold", at("c30/e00.ics"), stateOf(at("c00/e00.ics")), false},
        {"the name in another folder", at("c15/e06.ics"), stateOf(at("c14/e06.ics")), false},
        {"another state", at("c14/e06.ics"), other, false},
    };
    CalendarReadCache cache(cacheFile());
    cache.loadOnce();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto found = cache.find(c.path, c.state, from, to, {});
        ASSERT_EQ(found.has_value(), c.found);
        if (found)
            EXPECT_EQ(found->events.size(), 1u);
    }
}

// Starts one after another on many folders, each with the cache the one before wrote: a file moved, renamed,
// added or changed is parsed afresh and no other, files and folders removed are forgotten (the cache is
// written anew), and every start shows what a fresh parse shows.
TEST_F(CalendarCacheFileTest, StartsOnManyFoldersParseOnlyWhatMovedOrChanged)
{
    QTemporaryDir root;
    fillCollections(root.path());
    const auto at = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    const auto startOn = [&](CalendarReadCache& cache) {
        cache.loadOnce();
        CalendarReadControl control;
        control.cache = &cache;
        const auto read = CalendarStore::read({root.path()}, from, to, {}, control);
        EXPECT_TRUE(cache.save());
        return described(read);
    };
    CalendarReadCache first(cacheFile());
    startOn(first);
    ASSERT_EQ(first.parsedCount(), 360);
    const struct Case {
        const char* what;
        std::function<void()> change;
        int parsed;
        bool written;
    } cases[] = {
        {"nothing changed", [] {}, 0, false},
        {"a file moved to another folder",
         [&] { ASSERT_TRUE(QFile::rename(at("c03/e05.ics"), at("c17/moved.ics"))); }, 1, true},
        {"the first file renamed in its folder",
         [&] { ASSERT_TRUE(QFile::rename(at("c00/e00.ics"), at("c00/z.ics"))); }, 1, true},
        {"a file added between two", [&] { ASSERT_TRUE(replaceFile(at("c10/e05a.ics"), event("added"))); }, 1,
         true},
        {"the last file changed", [&] { ASSERT_TRUE(replaceFile(at("c29/e11.ics"), event("changed"))); }, 1,
         true},
        {"a file and a folder removed",
         [&] {
             ASSERT_TRUE(QFile::remove(at("c20/e03.ics")));
             ASSERT_TRUE(QDir(at("c21")).removeRecursively());
         },
         0, true},
        {"nothing changed since", [] {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const quint64 before = inodeOf(cacheFile());
        CalendarReadCache cache(cacheFile());
        EXPECT_EQ(startOn(cache), described(CalendarStore::read({root.path()}, from, to, {})));
        EXPECT_EQ(cache.parsedCount(), c.parsed);
        EXPECT_EQ(inodeOf(cacheFile()) != before, c.written);
    }
}

// What a start keeps holds every file's events whatever the window: a cache written on one day answers the
// next day (and a week read) as a fresh parse would, with nothing parsed again, across the changes to
// daylight saving time in Berlin (29 March) and in the United States (8 March): series without end in a
// system zone, in a zone the file defines and in local time, counted and UNTIL rules, extra and excluded
// dates, a moved occurrence, all-day events, and an invitation the user declined.
TEST_F(CalendarCacheFileTest, ACacheWrittenOnOneDayAnswersTheNextAsAFreshParse)
{
    const QByteArray eastern = "BEGIN:VTIMEZONE\r\nTZID:Eastern\r\n"
                               "BEGIN:STANDARD\r\nDTSTART:16011104T020000\r\n"
                               "RRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\n"
                               "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
                               "BEGIN:DAYLIGHT\r\nDTSTART:16010311T020000\r\n"
                               "RRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\n"
                               "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    const auto calendar = [](const QByteArray& zones, const QByteArray& events) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + zones + events + "END:VCALENDAR\r\n";
    };
    const auto vevent = [](const char* uid, const QByteArray& lines) {
        return QByteArray("BEGIN:VEVENT\r\nUID:") + uid + "\r\nSUMMARY:" + uid + "\r\n" + lines +
               "END:VEVENT\r\n";
    };
    write(QStringLiteral("berlin.ics"),
          calendar({},
                   vevent("berlin", "DTSTART;TZID=Europe/Berlin:20260101T093000\r\nDURATION:PT1H\r\n"
                                    "RRULE:FREQ=DAILY\r\nEXDATE;TZID=Europe/Berlin:20260330T093000\r\n"
                                    "RDATE;TZID=Europe/Berlin:20260331T200000\r\n") +
                       vevent("berlin", "RECURRENCE-ID;TZID=Europe/Berlin:20260328T093000\r\n"
                                        "DTSTART;TZID=Europe/Berlin:20260328T150000\r\nDURATION:PT2H\r\n")));
    write(QStringLiteral("eastern.ics"),
          calendar(eastern, vevent("eastern", "DTSTART;TZID=Eastern:20260105T090000\r\n"
                                              "DTEND;TZID=Eastern:20260105T100000\r\nRRULE:FREQ=DAILY\r\n")));
    write(QStringLiteral("floating.ics"),
          calendar({}, vevent("floating",
                              "DTSTART:20260301T230000\r\nDURATION:PT2H\r\n"
                              "RRULE:FREQ=DAILY;UNTIL=20260405T000000Z\r\nEXDATE;VALUE=DATE:20260329\r\n")));
    write(QStringLiteral("weekly.ics"),
          calendar({}, vevent("weekly", "DTSTART;TZID=America/New_York:20260202T080000\r\nDURATION:PT1H\r\n"
                                        "RRULE:FREQ=WEEKLY;COUNT=12;BYDAY=MO,TU,SA\r\n")));
    write(QStringLiteral("allday.ics"),
          calendar({}, vevent("allday", "DTSTART;VALUE=DATE:20260227\r\nDTEND;VALUE=DATE:20260228\r\n"
                                        "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1\r\n") +
                           vevent("single", "DTSTART;VALUE=DATE:20260329\r\n")));
    write(QStringLiteral("declined.ics"),
          calendar({}, vevent("declined", "DTSTART:20260309T120000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY\r\n"
                                          "ATTENDEE;PARTSTAT=ACCEPTED:mailto:someone@example.org\r\n"
                                          "ATTENDEE;PARTSTAT=DECLINED:mailto:Me@Example.org\r\n")));
    const QStringList own{QStringLiteral("me@example.org")};
    const auto fresh = [&](const QDateTime& from, const QDateTime& to) {
        return described(CalendarStore::read({folder.path()}, from, to, own));
    };
    const auto cached = [&](CalendarReadCache& cache, const QDateTime& from, const QDateTime& to) {
        cache.loadOnce();
        CalendarReadControl control;
        control.cache = &cache;
        const auto read = described(CalendarStore::read({folder.path()}, from, to, own, control));
        cache.save();
        return read;
    };
    for (const char* day : {"2026-03-06", "2026-03-07", "2026-03-08", "2026-03-27", "2026-03-28",
                            "2026-03-29", "2026-03-30", "2026-04-04"}) {
        SCOPED_TRACE(day);
        ASSERT_TRUE(QFile::remove(cacheFile()) || !QFile::exists(cacheFile()));
        const QDateTime today = QDate::fromString(QString::fromLatin1(day), Qt::ISODate).startOfDay();
        CalendarReadCache written(cacheFile());
        EXPECT_EQ(cached(written, today, today.addDays(2)), fresh(today, today.addDays(2)));

        // The same cache, past its save, answers from what it wrote.
        const QDateTime tomorrow = today.addDays(1);
        EXPECT_EQ(cached(written, tomorrow, tomorrow.addDays(2)), fresh(tomorrow, tomorrow.addDays(2)));
        EXPECT_EQ(written.parsedCount(), 9); // the six here and a, b and c

        CalendarReadCache nextDay(cacheFile());
        const QStringList answer = cached(nextDay, tomorrow, tomorrow.addDays(2));
        EXPECT_EQ(answer, fresh(tomorrow, tomorrow.addDays(2)));
        EXPECT_FALSE(answer.isEmpty());
        EXPECT_EQ(cached(nextDay, tomorrow.addDays(-7), tomorrow.addDays(14)),
                  fresh(tomorrow.addDays(-7), tomorrow.addDays(14)));
        EXPECT_EQ(nextDay.parsedCount(), 0);
    }
}

// A damaged cache, one of another version or one read under other zone rules is thrown away whole (never a
// crash): everything is read afresh, and a fresh cache is written.
// What a file's events are encoded as in the cache, written here field by field to damage one of them.
class EncodedEvents {
public:
    template <typename T> EncodedEvents& put(T value)
    {
        const T little = qToLittleEndian(value);
        m_bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
        return *this;
    }
    EncodedEvents& text(QByteArrayView value)
    {
        put(static_cast<quint32>(value.size()));
        m_bytes.append(value);
        return *this;
    }
    EncodedEvents& time(qint64 ms) { return put(static_cast<quint8>(Qt::UTC)).put(ms); }
    QByteArray bytes() const { return m_bytes; }

    // One daily series of three in UTC from 2026-03-02T10:00Z, its fields as given.
    static QByteArray series(qint64 start, qint64 end, qint64 seconds, qint64 days, qint32 month = 3,
                             bool allDay = false)
    {
        EncodedEvents out;
        out.text("").put(quint32(0)).put(quint32(1));
        out.put(static_cast<quint8>(allDay ? 2 : 0)).text("uid").text("Title");
        out.put(quint8(0)).put(quint8(0)).put(quint8(0));
        out.time(start).time(end).put(quint32(0));
        out.put(seconds).put(days).text("FREQ=DAILY;COUNT=3").put(quint8(1));
        for (const qint32 part : {2026, month, 2, 10, 0, 0})
            out.put(part);
        out.put(quint8(1)).text("").put(quint32(0)).put(quint32(0)).put(quint32(0));
        return out.bytes();
    }

private:
    QByteArray m_bytes;
};

// The cache file is anybody's to write: an entry whose length overflows, whose end is before its start or
// whose times lie outside the calendar is read as absent (the file is parsed afresh), never expanded.
TEST_F(CalendarCacheFileTest, DamagedEntriesAreReadAsAbsent)
{
    const qint64 begin = utc("2026-03-02T10:00:00Z").toMSecsSinceEpoch();
    const qint64 hour = 3600 * 1000;
    constexpr qint64 kMost = std::numeric_limits<qint64>::max();
    const struct Case {
        const char* what;
        QByteArray events;
        int occurrences; // -1: read as absent
    } cases[] = {
        {"sound", EncodedEvents::series(begin, begin + hour, 3600, 0), 3},
        {"a length that overflows", EncodedEvents::series(begin, begin + hour, kMost, 0), -1},
        {"days that overflow", EncodedEvents::series(begin, begin + hour, 0, kMost / 2, 3, true), -1},
        {"an end before the start", EncodedEvents::series(begin, begin - hour, 3600, 0), -1},
        {"a start past the calendar", EncodedEvents::series(kMost, kMost, 3600, 0), -1},
        {"a thirteenth month", EncodedEvents::series(begin, begin + hour, 3600, 0, 13), -1},
        {"a cut entry", EncodedEvents::series(begin, begin + hour, 3600, 0).chopped(3), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CalendarReadCache cache;
        const QString path = folder.filePath(QStringLiteral("a.ics"));
        const CalendarReadCache::State state{100, 1, 2, 3};
        CalendarReadCache::Kept kept;
        kept.first = std::numeric_limits<qint64>::min();
        kept.last = kMost;
        kept.events = c.events;
        cache.keep(path, state, kept);
        const auto found = cache.find(path, state, from, to, {});
        if (c.occurrences < 0) {
            EXPECT_FALSE(found);
            continue;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(found->events.size(), static_cast<size_t>(c.occurrences));
    }

    // Read as absent, the file is parsed afresh and its events show as written.
    CalendarReadCache fresh;
    const QStringList wanted = described(start(fresh));
    const QString path = folder.filePath(QStringLiteral("c.ics"));
    CalendarReadCache damaged;
    CalendarReadCache::Kept kept;
    kept.first = std::numeric_limits<qint64>::min();
    kept.last = kMost;
    kept.events = EncodedEvents::series(begin, begin + hour, kMost, 0);
    damaged.keep(path, stateOf(path), kept);
    EXPECT_EQ(described(start(damaged)), wanted);
    EXPECT_EQ(damaged.parsedCount(), 3);
}

TEST_F(CalendarCacheFileTest, DamagedCachesAreThrownAwayAndWrittenAfresh)
{
    CalendarReadCache made(cacheFile());
    const QStringList wanted = described(start(made));
    const QByteArray rules = CalendarReadCache::currentZoneRules();
    const QByteArray good = made.toBytes(rules);
    ASSERT_FALSE(good.isEmpty());
    {
        CalendarReadCache back;
        EXPECT_TRUE(back.fromBytes(good, rules));
        EXPECT_TRUE(back.fromBytes(CalendarReadCache().toBytes(rules), rules)) << "a cache of no file";
        EXPECT_FALSE(back.fromBytes(good, rules + "x"));
        EXPECT_FALSE(back.fromBytes(good + '\0', rules));
        QByteArray otherVersion = good;
        otherVersion[7] = static_cast<char>(otherVersion[7] + 1);
        EXPECT_FALSE(back.fromBytes(otherVersion, rules));
    }
    // Caches of the earlier formats (the header written big-endian; a whole index read into memory) are
    // read as absent.
    QFile earlierFile(QStringLiteral(LUMRIK_FIXTURES_DIR "/calendar/read-cache-v2.bin"));
    ASSERT_TRUE(earlierFile.open(QIODevice::ReadOnly));
    const QByteArray earlier = earlierFile.readAll();
    {
        CalendarReadCache back;
        EXPECT_FALSE(back.fromBytes(QByteArray("\x4C\x43\x52\x4E\x00\x00\x00\x01", 8) + good.mid(8), rules));
        EXPECT_FALSE(back.fromBytes(earlier, "UTC"));
    }
    // Every cut and every changed byte is refused, and everything is parsed afresh.
    for (qsizetype length = 0; length < good.size(); length += std::max<qsizetype>(1, good.size() / 97)) {
        CalendarReadCache back;
        EXPECT_FALSE(back.fromBytes(good.left(length), rules)) << length;
        CalendarReadControl control;
        control.cache = &back;
        CalendarStore::read({folder.path()}, from, to, {}, control);
        EXPECT_EQ(back.parsedCount(), 3) << length;
    }
    for (qsizetype at = 0; at < good.size(); at += 5) {
        for (const char value : {'\xff', '\x00', '\x7f'}) {
            QByteArray garbled = good;
            garbled[at] = value;
            CalendarReadCache back;
            EXPECT_FALSE(back.fromBytes(garbled, rules) && garbled != good) << at;
            CalendarReadControl control;
            control.cache = &back;
            EXPECT_EQ(described(CalendarStore::read({folder.path()}, from, to, {}, control)), wanted) << at;
        }
    }

    // On disk: garbage, a cut file, a file over the bound (sparse), a folder in its place.
    const auto damages = std::vector<std::pair<const char*, std::function<void()>>>{
        {"garbage", [&] { ASSERT_TRUE(replaceFile(cacheFile(), QByteArray(300, 'x'))); }},
        {"cut", [&] { ASSERT_TRUE(replaceFile(cacheFile(), good.left(good.size() / 2))); }},
        {"a flipped bit near the end",
         [&] {
             QByteArray flipped = good;
             flipped[flipped.size() - 3] = static_cast<char>(flipped[flipped.size() - 3] ^ 0x10);
             ASSERT_TRUE(replaceFile(cacheFile(), flipped));
         }},
        {"too large",
         [&] {
             QFile file(cacheFile());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly) &&
                         file.resize(CalendarReadCache::kMaxFileBytes + 1));
         }},
        {"a folder",
         [&] {
             QFile::remove(cacheFile());
             ASSERT_TRUE(QDir().mkpath(cacheFile()));
         }},
        {"a cache of the earlier format", [&] { ASSERT_TRUE(replaceFile(cacheFile(), earlier)); }},
    };
    // The index and the events stay in the cache file and are read as lookups ask for them: a file cut or
    // changed in place after it was taken in makes what it no longer holds be parsed again (the index's one
    // block holds all three files; the events of the first lie first).
    const qint64 indexAt = 64 + qFromLittleEndian<qint64>(good.constData() + 8);
    const qint64 blocksEnd = indexAt + qFromLittleEndian<qint64>(good.constData() + 24);
    const struct InPlace {
        const char* what;
        qint64 cutTo;
        qint64 flipped;
        int parsed;
    } inPlace[] = {
        {"cut", 40, -1, 3},
        {"a byte of the index's block changed", -1, blocksEnd - 1, 3},
        {"a byte of the first file's events changed", -1, 64 + 8, 1},
    };
    for (const InPlace& c : inPlace) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(replaceFile(cacheFile(), good));
        CalendarReadCache loaded(cacheFile());
        loaded.loadOnce();
        QFile file(cacheFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        if (c.cutTo >= 0)
            ASSERT_TRUE(file.resize(c.cutTo));
        if (c.flipped >= 0) {
            ASSERT_TRUE(file.seek(c.flipped));
            ASSERT_TRUE(file.write(QByteArray(1, static_cast<char>(good[c.flipped] ^ 0x20))) == 1);
        }
        file.close();
        CalendarReadControl control;
        control.cache = &loaded;
        EXPECT_EQ(described(CalendarStore::read({folder.path()}, from, to, {}, control)), wanted);
        EXPECT_EQ(loaded.parsedCount(), c.parsed);
    }
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        damage();
        CalendarReadCache afresh(cacheFile());
        EXPECT_EQ(described(start(afresh)), wanted);
        EXPECT_EQ(afresh.parsedCount(), 3);
        if (QFileInfo(cacheFile()).isDir()) {
            ASSERT_TRUE(QDir(cacheFile()).removeRecursively());
            continue; // never replaced
        }
        CalendarReadCache next(cacheFile());
        EXPECT_EQ(described(start(next)), wanted);
        EXPECT_EQ(next.parsedCount(), 0);
    }
}

// A file's repeat rules spend the read's time (on the clock it is given) step by step: a rule stops within a
// step of its own share, the file within a step of its two seconds, as a rule that libical walks for
// centuries in one step would otherwise hold the read (and SIGTERM) for seconds each. What ran out stands
// as its first occurrence and is kept so: no later read of the unchanged file, nor the next start, pays for
// it again, in a file read from what it holds as in one whose text is kept (a series in a zone of its own).
TEST_F(CalendarCacheFileTest, RulesSpendTheReadsTimeStepByStepAndWhatRanOutIsNotPaidAgain)
{
    // Weekly from 1990 for 2000 weeks (into 2028): following one to its end takes 2000 steps, each of them
    // ten milliseconds on this clock.
    const QByteArray weekly = "DURATION:PT1H\r\nRRULE:FREQ=WEEKLY;COUNT=2000\r\nEND:VEVENT\r\n";
    ManualClock clock;
    int steps = 0;
    CalendarReadControl control;
    control.clock = &clock;
    control.isCancelled = [&] {
        ++steps;
        clock.advance(0.01);
        return false;
    };

    QTemporaryDir single;
    {
        QFile file(single.filePath(QStringLiteral("one.ics")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:one\r\nSUMMARY:One\r\n"
                   "DTSTART:19900101T090000Z\r\n" +
                   weekly + "END:VCALENDAR\r\n");
    }
    const auto alone = CalendarStore::read({single.path()}, from, to, {}, control);
    EXPECT_FALSE(alone.cancelled);
    EXPECT_TRUE(alone.events.empty()); // its first occurrence lies in 1990
    // A quarter of a second is 25 steps; the rest are the questions between files and events.
    EXPECT_LE(steps, 32);

    QByteArray series = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    for (int i = 0; i < 20; ++i)
        series += "BEGIN:VEVENT\r\nUID:series-" + QByteArray::number(i) +
                  "\r\nSUMMARY:Series\r\nDTSTART:19900101T090000Z\r\n" + weekly;
    write(QStringLiteral("series.ics"), series + "END:VCALENDAR\r\n");
    write(QStringLiteral("zoned.ics"),
          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VTIMEZONE\r\nTZID:Own/Zone\r\nBEGIN:STANDARD\r\n"
          "DTSTART:19700101T000000\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
          "END:VTIMEZONE\r\nBEGIN:VEVENT\r\nUID:zoned\r\nSUMMARY:Zoned\r\n"
          "DTSTART;TZID=Own/Zone:19900101T100000\r\n" +
              weekly + "END:VCALENDAR\r\n");
    CalendarReadCache first(cacheFile());
    control.cache = &first;
    first.loadOnce();
    steps = 0;
    const QStringList wanted = described(CalendarStore::read({folder.path()}, from, to, {}, control));
    ASSERT_EQ(wanted.size(), 5); // a, b and c's three days: the series stand in 1990
    // The series file's two seconds are 200 steps, the zoned file's rule its quarter of a second.
    EXPECT_LE(steps, 200 + 25 + 60);
    EXPECT_EQ(first.parsedCount(), 5);

    steps = 0;
    EXPECT_EQ(described(CalendarStore::read({folder.path()}, from, to, {}, control)), wanted);
    EXPECT_LE(steps, 15);
    EXPECT_EQ(first.parsedCount(), 5);
    ASSERT_TRUE(first.save());

    CalendarReadCache next(cacheFile());
    control.cache = &next;
    next.loadOnce();
    steps = 0;
    EXPECT_EQ(described(CalendarStore::read({folder.path()}, from, to, {}, control)), wanted);
    EXPECT_LE(steps, 15);
    EXPECT_EQ(next.parsedCount(), 0);
}

// Rules that each stay within their share but together take more than the file's two seconds: the file is
// kept without the costliest of them, until what is left takes a tenth of that time, and so a later read of
// it takes no more.
TEST_F(CalendarCacheFileTest, RulesThatTogetherRunOverAreKeptWithinATenthOfTheTime)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    // Weekly without end: a week's window takes a few steps of each (ten milliseconds each on this clock).
    for (int i = 0; i < 60; ++i)
        text += "BEGIN:VEVENT\r\nUID:weekly-" + QByteArray::number(i) +
                "\r\nSUMMARY:Weekly\r\nDTSTART:19900106T090000Z\r\nDURATION:PT1H\r\n"
                "RRULE:FREQ=WEEKLY\r\nEND:VEVENT\r\n";
    write(QStringLiteral("weekly.ics"), text + "END:VCALENDAR\r\n");
    ManualClock clock;
    int steps = 0;
    CalendarReadCache cache;
    CalendarReadControl control;
    control.cache = &cache;
    control.clock = &clock;
    control.isCancelled = [&] {
        ++steps;
        clock.advance(0.01);
        return false;
    };
    const QStringList wanted = described(CalendarStore::read({folder.path()}, from, to, {}, control));
    steps = 0;
    EXPECT_EQ(described(CalendarStore::read({folder.path()}, from, to, {}, control)), wanted);
    // A tenth of two seconds is 20 steps; the rest are the questions between files and events.
    EXPECT_LE(steps, 20 + 15);
    EXPECT_EQ(cache.parsedCount(), 4);
}

// A rule by the second that spends its steps following a count to its end (a second a day for 20,000 days,
// each day's other hours, minutes and seconds stepped over) may reach anywhere; its file is kept all the
// same, and its window shown, rather than parsed again at every read.
TEST_F(CalendarCacheFileTest, ARuleThatSpendsItsStepsCountingStillKeepsItsFile)
{
    write(
        QStringLiteral("daily-second.ics"),
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:second\r\nSUMMARY:Second\r\n"
        "DTSTART:20240101T090000Z\r\nDURATION:PT1S\r\n"
        "RRULE:FREQ=SECONDLY;COUNT=20000;BYHOUR=9;BYMINUTE=0;BYSECOND=0\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const ManualClock clock; // time stands still: only the rule's steps run out
    CalendarReadCache cache;
    CalendarReadControl control;
    control.cache = &cache;
    control.clock = &clock;
    for (int read = 0; read < 2; ++read) {
        const auto events = CalendarStore::read({folder.path()}, from, from.addDays(1), {}, control).events;
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const CalendarStoreEvent& e) {
                                    return e.uid == QStringLiteral("second") &&
                                           e.start == utc("2026-03-02T09:00:00Z");
                                }),
                  1);
    }
    EXPECT_EQ(cache.parsedCount(), 4);
}

} // namespace
} // namespace lumrik
