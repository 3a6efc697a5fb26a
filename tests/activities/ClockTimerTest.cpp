/*
 * Tests the path of a Clock timer from the SQLite file to the countdown shown. ClockTimerStore
 * writes real databases in temporary folders, ClockTimerDatabase reads them into a result variant,
 * ClockTimerStoreWatch reports file changes, and ClockTimerMonitor plans reads and ticks. The
 * monitor runs on a manual clock and scheduler, so its delays can be checked exactly, while file
 * events are awaited in real time.
 */
#include "activities/ClockTimerDatabase.h"
#include "activities/ClockTimerMonitor.h"
#include "activities/ClockTimerStore.h"
#include "activities/ClockTimerStoreWatch.h"
#include "platform/Clock.h"
#include "settings/SettingsManager.h"

#include "support/CapturedLog.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cerrno>
#include <cmath>
#include <sys/stat.h>

using namespace lumrik;

namespace {

using Database = ClockTimerDatabase;

// Any other result gives an empty list, so a failed read shows up in the size check and not as a
// bad variant access.
QList<ClockTimerSnapshot> runningTimers(const Database::ReadResult& result)
{
    const auto* running = std::get_if<Database::Running>(&result);
    return running ? running->timers : QList<ClockTimerSnapshot>{};
}

} // namespace

TEST(ClockTimerDatabase, ReadsRunningTimersAndTheirEdgeCases)
{
    QTemporaryDir folder;
    test::ClockTimerStore store(folder.path());
    // Arguments are id, duration, remaining seconds, state and modified date. State 3 is running
    // and 2 paused; the newest modified date comes first, here 20, 10 and 3, so ids 2, 1 and 5.
    store.add(1, 600, 300, 3, 10, QStringLiteral("  Pasta \n"));
    store.add(2, 120, std::nullopt, 3, 20, QStringLiteral("CURRENT_TIMER")); // newest running, no fire time
    store.add(3, 90, std::nullopt, 3, 5);                                    // a later one without: dropped
    store.add(4, 60, 0, 3, 4);                                               // nothing left: dropped
    store.add(5, 60, std::nullopt, 2, 3, QStringLiteral("   "));             // paused, archive missing
    store.add(6, 60, 30, 1, 30);                                             // another state: not selected
    // Twelve bytes cannot be the eight of a double, so this row has no fire time and, not being
    // the newest, is dropped like row 3.
    store.add(7, 60, std::nullopt, 3, 2, std::nullopt, QByteArray("not a double"));

    Database database(folder.path());
    const Database::Outcome outcome = database.read();
    EXPECT_TRUE(outcome.reopened);
    const QList<ClockTimerSnapshot> timers = runningTimers(outcome.result);
    ASSERT_EQ(timers.size(), 3);
    EXPECT_EQ(timers[0], (ClockTimerSnapshot{2, 120, 120, std::nullopt, false})) << "duration stands in";
    EXPECT_EQ(timers[1], (ClockTimerSnapshot{1, 600, 300, QStringLiteral("Pasta"), false}));
    EXPECT_EQ(timers[2], (ClockTimerSnapshot{5, 60, 0, std::nullopt, true}));
    EXPECT_FALSE(database.read().reopened) << "the connection stays open";
    database.markNeedsReopen(); // the watch saw the file replaced
    EXPECT_TRUE(database.read().reopened);
}

TEST(ClockTimerDatabase, AtMostTwelveRowsNoTimerMissingAndBusy)
{
    QTemporaryDir folder;
    Database missing(folder.path() + QStringLiteral("/nowhere"));
    EXPECT_EQ(missing.read().result,
              Database::ReadResult(Database::Unavailable{ClockDatabaseFailure::missing}));
    Database empty(folder.path());
    EXPECT_EQ(empty.read().result,
              Database::ReadResult(Database::Unavailable{ClockDatabaseFailure::missing}));

    test::ClockTimerStore store(folder.path());
    // The same object that just reported a missing file reads the new one: a failure does not
    // stick.
    EXPECT_EQ(empty.read().result, Database::ReadResult(Database::NoTimer{}));
    for (int i = 1; i <= 15; ++i)
        store.add(i, 600, 100 + i, 3, i);
    Database database(folder.path());
    const QList<ClockTimerSnapshot> timers = runningTimers(database.read().result);
    ASSERT_EQ(timers.size(), 12);
    EXPECT_EQ(timers.first().id, 15) << "the most recently modified first";

    // A writer holding the lock: busy once the 200 ms timeout is over, and the connection stays.
    store.exec("BEGIN EXCLUSIVE; UPDATE ZMTCDTIMER SET ZDURATION = 700;");
    // The store uses the rollback journal, where an exclusive lock shuts readers out; under WAL
    // they would carry on and no Busy would come.
    EXPECT_EQ(database.read().result, Database::ReadResult(Database::Busy{}));
    store.exec("COMMIT;");
    EXPECT_EQ(runningTimers(database.read().result).size(), 12);
}

TEST(ClockTimerDatabase, CorruptFilesAndPipesFail)
{
    QTemporaryDir folder;
    QFile junk(folder.filePath(QStringLiteral("local.sqlite")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();
    Database corrupt(folder.path());
    EXPECT_EQ(corrupt.read().result,
              Database::ReadResult(Database::Unavailable{ClockDatabaseFailure::failed}));

    QTemporaryDir pipeFolder;
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(pipeFolder.filePath(QStringLiteral("local.sqlite"))).constData(), 0600),
        0);
    // Opening a pipe for reading blocks until a writer comes, and none does here, so a reader that
    // opened it plainly would hang.
    Database pipe(pipeFolder.path());
    EXPECT_EQ(pipe.read().result, Database::ReadResult(Database::Unavailable{ClockDatabaseFailure::failed}));

    // Wrong types in a row are read as what they hold; NaN durations count as 0.
    QTemporaryDir odd;
    test::ClockTimerStore store(odd.path());
    // SQLite stores a bound NaN as NULL, so the reader meets a row without a duration; the timer
    // is still kept with its 30 seconds.
    store.add(1, std::nan(""), 30, 3, 1);
    // SQLite keeps this text and these blobs as they are, whatever the column type. The one-byte
    // fire time is unusable, and row 1 is newer, so this row is dropped.
    store.exec("INSERT INTO ZMTCDTIMER VALUES (2, 'ten', x'00', x'ff', 3, 0);");
    Database database(odd.path());
    const QList<ClockTimerSnapshot> timers = runningTimers(database.read().result);
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers[0].duration, 0);
    EXPECT_EQ(timers[0].remainingTime, 30);
}

// The store is outside input: a view of that name (here one that never ends), a row past the length limit or
// a read past its deadline is refused within a second, and logged once however often it is read.
TEST(ClockTimerDatabase, HostileStoresAreRefusedQuicklyAndLoggedOnce)
{
    const std::string longTitle(Database::kLengthLimit + 1, 'x');
    const std::string hugeRow = "INSERT INTO ZMTCDTIMER VALUES (1, 60, '" + longTitle + "', NULL, 3, 1);";
    struct Case {
        const char* name;
        std::string schema;
        int deadlineMs = Database::kQueryDeadlineMs;
    };
    // The view offers the expected column names, so those give no reason to turn it away. The slow
    // read has an ordinary table of 200000 rows; n % 977 scatters the modified dates, so ordering
    // them takes work that the 1 ms deadline cuts short.
    const Case cases[] = {
        {"endless view",
         "CREATE VIEW ZMTCDTIMER AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
         "SELECT n AS Z_PK, 60.0 AS ZDURATION, NULL AS ZTITLE, NULL AS ZFIRETIME, 3 AS ZSTATE, "
         "n AS ZLASTMODIFIEDDATE FROM r;"},
        {"no such table", "CREATE TABLE OTHER (a);"},
        {"huge row", std::string(test::ClockTimerStore::kTable) + hugeRow},
        {"slow read",
         std::string(test::ClockTimerStore::kTable) +
             "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r LIMIT 200000) "
             "INSERT INTO ZMTCDTIMER SELECT n, 60, NULL, NULL, 3, n % 977 FROM r;",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        test::ClockTimerStore store(folder.path(), false, c.schema.c_str());
        // Made afresh for each case, so the single line expected below belongs to this store. The
        // three reads share one Database, which has to remember what it logged.
        test::CapturedLog log("com.quorvanta.app.App");
        Database database(folder.path(), c.deadlineMs);
        for (int read = 0; read < 3; ++read) {
            QElapsedTimer took;
            took.start();
            EXPECT_EQ(database.read().result,
                      Database::ReadResult(Database::Unavailable{ClockDatabaseFailure::refused}));
            EXPECT_LT(took.elapsed(), 1000);
        }
        EXPECT_EQ(log.shownLines().size(), 1) << log.shownLines().join(QLatin1Char('\n')).toStdString();
    }

    // A title within the limit, in a table named in other letters, is read.
    QTemporaryDir folder;
    // SQLite ignores case in table names, so the reader must not compare them exactly. The title
    // is under the length limit yet comes back cut to 200 characters: the limit refuses, the cut
    // shortens.
    test::ClockTimerStore store(
        folder.path(), false,
        "CREATE TABLE zmtcdtimer (Z_PK INTEGER PRIMARY KEY, ZDURATION REAL, ZTITLE TEXT, "
        "ZFIRETIME BLOB, ZSTATE INTEGER, ZLASTMODIFIEDDATE REAL);");
    store.add(1, 60, 30, 3, 1, QString(Database::kLengthLimit / 4, QLatin1Char('t')));
    Database database(folder.path());
    const QList<ClockTimerSnapshot> timers = runningTimers(database.read().result);
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers[0].title->size(), 200);
}

TEST(ClockTimerDatabase, FailureClassesAndAccessVerdicts)
{
    // code is SQLite's result, systemError the connection's errno, and the other two the errno for
    // the file and its folder, with 0 for no error.
    struct Case {
        const char* name;
        int code, systemError, fileError, folderError;
        ClockDatabaseFailure failure;
    };
    // Extended codes keep the primary code in the low byte, so SQLITE_AUTH | (1 << 8), 279, has to
    // be reduced to 23 before comparing. ENOENT together with a folder's EACCES counts as denied,
    // not missing.
    const Case cases[] = {
        {"SQLITE_PERM", SQLITE_PERM, 0, 0, 0, ClockDatabaseFailure::denied},
        {"SQLITE_AUTH extended", SQLITE_AUTH | (1 << 8), 0, 0, 0, ClockDatabaseFailure::denied},
        {"connection EACCES", SQLITE_CANTOPEN, EACCES, 0, 0, ClockDatabaseFailure::denied},
        {"file EPERM", SQLITE_CANTOPEN, 0, EPERM, 0, ClockDatabaseFailure::denied},
        {"file opens but SQLite fails", SQLITE_NOTADB, 0, 0, 0, ClockDatabaseFailure::failed},
        {"missing in a closed folder", SQLITE_CANTOPEN, 0, ENOENT, EACCES, ClockDatabaseFailure::denied},
        {"missing", SQLITE_CANTOPEN, 0, ENOENT, 0, ClockDatabaseFailure::missing},
        {"other error", SQLITE_CANTOPEN, 0, EIO, 0, ClockDatabaseFailure::failed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Database::classifyFailure(c.code, c.systemError, c.fileError, c.folderError), c.failure)
            << c.name;

    EXPECT_EQ(ClockTimerAccessProbe::fromErrors(0, EACCES), ClockTimerAccess::ok);
    EXPECT_EQ(ClockTimerAccessProbe::fromErrors(ENOENT, 0), ClockTimerAccess::missing);
    EXPECT_EQ(ClockTimerAccessProbe::fromErrors(ENOENT, EACCES), ClockTimerAccess::denied);
    EXPECT_EQ(ClockTimerAccessProbe::fromErrors(EACCES, 0), ClockTimerAccess::denied);
    EXPECT_EQ(ClockTimerAccessProbe::fromErrors(EIO, 0), ClockTimerAccess::unknown);
    QTemporaryDir folder;
    EXPECT_EQ(ClockTimerAccessProbe::probe(folder.path()), ClockTimerAccess::missing);

    EXPECT_EQ(Database::decodeRemainingTime(test::ClockTimerStore::fireTime(12.5)), 12.5);
    EXPECT_EQ(Database::decodeRemainingTime(test::ClockTimerStore::fireTime(std::nan(""))), std::nullopt);
    EXPECT_EQ(Database::decodeRemainingTime(QByteArray("bplist00\xd4\x01\x02\x03")), std::nullopt)
        << "no archives";
}

TEST(ClockTimerStoreWatch, AReplacedStoreAndALogThatAppears)
{
    QTemporaryDir folder;
    {
        test::ClockTimerStore made(folder.path(), true);
    } // closing the last connection removes the log
    ASSERT_FALSE(QFile::exists(folder.filePath(QStringLiteral("local.sqlite-wal"))));
    ClockTimerStoreWatch watch;
    ASSERT_TRUE(watch.start(folder.path()));
    EXPECT_TRUE(watch.watchesStore());
    EXPECT_FALSE(watch.watchesLog());
    std::vector<bool> events;
    QObject::connect(&watch, &ClockTimerStoreWatch::changed,
                     [&](bool replaced) { events.push_back(replaced); });

    // Kept open for the rest of the test, since closing it would remove the log that the watch is
    // to find.
    test::ClockTimerStore store(folder.path(), true);
    store.add(1, 60, 30, 3, 1); // the log appears
    ASSERT_TRUE(test::waitUntil([&] { return watch.watchesLog(); }));
    // Drops the events from the log's appearance, so a true found later comes from the rename.
    events.clear();
    // A new file renamed over the store.
    QTemporaryDir other;
    {
        test::ClockTimerStore replacement(other.path());
    }
    // Two steps, because QFile::rename does not overwrite an existing file. It brings the new
    // store into the folder as x, and ::rename then replaces local.sqlite in one step.
    ASSERT_TRUE(
        QFile::rename(other.filePath(QStringLiteral("local.sqlite")), folder.filePath(QStringLiteral("x"))));
    ASSERT_EQ(::rename(QFile::encodeName(folder.filePath(QStringLiteral("x"))).constData(),
                       QFile::encodeName(folder.filePath(QStringLiteral("local.sqlite"))).constData()),
              0);
    ASSERT_TRUE(
        test::waitUntil([&] { return std::find(events.begin(), events.end(), true) != events.end(); }));
}

// The monitor is declared last and so destroyed first, while the settings, clock, scheduler and
// suspended value its environment points to still exist.
class ClockTimerMonitorReads : public ::testing::Test {
protected:
    // The timers are off until the person turns them on: these tests start with them on.
    ClockTimerMonitorReads() : settings(*defaults) { settings.clockTimerHUDEnabled.set(true); }
    void start(bool watch = false)
    {
        monitor = std::make_unique<ClockTimerMonitor>(ClockTimerMonitor::Environment{
            folder.path(), &settings, &clock, &scheduler, [this] { return suspended(); },
            [this](auto read, auto done) {
                // Normally the read runs and reports at once, so tests see its result on return.
                // With deferReads neither happens until the test calls deferred, which holds just
                // the latest read.
                ++reads;
                if (deferReads)
                    deferred = [read, done] { done(read()); };
                else
                    done(read());
            },
            watch});
    }
    QTemporaryDir folder;
    test::TempDefaults defaults;
    SettingsManager settings;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    test::ObservedValue<bool> suspended;
    int reads = 0;
    bool deferReads = false;
    std::function<void()> deferred;
    std::unique_ptr<ClockTimerMonitor> monitor;
};

TEST_F(ClockTimerMonitorReads, AMissingStoreBacksOffTo300Seconds)
{
    start();
    EXPECT_EQ(monitor->accessState(), ClockTimerAccess::missing);
    EXPECT_EQ(monitor->lastReadKind(), QStringLiteral("no Clock database yet"));
    std::vector<double> delays;
    // Advancing by exactly the planned delay sets off the next failed read, which plans the one
    // after. The delay doubles from 2 to 256, and the next step, 512, is capped at 300.
    for (int i = 0; i < 10; ++i) {
        delays.push_back(*monitor->plannedReadDelay());
        scheduler.advance(delays.back());
    }
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 300, 300}));
    EXPECT_FALSE(monitor->hasActiveTimer());
}

TEST_F(ClockTimerMonitorReads, RunningTimersCountDownOncePerShownSecond)
{
    test::ClockTimerStore store(folder.path());
    store.add(1, 600, 90.5, 3, 1);
    store.add(2, 600, 30.5, 3, 2);
    store.add(3, 600, 10, 2, 3); // paused: not listed
    start();
    ASSERT_TRUE(monitor->hasActiveTimer());
    ASSERT_EQ(monitor->timers().size(), 2);
    EXPECT_EQ(monitor->timers()[0].id, 2) << "the soonest first";
    EXPECT_EQ(monitor->accessState(), ClockTimerAccess::ok);
    EXPECT_EQ(monitor->plannedReadDelay(), 0.5) << "not watched, a timer shown";
    // One wake-up per shown second: the tick lands just past 30.
    EXPECT_TRUE(monitor->hasTickTimer());
    int changes = 0;
    Observer observer([&] {
        monitor->timers();
        ++changes;
    });
    // Setting up the observer runs the callback to learn what it depends on, so the count starts
    // again from here.
    changes = 0;
    // The next read is due after 0.5 seconds, inside the step below, and would put the stored 30.5
    // back.
    deferReads = true; // store reads keep the countdown's values
    // 30.5 less 0.502 leaves 29.998, still shown as 0:30 because the text rounds up, and the
    // observer sees one change for the whole step.
    scheduler.advance(0.502);
    EXPECT_EQ(clockCountdownText(monitor->timers()[0].remainingTime), QStringLiteral("0:30"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(monitor->progress(), 1 - monitor->timers()[0].remainingTime / 600);
}

TEST_F(ClockTimerMonitorReads, TurningOffDuringAReadDiscardsIt)
{
    test::ClockTimerStore store(folder.path());
    store.add(1, 600, 90, 3, 1);
    deferReads = true;
    start();
    ASSERT_TRUE(deferred);
    // The read has started but not reported. When it finishes after the switch, its 90-second
    // timer must not appear, nor the access state change, nor a new read be planned.
    settings.clockTimerHUDEnabled.set(false);
    deferred();
    EXPECT_FALSE(monitor->hasActiveTimer());
    EXPECT_EQ(monitor->accessState(), ClockTimerAccess::unknown);
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(ClockTimerMonitorReads, StoreChangesAreReadSoonAndAFailingStoreAtMostEveryTwoSeconds)
{
    start();
    ASSERT_EQ(monitor->consecutiveFailures(), 1);
    // The first read failed at 0, so at 0.5 a change leaves 1.5 of the two-second gap. The read at
    // 2.0 fails too, since the store is created after it.
    scheduler.advance(0.5);
    monitor->storeDidChange(false);
    EXPECT_NEAR(*monitor->plannedReadDelay(), 1.5, 1e-9) << "2 s after the failed read started";
    scheduler.advance(1.5);
    test::ClockTimerStore store(folder.path());
    store.add(1, 60, 45, 3, 1);
    monitor->storeDidChange(false);
    EXPECT_NEAR(*monitor->plannedReadDelay(), 2.0, 1e-9) << "still failing: two seconds after the last read";
    // retry reads at once, ignoring the gap. After a success a change is read 0.2 seconds later,
    // ahead of the usual 0.5-second poll.
    monitor->retry();
    EXPECT_TRUE(monitor->hasActiveTimer());
    monitor->storeDidChange(false);
    EXPECT_NEAR(*monitor->plannedReadDelay(), 0.2, 1e-9);
    monitor->storeDidChange(false);
    EXPECT_NEAR(*monitor->plannedReadDelay(), 0.2, 1e-9) << "the earlier plan stays";
}

TEST_F(ClockTimerMonitorReads, SuspensionStopsEverythingAndWakingReadsAtOnce)
{
    test::ClockTimerStore store(folder.path());
    store.add(1, 600, 90, 3, 1);
    start();
    suspended.set(true);
    EXPECT_FALSE(monitor->hasReadTimer());
    EXPECT_FALSE(monitor->hasTickTimer());
    const int before = reads;
    suspended.set(false);
    EXPECT_EQ(reads, before + 1);
}

TEST_F(ClockTimerMonitorReads, AWatchedStoreIsReadOnlyWhenItChanges)
{
    // No store yet: the folder's watch, not a back-off, tells when one comes.
    start(true);
    ASSERT_TRUE(monitor->isWatching());
    EXPECT_EQ(monitor->accessState(), ClockTimerAccess::missing);
    EXPECT_EQ(monitor->plannedReadDelay(), std::nullopt);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "nothing wakes the program while nothing happens";
    test::ClockTimerStore store(folder.path());
    // File events come in real time, but the read they plan waits for the manual scheduler, so
    // nothing is read until the test advances it.
    ASSERT_TRUE(test::waitUntil([&] { return monitor->plannedReadDelay().has_value(); }));
    scheduler.advance(*monitor->plannedReadDelay());
    EXPECT_EQ(monitor->accessState(), ClockTimerAccess::ok);
    EXPECT_EQ(monitor->plannedReadDelay(), std::nullopt) << "watched, no timer";

    store.add(1, 600, 90, 3, 1);
    ASSERT_TRUE(
        test::waitUntil([&] { return monitor->plannedReadDelay() && *monitor->plannedReadDelay() < 1; }));
    scheduler.advance(0.2);
    EXPECT_TRUE(monitor->hasActiveTimer());
    // With a timer showing, a watched store still has a next read planned, but after 5 seconds
    // where an unwatched one has 0.5.
    EXPECT_EQ(monitor->plannedReadDelay(), 5);
}

TEST(ClockTimerMonitorOrder, SoonestFirstAndStable)
{
    // Ids 2 and 3 both have 30 seconds left and must keep their order; an unstable sort could swap
    // them from one read to the next.
    const QList<ClockTimerSnapshot> sorted =
        ClockTimerMonitor::sortedTimers({{1, 600, 90, std::nullopt, false},
                                         {2, 600, 30, std::nullopt, false},
                                         {3, 600, 30, std::nullopt, false}});
    ASSERT_EQ(sorted.size(), 3);
    EXPECT_EQ(sorted[0].id, 2);
    EXPECT_EQ(sorted[1].id, 3);
    EXPECT_EQ(sorted[2].id, 1);
}
