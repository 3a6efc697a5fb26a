#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/CalendarStore.h"
#include "calendar/store/CalendarStoreFixture.h"
#include "platform/Clock.h"
#include "platform/JsonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

namespace lumrik {
namespace {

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
