/*
 * Follows a crash log from a file on disk to the upload. IPSCrashReport parses the log and cuts it
 * down to a summary, CrashReportUpload wraps that in the document to post, CrashReportQueue keeps
 * documents as files, and CrashReporter joins them by scanning, asking for consent and flushing.
 * The reporter tests run over temporary folders, a manual clock with its scheduler and a transport
 * in memory, so a scan happens exactly when a test moves the time. State passes between reporters
 * through the folders alone, which lets a second object stand for a later process.
 */
#include "platform/Clock.h"
#include "platform/Scheduler.h"
#include "settings/SettingsRouter.h"
#include "support/CrashReportQueue.h"
#include "support/CrashReportUpload.h"
#include "support/CrashReporter.h"
#include "support/FakeSupportTransport.h"
#include "support/IPSCrashReport.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace lumrik {
namespace {

const QString kBundle = QStringLiteral("com.quorvanta.app");

// Builds the first line of a log. The extra text goes in just before the closing brace, so it has
// to begin with a comma.
QByteArray header(const char* extra = "")
{
    return QByteArray(
               "{\"bug_type\":\"309\",\"bundleID\":\"com.quorvanta.app\",\"app_name\":\"Lumrik\","
               "\"app_version\":\"2.1\",\"build_version\":\"340\",\"os_version\":\"Debian 12 (6.1)\"") +
           extra + "}";
}

// Frames alternate between the two images and their offsets count up from 4096: three frames give
// 4096, 4097 and 4098 in images 0, 1 and 0. The second image has an empty name and a path below a
// home folder, so its name must come from the path and the user's name must not get through.
QByteArray body(int frames = 3, const char* extra = "")
{
    QByteArray list;
    for (int i = 0; i < frames; ++i)
        list += (i ? "," : "") + QByteArray("{\"imageIndex\":") + QByteArray::number(i % 2) +
                ",\"imageOffset\":" + QByteArray::number(4096 + i) + "}";
    return "{\"threads\":[{\"frames\":[" + list +
           "]}],\"usedImages\":[{\"name\":\"lumrik\",\"uuid\":\"abc\",\"arch\":\"x86_64\"},"
           "{\"name\":\"\",\"path\":\"/home/jane/lib/libQt6Core.so.6\"}]" +
           extra + "}";
}

// The default time carries an offset: 10:20:30.12 at +0200 is 08:20:30.12 in UTC, the value the
// later tests expect.
QByteArray crashLog(const char* headerExtra = ",\"timestamp\":\"2026-05-01 10:20:30.12 +0200\"")
{
    return header(headerExtra) + "\n" + body();
}

TEST(IPSCrashReport, AcceptsOnlyThisProgramsCrashLogs)
{
    EXPECT_TRUE(IPSCrashReport::parse(crashLog(), kBundle, QStringLiteral("Lumrik")));
    // The bundle id decides when there is one, and the name counts only without it: our bundle
    // under another name passes, another bundle under our name does not. The header has to end in
    // a line feed with no carriage return before it. A faulting thread of 2 is out of range
    // because two threads have the indexes 0 and 1.
    const struct {
        QByteArray bytes;
        bool accepted;
        const char* why;
    } cases[] = {
        {header() + body(), false, "no line feed"},
        {header() + "\r\n" + body(), false, "CR LF only"},
        {"[1]\n" + body(), false, "header not an object"},
        {header() + "\n[]", false, "body not an object"},
        {QByteArray(crashLog()).replace("\"309\"", "309"), false, "bug_type a number"},
        {QByteArray(crashLog()).replace("\"Lumrik\"", "\"Other\""), true, "bundle matches, name differs"},
        {QByteArray(crashLog()).replace("com.quorvanta.app", "org.other"), false, "other bundle"},
        {"{\"bug_type\":\"309\",\"app_name\":\"Lumrik\"}\n" + body(), true, "no bundle, our name"},
        {"{\"bug_type\":\"309\"}\n" + body(), false, "neither"},
        {header() + "\n" + body(0), false, "no frames"},
        {header() + "\n{\"faultingThread\":2,\"threads\":[{\"frames\":[{}]},{\"frames\":[{}]}]}", false,
         "thread out of range"},
        {QByteArray("\xff\xfe\n{}"), false, "not UTF-8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IPSCrashReport::parse(c.bytes, kBundle, QStringLiteral("Lumrik")).has_value(), c.accepted)
            << c.why;
}

TEST(IPSCrashReport, SummaryKeepsTheFaultingThreadAndScrubsIt)
{
    // There is no faultingThread key here, so the thread marked as triggered has to be found,
    // which is index 1.
    const QByteArray twoThreads =
        header() +
        "\n{\"threads\":[{\"frames\":[{\"imageIndex\":0}]},{\"triggered\":true,\"queue\":\"/home/jane/q\","
        "\"frames\":[{\"imageIndex\":1,\"symbol\":\"f /home/jane/Projects/x\",\"symbolLocation\":4},"
        "{\"imageIndex\":7},{}]}],\"usedImages\":[{\"name\":\"a\"},{\"name\":\"\",\"path\":\"/x/MacOS/"
        "Lumrik\"}],"
        "\"exception\":{\"type\":\"signal\",\"codes\":\"1\",\"message\":\"secret\"},\"termination\":{}}";
    const auto report = IPSCrashReport::parse(twoThreads, kBundle, QStringLiteral("Lumrik"));
    ASSERT_TRUE(report);
    const QJsonObject payload = report->payload;
    EXPECT_EQ(payload.value(QStringLiteral("faultingThread")).toInt(), 1);
    const QJsonArray frames = payload.value(QStringLiteral("frames")).toArray();
    // Frames that cannot be resolved are kept so the stack does not lose its shape. Index 7 lies
    // beyond the two images and the last frame names none, so both get question marks as their
    // image.
    ASSERT_EQ(frames.size(), 3);
    // The image's name is empty, so the last part of its path is used.
    EXPECT_EQ(frames[0].toObject().value(QStringLiteral("image")).toString(), QStringLiteral("Lumrik"));
    EXPECT_EQ(frames[0].toObject().value(QStringLiteral("symbol")).toString(),
              QStringLiteral("f ~/Projects/x"));
    EXPECT_EQ(frames[1].toObject().value(QStringLiteral("image")).toString(), QStringLiteral("???"));
    EXPECT_EQ(frames[2].toObject().value(QStringLiteral("image")).toString(), QStringLiteral("???"));
    // Only images that the kept frames refer to are listed. Image "a" belongs to the other thread
    // and goes.
    EXPECT_EQ(payload.value(QStringLiteral("images")).toArray().size(), 1);
    // The message is left out of the summary because it can hold free text from the program.
    EXPECT_EQ(payload.value(QStringLiteral("exception")).toObject().keys(),
              (QStringList{QStringLiteral("codes"), QStringLiteral("type")}));
    EXPECT_TRUE(payload.value(QStringLiteral("termination")).isObject());
    EXPECT_EQ(payload.value(QStringLiteral("queue")).toString(), QStringLiteral("~/q"));

    // A hundred frames: the first forty; three frames in two images: two entries.
    const auto many = IPSCrashReport::parse(header() + "\n" + body(100), kBundle, QStringLiteral("Lumrik"));
    ASSERT_TRUE(many);
    EXPECT_EQ(many->payload.value(QStringLiteral("frames")).toArray().size(), 40);
    // The offset of the first frame shows that the cut takes the tail and keeps the top of the
    // stack.
    EXPECT_EQ(many->payload.value(QStringLiteral("frames"))
                  .toArray()[0]
                  .toObject()
                  .value(QStringLiteral("imageOffset"))
                  .toInt(),
              4096);
    EXPECT_EQ(many->payload.value(QStringLiteral("images")).toArray().size(), 2);
    EXPECT_EQ(many->payload.value(QStringLiteral("images"))
                  .toArray()[1]
                  .toObject()
                  .value(QStringLiteral("name"))
                  .toString(),
              QStringLiteral("libQt6Core.so.6"));
}

TEST(CrashReportUpload, DocumentFormAndTimes)
{
    // The fraction is read as a decimal, so .12 means 120 milliseconds and not 12.
    EXPECT_EQ(IPSCrashReport::parseTimestamp(QStringLiteral("2026-05-01 10:20:30.12 +0200")),
              QDateTime(QDate(2026, 5, 1), QTime(8, 20, 30, 120), QTimeZone::utc()));
    // The fraction may be missing or have four digits, but the form with a T and a Z is refused.
    EXPECT_TRUE(IPSCrashReport::parseTimestamp(QStringLiteral("2026-05-01 10:20:30 -0100")));
    EXPECT_TRUE(IPSCrashReport::parseTimestamp(QStringLiteral("2026-05-01 10:20:30.1234 +0000")));
    EXPECT_FALSE(IPSCrashReport::parseTimestamp(QStringLiteral("2026-05-01T10:20:30Z")));

    const auto report = IPSCrashReport::parse(crashLog(), kBundle, QStringLiteral("Lumrik"));
    ASSERT_TRUE(report);
    CrashReportUpload upload;
    upload.system = {QStringLiteral("2.1 (340)"), QStringLiteral("Debian/Linux"), QStringLiteral("PC")};
    upload.occurredAt = report->occurredAt;
    upload.payload = report->payload;
    const auto encoded = upload.encodedBody();
    ASSERT_TRUE(encoded);
    // The comparison is on bytes: keys are sorted, no blanks stand between them, the slash is
    // escaped, and the time is in UTC without its fraction. A missing device hash is written as
    // null.
    EXPECT_TRUE(encoded->startsWith(
        "{\"appVersion\":\"2.1 (340)\",\"deviceHash\":null,\"kind\":\"crash\",\"model\":\"PC\","
        "\"occurredAt\":\"2026-05-01T08:20:30Z\",\"osVersion\":\"Debian\\/Linux\",\"payload\":{"))
        << encoded->constData();
    EXPECT_TRUE(encoded->endsWith(",\"source\":\"ips\"}"));
    EXPECT_FALSE(encoded->contains(' ') && encoded->contains(": "));
    // A missing time keeps its key with the value null, unlike the queue's own file, which leaves
    // the key out.
    upload.occurredAt.reset();
    upload.deviceHash = QStringLiteral("ab");
    EXPECT_TRUE(upload.encodedBody()->contains(
        "\"deviceHash\":\"ab\",\"kind\":\"crash\",\"model\":\"PC\",\"occurredAt\":null"));
}

class CrashQueueTest : public ::testing::Test {
protected:
    // Each report has its own id, by which a test finds it again in a listing. Time and attempts
    // are the values the queue's limits act on.
    QueuedCrashReport report(const QDateTime& queuedAt, qint64 attempts = 0, bool awaiting = true)
    {
        QueuedCrashReport made;
        made.id = QUuid::createUuid();
        made.queuedAt = queuedAt;
        made.source = QStringLiteral("ips");
        made.kind = QStringLiteral("crash");
        made.awaitingConsent = awaiting;
        made.body = "{\"a\":1}";
        made.attempts = attempts;
        return made;
    }
    // Two levels below the temporary folder and not created here, so the queue has to make the
    // whole path on its first write.
    QString folder() const { return dir.filePath(QStringLiteral("Lumrik/CrashReports")); }

    QTemporaryDir dir;
    QDateTime now = QDateTime(QDate(2026, 5, 20), QTime(10, 0), QTimeZone::utc());
};

TEST_F(CrashQueueTest, BoundsItselfAndRemovesWhatCannotBeRead)
{
    const CrashReportQueue queue(folder());
    EXPECT_TRUE(queue.list(now).isEmpty()); // the folder is missing
    // update writes without trimming, so all seven stay, queued from 100 to 94 seconds ago.
    for (int i = 0; i < 7; ++i)
        queue.update(report(now.addSecs(-100 + i)));
    EXPECT_EQ(QFileInfo(folder()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    struct stat info {};
    ASSERT_EQ(
        ::stat(QFile::encodeName(QDir(folder()).filePath(queue.list(now).first().fileName())).constData(),
               &info),
        0);
    // The exact mode is read with stat because the file must be open to its owner alone, with no
    // execute bit either.
    EXPECT_EQ(info.st_mode & 0777, 0600);
    const QueuedCrashReport newest = report(now);
    // enqueue does trim. The seven and this one make eight, the three oldest go, and the first one
    // left is the report from 97 seconds ago.
    queue.enqueue(newest, now);
    QList<QueuedCrashReport> listed = queue.list(now);
    ASSERT_EQ(listed.size(), 5);
    EXPECT_EQ(listed.last().id, newest.id);
    EXPECT_EQ(listed.first().queuedAt, now.addSecs(-97));

    // Age and attempts: the seventh day and the eighth failure are too many.
    queue.update(report(now.addSecs(-604800)));
    // One second inside the seven days and one failure short of eight, so this report stays. The
    // ones above and below it sit exactly on a limit and go.
    queue.update(report(now.addSecs(-604799), 7));
    queue.update(report(now, 8));
    // Other files stay untouched; a report file that does not decode goes.
    QFile(QDir(folder()).filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    // The ending is matched with its case, so this file is not taken for a report even though it
    // is empty and would not decode.
    QFile upper(QDir(folder()).filePath(QStringLiteral("X.JSON")));
    upper.open(QIODevice::WriteOnly);
    upper.close();
    QFile broken(QDir(folder()).filePath(QStringLiteral("broken.json")));
    broken.open(QIODevice::WriteOnly);
    broken.write("{not json");
    broken.close();
    // The state lives in the same folder with the same ending as the reports. list must skip it by
    // name, or it would be deleted as a report that does not decode.
    queue.saveState({now, {}});
    listed = queue.list(now);
    // Five from before plus the one with seven attempts. Listing does not apply the limit of five,
    // only enqueue does.
    EXPECT_EQ(listed.size(), 6);
    // The listing runs from the oldest to the newest, and this report is almost seven days old.
    EXPECT_EQ(listed.first().attempts, 7);
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("notes.txt"))));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("X.JSON"))));
    EXPECT_TRUE(QFile::exists(QDir(folder()).filePath(QStringLiteral("state.json"))));
    EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("broken.json"))));
    EXPECT_EQ(queue.readState().lastCrashLogScan, now);

    // A report without a time keeps none; a link in the queue is removed, not followed.
    QueuedCrashReport plain = report(now);
    queue.update(plain);
    // The file behind the link holds a valid report. It would be listed if the link were followed,
    // so only the check for links can account for its removal.
    const QString outside = dir.filePath(QStringLiteral("outside.json"));
    QFile target(outside);
    target.open(QIODevice::WriteOnly);
    target.write(plain.json());
    target.close();
    QFile::link(outside, QDir(folder()).filePath(QStringLiteral("link.json")));
    listed = queue.list(now);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("link.json"))));
    EXPECT_TRUE(QFile::exists(outside));
    const auto found =
        std::find_if(listed.begin(), listed.end(), [&](const auto& r) { return r.id == plain.id; });
    ASSERT_NE(found, listed.end());
    EXPECT_FALSE(found->occurredAt);
    EXPECT_FALSE(plain.json().contains("occurredAt"));
}

TEST(CrashReporterState, WindowsCoverAndPrune)
{
    const QDateTime ten(QDate(2026, 5, 1), QTime(10, 0), QTimeZone::utc());
    CrashReporterState state;
    // A window that starts at ten and lasts 5 seconds. With 120 seconds of tolerance it covers 120
    // before the start up to 125 after it, both ends included.
    state.crashWindows = {{ten, 5}};
    EXPECT_TRUE(state.covers(ten.addSecs(-120), 120));
    EXPECT_TRUE(state.covers(ten.addSecs(125), 120));
    EXPECT_FALSE(state.covers(ten.addSecs(-121), 120));
    state.crashWindows = {{ten.addDays(5), 0}, {ten.addDays(7), 0}};
    // Fourteen days before day 20 is day 6, so the window on day 5 goes and the one on day 7
    // stays.
    state.pruneWindows(ten.addDays(20), 14 * 86400);
    EXPECT_EQ(state.crashWindows.size(), 1);
    // An object without the expected keys gives no state at all, not an empty one.
    EXPECT_FALSE(CrashReporterState::fromJson("{}"));
    EXPECT_EQ(CrashReporterState::fromJson(state.json()), state);
}

// The reporter over temporary folders, the manual clock and a transport in memory.
class CrashReporterTest : public ::testing::Test {
protected:
    // Both folders lie below dataRoot, since stop deletes nothing outside it. The handler calls
    // only count, so no test changes the signal handling of the test program.
    CrashReporterTest()
    {
        env.isSharingOn = [this] { return sharing; };
        env.dataRoot = dir.filePath(QStringLiteral("Lumrik"));
        env.queueFolder = dir.filePath(QStringLiteral("Lumrik/CrashReports"));
        env.crashLogFolder = dir.filePath(QStringLiteral("Lumrik/CrashLogs"));
        env.baseURL = QStringLiteral("https://maker.test");
        env.clock = &clock;
        env.scheduler = &scheduler;
        env.model = QStringLiteral("PC");
        env.deviceHash = [] { return std::optional<QString>(QStringLiteral("hash")); };
        env.installHandler = [this](const QString&) {
            ++installs;
            return true;
        };
        env.uninstallHandler = [this] { ++uninstalls; };
        // Work and completion run inside the call, so a scan is finished by the time
        // scheduler.advance returns.
        env.runInBackground = [](auto work, auto done) { done(work()); };
        env.offer = [this] { ++offers; };
    }
    // A crash log written now (its time is the file's own).
    QString writeLog(const QString& name, const QByteArray& bytes, const QDateTime& modified)
    {
        QDir().mkpath(env.crashLogFolder);
        const QString path = QDir(env.crashLogFolder).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        utimbuf times{modified.toSecsSinceEpoch(), modified.toSecsSinceEpoch()};
        ::utime(QFile::encodeName(path).constData(), &times);
        return path;
    }

    QTemporaryDir dir;
    // The clock has to stay above the scheduler: members are initialised in the order they are
    // declared, and the scheduler takes the clock.
    ManualClock clock{QDateTime(QDate(2026, 5, 1), QTime(12, 0), QTimeZone::utc())};
    ManualScheduler scheduler{clock};
    test::FakeSupportTransport transport;
    CrashReporter::Environment env;
    bool sharing = true;
    int installs = 0;
    int uninstalls = 0;
    int offers = 0;
};

TEST_F(CrashReporterTest, TheNextStartOffersANewCrashLogAndSendUploadsIt)
{
    CrashReporter reporter(transport, env);
    reporter.start();
    EXPECT_EQ(installs, 1);
    EXPECT_TRUE(reporter.isScanPending());
    // This object shares nothing with the reporter but the folder, so it sees only what was really
    // written to disk.
    const CrashReportQueue queue(env.queueFolder);
    EXPECT_EQ(queue.readState().lastCrashLogScan, clock.now());
    // Written before the first start: never offered. Written after: offered by the scan 20 s later.
    writeLog(QStringLiteral("Lumrik-2026-05-01-115900-000.ips"), crashLog(), clock.now().addSecs(-60));
    clock.advance(5);
    const QString fresh =
        writeLog(QStringLiteral("Lumrik-2026-05-01-120005-000.ips"), crashLog(), clock.now());
    writeLog(QStringLiteral("Other-2026.ips"), crashLog(), clock.now());
    // The scheduler runs on the same clock, so the 5 seconds above count: 5 and 14.9 fall just
    // short of 20, and the next 0.1 sets off the scan.
    scheduler.advance(14.9);
    EXPECT_EQ(offers, 0);
    scheduler.advance(0.1);
    EXPECT_EQ(offers, 1);
    // Of the three logs, one is older than the first start and one has a foreign prefix, which
    // leaves one report.
    ASSERT_EQ(reporter.awaitingConsent().size(), 1);
    const QueuedCrashReport waiting = reporter.awaitingConsent().first();
    EXPECT_EQ(waiting.source, QStringLiteral("ips"));
    // The log's time had a fraction of .12, but the queued report keeps whole seconds.
    EXPECT_EQ(waiting.occurredAt, QDateTime(QDate(2026, 5, 1), QTime(8, 20, 30), QTimeZone::utc()));
    const QJsonObject document = QJsonDocument::fromJson(waiting.body).object();
    EXPECT_EQ(document.value(QStringLiteral("deviceHash")).toString(), QStringLiteral("hash"));
    EXPECT_EQ(document.value(QStringLiteral("appVersion")).toString(), QStringLiteral("2.1 (340)"));
    EXPECT_FALSE(waiting.body.contains("jane"));
    // The raw logs are gone once queued; nothing was uploaded without consent.
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_TRUE(transport.posts.isEmpty());

    // A start in a later process finds the report still waiting and offers no banner again.
    CrashReporter next(transport, env);
    // The waiting report comes from the queue folder, as this object has never scanned.
    next.start();
    EXPECT_EQ(next.awaitingConsent().size(), 1);
    scheduler.advance(20);
    EXPECT_EQ(offers, 1);

    // The banner's "Send" sends them; a tap on it opens the About page.
    SettingsRouter router;
    NotchNotification banner = next.offerBanner(router);
    ASSERT_TRUE(banner.action);
    const auto* tap = std::get_if<NotchNotification::Perform>(&banner.onTap);
    ASSERT_TRUE(tap);
    tap->perform();
    EXPECT_EQ(router.pendingSection(), SettingsSection::About);
    // The tap only opens the page. Sending needs the banner's action, so a tap must not pass for
    // consent.
    EXPECT_TRUE(transport.posts.isEmpty());
    banner.action->perform();
    ASSERT_EQ(transport.posts.size(), 1);
    EXPECT_EQ(transport.posts.first().url.toString(), QStringLiteral("https://maker.test/api/crash"));
    // The queued bytes are posted as they stand. The document is fixed when the log is scanned and
    // is not built again for the upload.
    EXPECT_EQ(transport.posts.first().body, waiting.body);
    EXPECT_EQ(transport.posts.first().timeoutSeconds, 20);
    EXPECT_TRUE(next.awaitingConsent().isEmpty());
    EXPECT_TRUE(queue.list(clock.now()).isEmpty());
}

TEST_F(CrashReporterTest, UploadOutcomesAndDiscard)
{
    CrashReporter reporter(transport, env);
    const CrashReportQueue queue(env.queueFolder);
    // Reports are written straight to the folder with a negative second, which puts the lower
    // number first in the queue. The reporter is never started here, since flush works on the
    // folder alone.
    auto queued = [&](int second, bool awaiting) {
        QueuedCrashReport made;
        made.id = QUuid::createUuid();
        made.queuedAt = clock.now().addSecs(second);
        made.source = QStringLiteral("ips");
        made.kind = QStringLiteral("crash");
        made.awaitingConsent = awaiting;
        made.body = QByteArray::number(second);
        queue.update(made);
        return made;
    };
    // 400, 413 and 422 drop the report and the pass goes on; 429, 500 and no network keep it with one more
    // attempt.
    for (const auto& [outcome, kept] : {std::pair{test::FakeSupportTransport::answer(400), false},
                                        std::pair{test::FakeSupportTransport::answer(422), false},
                                        std::pair{test::FakeSupportTransport::answer(429), true},
                                        std::pair{test::FakeSupportTransport::answer(500), true},
                                        std::pair{test::FakeSupportTransport::offline(), true}}) {
        transport.posts.clear();
        // The outcomes that keep their reports leave two behind, which would upset the counts of
        // the next round.
        for (const auto& r : queue.list(clock.now()))
            queue.remove(r.id);
        const auto first = queued(-2, false);
        queued(-1, false);
        // Only the first post is scripted, and the second gets the transport's usual success.
        // After a 400 the pass makes two posts and the queue ends up empty. After a 500 it stops
        // at one post, and both reports stay.
        transport.script = {outcome};
        reporter.flush();
        const QList<QueuedCrashReport> left = queue.list(clock.now());
        if (kept) {
            EXPECT_EQ(transport.posts.size(), 1);
            ASSERT_EQ(left.size(), 2);
            EXPECT_EQ(left.first().id, first.id);
            // The failure is charged to the report that was tried, and it keeps its place at the
            // head of the queue.
            EXPECT_EQ(left.first().attempts, 1);
        } else {
            EXPECT_EQ(transport.posts.size(), 2);
            EXPECT_TRUE(left.isEmpty());
        }
        EXPECT_FALSE(reporter.isFlushing());
    }

    // Reports awaiting consent are never uploaded by a pass; "Don't Send" deletes exactly those.
    for (const auto& r : queue.list(clock.now()))
        queue.remove(r.id);
    transport.posts.clear();
    const auto other = queued(-3, false);
    queued(-2, true);
    // Holding the answer keeps the first pass open, so the second flush meets one still running
    // and adds no post.
    transport.holdAnswers = true;
    transport.script = {test::FakeSupportTransport::answer(500)};
    reporter.flush();
    reporter.flush(); // one pass at a time
    EXPECT_EQ(transport.posts.size(), 1);
    // The held 500 arrives now and ends the pass. The report that was tried stays queued, so the
    // discard below has one to keep and one to delete.
    transport.release();
    reporter.discardAwaitingReports();
    const QList<QueuedCrashReport> left = queue.list(clock.now());
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().id, other.id);
}

TEST_F(CrashReporterTest, StopDeletesOnlyOurOwnFoldersAndTheScanChecksEachFile)
{
    CrashReporter reporter(transport, env);
    reporter.start();
    clock.advance(1);
    // A link, a folder, a log of 4000000 bytes and one just under: only the last is read.
    const QString outside = dir.filePath(QStringLiteral("outside.ips"));
    QFile target(outside);
    target.open(QIODevice::WriteOnly);
    target.write(crashLog());
    target.close();
    QFile::link(outside,
                QDir(env.crashLogFolder).filePath(QStringLiteral("Lumrik-2026-05-01-120001-001.ips")));
    QDir(env.crashLogFolder).mkdir(QStringLiteral("Lumrik-2026-05-01-120001-002.ips"));
    // The padding is blanks after the body, which JSON allows. Both large logs would parse, so
    // their size alone decides: 4000000 bytes is too many, 3999999 is not.
    QByteArray big = crashLog();
    big.append(QByteArray(4000000 - big.size(), ' '));
    writeLog(QStringLiteral("Lumrik-2026-05-01-120001-003.ips"), big, clock.now());
    big.chop(1);
    writeLog(QStringLiteral("Lumrik-2026-05-01-120001-004.ips"), big, clock.now());
    const QStringList candidates =
        CrashReporter::crashLogCandidates(env.crashLogFolder, clock.now().addSecs(-1));
    // Two paths pass this first choice, yet one report comes out of the scan, so a further check
    // follows when a file is read.
    EXPECT_EQ(candidates.size(), 2);
    scheduler.advance(20);
    EXPECT_EQ(reporter.awaitingConsent().size(), 1);

    // Turning sharing off: the handler goes, and so do the logs, the queue and the state; the link's target
    // stays.
    sharing = false;
    // The folders are removed without following the link inside, which is why the outside log
    // still exists below.
    reporter.stop();
    EXPECT_EQ(uninstalls, 1);
    EXPECT_TRUE(reporter.awaitingConsent().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(env.queueFolder));
    EXPECT_FALSE(QFileInfo::exists(env.crashLogFolder));
    EXPECT_TRUE(QFile::exists(outside));

    // A folder outside the data folder, or given relatively, is never deleted.
    const QString foreign = dir.filePath(QStringLiteral("Elsewhere"));
    QDir().mkpath(foreign);
    CrashReporter::Environment wrong = env;
    wrong.queueFolder = foreign;
    wrong.crashLogFolder = QStringLiteral("Lumrik/CrashLogs");
    CrashReporter misconfigured(transport, wrong);
    misconfigured.stop();
    EXPECT_TRUE(QFileInfo::exists(foreign));
    // A scan that finishes after sharing went off keeps nothing.
    sharing = true;
    // stop deleted the state, so this start sets a new mark for the last scan. The log written a
    // second later counts as new.
    reporter.start();
    clock.advance(1);
    writeLog(QStringLiteral("Lumrik-2026-05-01-120010-000.ips"), crashLog(), clock.now());
    CrashReporter::Environment late = env;
    std::function<void()> finishLater;
    // Nothing runs until finishLater is called, which leaves room to turn sharing off between
    // asking for the scan and its end. Consent therefore has to be checked again before anything
    // is queued.
    late.runInBackground = [&finishLater](auto work, auto done) {
        finishLater = [work, done] { done(work()); };
    };
    CrashReporter slow(transport, late);
    // Called directly, so the test does not depend on the delay that start puts before a scan.
    slow.scanCrashLogs();
    sharing = false;
    finishLater();
    EXPECT_TRUE(CrashReportQueue(env.queueFolder).list(clock.now()).isEmpty());
}

} // namespace
} // namespace lumrik
