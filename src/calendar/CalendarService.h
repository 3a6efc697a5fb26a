#pragma once

#include "calendar/CalendarDays.h"
#include "calendar/CalendarEventFile.h"
#include "calendar/CalendarEventItem.h"
#include "platform/AddressOpener.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QSet>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace lumrik {

class Clock;
class NotchNotificationCenter;
class SessionEvents;
class SystemClockChanges;
class SettingsManager;
class UserDefaults;
struct CalendarStoreRead;
class CalendarReadCache;

// Unavailable: built without an iCalendar reader. NotDetermined: no calendar folder chosen
// ("calendar.folders" missing or empty). Granted: a chosen folder can be read. Denied: none of them can.
enum class CalendarAccess { NotDetermined, Denied, Granted, Unavailable };

// What became of an event to be added.
enum class CalendarAddOutcome { Added, Failed, Denied, Unavailable, AccessRequested };

// The calendar service: today's and tomorrow's events from the user's calendar folders (vdir layout),
// read off the GUI thread, kept current as the folders, the day and the settings change; announces video
// meetings five minutes ahead and at their start as notch banners, and opens meetings. Runs while the
// calendar module is switched on. Its one timer is armed only while an event start, end or reminder lies
// ahead, plus a read at the next local midnight while it runs with access.
class CalendarService : public QObject {
    Q_OBJECT
public:
    static constexpr double kRefreshDebounceSeconds = 0.3;
    static constexpr double kBoundaryLateSeconds = 0.5;
    static constexpr qsizetype kMaxWatchedFiles = 4096;
    // Paths one watcher takes before the next one is made, and how many are made at most (each is an
    // inotify instance of the user's few).
    static constexpr qsizetype kPathsPerWatcher = 1024;
    static constexpr size_t kMaxWatchers = 5;

    CalendarService(Clock& clock, Scheduler& scheduler, UserDefaults& defaults,
                    NotchNotificationCenter& notifications, QObject* parent = nullptr);
    ~CalendarService() override;
    static CalendarService& shared();

    // Observed state.
    CalendarAccess access() const { return m_access.get(); }
    const std::vector<CalendarEventItem>& events() const { return m_events.get(); }
    QDateTime referenceDate() const { return m_referenceDate.get(); }
    bool isRunning() const { return m_running.get(); }
    bool hasLoaded() const { return m_hasLoaded.get(); }

    // Week cache of the calendar page: week start -> the events overlapping that week, in calendar order.
    using WeekMap = std::map<QDateTime, std::vector<CalendarEventItem>>;
    const WeekMap& weeks() const { return m_weeks.get(); }
    // The week the page shows (its start); every applied read of today and tomorrow re-reads the weeks
    // around it. Cleared by stop().
    void setVisibleWeek(std::optional<QDateTime> weekStart) { m_visibleWeek = std::move(weekStart); }
    // Reads the week of anchor and the weeks before and after it (only the missing ones unless forced).
    void loadWeeks(const QDateTime& anchor, bool force);
    // The cached events of one day, or nothing while its week is not read.
    std::optional<std::vector<CalendarEventItem>> cachedEvents(const QDateTime& day) const;
    // The days of a cached week that have events; empty while the week is not read.
    QSet<QDateTime> cachedEventDays(const QDateTime& weekStart) const;

    // Starts once: follows the folders and reads them. Does nothing while running.
    void start();
    // Stops watching, drops pending work and the events.
    void stop();
    // Reads calendarEnabled now and after each of its changes, starting or stopping the service.
    void follow(SettingsManager& settings);
    // Reads again when the machine wakes from sleep, the clock is set or the time zone changes (the day
    // or the events may have moved on).
    void refreshOnWake(SessionEvents& session);
    // The clock and zone watch is made on start() and dropped on stop(), so nothing watches while the
    // calendar is off.
    void setClockChangesSource(std::function<std::unique_ptr<SystemClockChanges>()> make)
    {
        m_makeClockChanges = std::move(make);
    }
    // Where what was read is kept between starts, so that a start with no file changed parses none; set
    // before start(). Empty (the default) keeps it in memory only.
    void setReadCacheFile(const QString& path);

    // Re-reads the access from the chosen folders; a change to granted reads at once.
    void updateAccess();
    // Reads today and tomorrow now; scheduleRefresh does the same 0.3 s after the last call.
    void refresh();
    void scheduleRefresh();
    // Saves a new event as "<UID>.ics" into "calendar.defaultCollection", else the first writable collection,
    // and reads again. Without access it asks for it (NotDetermined) or answers Denied or Unavailable.
    CalendarAddOutcome addEvent(const CalendarEventDraft& draft);
    // There is no system permission to ask: a view that follows accessRequested() lets the user choose
    // calendar folders (written to "calendar.folders").
    void requestAccess();

    // Posts the meeting reminders due at now, each stage of each occurrence once.
    void checkMeetingReminders(const QDateTime& now);
    // Opens a meeting in its application when one handles its app address and the setting allows, else in
    // the default handler of its link. Only web links (http, https) and the meeting apps' own links
    // (zoommtg:, msteams:, when the desktop has a handler for them) are opened: a link of another scheme,
    // which a calendar file may hold, is never handed to the desktop. done hears whether the desktop's
    // opener took it (within a few seconds) and whether it went to the meeting app.
    void openMeeting(const CalendarMeetingLink& link,
                     std::function<void(CalendarMeetingLink::OpenResult)> done = {});
    // The user's calendar program: the desktop entry that opens calendar files (text/calendar), when one is
    // installed. Looked up again by refreshCalendarApp (the page does when it shows).
    const std::optional<QString>& calendarApp();
    void refreshCalendarApp();
    // Starts the user's calendar program; false when none is installed or it did not start.
    bool openCalendarApp();

    // The chosen calendar roots ("calendar.folders"); nothing when none was chosen.
    std::optional<QStringList> folders() const;
    // The user's own addresses ("calendar.ownAddresses"), whose declined invitations are left out.
    QStringList ownAddresses() const;

    // Hooks for tests: the user's calendar, how links are opened, and whether an application handles a
    // URL scheme (answering through the callback).
    void setCalendarSystem(std::function<CalendarSystem()> calendar) { m_calendar = std::move(calendar); }
    using UrlOpener = std::function<void(const QUrl&, std::function<void(AddressOpener::Outcome)>)>;
    void setUrlOpener(UrlOpener open) { m_openUrl = std::move(open); }
    // An opener that always succeeds.
    void setUrlOpener(std::function<void(const QUrl&)> open)
    {
        m_openUrl = [open = std::move(open)](const QUrl& url,
                                             std::function<void(AddressOpener::Outcome)> done) {
            open(url);
            if (done)
                done(AddressOpener::Outcome::opened);
        };
    }
    void setCalendarAppHooks(std::function<std::optional<QString>()> find,
                             std::function<bool(const QString&)> launch)
    {
        m_findCalendarApp = std::move(find);
        m_launchApp = std::move(launch);
        m_calendarApp.reset();
    }
    // Whether a chosen folder can be read (tests refuse one, whatever the user running them may read).
    void setFolderReadable(std::function<bool(const QString&)> readable)
    {
        m_folderReadable = std::move(readable);
    }
    // Whether the desktop has a handler for a link scheme: the answer is true or false, or none when the
    // desktop did not say in time (a busy machine).
    using SchemeHandlerQuery = std::function<void(const QString&, std::function<void(std::optional<bool>)>)>;
    void setSchemeHandlerQuery(SchemeHandlerQuery query) { m_hasSchemeHandler = std::move(query); }
    bool isBoundaryTimerArmed() const { return m_boundaryTask.isPending(); }
    // When the armed boundary timer fires.
    QDateTime boundaryTimerDue() const { return m_boundaryDue; }
    bool isDayTimerArmed() const { return m_dayTask.isPending(); }
    bool isRefreshPending() const { return m_pendingRefresh.isPending(); }
    // How many calendar files were parsed so far (files unchanged since an earlier read are not).
    int parsedFileCount() const;
    // The reminders shown so far, each stage of each occurrence by its key. They live as long as the process:
    // a restart in place hands them to the program started again, which takes them back before its first
    // read.
    const QSet<QString>& remindedKeys() const { return m_remindedKeys; }
    void takeRemindedKeys(const QSet<QString>& keys) { m_remindedKeys.unite(keys); }

Q_SIGNALS:
    // A read was applied to events (tests wait for it).
    void readApplied();
    // Access was asked for while no calendar folder was chosen.
    void accessRequested();

private:
    struct ReadOutcome;
    // A purpose reads are made for (today and tomorrow, the weeks): at most one worker at a time. A read
    // asked for while one runs stops that one and waits for it to end, only the newest such read waiting.
    struct ReadSlot {
        std::shared_ptr<std::atomic_bool> stop;
        bool running = false;
        std::function<void()> waiting;
    };
    // Reads the folders for [from, to) on a worker thread and hands the outcome to done on this thread.
    // A newer read of the same purpose (slot) stops the one before it; stopReads() stops them all.
    void readInBackground(const QDateTime& from, const QDateTime& to, ReadSlot& slot,
                          std::function<void(ReadOutcome&)> done);
    void stopReads();
    void tearDown();
    void apply(const CalendarStoreRead& read, std::vector<CalendarEventItem> items, quint64 generation,
               const QDateTime& listedFrom);
    // Asks the desktop about a handler for the app schemes of the items' links, and leaves the links of
    // schemes without one out of the items.
    void keepJoinableLinks(std::vector<CalendarEventItem>& items);
    // No answer about a meeting app's handler came in time: asks again a little later.
    void askSchemesAgainSoon();
    void scheduleBoundaryTimer(const QDateTime& now);
    void boundaryTimerFired();
    void scheduleDayChange(const QDateTime& now);
    // Watches these paths (and no others); true when a path is watched that was not before.
    // Returns the paths watched from now on.
    QStringList watch(const QStringList& folders, const QStringList& files);
    QFileSystemWatcher* addWatcher();

    Clock& m_clock;
    Scheduler& m_scheduler;
    UserDefaults& m_defaults;
    NotchNotificationCenter& m_notifications;
    std::function<CalendarSystem()> m_calendar = &CalendarSystem::current;
    UrlOpener m_openUrl;
    // Raised when the program quits: no opener is waited for then.
    std::shared_ptr<std::atomic<bool>> m_quitting = std::make_shared<std::atomic<bool>>(false);
    std::function<std::optional<QString>()> m_findCalendarApp;
    std::function<bool(const QString&)> m_launchApp;
    std::optional<std::optional<QString>> m_calendarApp;
    std::function<bool(const QString&)> m_folderReadable;
    SchemeHandlerQuery m_hasSchemeHandler;
    // What the desktop last answered about a handler for each meeting app scheme, and the schemes asked
    // about now. A link of a scheme without a known handler is no meeting link of its event (no Join).
    QHash<QString, bool> m_schemeHandled;
    QSet<QString> m_askingSchemes;
    // Questions in a row that got no answer in time, and the read that asks them again.
    int m_unansweredSchemeAsks = 0;
    ScheduledTask m_schemeAskAgain;
    bool m_applying = false;

    ObservationRegistrar m_registrar;
    Observed<CalendarAccess> m_access{m_registrar, CalendarAccess::NotDetermined};
    Observed<std::vector<CalendarEventItem>> m_events{m_registrar};
    Observed<QDateTime> m_referenceDate{m_registrar};
    Observed<bool> m_running{m_registrar, false};
    Observed<bool> m_hasLoaded{m_registrar, false};
    Observed<WeekMap> m_weeks{m_registrar};
    std::optional<QDateTime> m_visibleWeek;
    quint64 m_weekGeneration = 0;
    bool m_isRereadingWeeks = false;

    Observer m_settingsObserver;
    std::function<std::unique_ptr<SystemClockChanges>()> m_makeClockChanges;
    std::unique_ptr<SystemClockChanges> m_clockChanges;
    // The folders and files watched, spread over a few watchers.
    std::vector<QFileSystemWatcher*> m_watchers;
    bool m_attached = false;
    ScheduledTask m_pendingRefresh;
    ScheduledTask m_boundaryTask;
    QDateTime m_boundaryDue;
    ScheduledTask m_dayTask;
    quint64 m_generation = 0;
    QSet<QString> m_remindedKeys;
    // Reads in flight answer their stop flag between files and events; files read before and unchanged
    // since are not parsed again.
    ReadSlot m_todayRead;
    ReadSlot m_weekRead;
    QString m_readCacheFile;
    std::shared_ptr<CalendarReadCache> m_readCache;
};

} // namespace lumrik
