/*
 * Keeps today's and tomorrow's events, and the weeks around a shown one, as observable state read
 * from calendar folders. File changes, clock changes, waking, a new day and changed settings lead
 * to refresh(), which reads on a worker thread; apply() then publishes the result on the service's
 * own thread, sets the timers and has loadWeeks() reread the visible week. Reads need the service
 * running, access granted and the watchers attached, which start() and updateAccess() bring about
 * in that order. Each kind of read has its own slot and generation number, so a result overtaken
 * by a newer request is dropped instead of published.
 */
#include "calendar/CalendarService.h"

#include "calendar/CalendarMeetingReminder.h"
#include "calendar/store/CalendarReadCache.h"
#include "calendar/store/CalendarStore.h"
#include "common/ClampedInterval.h"
#include "notch/NotchNotificationCenter.h"
#include "platform/Clock.h"
#include "platform/DesktopEntries.h"
#include "platform/Log.h"
#include "platform/SessionEvents.h"
#include "platform/SystemClockChanges.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QProcess>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cstdlib>

namespace lumrik {

namespace {

// A read lists the files it watches.
static_assert(CalendarService::kMaxWatchedFiles <= CalendarStore::kMaxListedFiles);

// A change to the folders or own addresses leads to a new read; the default collection is looked
// up just when an event is added, so nothing here listens for it.
const auto kFoldersKey = QStringLiteral("calendar.folders");
const auto kOwnAddressesKey = QStringLiteral("calendar.ownAddresses");
const auto kDefaultCollectionKey = QStringLiteral("calendar.defaultCollection");

// A collection with no colour, or an invalid one, gets the fallback, so an item is never left
// without a colour.
CalendarColor colorOf(const std::optional<QColor>& color)
{
    if (!color || !color->isValid())
        return CalendarColor::fallback();
    const QColor rgb = color->toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF()};
}

// Runs on the worker thread, once for each event read, and therefore works from its argument alone
// and touches no member of the service.
CalendarEventItem itemFrom(const CalendarStoreEvent& event)
{
    // The start time in the identity tells apart the occurrences of one repeating event, which
    // share path and UID: two days in a row give the same text before the @ and numbers 86400
    // apart after it. Reminder keys are built on this identity, so an event moved to another time
    // can be reminded of again.
    CalendarEventItem item;
    // The collection is part of the identity: one invitation can sit in several calendars.
    item.id =
        QStringLiteral("%1/%2@%3").arg(event.collectionPath, event.uid).arg(event.start.toSecsSinceEpoch());
    // Trimmed before the test, so a summary of blanks alone counts as missing too.
    item.title = event.summary.trimmed();
    if (item.title.isEmpty())
        item.title = QCoreApplication::translate("CalendarService", "New Event");
    item.start = event.start.toUTC();
    item.end = event.end.toUTC();
    item.isAllDay = event.isAllDay;
    item.color = colorOf(event.collectionColor);
    item.calendarTitle = event.collectionName;
    item.location = CalendarEventItem::cleanLocation(event.location);
    item.meetingLink = CalendarMeetingLink::find(event.url, event.location, event.description);
    item.notes = CalendarEventItem::notesPreview(event.description, 160);
    return item;
}

} // namespace

// What a worker hands back. The items are built and sorted there already, which leaves the
// receiving thread with filtering links and publishing.
struct CalendarService::ReadOutcome {
    CalendarStoreRead read;
    std::vector<CalendarEventItem> items;
};

// Sets up the replaceable hooks and connections but reads nothing: until start() has run, both
// updateAccess() and refresh() return before any read.
CalendarService::CalendarService(Clock& clock, Scheduler& scheduler, UserDefaults& defaults,
                                 NotchNotificationCenter& notifications, QObject* parent)
    : QObject(parent), m_clock(clock), m_scheduler(scheduler), m_defaults(defaults),
      m_notifications(notifications), m_readCache(std::make_shared<CalendarReadCache>())
{
    // Quitting never waits for a read: the thread pool it runs on is waited for at exit.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            // Clears the waiting reads as well, so that a worker ending during the quit does not
            // start another one.
            stopReads();
            m_quitting->store(true);
        });
    m_referenceDate.set(m_clock.now());
    // Whether the chosen folders can be read is not looked at here; updateAccess() settles that.
    m_access.set(CalendarStore::isAvailable() ? CalendarAccess::NotDetermined : CalendarAccess::Unavailable);
    m_openUrl = [this](const QUrl& url, std::function<void(AddressOpener::Outcome)> done) {
        AddressOpener::open(url, this, m_quitting, std::move(done));
    };
    m_findCalendarApp = [] { return DesktopEntries::defaultFor(QStringLiteral("text/calendar")); };
    m_launchApp = &DesktopEntries::launch;
    m_hasSchemeHandler = [this](const QString& scheme, std::function<void(std::optional<bool>)> answer) {
        // Answered once: by the query's end, as "no handler" when it cannot start (the link is opened on
        // the web then), or with no answer when it has not ended within two seconds.
        auto once = std::make_shared<std::function<void(std::optional<bool>)>>(std::move(answer));
        // Owned by the service, so a query still open goes with it; otherwise it deletes itself
        // through one of the two handlers below.
        auto* process = new QProcess(this);
        // A handler counts as present just when the program ended normally with code 0 and printed
        // something. The stored answer is emptied before it is called, so whichever of the three
        // paths comes second finds nothing left to call.
        connect(process, &QProcess::finished, this, [process, once](int code, QProcess::ExitStatus status) {
            if (*once)
                std::exchange(*once, nullptr)(status == QProcess::NormalExit && code == 0 &&
                                              !process->readAllStandardOutput().trimmed().isEmpty());
            process->deleteLater();
        });
        // QProcess gives no finished signal for a program that failed to start, so this path must
        // answer and clean up itself. A crash does end in finished, hence the early return for the
        // other errors.
        connect(process, &QProcess::errorOccurred, this, [process, once](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            if (*once)
                std::exchange(*once, nullptr)(false);
            process->deleteLater();
        });
        // Killing leads to the finished handler, which then finds the answer already given and
        // just deletes the process. The guarded pointer covers a query that ended, and was
        // deleted, long before the two seconds are up.
        m_scheduler.schedule(2, [process = QPointer<QProcess>(process), once] {
            if (*once)
                std::exchange(*once, nullptr)(std::nullopt);
            if (process)
                process->kill();
        });
        process->start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                    QStringLiteral("x-scheme-handler/") + scheme});
    };
    // Access is judged first because refresh() depends on it. The explicit refresh() is needed
    // too: while the service is already attached, updateAccess() starts no read, and a changed
    // folder list would go unnoticed.
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == kFoldersKey || key == kOwnAddressesKey) {
            updateAccess();
            refresh();
        }
    });
}

// Workers hold the stop flag and the cache by shared pointer and nothing of the service, so one
// may outlive it for a moment and still end cleanly.
CalendarService::~CalendarService()
{
    stopReads();
}

// A read under way keeps the cache it began with, through its own shared pointer; the new one
// serves reads started from here on.
void CalendarService::setReadCacheFile(const QString& path)
{
    m_readCacheFile = path;
    m_readCache = std::make_shared<CalendarReadCache>(path);
}

int CalendarService::parsedFileCount() const
{
    return m_readCache->parsedCount();
}

// Raises the flags without waiting for the workers. A slot stays marked as running until its
// worker has really ended, so a read asked for in the meantime queues behind it.
void CalendarService::stopReads()
{
    for (ReadSlot* slot : {&m_todayRead, &m_weekRead}) {
        if (slot->stop)
            slot->stop->store(true);
        slot->waiting = nullptr;
    }
}

// No value means that no folder was ever chosen, an empty list that all were removed again;
// updateAccess() treats both as not asked yet.
std::optional<QStringList> CalendarService::folders() const
{
    return m_defaults.stringArray(kFoldersKey);
}

QStringList CalendarService::ownAddresses() const
{
    return m_defaults.stringArray(kOwnAddressesKey).value_or(QStringList{});
}

void CalendarService::start()
{
    if (m_running.peek())
        return;
    // Must be set before updateAccess() below, which otherwise returns before attaching the
    // watchers and starting the first read.
    m_running.set(true);
    if (m_makeClockChanges) {
        m_clockChanges = m_makeClockChanges();
        connect(m_clockChanges.get(), &SystemClockChanges::clockChanged, this, [this] { refresh(); });
        connect(m_clockChanges.get(), &SystemClockChanges::timeZoneChanged, this, [this] {
            // Floating and all-day times were placed in the old zone.
            m_readCache = std::make_shared<CalendarReadCache>(m_readCacheFile);
            refresh();
        });
    }
    updateAccess();
}

// Forgets the events and weeks but not which reminders were given or which link schemes have a
// handler, so switching the calendar off and on does not repeat a reminder.
void CalendarService::stop()
{
    if (!m_running.peek())
        return;
    m_running.set(false);
    m_clockChanges.reset();
    tearDown();
    m_events.set({});
    m_weeks.set({});
    m_visibleWeek.reset();
    m_hasLoaded.set(false);
}

void CalendarService::follow(SettingsManager& settings)
{
    // Runs again whenever the setting changes; start() and stop() return at once when there is
    // nothing to change, so a repeated value does no harm.
    m_settingsObserver.follow([this, &settings] {
        if (settings.calendarEnabled())
            start();
        else
            stop();
    });
}

void CalendarService::refreshOnWake(SessionEvents& session)
{
    connect(&session, &SessionEvents::wokeUp, this, [this] { refresh(); });
}

// Brings the service back to the state before attaching, without touching the published events,
// which the callers clear.
void CalendarService::tearDown()
{
    m_attached = false;
    qDeleteAll(m_watchers);
    m_watchers.clear();
    m_pendingRefresh = {};
    m_boundaryTask = {};
    m_dayTask = {};
    // Raising the stop flags does not catch a read that has already finished and waits to be
    // delivered. Its generation no longer matches after this, so it is dropped on arrival.
    ++m_generation;
    ++m_weekGeneration;
    m_isRereadingWeeks = false;
    stopReads();
}

// Judges the folders anew and attaches or detaches to match. One readable folder among several is
// enough for access to be granted.
void CalendarService::updateAccess()
{
    CalendarAccess access = CalendarAccess::Unavailable;
    if (CalendarStore::isAvailable()) {
        const auto roots = folders();
        // No folder chosen (never, or every one removed again): not asked yet, rather than refused.
        if (!roots || roots->isEmpty())
            access = CalendarAccess::NotDetermined;
        else
            access = std::any_of(roots->begin(), roots->end(),
                                 [this](const QString& root) {
                                     // When set, this hook replaces the look at the file system.
                                     if (m_folderReadable)
                                         return m_folderReadable(root);
                                     const QFileInfo info(root);
                                     return info.isDir() && info.isReadable();
                                 })
                         ? CalendarAccess::Granted
                         : CalendarAccess::Denied;
    }
    const bool changed = m_access.set(access);
    if (!m_running.peek())
        return;
    if (access != CalendarAccess::Granted) {
        // Clears once, when access is lost or has just changed; later calls with the same refusal
        // have nothing left to undo.
        if (m_attached || changed) {
            tearDown();
            m_events.set({});
            m_weeks.set({});
        }
        return;
    }
    if (!m_attached) {
        // Set before the calls below, since refresh() returns at once while it is false. The
        // watcher has to be added before watch() too, which does nothing without one.
        m_attached = true;
        addWatcher();
        // The roots are watched before the first read lists them: a collection made while it runs is seen.
        watch(folders().value_or(QStringList{}), {});
        refresh();
    }
}

// Takes the place of a refresh still pending, so a sync tool writing many files in a burst leads
// to one read after the burst and not one for each file.
void CalendarService::scheduleRefresh()
{
    if (!m_running.peek() || !m_attached)
        return;
    m_pendingRefresh =
        ScheduledTask(m_scheduler, m_scheduler.schedule(kRefreshDebounceSeconds, [this] { refresh(); }));
}

// Reads from the start of today up to the start of the day after tomorrow: at 15:00 on 3 March,
// from 3 March 0:00 to 5 March 0:00. A refresh that was pending is dropped, as this read covers
// it.
void CalendarService::refresh()
{
    m_pendingRefresh = {};
    if (!m_running.peek() || m_access.peek() != CalendarAccess::Granted || !m_attached)
        return;
    const QDateTime now = m_clock.now();
    const CalendarSystem calendar = m_calendar();
    const QDateTime from = CalendarDays::startOfDay(now, calendar);
    // Should the calendar give no valid date, two days of 86400 seconds each stand in.
    QDateTime to = CalendarDays::addDays(from, 2, calendar);
    if (!to.isValid())
        to = from.addSecs(172800);
    const quint64 generation = ++m_generation;
    // Files carry the file system's times, so what changed during the read is told by those, with a margin
    // for coarse time stamps.
    const QDateTime listedFrom = QDateTime::currentDateTimeUtc().addSecs(-1);

    readInBackground(from, to, m_todayRead, [this, generation, listedFrom](ReadOutcome& outcome) {
        apply(outcome.read, std::move(outcome.items), generation, listedFrom);
    });
}

// Keeps at most one worker for each slot, and of the requests made meanwhile just the newest. With
// A running, B and then C arriving: A is told to stop, B waits and is replaced by C, and C starts
// once A has ended. Today's read and the weeks' read have separate slots and may run side by side.
void CalendarService::readInBackground(const QDateTime& from, const QDateTime& to, ReadSlot& slot,
                                       std::function<void(ReadOutcome&)> done)
{
    if (slot.stop)
        slot.stop->store(true);
    if (slot.running) {
        // One worker per purpose: this read starts once the one it stopped has ended.
        slot.waiting = [this, from, to, &slot, done = std::move(done)]() mutable {
            readInBackground(from, to, slot, std::move(done));
        };
        return;
    }
    // Settings are read here and captured by value, so the worker does not reach into the settings
    // store.
    const QStringList roots = folders().value_or(QStringList{});
    const QStringList own = ownAddresses();
    slot.stop = std::make_shared<std::atomic_bool>(false);
    slot.running = true;
    const std::shared_ptr<std::atomic_bool> stop = slot.stop;
    const std::shared_ptr<CalendarReadCache> cache = m_readCache;
    // The files are other people's invitations: they are read and parsed on a worker thread.
    auto* watcher = new QFutureWatcher<ReadOutcome>(this);
    connect(watcher, &QFutureWatcher<ReadOutcome>::finished, this, [watcher, &slot, done = std::move(done)] {
        watcher->deleteLater();
        // Must come before the waiting read is started, which would otherwise see a running worker
        // and queue itself again.
        slot.running = false;
        if (auto waiting = std::exchange(slot.waiting, nullptr))
            waiting();
        if (watcher->isCanceled())
            return;
        ReadOutcome outcome = watcher->result();
        // A worker may have finished before it saw its stop flag; such a result still reaches the
        // callback, where the generation check turns it away.
        if (outcome.read.cancelled)
            return;
        done(outcome);
    });
    watcher->setFuture(QtConcurrent::run([roots, from, to, own, stop, cache] {
        ReadOutcome outcome;
        CalendarReadControl control;
        control.isCancelled = [stop] { return stop->load(std::memory_order_relaxed); };
        control.cache = cache.get();
        // Done on the worker so that loading the cache does not hold up the caller's thread.
        cache->loadOnce();
        outcome.read = CalendarStore::read(roots, from, to, own, control);
        // A cancelled read is incomplete: it leaves before the cache is saved and before any items
        // are built.
        if (outcome.read.cancelled)
            return outcome;
        cache->save();
        for (const auto& event : outcome.read.events)
            outcome.items.push_back(itemFrom(event));
        // Stable, so events that compare as equal keep the order in which the store gave them and
        // do not swap places between reads.
        std::stable_sort(outcome.items.begin(), outcome.items.end(), CalendarEventItem::sortsBefore);
        return outcome;
    }));
}

// Publishes one finished read. The order matters: links are filtered before the events are
// published, and the reminders and the boundary timer work from the published events, so they come
// after.
void CalendarService::apply(const CalendarStoreRead& read, std::vector<CalendarEventItem> items,
                            quint64 generation, const QDateTime& listedFrom)
{
    if (!m_running.peek() || generation != m_generation)
        return;
    // A folder or file watched only from now on may have changed after the read listed it (a sync tool
    // writing while the calendar is read): then it is read once more, which parses only what changed.
    const QStringList newlyWatched = watch(read.folders, read.files);
    // This does not go on for ever: the extra read finds these paths already watched, so they are
    // no longer new and ask for no further read.
    if (std::any_of(newlyWatched.begin(), newlyWatched.end(),
                    [&](const QString& path) { return QFileInfo(path).lastModified() >= listedFrom; }))
        scheduleRefresh();
    // The read took its time: what is due is reckoned from now, not from when it began.
    const QDateTime now = m_clock.now();
    keepJoinableLinks(items);
    m_events.set(std::move(items));
    m_referenceDate.set(now);
    m_hasLoaded.set(true);
    checkMeetingReminders(now);
    scheduleBoundaryTimer(now);
    scheduleDayChange(now);
    // The change behind this read may concern the shown weeks as well, so they are read again even
    // though they are held already.
    if (m_visibleWeek)
        loadWeeks(*m_visibleWeek, true);
    Q_EMIT readApplied();
}

// Removes links whose app scheme has no known handler. A scheme not yet answered counts as
// unhandled, so its link is missing at first; when the desktop says yes later, the events are read
// again and the link stays.
void CalendarService::keepJoinableLinks(std::vector<CalendarEventItem>& items)
{
    // Asked again at every read: a meeting app installed or removed since shows at the next one.
    m_applying = true;
    for (const CalendarEventItem& item : items) {
        const auto scheme = item.meetingLink ? item.meetingLink->appScheme() : std::nullopt;
        if (!scheme || m_askingSchemes.contains(*scheme) || !m_hasSchemeHandler)
            continue;
        // Marked before asking, since the answer may come within the call and takes the mark away
        // again. Several events with the same scheme thus lead to one open question.
        m_askingSchemes.insert(*scheme);
        m_hasSchemeHandler(
            *scheme, [guard = QPointer<CalendarService>(this), scheme = *scheme](std::optional<bool> said) {
                if (!guard)
                    return;
                guard->m_askingSchemes.remove(scheme);
                if (!said) {
                    guard->askSchemesAgainSoon();
                    return;
                }
                guard->m_unansweredSchemeAsks = 0;
                const bool handled = *said;
                const auto known = guard->m_schemeHandled.constFind(scheme);
                // An unchanged answer must not lead to a refresh: every read asks again, and
                // reading on every answer would never come to rest.
                if (known != guard->m_schemeHandled.constEnd() && *known == handled)
                    return;
                guard->m_schemeHandled.insert(scheme, handled);
                // An answer during the read's own filtering counts at once; a later one reads
                // the events again.
                if (!guard->m_applying)
                    guard->refresh();
            });
    }
    m_applying = false;
    for (CalendarEventItem& item : items) {
        const auto scheme = item.meetingLink ? item.meetingLink->appScheme() : std::nullopt;
        // Just the link is dropped; the event itself stays in the list.
        if (scheme && !m_schemeHandled.value(*scheme, false))
            item.meetingLink.reset();
    }
}

void CalendarService::askSchemesAgainSoon()
{
    // What the desktop last said stands; the events are read (and the desktop asked) again in five
    // seconds, at most three times in a row, then at the next read as always.
    constexpr double kAskAgainSeconds = 5;
    constexpr int kAsksInARow = 3;
    // The pending test comes first, so several schemes left unanswered in one round count as one.
    // The count reaches 1, 2 and 3 with a new try each time; the fourth round makes it 4 and
    // schedules nothing. Any real answer sets it back to 0.
    if (m_schemeAskAgain.isPending() || ++m_unansweredSchemeAsks > kAsksInARow)
        return;
    m_schemeAskAgain =
        ScheduledTask(m_scheduler, m_scheduler.schedule(kAskAgainSeconds, [this] { refresh(); }));
}

// Loads the anchor's week and the one on either side. The anchor has to be the start of a week,
// because it becomes the key under which cachedEvents() looks the week up.
void CalendarService::loadWeeks(const QDateTime& anchor, bool force)
{
    if (!m_running.peek() || m_access.peek() != CalendarAccess::Granted || !m_attached)
        return;
    // A forced reread overtaken by a plain request passes its force on. Otherwise the plain one
    // would find the weeks present, skip them and leave their outdated events in place.
    force = force || m_isRereadingWeeks;
    const CalendarSystem calendar = m_calendar();
    std::vector<QDateTime> candidates;
    for (int step : {-1, 0, 1}) {
        const QDateTime week = CalendarDays::addDays(anchor, 7 * step, calendar);
        // Without force, just the weeks not held yet are read: with the anchor's week and the one
        // before it present, the following week alone remains.
        if (week.isValid() && (force || !m_weeks.peek().count(week)))
            candidates.push_back(week);
    }
    if (candidates.empty())
        return;
    // The candidates are in time order, so one read from the first to the end of the last covers
    // them all, along with any week already held between them.
    const QDateTime end = CalendarDays::addDays(candidates.back(), 7, calendar);
    if (!end.isValid())
        return;
    const quint64 generation = ++m_weekGeneration;
    m_isRereadingWeeks = force;
    readInBackground(candidates.front(), end, m_weekRead,
                     [this, generation, force, candidates, calendar](ReadOutcome& outcome) {
                         if (generation != m_weekGeneration)
                             return;
                         m_isRereadingWeeks = false;
                         // A forced reread starts from an empty map, which also drops weeks
                         // outside the three read here: they may be outdated as well and are
                         // loaded again when needed. A plain load adds to what is there.
                         WeekMap weeks = force ? WeekMap{} : m_weeks.peek();
                         for (const QDateTime& week : candidates) {
                             QDateTime weekEnd = CalendarDays::addDays(week, 7, calendar);
                             if (!weekEnd.isValid())
                                 weekEnd = week.addSecs(604800);
                             auto& entry = weeks[week];
                             entry.clear();
                             // An event reaching over the turn of a week is entered in each week
                             // it touches.
                             for (const auto& item : outcome.items)
                                 if (CalendarDays::fallsOn(item, {week, weekEnd}))
                                     entry.push_back(item);
                         }
                         for (const QDateTime& week : candidates)
                             keepJoinableLinks(weeks[week]);
                         // The limit is 24.5 days, halfway between three weeks (21 days) and four
                         // (28): weeks up to three away are kept and those further off dropped,
                         // and an hour gained or lost by a change to summer time does not tip the
                         // result.
                         if (m_visibleWeek)
                             std::erase_if(weeks, [this](const auto& entry) {
                                 return std::abs(entry.first.secsTo(*m_visibleWeek)) >= 2116800;
                             });
                         m_weeks.set(std::move(weeks));
                     });
}

// No value means that the week is not loaded, an empty list that the day has no events; callers
// can tell waiting from free.
std::optional<std::vector<CalendarEventItem>> CalendarService::cachedEvents(const QDateTime& day) const
{
    const CalendarSystem calendar = m_calendar();
    const auto it = m_weeks.get().find(CalendarDays::startOfWeek(day, calendar));
    if (it == m_weeks.get().end())
        return std::nullopt;
    const auto interval = CalendarDays::dayInterval(day, calendar);
    std::vector<CalendarEventItem> events;
    std::copy_if(
        it->second.begin(), it->second.end(), std::back_inserter(events),
        [&interval](const CalendarEventItem& item) { return CalendarDays::fallsOn(item, interval); });
    return events;
}

// Here a week that is not loaded gives the same empty set as one without events. The argument must
// be the exact start of the week, as it is used as the key unchanged.
QSet<QDateTime> CalendarService::cachedEventDays(const QDateTime& weekStart) const
{
    const auto it = m_weeks.get().find(weekStart);
    if (it == m_weeks.get().end())
        return {};
    const CalendarSystem calendar = m_calendar();
    return CalendarDays::daysWithEvents(CalendarDays::weekDays(weekStart, calendar), it->second, calendar);
}

QFileSystemWatcher* CalendarService::addWatcher()
{
    auto* watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, [this] { scheduleRefresh(); });
    connect(watcher, &QFileSystemWatcher::fileChanged, this, [this] { scheduleRefresh(); });
    m_watchers.push_back(watcher);
    return watcher;
}

// Brings the watchers in line with the wanted paths and returns those newly taken on. Paths still
// wanted stay where they are, so no change to them is missed; the rest are removed, and new ones
// then go to watchers with room.
QStringList CalendarService::watch(const QStringList& folders, const QStringList& files)
{
    if (m_watchers.empty())
        return {};
    // Folders tell of files added, removed or replaced (as sync tools write them); a file is watched for
    // changes in place, up to a bound: a calendar of a hundred thousand files must not take as many watches.
    // The paths are spread over a few watchers: one checks every path added against all it holds, which
    // for thousands of files held the GUI thread for a third of a second.
    QStringList paths = folders;
    // The bound applies to files alone; every folder is watched, as folders tell of files beyond
    // the bound being added or replaced.
    paths += files.mid(0, kMaxWatchedFiles);
    const QSet<QString> wanted(paths.begin(), paths.end());
    QSet<QString> watched;
    std::vector<qsizetype> held;
    for (QFileSystemWatcher* watcher : m_watchers) {
        QStringList stale;
        qsizetype count = 0;
        for (const QStringList& list : {watcher->directories(), watcher->files()})
            for (const QString& path : list) {
                // A path held by two watchers stays with the first; for the second it counts as
                // stale.
                if (wanted.contains(path) && !watched.contains(path)) {
                    watched.insert(path);
                    ++count;
                } else {
                    stale.append(path);
                }
            }
        if (!stale.isEmpty())
            watcher->removePaths(stale);
        held.push_back(count);
    }
    std::vector<QStringList> added(m_watchers.size());
    size_t into = 0;
    for (const QString& path : paths) {
        if (watched.contains(path))
            continue;
        // The position moves forward only, since the counts do nothing but grow in this loop and a
        // full watcher does not gain room again.
        while (held[into] >= kPathsPerWatcher && into + 1 < m_watchers.size())
            ++into;
        // The three lists are indexed alike and have to grow together. Once the greatest number of
        // watchers is reached, the last one takes all remaining paths, beyond its usual share.
        if (held[into] >= kPathsPerWatcher && m_watchers.size() < kMaxWatchers) {
            addWatcher();
            held.push_back(0);
            added.emplace_back();
            into = m_watchers.size() - 1;
        }
        added[into].append(path);
        ++held[into];
    }
    QStringList newlyWatched;
    for (size_t i = 0; i < m_watchers.size(); ++i) {
        if (added[i].isEmpty())
            continue;
        // Paths the system refuses are not reported as new. No watcher holds them, so the next
        // call tries them again.
        const QStringList refused = m_watchers[i]->addPaths(added[i]);
        for (const QString& path : std::as_const(added[i]))
            if (!refused.contains(path))
                newlyWatched.append(path);
    }
    return newlyWatched;
}

// Aims one second past midnight: at 23:00 the delay comes to 3600 + 1 = 3601 seconds. The refresh
// moves the two days read on by one, and its apply() sets the timer for the following midnight.
void CalendarService::scheduleDayChange(const QDateTime& now)
{
    const CalendarSystem calendar = m_calendar();
    const QDateTime tomorrow = CalendarDays::addDays(CalendarDays::startOfDay(now, calendar), 1, calendar);
    const double delay = clampedInterval(static_cast<double>(now.msecsTo(tomorrow)) / 1000.0 + 1.0, 1.0);
    m_dayTask = ScheduledTask(m_scheduler, m_scheduler.schedule(delay, [this] { refresh(); }));
}

// Sets a single timer for whichever comes first, an event boundary or a reminder: with a boundary
// at 10:00 and a reminder at 9:50 it aims for 9:50, and firing then sets the one for 10:00. With
// neither ahead, no timer runs until the next read.
void CalendarService::scheduleBoundaryTimer(const QDateTime& now)
{
    m_boundaryTask = {};
    const auto& events = m_events.peek();
    std::optional<QDateTime> next = CalendarDays::nextBoundary(events, now);
    if (const auto reminder = CalendarMeetingReminder::nextReminderTime(events, now);
        reminder && (!next || *reminder < *next))
        next = reminder;
    if (!next)
        return;
    // The small addition lets the timer fire after the boundary, so that the clock, read again
    // then, is already past it.
    const double delay = clampedInterval(
        static_cast<double>(now.msecsTo(*next)) / 1000.0 + kBoundaryLateSeconds, kBoundaryLateSeconds);
    m_boundaryDue = now.addMSecs(static_cast<qint64>(delay * 1000.0));
    m_boundaryTask =
        ScheduledTask(m_scheduler, m_scheduler.schedule(delay, [this] { boundaryTimerFired(); }));
}

// Reads no files: the events are the same, and just the time they are measured against moves on.
void CalendarService::boundaryTimerFired()
{
    if (!m_running.peek())
        return;
    const QDateTime now = m_clock.now();
    m_referenceDate.set(now);
    checkMeetingReminders(now);
    scheduleBoundaryTimer(now);
}

// Gives each stage of each event's reminder once, although it runs after every read and at every
// boundary. While reminders are switched off nothing is marked as given, so one still due when
// they are switched on is posted.
void CalendarService::checkMeetingReminders(const QDateTime& now)
{
    if (!CalendarMeetingReminder::isEnabled(m_defaults))
        return;
    for (const auto& [event, stage] : CalendarMeetingReminder::due(m_events.peek(), now)) {
        const QString key = event.id + QLatin1Char('#') + CalendarMeetingReminder::stageRawValue(stage);
        if (m_remindedKeys.contains(key))
            continue;
        // Marked before the notice is built, so a reminder without a notice, or one the user has
        // dismissed, is not tried again either.
        m_remindedKeys.insert(key);
        auto notice = CalendarMeetingReminder::notification(
            event, stage, now, [this, id = event.id](const CalendarMeetingLink& link) {
                openMeeting(link, [this, guard = QPointer<CalendarService>(this),
                                   id](CalendarMeetingLink::OpenResult result) {
                    // The opener may answer after the service is gone, so the guard is tested
                    // before any member is used.
                    if (guard && result.outcome != AddressOpener::Outcome::opened)
                        m_notifications.post(CalendarMeetingReminder::openFailedNotice(id, result));
                });
            });
        if (!notice || m_notifications.dismissedKeys().contains(notice->key()))
            continue;
        qCDebug(log::calendar) << "meeting reminder" << CalendarMeetingReminder::stageRawValue(stage);
        m_notifications.post(std::move(*notice));
    }
}

// Writes the draft to the first collection that can take it. Access is judged anew first, as
// folders may have changed since the last look.
CalendarAddOutcome CalendarService::addEvent(const CalendarEventDraft& draft)
{
    updateAccess();
    switch (m_access.peek()) {
    case CalendarAccess::Unavailable:
        return CalendarAddOutcome::Unavailable;
    case CalendarAccess::Denied:
        return CalendarAddOutcome::Denied;
    case CalendarAccess::NotDetermined:
        // The draft is not kept: once folders have been chosen, the caller has to add the event
        // again.
        requestAccess();
        return CalendarAddOutcome::AccessRequested;
    case CalendarAccess::Granted:
        break;
    }
    // The chosen collection is tried first, the others in the order found; one that is missing or
    // read-only is passed over. A write that fails ends the search and is not repeated elsewhere,
    // so one draft does not end up in two calendars.
    QStringList targets;
    if (const auto chosen = m_defaults.string(kDefaultCollectionKey); chosen && !chosen->isEmpty())
        targets.append(*chosen);
    targets += CalendarStore::collections(folders().value_or(QStringList{}));
    for (const QString& collection : targets) {
        const QFileInfo info(collection);
        if (!info.isDir() || !info.isWritable())
            continue;
        const auto written = CalendarEventFile::add(collection, draft, m_clock.now());
        if (!written) {
            qCWarning(log::calendar) << "Adding the event failed:" << written.error().message;
            return CalendarAddOutcome::Failed;
        }
        // Shows the new event without waiting for the watcher and its delay.
        refresh();
        return CalendarAddOutcome::Added;
    }
    qCWarning(log::calendar) << "Adding the event failed: no calendar folder can be written";
    return CalendarAddOutcome::Failed;
}

// Asks just where choosing folders can help: not when access is granted already, nor when
// calendars cannot be read at all.
void CalendarService::requestAccess()
{
    updateAccess();
    if (m_access.peek() == CalendarAccess::NotDetermined || m_access.peek() == CalendarAccess::Denied)
        Q_EMIT accessRequested();
}

// Takes one of three ways: a meeting app's own link goes to its handler or fails, a web link goes
// to the app when the user wants that and a handler exists, and otherwise the web address itself
// is opened. The result tells which way was taken beside how it went.
void CalendarService::openMeeting(const CalendarMeetingLink& link,
                                  std::function<void(CalendarMeetingLink::OpenResult)> done)
{
    // The opener's answer, said with where the address went.
    const auto opening = [](std::function<void(CalendarMeetingLink::OpenResult)> report, bool inApp) {
        return [report = std::move(report), inApp](AddressOpener::Outcome outcome) {
            if (report)
                report({outcome, inApp});
        };
    };
    QPointer<CalendarService> guard(this);
    if (const auto scheme = link.appScheme()) {
        // The meeting app's own link: only its handler can open it (a browser cannot).
        if (!m_hasSchemeHandler) {
            if (done)
                done({AddressOpener::Outcome::failed, true});
            return;
        }
        m_hasSchemeHandler(
            *scheme, [guard, opening, url = link.url, done = std::move(done)](std::optional<bool> said) {
                if (!guard)
                    return;
                // No answer in time counts as no handler, and with no web address to fall back on,
                // that is a failure.
                if (said.value_or(false))
                    guard->m_openUrl(url, opening(done, true));
                else if (done)
                    done({AddressOpener::Outcome::failed, true});
            });
        return;
    }
    if (!link.isWebAddress()) {
        qCWarning(log::calendar) << "Not opening a meeting link that is not a web address:"
                                 << log::escaped(link.url.scheme().toLower());
        return;
    }
    const auto app = CalendarMeetingLink::opensInApps(m_defaults) ? link.appURL() : std::nullopt;
    if (!app || !m_hasSchemeHandler) {
        m_openUrl(link.url, opening(std::move(done), false));
        return;
    }
    // Here a missing handler or a missing answer is no failure: the web address is opened instead
    // and reported as not in the app.
    m_hasSchemeHandler(app->scheme(), [guard, opening, appUrl = *app, url = link.url,
                                       done = std::move(done)](std::optional<bool> said) {
        const bool handled = said.value_or(false);
        if (guard)
            guard->m_openUrl(handled ? appUrl : url, opening(done, handled));
    });
}

// The outer optional tells whether the desktop was asked, the inner one whether it named a
// program. Finding none is therefore remembered too, until refreshCalendarApp() asks again.
const std::optional<QString>& CalendarService::calendarApp()
{
    if (!m_calendarApp)
        refreshCalendarApp();
    return *m_calendarApp;
}

void CalendarService::refreshCalendarApp()
{
    m_calendarApp = m_findCalendarApp ? m_findCalendarApp() : std::nullopt;
}

// Uses the remembered program; false covers both having none and one that did not start, and just
// the latter is logged.
bool CalendarService::openCalendarApp()
{
    const std::optional<QString>& app = calendarApp();
    if (!app || !m_launchApp)
        return false;
    if (m_launchApp(*app))
        return true;
    qCWarning(log::calendar) << "The calendar program did not start:" << log::escaped(*app);
    return false;
}

} // namespace lumrik
