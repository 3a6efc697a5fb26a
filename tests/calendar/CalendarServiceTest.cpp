#include "calendar/CalendarService.h"
#include "calendar/CalendarTestService.h"
#include "notch/NotchNotificationCenter.h"
#include "notch/NotchNotificationSoundPlayer.h"
#include "notch/NotchTestModels.h"
#include "platform/AccessibilityAnnouncer.h"
#include "platform/Clock.h"
#include "platform/SystemClockChanges.h"
#include "support/QtPrinters.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>

namespace lumrik {
namespace {

QString stamp(const QDateTime& time)
{
    return time.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
}

class CalendarServiceTest : public ::testing::Test, protected test::CalendarTestService {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("work")));
        defaults->set(QStringLiteral("calendar.folders"), QStringList{root.path()});
        service.setCalendarSystem([] { return CalendarSystem{QTimeZone::utc(), Qt::Monday}; });
        service.setUrlOpener([this](const QUrl& url) { opened.append(url); });
    }

    QString collection() const { return root.filePath(QStringLiteral("work")); }

    void writeEvent(const QString& uid, const QDateTime& start, const QDateTime& end,
                    const QString& extra = {}, const QString& folder = {})
    {
        QFile file((folder.isEmpty() ? collection() : folder) + QLatin1Char('/') + uid +
                   QStringLiteral(".ics"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const QString text = QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:%1\r\n"
                                            "SUMMARY:Weekly sync\r\nDTSTART:%2\r\nDTEND:%3\r\n%4"
                                            "END:VEVENT\r\nEND:VCALENDAR\r\n")
                                 .arg(uid, stamp(start), stamp(end), extra);
        file.write(text.toUtf8());
    }

    // Starts the service (or refreshes it) and waits for the read on the worker thread to land.
    void startAndWaitForRead()
    {
        QSignalSpy applied(&service, &CalendarService::readApplied);
        if (service.isRunning())
            service.refresh();
        else
            service.start();
        ASSERT_TRUE(applied.count() > 0 || applied.wait(10000));
    }

    QString currentKey() const
    {
        const auto& current = center.queue().current;
        return current ? current->key() : QString();
    }
    QString currentSubtitle() const
    {
        const auto& current = center.queue().current;
        return current ? current->subtitle : QString();
    }

    QTemporaryDir root;
    QList<QUrl> opened;
    const QString zoom = QStringLiteral("URL:https://acme.zoom.us/j/42\r\n");
};

TEST_F(CalendarServiceTest, RemindsSoonThenStartingOnceEach)
{
    const QDateTime start = clock.now().addSecs(600);
    writeEvent(QStringLiteral("sync"), start, start.addSecs(1800), zoom);
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_EQ(currentKey(), QString());
    EXPECT_TRUE(service.isBoundaryTimerArmed());

    // Half a second after start − 300 s.
    scheduler.advance(300.4);
    EXPECT_EQ(currentKey(), QString());
    scheduler.advance(0.2);
    const QString key = QStringLiteral("meeting:") + service.events().front().id;
    EXPECT_EQ(currentKey(), key);
    EXPECT_EQ(currentSubtitle(), QStringLiteral("in 5 min \u00B7 Zoom"));
    const QUuid soonId = center.queue().current->id();
    service.checkMeetingReminders(clock.now());
    EXPECT_EQ(center.queue().current->id(), soonId);

    scheduler.advance(299.9);
    EXPECT_EQ(currentKey(), key);
    EXPECT_EQ(currentSubtitle(), QStringLiteral("Starting now \u00B7 Zoom"));
    EXPECT_EQ(service.remindedKeys().size(), 2);

    // Join opens the Zoom application when one handles zoommtg:, the web link otherwise.
    service.setSchemeHandlerQuery([](const QString& scheme, std::function<void(bool)> answer) {
        answer(scheme == QStringLiteral("zoommtg"));
    });
    center.queue().current->action->perform();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front().scheme(), QStringLiteral("zoommtg"));
    defaults->set(QStringLiteral("calendar.openMeetingsInApps"), false);
    service.openMeeting(*service.events().front().meetingLink);
    EXPECT_EQ(opened.back(), QUrl(QStringLiteral("https://acme.zoom.us/j/42")));

    // A Join whose opener fails is followed by a banner that says so and what to do.
    service.setUrlOpener(
        CalendarService::UrlOpener([](const QUrl&, std::function<void(AddressOpener::Outcome)> done) {
            done(AddressOpener::Outcome::failed);
        }));
    const auto join = center.queue().current->action->perform;
    center.dismiss(); // as the banner's button does before it acts
    join();
    ASSERT_TRUE(center.queue().current);
    EXPECT_EQ(currentKey(), QStringLiteral("meeting-failed:") + service.events().front().id);
    EXPECT_EQ(center.queue().current->title, QStringLiteral("The meeting didn’t open"));
    EXPECT_EQ(currentSubtitle(),
              QStringLiteral("Didn’t open: choose a default web browser in your desktop’s settings"));
}

// The reminders a program shown before it restarted in place are taken over: a meeting that started is
// not announced a second time, one that has not is.
TEST_F(CalendarServiceTest, RemindersShownBeforeARestartInPlaceAreNotShownAgain)
{
    const QDateTime start = clock.now().addSecs(-10);
    writeEvent(QStringLiteral("sync"), start, start.addSecs(1800), zoom);
    writeEvent(QStringLiteral("later"), start.addSecs(100), start.addSecs(1800), zoom);
    defaults->set(QStringLiteral("calendar.meetingReminders"), false);
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 2u);
    const QString started = service.events().front().id;
    service.takeRemindedKeys({started + QStringLiteral("#starting")});
    defaults->set(QStringLiteral("calendar.meetingReminders"), true);
    service.checkMeetingReminders(clock.now());
    EXPECT_EQ(currentKey(), QStringLiteral("meeting:") + service.events().back().id);
    EXPECT_EQ(currentSubtitle(), QStringLiteral("in 2 min \u00B7 Zoom"));
    center.dismiss();
    service.checkMeetingReminders(clock.now());
    EXPECT_EQ(currentKey(), QString()) << "the started meeting is not announced again";
}

// Links come from calendar files: only web addresses and the meeting apps' own links, when the desktop
// has a handler for them, reach the desktop's opener; a meeting app's link that cannot open says so.
TEST_F(CalendarServiceTest, OpensOnlyWebMeetingLinks)
{
    defaults->set(QStringLiteral("calendar.openMeetingsInApps"), false);
    service.setSchemeHandlerQuery([](const QString& scheme, std::function<void(bool)> answer) {
        answer(scheme == QStringLiteral("zoommtg") || scheme == QStringLiteral("file"));
    });
    using Result = std::optional<CalendarMeetingLink::OpenResult>;
    const CalendarMeetingLink::OpenResult opens{AddressOpener::Outcome::opened, false};
    const CalendarMeetingLink::OpenResult inApp{AddressOpener::Outcome::opened, true};
    const CalendarMeetingLink::OpenResult noApp{AddressOpener::Outcome::failed, true};
    const struct {
        const char* url;
        Result result;
    } cases[] = {
        {"https://acme.zoom.us/j/42", opens},
        {"http://meet.google.com/abc-defg-hij", opens},
        {"zoommtg://zoom.us/join?confno=7", inApp},
        {"msteams:/l/meetup-join/1", noApp},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"tel:+15550100", std::nullopt},
        {"https:///j/1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        Result result;
        service.openMeeting({CalendarMeetingLink::Provider::Zoom, QUrl(QString::fromLatin1(c.url))},
                            [&result](CalendarMeetingLink::OpenResult r) { result = r; });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(opened.size(), c.result && c.result->outcome == AddressOpener::Outcome::opened ? 1 : 0);
    }
}

// A meeting app's own link in an event is its meeting link only while the desktop has a handler for it:
// Join is offered for what can be opened, and follows the desktop's answer when it changes.
TEST_F(CalendarServiceTest, AMeetingAppsLinkIsJoinableOnlyWithItsHandler)
{
    std::vector<std::pair<QString, std::function<void(bool)>>> asked;
    service.setSchemeHandlerQuery([&asked](const QString& scheme, std::function<void(bool)> answer) {
        asked.emplace_back(scheme, std::move(answer));
    });
    const QDateTime start = clock.now().addSecs(3600);
    writeEvent(QStringLiteral("web"), start, start.addSecs(1800), zoom);
    writeEvent(QStringLiteral("app"), start.addSecs(60), start.addSecs(1800),
               QStringLiteral("URL:zoommtg://zoom.us/join?confno=7\r\n"));
    writeEvent(QStringLiteral("dial"), start.addSecs(120), start.addSecs(1800),
               QStringLiteral("URL:tel:+15550100\r\n"));
    startAndWaitForRead();
    const auto linkOf = [this](const QString& uid) -> std::optional<CalendarMeetingLink> {
        for (const CalendarEventItem& event : service.events())
            if (event.id.contains(QLatin1Char('/') + uid + QLatin1Char('@')))
                return event.meetingLink;
        ADD_FAILURE() << "no event " << uid.toStdString();
        return std::nullopt;
    };
    ASSERT_EQ(service.events().size(), 3u);
    EXPECT_TRUE(linkOf(QStringLiteral("web")));
    EXPECT_FALSE(linkOf(QStringLiteral("app"))) << "no Join before the desktop has answered";
    EXPECT_FALSE(linkOf(QStringLiteral("dial")));
    ASSERT_EQ(asked.size(), 1u) << "one question for the one app scheme";
    EXPECT_EQ(asked.front().first, QStringLiteral("zoommtg"));

    // The desktop has the Zoom app: the events are read again and the link is joinable.
    QSignalSpy applied(&service, &CalendarService::readApplied);
    std::exchange(asked, {}).front().second(true);
    ASSERT_TRUE(applied.count() > 0 || applied.wait(10000));
    EXPECT_EQ(linkOf(QStringLiteral("app")),
              (CalendarMeetingLink{CalendarMeetingLink::Provider::Zoom,
                                   QUrl(QStringLiteral("zoommtg://zoom.us/join?confno=7"))}));
    // Each read asks again; an app removed since takes its Join with it.
    ASSERT_EQ(asked.size(), 1u);
    std::exchange(asked, {}).front().second(true);
    startAndWaitForRead();
    ASSERT_EQ(asked.size(), 1u);
    std::exchange(asked, {}).front().second(false);
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_FALSE(linkOf(QStringLiteral("app")));
    EXPECT_TRUE(linkOf(QStringLiteral("web")));
}

// A desktop that says nothing in time (a busy machine) is asked again a little later: Join comes once it
// says there is a handler.
TEST_F(CalendarServiceTest, AMeetingAppsHandlerUnansweredInTimeIsAskedAgain)
{
    std::vector<std::function<void(std::optional<bool>)>> asked;
    service.setSchemeHandlerQuery([&asked](const QString&, std::function<void(std::optional<bool>)> answer) {
        asked.push_back(std::move(answer));
    });
    const QDateTime start = clock.now().addSecs(3600);
    writeEvent(QStringLiteral("app"), start, start.addSecs(1800),
               QStringLiteral("URL:zoommtg://zoom.us/join?confno=7\r\n"));
    startAndWaitForRead();
    ASSERT_EQ(asked.size(), 1u);
    std::exchange(asked, {}).front()(std::nullopt);
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_FALSE(service.events().front().meetingLink) << "no Join while the desktop has not said";

    QSignalSpy applied(&service, &CalendarService::readApplied);
    scheduler.advance(5);
    ASSERT_TRUE(applied.count() > 0 || applied.wait(10000)) << "read again five seconds later";
    ASSERT_EQ(asked.size(), 1u) << "and asked again";
    std::exchange(asked, {}).front()(true);
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_TRUE(service.events().front().meetingLink);
}

TEST_F(CalendarServiceTest, ADismissedReminderStopsBothStages)
{
    const QDateTime start = clock.now().addSecs(200);
    writeEvent(QStringLiteral("sync"), start, start.addSecs(1800), zoom);
    startAndWaitForRead();
    // The read lands inside the "soon" window: posted at once, 3 min 20 s ahead.
    EXPECT_EQ(currentSubtitle(), QStringLiteral("in 3 min \u00B7 Zoom"));
    center.dismiss();
    scheduler.advance(201);
    EXPECT_EQ(currentKey(), QString());
    EXPECT_EQ(service.remindedKeys().size(), 2);
}

TEST_F(CalendarServiceTest, RemindersSwitchedOffPostNothing)
{
    defaults->set(QStringLiteral("calendar.meetingReminders"), false);
    const QDateTime start = clock.now().addSecs(100);
    writeEvent(QStringLiteral("sync"), start, start.addSecs(1800), zoom);
    startAndWaitForRead();
    scheduler.advance(101);
    EXPECT_EQ(currentKey(), QString());
}

TEST_F(CalendarServiceTest, TimerArmsOnlyForWhatLiesAheadAndClampsAtSevenDays)
{
    // No events: no boundary timer (the read at the next midnight stays).
    startAndWaitForRead();
    EXPECT_TRUE(service.events().empty());
    EXPECT_FALSE(service.isBoundaryTimerArmed());
    EXPECT_TRUE(service.isDayTimerArmed());

    // An event running for ten more days: its end is the next boundary, waited for seven days at most.
    writeEvent(QStringLiteral("long"), clock.now().addSecs(-3600), clock.now().addDays(10));
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_TRUE(service.isBoundaryTimerArmed());
    EXPECT_EQ(service.boundaryTimerDue(), clock.now().addDays(7));
    service.stop();
    EXPECT_FALSE(service.isBoundaryTimerArmed());
    EXPECT_FALSE(service.isDayTimerArmed());
    EXPECT_EQ(scheduler.pendingCount(), 0);
    EXPECT_TRUE(service.events().empty());
    EXPECT_FALSE(service.hasLoaded());
}

TEST_F(CalendarServiceTest, AccessFollowsTheChosenFolders)
{
    defaults->remove(QStringLiteral("calendar.folders"));
    service.start();
    EXPECT_EQ(service.access(), CalendarAccess::NotDetermined);
    EXPECT_EQ(scheduler.pendingCount(), 0);
    defaults->set(QStringLiteral("calendar.folders"), QStringList{root.filePath(QStringLiteral("missing"))});
    EXPECT_EQ(service.access(), CalendarAccess::Denied);
    QSignalSpy applied(&service, &CalendarService::readApplied);
    defaults->set(QStringLiteral("calendar.folders"), QStringList{root.path()});
    EXPECT_EQ(service.access(), CalendarAccess::Granted);
    EXPECT_TRUE(applied.wait(10000));
}

TEST_F(CalendarServiceTest, FolderChangesReadOnce0_3SecondsAfterTheLast)
{
    startAndWaitForRead();
    EXPECT_TRUE(service.events().empty());
    for (int i = 0; i < 20; ++i)
        writeEvent(QStringLiteral("burst%1").arg(i), clock.now().addSecs(3600 + i),
                   clock.now().addSecs(7200));
    ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }));
    scheduler.advance(0.29);
    EXPECT_TRUE(service.isRefreshPending());
    QSignalSpy applied(&service, &CalendarService::readApplied);
    scheduler.advance(0.01);
    EXPECT_FALSE(service.isRefreshPending());
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_EQ(service.events().size(), 20u);

    // An in-place rewrite of a watched file is noticed too.
    writeEvent(QStringLiteral("burst0"), clock.now().addSecs(60), clock.now().addSecs(120));
    ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }));
    scheduler.advance(0.3);
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_EQ(service.events().front().start.toString(Qt::ISODate),
              clock.now().addSecs(60).toUTC().toString(Qt::ISODate));

    // Removing the collection empties its events.
    ASSERT_TRUE(QDir(collection()).removeRecursively());
    ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }));
    scheduler.advance(0.3);
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_TRUE(service.events().empty());
}

// The files are watched by more than one watcher once there are many: a file past the first watcher's share
// is still watched for changes in place.
TEST_F(CalendarServiceTest, AnInPlaceChangeIsNoticedPastTheFirstThousandFiles)
{
    const int count = static_cast<int>(CalendarService::kPathsPerWatcher) + 200;
    for (int i = 0; i < count; ++i)
        writeEvent(QStringLiteral("f%1").arg(i, 4, 10, QLatin1Char('0')), clock.now().addDays(30),
                   clock.now().addDays(30).addSecs(60));
    startAndWaitForRead();
    EXPECT_TRUE(service.events().empty());
    QSignalSpy applied(&service, &CalendarService::readApplied);
    writeEvent(QStringLiteral("f%1").arg(count - 10, 4, 10, QLatin1Char('0')), clock.now().addSecs(60),
               clock.now().addSecs(120));
    ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }));
    scheduler.advance(0.3);
    ASSERT_TRUE(applied.wait(10000));
    ASSERT_EQ(service.events().size(), 1u);
}

// A file whose repeat rules no day can meet (any program may write one into a calendar folder) leaves the
// read bounded: it ends, the other files' events show, the folders are watched, and reads asked for while
// one runs wait for it rather than each taking a worker of its own.
TEST_F(CalendarServiceTest, ARuleThatNeverMatchesLeavesTheOtherFilesShownAndWatched)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMRIK_FIXTURES_DIR "/calendar/never-matching.ics"),
                            collection() + QStringLiteral("/never-matching.ics")));
    const QDateTime start = clock.now().addSecs(3600);
    writeEvent(QStringLiteral("sync"), start, start.addSecs(1800));
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_EQ(service.events().front().title, QStringLiteral("Weekly sync"));

    QSignalSpy applied(&service, &CalendarService::readApplied);
    writeEvent(QStringLiteral("later"), start.addSecs(7200), start.addSecs(9000));
    ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }));
    scheduler.advance(CalendarService::kRefreshDebounceSeconds);
    const int before = QThreadPool::globalInstance()->activeThreadCount();
    for (int i = 0; i < 8; ++i)
        service.refresh();
    EXPECT_LE(QThreadPool::globalInstance()->activeThreadCount(), before + 1);
    ASSERT_TRUE(applied.wait(10000));
    ASSERT_TRUE(test::waitUntil([this] { return service.events().size() == 2; }));
}

TEST_F(CalendarServiceTest, OneUidInTwoCalendarsGivesTwoEvents)
{
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("home")));
    const QDateTime start = clock.now().addSecs(3600);
    writeEvent(QStringLiteral("same"), start, start.addSecs(600));
    writeEvent(QStringLiteral("same"), start, start.addSecs(600), {}, root.filePath(QStringLiteral("home")));
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 2u);
    EXPECT_NE(service.events()[0].id, service.events()[1].id);
}

TEST_F(CalendarServiceTest, AddedEventsReadBackAndNeverReplaceAFile)
{
    startAndWaitForRead();
    const QDateTime start = clock.now().addSecs(3600);
    CalendarEventDraft draft{QStringLiteral("Lunch; with Ana, Bo \\ équipe ") + QString(60, QLatin1Char('x')),
                             start,
                             start.addSecs(3600),
                             false,
                             QStringLiteral("Café, first floor"),
                             QUrl(QStringLiteral("https://acme.zoom.us/j/7"))};
    QSignalSpy applied(&service, &CalendarService::readApplied);
    EXPECT_EQ(service.addEvent(draft), CalendarAddOutcome::Added);
    ASSERT_TRUE(applied.wait(10000));
    ASSERT_EQ(service.events().size(), 1u);
    const auto& added = service.events().front();
    EXPECT_EQ(added.title, draft.title.trimmed());
    EXPECT_EQ(added.start, start.addMSecs(-start.time().msec()));
    EXPECT_EQ(added.location, QStringLiteral("Café, first floor"));
    EXPECT_TRUE(added.meetingLink.has_value());

    // An all-day event lasts one day of the local calendar.
    const QByteArray allDay = CalendarEventFile::encode({QStringLiteral("Holiday"),
                                                         QDate(2026, 3, 5).startOfDay(),
                                                         QDate(2026, 3, 5).startOfDay(),
                                                         true,
                                                         {},
                                                         {}},
                                                        QStringLiteral("U1"), clock.now());
    EXPECT_TRUE(allDay.contains("DTSTART;VALUE=DATE:20260305\r\nDTEND;VALUE=DATE:20260306\r\n"));
    for (const QByteArray& line : allDay.split('\n'))
        EXPECT_LE(line.size(), 76);

    // No writable collection: nothing is written.
    QFile::setPermissions(collection(), QFile::ReadOwner | QFile::ExeOwner);
    if (!QFileInfo(collection()).isWritable()) {
        EXPECT_EQ(service.addEvent(draft), CalendarAddOutcome::Failed);
    }
    QFile::setPermissions(collection(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(QDir(collection()).entryList({QStringLiteral("*.ics")}).size(), 1);

    defaults->remove(QStringLiteral("calendar.folders"));
    QSignalSpy asked(&service, &CalendarService::accessRequested);
    EXPECT_EQ(service.addEvent(draft), CalendarAddOutcome::AccessRequested);
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(CalendarServiceTest, AClockOrZoneChangeReadsAgainWhileRunning)
{
    SystemClockChanges* changes = nullptr;
    service.setClockChangesSource([&changes] {
        auto made = std::make_unique<SystemClockChanges>();
        changes = made.get();
        return made;
    });
    startAndWaitForRead();
    ASSERT_NE(changes, nullptr);
    QSignalSpy applied(&service, &CalendarService::readApplied);
    Q_EMIT changes->timeZoneChanged();
    ASSERT_TRUE(applied.wait(10000));
    Q_EMIT changes->clockChanged();
    ASSERT_TRUE(applied.wait(10000));
    // Nothing watches the clock while the calendar is off.
    const QPointer<SystemClockChanges> watch(changes);
    service.stop();
    EXPECT_TRUE(watch.isNull());
}

// A read again with nothing changed parses no file again; a changed file is parsed once more. Stopping the
// service stops a read in flight.
TEST_F(CalendarServiceTest, UnchangedFilesAreNotParsedAgain)
{
    const QDateTime start = clock.now().addSecs(3600);
    writeEvent(QStringLiteral("a"), start, start.addSecs(1800));
    writeEvent(QStringLiteral("b"), start, start.addSecs(1800));
    startAndWaitForRead();
    EXPECT_EQ(service.parsedFileCount(), 2);
    EXPECT_EQ(service.events().size(), 2u);
    startAndWaitForRead();
    EXPECT_EQ(service.parsedFileCount(), 2);
    writeEvent(QStringLiteral("b"), start, start.addSecs(3600), QStringLiteral("LOCATION:Room 4\r\n"));
    startAndWaitForRead();
    EXPECT_EQ(service.parsedFileCount(), 3);
    EXPECT_EQ(service.events().size(), 2u);
}

// The next start takes what this one read from the cache file: nothing changed, nothing parsed.
TEST_F(CalendarServiceTest, ANextStartWithNothingChangedParsesNoFile)
{
    QTemporaryDir caches;
    const QString file = caches.filePath(QStringLiteral("calendar/read-cache"));
    const QDateTime start = clock.now().addSecs(3600);
    writeEvent(QStringLiteral("a"), start, start.addSecs(1800), zoom);
    writeEvent(QStringLiteral("b"), start, start.addSecs(1800));
    service.setReadCacheFile(file);
    startAndWaitForRead();
    EXPECT_EQ(service.parsedFileCount(), 2);
    const std::vector<CalendarEventItem> first = service.events();
    service.stop();

    CalendarService next{clock, scheduler, *defaults, center};
    next.setCalendarSystem([] { return CalendarSystem{QTimeZone::utc(), Qt::Monday}; });
    next.setReadCacheFile(file);
    QSignalSpy applied(&next, &CalendarService::readApplied);
    next.start();
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_EQ(next.parsedFileCount(), 0);
    ASSERT_EQ(next.events().size(), 2u);
    EXPECT_EQ(next.events(), first);
    EXPECT_TRUE(next.events().front().meetingLink.has_value());
}

TEST_F(CalendarServiceTest, CachesTheWeeksAroundTheVisibleOne)
{
    // Monday 2 March 2026 (UTC calendar, weeks from Monday); an event on Wednesday of the next week.
    writeEvent(QStringLiteral("next"), QDateTime(QDate(2026, 3, 11), QTime(10, 0), QTimeZone::utc()),
               QDateTime(QDate(2026, 3, 11), QTime(11, 0), QTimeZone::utc()));
    startAndWaitForRead();
    const QDateTime week(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc());
    service.setVisibleWeek(week);
    service.loadWeeks(week, false);
    ASSERT_TRUE(test::waitUntil([this] { return service.weeks().size() == 3; }));
    const QDateTime nextWeek = week.addDays(7);
    EXPECT_EQ(service.cachedEventDays(nextWeek), QSet<QDateTime>{nextWeek.addDays(2)});
    EXPECT_TRUE(service.cachedEventDays(week).isEmpty());
    ASSERT_TRUE(service.cachedEvents(nextWeek.addDays(2)).has_value());
    EXPECT_EQ(service.cachedEvents(nextWeek.addDays(2))->size(), 1u);
    EXPECT_FALSE(service.cachedEvents(week.addDays(28)).has_value());
    service.stop();
    EXPECT_TRUE(service.weeks().empty());
}

} // namespace
} // namespace lumrik

namespace lumrik {
namespace {

// A meeting added five and a half minutes ahead (the file written while the service runs) is reminded five
// minutes before it starts, as one known for long.
TEST_F(CalendarServiceTest, AMeetingAddedShortlyBeforeIsRemindedAtItsTime)
{
    writeEvent(QStringLiteral("later"), clock.now().addSecs(7200), clock.now().addSecs(9000));
    startAndWaitForRead();
    scheduler.advance(60);
    const QDateTime start = clock.now().addSecs(330);
    writeEvent(QStringLiteral("soon"), start, start.addSecs(1800), zoom);
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 2u);
    scheduler.advance(29);
    EXPECT_EQ(currentKey(), QString()) << "not before start - 300 s";
    scheduler.advance(2);
    EXPECT_EQ(currentSubtitle(), QStringLiteral("in 5 min \u00B7 Zoom"));
}

// A meeting on the hour added at half past the minute, five and a half minutes ahead: reminded at 9:55:00,
// the hour crossed between the reminder and the start.
TEST_F(CalendarServiceTest, AMeetingOnTheHourAddedFiveAndAHalfMinutesAheadIsRemindedAtFiveToTheHour)
{
    startAndWaitForRead();
    scheduler.advance(270);
    const QDateTime start(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
    writeEvent(QStringLiteral("hour"), start, start.addSecs(1800), zoom);
    startAndWaitForRead();
    ASSERT_EQ(service.events().size(), 1u);
    EXPECT_EQ(service.boundaryTimerDue().toUTC().time(), QTime(9, 55, 0, 500));
    scheduler.advance(29.9);
    EXPECT_EQ(currentKey(), QString());
    scheduler.advance(0.7);
    EXPECT_EQ(currentSubtitle(), QStringLiteral("in 5 min \u00B7 Zoom"));
}

// A sync tool may write while the calendar is read: a file that lands in a folder after the read listed it,
// and before the folder is watched (at the first read, or in a collection made meanwhile), is read once the
// watch is in place, in time for its reminder.
TEST_F(CalendarServiceTest, AFileLandingWhileTheFolderIsReadIsReadToo)
{
    writeEvent(QStringLiteral("later"), clock.now().addSecs(7200), clock.now().addSecs(9000));
    const auto landsDuringTheRead = [this](const std::function<void()>& beginRead, const QString& uid,
                                           const QString& folder) {
        QSignalSpy applied(&service, &CalendarService::readApplied);
        beginRead();
        // The worker has listed and read the folders; its answer has not been taken in yet.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
        const QDateTime start = clock.now().addSecs(330);
        writeEvent(uid, start, start.addSecs(1800), zoom, folder);
        ASSERT_TRUE(applied.wait(10000));
        ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }))
            << uid.toStdString() << ": no second read";
        scheduler.advance(0.3);
        ASSERT_TRUE(applied.wait(10000));
        const auto& events = service.events();
        EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                                [&uid](const CalendarEventItem& item) { return item.id.contains(uid); }))
            << uid.toStdString() << " was not read";
        scheduler.advance(30.3);
        EXPECT_EQ(currentSubtitle(), QStringLiteral("in 5 min \u00B7 Zoom")) << uid.toStdString();
        center.dismiss();
    };
    landsDuringTheRead([this] { service.start(); }, QStringLiteral("first"), collection());
    // Nothing more is read while nothing changes.
    ASSERT_TRUE(test::waitUntil([this] { return !service.isRefreshPending(); }));

    const QString home = root.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("home")));
    landsDuringTheRead(
        [this] {
            ASSERT_TRUE(test::waitUntil([this] { return service.isRefreshPending(); }));
            scheduler.advance(0.3);
        },
        QStringLiteral("made"), home);
}

// A calendar nobody touched since before the start is read once: the second read is only for what changed
// while the first one ran.
TEST_F(CalendarServiceTest, ACalendarUnchangedSinceBeforeTheStartIsReadOnce)
{
    writeEvent(QStringLiteral("old"), clock.now().addSecs(7200), clock.now().addSecs(9000));
    const timespec anHourAgo{QDateTime::currentSecsSinceEpoch() - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    for (const QString& path : {root.path(), collection()})
        for (const QFileInfo& entry : QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(entry.filePath()).constData(), times, 0), 0);
    QSignalSpy applied(&service, &CalendarService::readApplied);
    service.start();
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_FALSE(service.isRefreshPending());
}

// A read that ends after a reminder's time (a large calendar on a busy machine) reminds at once, not as
// late as the read took.
TEST_F(CalendarServiceTest, AReadEndingPastAReminderRemindsAtOnce)
{
    const QDateTime start = clock.now().addSecs(320);
    writeEvent(QStringLiteral("sync"), start, start.addSecs(1800), zoom);
    QSignalSpy applied(&service, &CalendarService::readApplied);
    service.start();
    ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    scheduler.advance(40);
    ASSERT_TRUE(applied.wait(10000));
    EXPECT_EQ(currentSubtitle(), QStringLiteral("in 5 min \u00B7 Zoom"));
    EXPECT_EQ(service.referenceDate(), clock.now());
}

} // namespace
} // namespace lumrik
