/*
 * Gathers sleep, lock, display, session and screensaver signals into a set of reasons, and counts
 * as suspended while that set is not empty. Signals change the set through addReason and
 * removeReason, and publish derives the flags from it and announces only when one of them changed.
 * Lock signals are first checked against what the session itself says. While suspended, a
 * repeating timer reads the session again, so a missed wake or unlock signal does not leave a
 * reason behind. Audio and open notches are tracked beside the set and announce on their own.
 */
#include "common/SystemActivity.h"

#include "common/NotchStateChanges.h"
#include "platform/AudioSystemActivityMonitor.h"
#include "platform/Log.h"
#include "platform/SessionEvents.h"

namespace lumrik {

QString SystemActivity::sourceName(const char* event)
{
    return QString::fromLatin1(event);
}

SystemActivity::SystemActivity(SessionEvents& session, AudioActivityMonitor& audio, Scheduler& scheduler,
                               NotchStateChanges& notchStates, QObject* parent)
    : QObject(parent), m_session(session), m_audio(audio), m_scheduler(scheduler)
{
    // Read before connecting, so the handler has a real starting value to compare with and ignores
    // a repeated signal.
    m_isAudioRunning = m_audio.isRunning();
    connect(&m_audio, &AudioActivityMonitor::runningChanged, this, [this](bool running) {
        if (running == m_isAudioRunning)
            return;
        m_isAudioRunning = running;
        announce();
    });

    observe(&SessionEvents::aboutToSleep, "login1.PrepareForSleep(true)",
            [this] { addReason(Reason::SystemAsleep); });
    // The wake signal also starts a full refresh, since the lock or the displays may have changed
    // during sleep.
    observe(&SessionEvents::wokeUp, "login1.PrepareForSleep(false)", [this] {
        removeReason(Reason::SystemAsleep);
        refreshSession();
    });
    observe(&SessionEvents::screensSlept, "dpms.Off", [this] { addReason(Reason::DisplaysAsleep); });
    observe(&SessionEvents::screensWoke, "dpms.On", [this] { removeReason(Reason::DisplaysAsleep); });
    observe(&SessionEvents::sessionDeactivated, "login1.Session.Active(false)",
            [this] { addReason(Reason::SessionInactive); });
    observe(&SessionEvents::sessionActivated, "login1.Session.Active(true)",
            [this] { removeReason(Reason::SessionInactive); });
    observe(&SessionEvents::screenIsLocked, "login1.Session.Lock", [this] { screenLockEvent(true); });
    observe(&SessionEvents::screenIsUnlocked, "login1.Session.Unlock", [this] { screenLockEvent(false); });
    observe(&SessionEvents::screensaverStarted, "ScreenSaver.ActiveChanged(true)",
            [this] { addReason(Reason::Screensaver); });
    observe(&SessionEvents::screensaverStopped, "ScreenSaver.ActiveChanged(false)",
            [this] { removeReason(Reason::Screensaver); });

    connect(&notchStates, &NotchStateChanges::notchStateChanged, this,
            [this](const std::optional<QString>& screenID, bool open) {
                if (m_openNotches.update(open, screenID))
                    announce();
            });
}

SystemActivity::~SystemActivity() = default;

void SystemActivity::observe(void (SessionEvents::*signal)(), const char* name, std::function<void()> effect)
{
    // The source is recorded before the effect runs, so it is already current when the effect
    // announces a change. With this object as context, Qt drops the connection when it is
    // destroyed.
    connect(&m_session, signal, this, [this, source = sourceName(name), run = std::move(effect)] {
        m_lastChangeSource = source;
        run();
    });
}

void SystemActivity::addReason(Reason reason)
{
    // A repeated start signal ends here; reasons form a set and are not counted, so one stop
    // signal is enough to clear one.
    if (m_reasons.contains(reason))
        return;
    m_reasons.insert(reason);
    publish();
}

void SystemActivity::removeReason(Reason reason)
{
    if (!m_reasons.remove(reason))
        return;
    publish();
}

void SystemActivity::publish()
{
    const bool suspended = !m_reasons.isEmpty();
    updateReconcileTimer();
    const bool locked = m_reasons.contains(Reason::ScreenLocked);
    // System sleep counts as display sleep too, so the flag stays true until both reasons are
    // gone.
    const bool displayAsleep =
        m_reasons.contains(Reason::DisplaysAsleep) || m_reasons.contains(Reason::SystemAsleep);
    const bool screensaver = m_reasons.contains(Reason::Screensaver);
    // A second reason may change no flag: if the session goes inactive while the screen is locked,
    // all four stay as they were and nothing is announced. An inactive session has no flag of its
    // own and shows only as suspended.
    if (suspended == m_isSuspended && locked == m_isScreenLocked && displayAsleep == m_isDisplayAsleep &&
        screensaver == m_isScreensaverRunning) {
        return;
    }
    m_isSuspended = suspended;
    m_isScreenLocked = locked;
    m_isDisplayAsleep = displayAsleep;
    m_isScreensaverRunning = screensaver;
    announce();
}

void SystemActivity::updateReconcileTimer()
{
    const bool suspended = !m_reasons.isEmpty();
    // A timer that is already pending is left alone, so further reasons do not push the next
    // refresh back.
    if (suspended && !m_reconcileTimer.isPending())
        scheduleReconcile();
    else if (!suspended && m_reconcileTimer.isPending())
        m_reconcileTimer.cancel();
}

void SystemActivity::scheduleReconcile()
{
    m_reconcileTimer = ScheduledTask(m_scheduler, m_scheduler.schedule(kReconcileInterval, [this] {
        // The next run is booked first, so a refresh that clears every
        // reason stops the timer.
        scheduleReconcile();
        m_lastChangeSource = QStringLiteral("reconcile timer");
        refreshSession();
    }));
}

void SystemActivity::apply(bool locked)
{
    if (locked)
        addReason(Reason::ScreenLocked);
    else
        removeReason(Reason::ScreenLocked);
}

void SystemActivity::screenLockEvent(bool locked)
{
    // A newer lock event replaces an older one that still waits for confirmation, so a late check
    // cannot apply an outdated state.
    m_lockConfirmation.cancel();
    if (m_session.sessionSaysLocked() == locked) {
        apply(locked);
        return;
    }
    // The signal and the session disagree, perhaps because the session's answer lags behind, so it
    // is asked again later.
    confirmLock(locked, m_lastChangeSource, 0);
}

void SystemActivity::confirmLock(bool locked, QString source, int check)
{
    // The entries of kLockChecks count from the event, not from the previous check: entries of 1
    // and 3 would mean waits of 1 and then 2.
    const double previous = check == 0 ? 0.0 : kLockChecks[check - 1];
    const double wait = kLockChecks[check] - previous;
    m_lockConfirmation = ScheduledTask(m_scheduler, m_scheduler.schedule(wait, [this, locked, source, check] {
        if (m_session.sessionSaysLocked() == locked) {
            // Other events may have replaced the source during the wait, so the one that belongs
            // to this lock event is put back before applying it.
            m_lastChangeSource = source;
            apply(locked);
            return;
        }
        if (check + 1 < static_cast<int>(std::size(kLockChecks))) {
            confirmLock(locked, source, check + 1);
            return;
        }
        qCInfo(log::app).noquote() << QStringLiteral("Ignored %1: the session does not say the screen is %2")
                                          .arg(source, locked ? QStringLiteral("locked")
                                                              : QStringLiteral("unlocked"));
    }));
}

// Brings the reasons in line with the session's present state and publishes once at the end, so
// listeners see no half-updated set. Only the lock can be added here; the other reasons are only
// removed, and it takes their signals to set them.
void SystemActivity::refreshSession()
{
    // A refresh takes the system to be awake, so this reason goes without a query.
    m_reasons.remove(Reason::SystemAsleep);
    if (m_session.sessionSaysLocked())
        m_reasons.insert(Reason::ScreenLocked);
    else
        m_reasons.remove(Reason::ScreenLocked);
    if (m_session.sessionIsOnConsole())
        m_reasons.remove(Reason::SessionInactive);
    if (!m_session.mainDisplayIsAsleep())
        m_reasons.remove(Reason::DisplaysAsleep);
    if (!m_session.screensaverIsRunning())
        m_reasons.remove(Reason::Screensaver);
    publish();
}

} // namespace lumrik
