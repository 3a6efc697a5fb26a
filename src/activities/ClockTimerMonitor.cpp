/*
 * Turns reads of a timer store into a published, sorted countdown list. One loop reads: readNow
 * fetches an outcome, handleReadResult updates access state, failure count and timers, and
 * scheduleNextRead plans the next read, which storeDidChange can bring forward. A second loop of
 * scheduleTick and tick lowers the remaining times by elapsed clock time between reads. Both loops
 * depend on m_isEnabled and the suspended state. One read is in flight at a time, and requests
 * made meanwhile collapse into m_readPending.
 */
#include "activities/ClockTimerMonitor.h"

#include "activities/ClockTimerStoreWatch.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/ClosedWingText.h"
#include "platform/Clock.h"
#include "platform/DesktopEntries.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/UserDefaults.h"
#include "settings/SettingsManager.h"

#include <QStandardPaths>

#include <algorithm>
#include <cmath>

namespace lumrik {

ClockTimerMonitor::ClockTimerMonitor(Environment environment)
    : m_environment(std::move(environment)),
      m_database(std::make_shared<ClockTimerDatabase>(m_environment.folder))
{
    if (m_environment.watchFiles) {
        m_watch = std::make_unique<ClockTimerStoreWatch>();
        // The watch is its own context object, as the monitor is no QObject; the connection ends
        // with the watch.
        QObject::connect(m_watch.get(), &ClockTimerStoreWatch::changed, m_watch.get(),
                         [this](bool replaced) { storeDidChange(replaced); });
    }
    if (SettingsManager* settings = m_environment.settings)
        m_settingsObserver.follow([this, settings] { setEnabled(settings->clockTimerHUDEnabled()); });
}

ClockTimerMonitor::ClockTimerMonitor() : m_database(std::make_shared<ClockTimerDatabase>(QString()))
{}

// A read may still be running on another thread. Its completion holds just a weak reference to
// m_alive, so it finds the flag false or gone and does not touch the destroyed monitor.
ClockTimerMonitor::~ClockTimerMonitor()
{
    *m_alive = false;
    m_settingsObserver.stop();
    m_readTimer.cancel();
    m_tickTimer.cancel();
}

QString ClockTimerMonitor::storeFolder(const UserDefaults& defaults)
{
    // An empty setting counts as unset and falls through to the default folder.
    if (const std::optional<QString> folder = defaults.string(QStringLiteral("clockTimerStoreFolder"));
        folder && !folder->isEmpty())
        return *folder;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/clock-timers");
}

bool ClockTimerMonitor::openClock(const UserDefaults& defaults)
{
    return DesktopEntries::launch(
        defaults.string(QStringLiteral("clockAppDesktopEntry")).value_or(QStringLiteral("org.gnome.clocks")));
}

double ClockTimerMonitor::now() const
{
    // Without a clock time stands at 0, so tick sees no elapsed time and leaves the countdown
    // unchanged.
    return m_environment.clock ? m_environment.clock->uptime() : 0;
}

double ClockTimerMonitor::progress() const
{
    const QList<ClockTimerSnapshot>& list = timers();
    if (list.isEmpty() || list.first().duration <= 0)
        return 0;
    // The first timer is the one ending soonest: with 75 s left of 300 s the result is 1 - 75 /
    // 300 = 0.75.
    return std::clamp(1 - list.first().remainingTime / list.first().duration, 0.0, 1.0);
}

QList<ClockTimerSnapshot> ClockTimerMonitor::sortedTimers(QList<ClockTimerSnapshot> timers)
{
    // The comparison needs times that are not NaN, which would break the ordering; applyTimers
    // replaces those with 0 before it sorts.
    std::stable_sort(timers.begin(), timers.end(),
                     [](const ClockTimerSnapshot& a, const ClockTimerSnapshot& b) {
                         return a.remainingTime < b.remainingTime;
                     });
    return timers;
}

void ClockTimerMonitor::setTimers(QList<ClockTimerSnapshot> timers)
{
    // On a disabled monitor the timers are published but stand still, because scheduleTick plans
    // nothing then.
    applyTimers(timers);
}

void ClockTimerMonitor::setEnabled(bool enabled)
{
    // Enabling without a scheduler is refused, since scheduleRead dereferences it once the module
    // is on.
    if (enabled == m_isEnabled || (enabled && !m_environment.scheduler))
        return;
    m_isEnabled = enabled;
    m_lastReadKind.clear();
    qCDebug(log::app) << "Clock timers: module" << (enabled ? "on" : "off");
    if (enabled) {
        m_accessState.set(ClockTimerAccessProbe::probe(m_database->folder()));
        // Recorded before changes are followed, so the first change is compared with the real
        // starting state.
        m_wasSuspended = suspended();
        m_activity.followChanges([this] { (void)suspended(); }, [this] { systemActivityChanged(); });
        readNow();
        return;
    }
    m_readTimer.cancel();
    m_tickTimer.cancel();
    m_readPending = false;
    m_activity.stop();
    if (m_watch)
        m_watch->stop();
    // A read in flight is still using the database; handleReadResult closes it on return if the
    // module is off. m_isReading stays set, so when the module is enabled again before that,
    // readNow marks a pending read instead of starting a second one.
    if (!m_isReading)
        m_database->close();
    m_isWatching = false;
    m_consecutiveFailures = 0;
    m_accessState.set(ClockTimerAccess::unknown);
    clearTimers();
}

void ClockTimerMonitor::retry()
{
    if (!m_isEnabled || m_consecutiveFailures == 0)
        return;
    if (m_accessState.peek() == ClockTimerAccess::denied)
        m_accessState.set(ClockTimerAccessProbe::probe(m_database->folder()));
    // Restarts the backoff at 2 s should this read fail as well.
    m_consecutiveFailures = 0;
    readNow();
}

void ClockTimerMonitor::readNow()
{
    if (!m_isEnabled)
        return;
    // While suspended this cancels both timers; systemActivityChanged reads again on resume.
    if (suspended()) {
        scheduleNextRead();
        return;
    }
    if (m_isReading) {
        m_readPending = true;
        return;
    }
    m_isReading = true;
    m_readTimer.cancel();
    m_lastReadStartedAt = now();
    // The read closure shares ownership, so the database outlives a monitor destroyed in the
    // middle of a read.
    std::shared_ptr<ClockTimerDatabase> database = m_database;
    std::weak_ptr<bool> alive = m_alive;
    auto read = [database] { return database->read(); };
    auto done = [this, alive](ClockTimerDatabase::Outcome outcome) {
        if (const std::shared_ptr<bool> living = alive.lock(); living && *living)
            handleReadResult(outcome);
    };
    // m_isReading must be set before this point: without a runner, handleReadResult runs inside
    // this call and clears it.
    if (m_environment.runRead)
        m_environment.runRead(std::move(read), std::move(done));
    else
        done(read());
}

void ClockTimerMonitor::handleReadResult(const ClockTimerDatabase::Outcome& outcome)
{
    // Cleared first because readNow and scheduleNextRead, called below, both test it.
    m_isReading = false;
    if (!m_isEnabled) {
        m_readPending = false;
        m_database->close();
        return;
    }
    const ClockTimerDatabase::ReadResult& result = outcome.result;
    // A busy store says nothing new about the folder, so the watch stays as it is. After a reopen
    // the watch is restarted, because its file watches may still belong to the earlier file.
    if (m_watch && !std::holds_alternative<ClockTimerDatabase::Busy>(result)) {
        const bool unavailable = std::holds_alternative<ClockTimerDatabase::Unavailable>(result);
        if (!m_watch->isWatching() || (outcome.reopened && !unavailable))
            m_watch->start(m_database->folder());
    }
    // The result of start is not used; this flag carries it, and scheduleNextRead polls faster
    // when it is false.
    m_isWatching = m_watch && m_watch->isWatching();
    // A busy result leaves failure count, access state and timers alone, so the countdown runs on
    // and just the next read is planned.
    if (!std::holds_alternative<ClockTimerDatabase::Busy>(result)) {
        const QString kind = ClockTimerDatabase::kind(result);
        if (kind != m_lastReadKind) {
            qCDebug(log::app).noquote() << "Clock timers:" << kind << "(watching:" << m_isWatching << ")";
            m_lastReadKind = kind;
        }
        if (const auto* running = std::get_if<ClockTimerDatabase::Running>(&result)) {
            m_consecutiveFailures = 0;
            m_accessState.set(ClockTimerAccess::ok);
            applyTimers(running->timers);
        } else if (std::holds_alternative<ClockTimerDatabase::NoTimer>(result)) {
            m_consecutiveFailures = 0;
            m_accessState.set(ClockTimerAccess::ok);
            applyTimers({});
        } else {
            const ClockDatabaseFailure failure = std::get<ClockTimerDatabase::Unavailable>(result).failure;
            ++m_consecutiveFailures;
            // Other failures keep the previous access state, but they still count towards the
            // backoff and clear the timers.
            if (failure == ClockDatabaseFailure::denied)
                m_accessState.set(ClockTimerAccess::denied);
            else if (failure == ClockDatabaseFailure::missing)
                m_accessState.set(ClockTimerAccess::missing);
            clearTimers();
        }
    }
    // Something asked for a read while this one ran, so its result may already be out of date.
    if (m_readPending) {
        m_readPending = false;
        readNow();
    } else {
        scheduleNextRead();
    }
}

void ClockTimerMonitor::applyTimers(const QList<ClockTimerSnapshot>& read)
{
    // Paused timers are not listed: the notch shows what counts down.
    QList<ClockTimerSnapshot> shown;
    for (ClockTimerSnapshot timer : read) {
        if (timer.isPaused)
            continue;
        const double remaining =
            std::isfinite(timer.remainingTime) ? std::max(timer.remainingTime, 0.0) : 0.0;
        // Makes the duration at least the remaining time and at least 1, so progress can divide by
        // it. A duration of 0 with 90 s left becomes 90; one that is not finite becomes 1, and the
        // remaining time is cut to match.
        const double longest = std::max(timer.duration, remaining);
        timer.duration = std::isfinite(longest) && longest > 1 ? longest : 1;
        timer.remainingTime = std::min(remaining, timer.duration);
        shown.append(timer);
    }
    shown = sortedTimers(shown);
    if (shown.isEmpty()) {
        clearTimers();
        return;
    }
    m_hasActiveTimer.set(true);
    m_isRunning.set(true);
    m_preciseTimers = shown;
    m_timers.set(shown);
    // Fresh values count from now; otherwise the next tick would subtract time that passed before
    // this read.
    m_lastTick = now();
    scheduleTick();
}

void ClockTimerMonitor::clearTimers()
{
    m_tickTimer.cancel();
    m_preciseTimers.clear();
    m_hasActiveTimer.set(false);
    m_isRunning.set(false);
    m_timers.set({});
}

std::optional<double> ClockTimerMonitor::plannedReadDelay() const
{
    if (!m_readTimer.isPending())
        return std::nullopt;
    return m_readDue - now();
}

void ClockTimerMonitor::scheduleNextRead()
{
    if (suspended() || !m_isEnabled) {
        m_readTimer.cancel();
        m_tickTimer.cancel();
        return;
    }
    // With a read in flight its handler plans the next one, so just the tick is looked after here.
    if (!m_isReading) {
        // A watched folder tells of every change: a store still missing, or one without a timer, is read
        // again only when its files change, so nothing wakes the program while nothing happens.
        if (m_isWatching && !m_hasActiveTimer.peek() &&
            (m_consecutiveFailures == 0 || m_accessState.peek() == ClockTimerAccess::missing)) {
            m_readTimer.cancel();
            scheduleTick();
            return;
        }
        double delay = 0;
        // Failures come first, so they slow reading even in a watched folder: 1 failure waits 2 s,
        // 4 wait 16 s, 8 wait 256 s, and 9 would give 512 s but are capped at 300 s. Limiting the
        // exponent keeps the power finite however long the failures go on.
        if (m_consecutiveFailures > 0)
            delay = std::min(kMaxBackoff, 2 * std::pow(2.0, std::min(m_consecutiveFailures, 31) - 1));
        else if (m_isWatching)
            delay = m_hasActiveTimer.peek() ? 5 : 30;
        else
            delay = m_hasActiveTimer.peek() ? 0.5 : 2;
        scheduleRead(delay);
    }
    scheduleTick();
}

void ClockTimerMonitor::scheduleRead(double delay)
{
    if (!m_isEnabled)
        return;
    delay = std::isfinite(delay) ? std::clamp(delay, 0.0, 604800.0) : 0.0;
    const double due = now() + delay;
    // The earlier read wins. A change replaces a read planned 5 s ahead with one in 0.2 s; further
    // changes in that time ask for a later moment and return here, so a burst costs one read and
    // cannot push it back.
    if (m_readTimer.isPending() && m_readDue <= due)
        return; // an earlier read is planned already
    if (m_isReading) {
        m_readPending = true;
        return;
    }
    m_readDue = due;
    m_readTimer = ScheduledTask(*m_environment.scheduler, m_environment.scheduler->schedule(delay, [this] {
        // Cleared before readNow, which may plan a new read into this same member; clearing
        // afterwards would drop that plan.
        m_readTimer = {};
        readNow();
    }));
}

void ClockTimerMonitor::storeDidChange(bool storeReplaced)
{
    // Marked even while suspended: no read is planned then, but the one after resuming must open
    // the new file.
    if (storeReplaced)
        m_database->markNeedsReopen();
    if (!m_isEnabled || suspended())
        return;
    // After a failure, changes cannot force reads less than 2 s apart. If the last read began 0.5
    // s ago this waits 1.5 s; if it began 10 s ago, the usual 0.2 s applies.
    if (m_consecutiveFailures == 0)
        scheduleRead(kStoreChangeDelay);
    else
        scheduleRead(std::max(kStoreChangeDelay, m_lastReadStartedAt + 2 - now()));
}

void ClockTimerMonitor::scheduleTick()
{
    if (!m_hasActiveTimer.peek() || !m_isRunning.peek() || suspended() || !m_isEnabled ||
        !m_environment.scheduler) {
        m_tickTimer.cancel();
        return;
    }
    // Keeping the pending tick loses nothing, as tick measures the elapsed time itself.
    if (m_tickTimer.isPending())
        return;
    // One wake-up at the next change of a shown second (just past it), instead of a steady tick.
    double delay = 1;
    for (const ClockTimerSnapshot& timer : m_preciseTimers) {
        if (timer.remainingTime <= 0)
            continue;
        // The text rounds up, so it changes when a whole second is crossed. With 12.4 s left the
        // ceiling is 13 and the wait 12.4 - 12 = 0.4 s; with exactly 12 s left it is 1 s. The
        // added 0.001 s lands past the boundary, where 11.999 still reads as 12 but 12.4 no longer
        // as 13.
        const double untilNext = timer.remainingTime - (std::ceil(timer.remainingTime) - 1);
        delay = std::min(delay, untilNext);
    }
    m_tickTimer =
        ScheduledTask(*m_environment.scheduler, m_environment.scheduler->schedule(delay + 0.001, [this] {
            m_tickTimer = {};
            tick();
        }));
}

void ClockTimerMonitor::tick()
{
    const double at = now();
    // Measured rather than taken from the planned delay, so late wake-ups do not make the
    // countdown drift.
    const double elapsed = at - m_lastTick;
    m_lastTick = at;
    if (!m_hasActiveTimer.peek() || !m_isRunning.peek() || elapsed <= 0) {
        scheduleTick();
        return;
    }
    bool reachedZero = false;
    for (ClockTimerSnapshot& timer : m_preciseTimers) {
        const double next = std::max(0.0, timer.remainingTime - elapsed);
        // True just on the step to zero, so a timer resting at 0 does not ask for a read at each
        // tick.
        if (next == 0 && timer.remainingTime > 0)
            reachedZero = true;
        timer.remainingTime = next;
    }
    m_timers.set(m_preciseTimers);
    if (reachedZero)
        scheduleRead(kStoreChangeDelay); // the store confirms the end
    // Once no time is left ticking stops, and the timers stay listed at 0 until a read replaces or
    // clears them.
    const bool anyLeft = std::any_of(m_preciseTimers.begin(), m_preciseTimers.end(),
                                     [](const ClockTimerSnapshot& timer) { return timer.remainingTime > 0; });
    if (anyLeft)
        scheduleTick();
}

void ClockTimerMonitor::systemActivityChanged()
{
    if (!m_isEnabled)
        return;
    const bool isSuspended = suspended();
    // Store changes were ignored during the suspension, so resuming forgets old failures and reads
    // at once.
    if (m_wasSuspended && !isSuspended) {
        m_consecutiveFailures = 0;
        readNow();
    } else {
        scheduleNextRead();
    }
    m_wasSuspended = isSuspended;
}

// 59.2 rounds up to 60 and gives "1:00". 3725 gives 3725 / 3600 = 1 hour, 125 / 60 = 2 minutes and
// 5 seconds: "1:02:05".
QString clockCountdownText(double seconds)
{
    // Not a number counts as 0; a runaway value stops at a billion seconds instead of overflowing.
    const qint64 total =
        std::isfinite(seconds) ? static_cast<qint64>(std::clamp(std::ceil(seconds), 0.0, 1e9)) : 0;
    const auto twoDigits = [](qint64 value) {
        return QString::number(value).rightJustified(2, QLatin1Char('0'));
    };
    if (total < 3600)
        return QString::number(total / 60) + QLatin1Char(':') + twoDigits(total % 60);
    return QString::number(total / 3600) + QLatin1Char(':') + twoDigits(total % 3600 / 60) +
           QLatin1Char(':') + twoDigits(total % 60);
}

ClosedPillSides clockTimerCountdownWidth(bool isIsland, double seconds, double notchHeight)
{
    const double iconSize = notchHeight - 2 * ClosedNotchLayout::contentInset(notchHeight, isIsland);
    // An icon size of 24 is held to 20, which makes the control side 28 wide; one of 12 is raised
    // to 16 and gives 24.
    const double control = std::clamp(iconSize, 16.0, 20.0);
    const double text = closedWingTextWidth(zeroedDigits(clockCountdownText(seconds)), QFont::DemiBold);
    return {control + 8, text + 1 + (isIsland ? 12 : 4)};
}

} // namespace lumrik
