/*
 * Turns a request to stay awake into held locks, a stored session and the watches that end it.
 * begin() asks the assertion for the locks and sets m_session only once they are granted. From
 * then on the expiry timer, wake-ups and clock changes lead to checkExpiry(), and power changes to
 * evaluatePower(); both end the session through stop(), which releases the locks and undoes the
 * watches. start() applies the settings, and later assignments apply them again, also to a running
 * session.
 */
#include "power/KeepAwakeController.h"

#include "notch/NotchNotification.h"
#include "platform/Clock.h"
#include "platform/KeepAwakeAssertion.h"
#include "platform/Log.h"
#include "platform/SessionEvents.h"
#include "platform/SystemClockChanges.h"
#include "settings/SettingsManager.h"

#include <QCoreApplication>

#include <algorithm>

namespace lumrik {

namespace {

// The look shared by the banners below; callers add a sound, a button or a tap action where they
// need one.
NotchNotification keepAwakeBanner(const QString& title, const QString& subtitle, int seconds)
{
    NotchNotification notice(KeepAwakeController::bannerKey());
    notice.icon = NotchNotification::SymbolIcon{QStringLiteral("cup.and.saucer.fill"), keepAwakeTint()};
    notice.title = title;
    notice.subtitle = subtitle;
    notice.subtitleLineLimit = 1;
    notice.showsCloseButton = true;
    notice.pausesOnHover = true;
    notice.priority = NotchNotification::Priority::Normal;
    notice.duration = std::chrono::seconds(seconds);
    return notice;
}

} // namespace

// Clearing m_followsNothing is what lets start() and begin() work; a default-constructed
// controller keeps it set, and its begin() answers false.
KeepAwakeController::KeepAwakeController(Environment environment)
    : m_environment(std::move(environment)), m_followsNothing(false)
{}

KeepAwakeController::~KeepAwakeController() = default;

// The hooks are only stored here. applySettings() is what calls registerShortcut, so hooks set
// after start() register nothing until a followed setting is assigned.
void KeepAwakeController::setShortcutHooks(
    std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut,
    std::function<bool()> isRecordingShortcut)
{
    m_environment.registerShortcut = std::move(registerShortcut);
    m_environment.isRecordingShortcut = std::move(isRecordingShortcut);
}

// Session starts, delays and expiry checks all read the time here, so they agree on one clock;
// without an injected clock it is the system time in UTC.
QDateTime KeepAwakeController::now() const
{
    return m_environment.clock ? m_environment.clock->now() : QDateTime::currentDateTimeUtc();
}

void KeepAwakeController::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_followsNothing)
        return;
    if (SettingsManager* settings = m_environment.settings) {
        // Every assignment counts, an unchanged one too: assigning the same shortcut tries it again.
        m_settingsFollower.followChanges(
            [settings] {
                // The duration and the until-minute are left out on purpose of the followed set:
                // begin() reads them, so assigning them does not move the end of a running
                // session.
                for (const SettingBase* setting : std::initializer_list<const SettingBase*>{
                         &settings->keepAwakeDisplayOn, &settings->keepAwakeStopOnLowBattery,
                         &settings->keepAwakeLowBatteryPercent, &settings->keepAwakeStopWhenUnplugged,
                         &settings->keepAwakeShortcutEnabled, &settings->keepAwakeShortcut})
                    setting->trackAssignments();
            },
            [this] { applySettings(); });
    }
    applySettings();
}

void KeepAwakeController::applySettings()
{
    SettingsManager* settings = m_environment.settings;
    if (!settings)
        return;
    if (m_environment.registerShortcut) {
        // A disabled shortcut is passed as none, and the result is stored in that case too, so a
        // successful unregistration clears an earlier failure.
        const bool registered = m_environment.registerShortcut(
            settings->keepAwakeShortcutEnabled() ? std::optional(settings->keepAwakeShortcut())
                                                 : std::nullopt);
        m_shortcutRegistrationFailed.set(!registered);
    }
    // A running session asks for the locks again, so a changed display setting takes effect
    // without a restart. The empty callback means that the answer is not looked at here.
    if (isActive() && m_environment.assertion) {
        m_environment.assertion->acquire(settings->keepAwakeDisplayOn(), {});
        // This can end the session at once: on battery at 25%, raising the threshold from 20 to 30
        // makes evaluatePower() stop it.
        updatePowerWatch();
    }
}

// Toggles: a running session is stopped, otherwise one of the saved duration begins. A press while
// an earlier begin still waits for its locks starts a new attempt that supersedes it.
void KeepAwakeController::handleShortcut()
{
    SettingsManager* settings = m_environment.settings;
    if (!settings || !settings->keepAwakeShortcutEnabled())
        return;
    if (m_environment.isRecordingShortcut && m_environment.isRecordingShortcut())
        return;
    if (isActive()) {
        // stop() posts nothing for TurnedOff, so the banner is posted here, and only when the
        // shortcut did it.
        stop(KeepAwakeStopReason::TurnedOff);
        postTurnedOff();
        return;
    }
    begin(std::nullopt, [this](bool started) {
        // The session is looked up again because begin() evaluates the power rules before it
        // reports success, and they may already have ended the new session.
        if (started && session())
            postTurnedOn(session()->duration);
    });
}

std::optional<PowerSourceState> KeepAwakeController::currentPower() const
{
    return m_environment.power ? m_environment.power->current() : std::nullopt;
}

// Checks the battery rule, asks for the locks and sets up the session in their answer. A refusal
// before or after the request leaves a running session in place, with its old end.
void KeepAwakeController::begin(std::optional<KeepAwakeDuration> wanted, std::function<void(bool)> done)
{
    if (!done)
        done = [](bool) {};
    SettingsManager* settings = m_environment.settings;
    if (m_followsNothing || !settings || !m_environment.assertion) {
        done(false);
        return;
    }
    const KeepAwakeDuration duration = wanted.value_or(settings->keepAwakeDuration());
    const KeepAwakeStopConditions conditions = settings->keepAwakeStopConditions();
    std::optional<PowerSourceState> power;
    // Power is read only when a rule needs it; the reading also becomes the starting point for
    // noticing an unplugged charger.
    if (conditions.lowBatteryPercent || conditions.stopWhenUnplugged)
        power = currentPower();
    // Strictly below: with a threshold of 20, a battery at 20 may start and one at 19 is refused.
    // Running on battery is no reason to refuse under the unplug rule, which reacts only to the
    // change from charger to battery.
    if (power && power->hasBattery && !power->isOnAC && power->batteryLevel && conditions.lowBatteryPercent &&
        *power->batteryLevel < *conditions.lowBatteryPercent) {
        postRefusedLowBattery(*conditions.lowBatteryPercent);
        done(false);
        return;
    }
    // The count is raised before use, so attempts start at 1 and 0 can mean that none waits. If
    // attempt 1 is unanswered when attempt 2 begins, the answer to 1 finds 2 in m_pendingBegin and
    // reports false.
    const quint64 attempt = ++m_beginCount;
    m_pendingBegin = attempt;
    m_environment.assertion->acquire(
        settings->keepAwakeDisplayOn(), [this, guard = QPointer<KeepAwakeController>(this), attempt, duration,
                                         power, done = std::move(done)](bool held) {
            // The answer may arrive after the controller is gone, so the guard comes before any
            // use of a member. It also covers done, whose callers may capture the controller
            // itself.
            if (!guard)
                return;
            if (attempt != m_pendingBegin) { // superseded by a later begin, or stopped meanwhile
                done(false);
                return;
            }
            m_pendingBegin = 0;
            if (!held) {
                // When a restart is refused, the earlier session still needs its locks, so they
                // are released only if no session runs.
                if (!isActive())
                    m_environment.assertion->release();
                postRefusedByTheSystem();
                done(false);
                return;
            }
            KeepAwakeSession session;
            session.duration = duration;
            // The time counts from the granted locks, not from the request, so a slow answer does
            // not shorten the session.
            session.startedAt = now();
            switch (duration) {
            case KeepAwakeDuration::FifteenMinutes:
                session.endsAt = session.startedAt.addSecs(900);
                break;
            case KeepAwakeDuration::OneHour:
                session.endsAt = session.startedAt.addSecs(3600);
                break;
            case KeepAwakeDuration::TwoHours:
                session.endsAt = session.startedAt.addSecs(7200);
                break;
            case KeepAwakeDuration::UntilTime:
                // The until-minute is read when the locks are granted. If no such time is found,
                // endsAt stays empty and the session runs until it is stopped.
                session.endsAt =
                    keepAwakeUntilEnd(session.startedAt, m_environment.settings->keepAwakeUntilMinute());
                break;
            case KeepAwakeDuration::Indefinitely:
                break;
            }
            // The session has to be set before the calls below: scheduleExpiry() reads its end,
            // and evaluatePower() returns at once when none is active.
            m_session.set(session);
            // This is the reading from before the locks were asked for. If the charger was
            // connected then and was pulled during the wait, the first evaluatePower() still sees
            // the change.
            m_lastPower = power;
            scheduleExpiry();
            updatePowerWatch();
            followSessionEvents(true);
            qCDebug(log::app).noquote() << QStringLiteral("Keep Awake on until %1")
                                               .arg(session.endsAt ? session.endsAt->toString(Qt::ISODate)
                                                                   : QStringLiteral("turned off"));
            done(true);
        });
}

// Ends a session or drops a waiting begin. Only the reasons that come without the user asking,
// LowBattery, Expired and Unplugged, post a banner.
void KeepAwakeController::stop(KeepAwakeStopReason reason, int thresholdPercent)
{
    // A begin still waiting for the locks is dropped too.
    m_pendingBegin = 0;
    // Without a session there may still be a request for the locks under way, so they are released
    // here too.
    if (!isActive()) {
        if (m_environment.assertion)
            m_environment.assertion->release();
        return;
    }
    // Cleared before the rest is undone, so a nested stop() sees no session and takes the short
    // way out above.
    m_session.set(std::nullopt);
    if (m_environment.assertion)
        m_environment.assertion->release();
    m_expiryTask.cancel();
    // follow() and unfollow() on the power source must stay paired; m_watchingPower records
    // whether there is a follow() to undo.
    if (m_watchingPower && m_environment.power) {
        disconnect(m_powerConnection);
        m_environment.power->unfollow();
    }
    m_watchingPower = false;
    // A reading of this session must not count as the previous power state of a later one.
    m_lastPower.reset();
    followSessionEvents(false);
    qCDebug(log::app) << "Keep Awake off";
    if (reason == KeepAwakeStopReason::LowBattery || reason == KeepAwakeStopReason::Expired ||
        reason == KeepAwakeStopReason::Unplugged)
        postEnded(reason, thresholdPercent);
}

void KeepAwakeController::followSessionEvents(bool follow)
{
    if (!follow) {
        disconnect(m_wakeConnection);
        m_clockChanges.reset();
        return;
    }
    // A restarted session comes here while already connected; without the second test each wake-up
    // would run checkExpiry() twice.
    if (m_environment.sessionEvents && !m_wakeConnection)
        m_wakeConnection = connect(m_environment.sessionEvents, &SessionEvents::wokeUp, this,
                                   &KeepAwakeController::checkExpiry);
    if (m_environment.clockChanges && !m_clockChanges) {
        m_clockChanges = m_environment.clockChanges();
        if (m_clockChanges) {
            connect(m_clockChanges.get(), &SystemClockChanges::clockChanged, this,
                    &KeepAwakeController::checkExpiry);
            // A new time zone only prompts another check of the stored end. The end of an
            // until-a-time session is not worked out anew for that zone.
            connect(m_clockChanges.get(), &SystemClockChanges::timeZoneChanged, this,
                    &KeepAwakeController::checkExpiry);
        }
    }
}

// Replaces the pending timer, so at most one waits. An open-ended session gets none.
void KeepAwakeController::scheduleExpiry()
{
    m_expiryTask.cancel();
    const auto& running = session();
    if (!running || !running->endsAt || !m_environment.scheduler)
        return;
    // An end already past gives a delay of 0, and one beyond kLongestWait is cut to it;
    // checkExpiry() then schedules the rest. Dividing by 1000.0 keeps fractions, so 1500 ms wait
    // 1.5 s.
    const double delay =
        std::clamp(static_cast<double>(now().msecsTo(*running->endsAt)) / 1000.0, 0.0, kLongestWait);
    m_expiryTask = ScheduledTask(*m_environment.scheduler,
                                 m_environment.scheduler->schedule(delay, [this] { checkExpiry(); }));
}

// The clock decides, not the fact that the timer fired. If the clock is set back from 11:30 to
// 10:30 with an end at 12:00, the session goes on and the new wait is 5400 s.
void KeepAwakeController::checkExpiry()
{
    const auto& running = session();
    if (!running)
        return;
    if (running->endsAt && now() >= *running->endsAt) {
        // stop() empties the session that running refers to, so nothing may read it afterwards.
        stop(KeepAwakeStopReason::Expired);
        return;
    }
    scheduleExpiry();
}

// Brings the following of the power source in line with the rules now set; called for a new
// session and after settings change.
void KeepAwakeController::updatePowerWatch()
{
    SettingsManager* settings = m_environment.settings;
    PowerSource* power = m_environment.power;
    if (!settings || !power)
        return;
    const KeepAwakeStopConditions conditions = settings->keepAwakeStopConditions();
    if (!conditions.lowBatteryPercent && !conditions.stopWhenUnplugged) {
        if (m_watchingPower) {
            m_watchingPower = false;
            disconnect(m_powerConnection);
            power->unfollow();
        }
        return;
    }
    if (!m_watchingPower) {
        m_watchingPower = true;
        // A reading left by begin() is kept. Otherwise the present state is the baseline, so
        // switching on the unplug rule while on battery does not count as unplugging.
        if (!m_lastPower)
            m_lastPower = power->current();
        // Connected before follow(), so a change reported while following starts is not missed.
        m_powerConnection = connect(power, &PowerSource::changed, this, &KeepAwakeController::evaluatePower);
        power->follow();
    }
    // Checked at once, since the battery may already be below the threshold and no change signal
    // need come soon.
    evaluatePower();
}

void KeepAwakeController::evaluatePower()
{
    if (!isActive() || !m_environment.settings)
        return;
    const std::optional<PowerSourceState> state = currentPower();
    if (!state)
        return;
    const KeepAwakeStopConditions conditions = m_environment.settings->keepAwakeStopConditions();
    // Taken before m_lastPower is overwritten, as the unplug rule compares the previous state with
    // the new one.
    const bool wasOnAC = m_lastPower && m_lastPower->isOnAC;
    m_lastPower = state;
    // Neither rule applies on the charger or without a battery, but the state was stored above, so
    // plugging in arms the unplug rule.
    if (!state->hasBattery || state->isOnAC)
        return;
    // Tested before the battery level, so pulling the charger at 15% with a threshold of 20 ends
    // the session once, as Unplugged.
    if (conditions.stopWhenUnplugged && wasOnAC) {
        stop(KeepAwakeStopReason::Unplugged);
        return;
    }
    // The same strict comparison as in begin(), so a level that may start a session does not end
    // it.
    if (state->batteryLevel && conditions.lowBatteryPercent &&
        *state->batteryLevel < *conditions.lowBatteryPercent)
        stop(KeepAwakeStopReason::LowBattery, *conditions.lowBatteryPercent);
}

void KeepAwakeController::postEnded(KeepAwakeStopReason reason, int thresholdPercent)
{
    if (!m_environment.post)
        return;
    QString subtitle;
    switch (reason) {
    case KeepAwakeStopReason::Unplugged:
        subtitle = tr("The charger was unplugged, so your computer can sleep again");
        break;
    case KeepAwakeStopReason::LowBattery:
        subtitle = tr("The battery is below %1%, so your computer can sleep again").arg(thresholdPercent);
        break;
    default:
        subtitle = tr("Your computer can sleep again");
        break;
    }
    NotchNotification notice = keepAwakeBanner(tr("Keep Awake ended"), subtitle, 8);
    // Only a session that ran out offers one more hour. The banner can outlive the controller,
    // hence the guarded pointer; begin() posts its own banner if that start is refused.
    if (reason == KeepAwakeStopReason::Expired) {
        notice.action = NotchNotification::Action{tr("1 More Hour"), QStringLiteral("plus"), false,
                                                  [guard = QPointer<KeepAwakeController>(this)] {
                                                      if (guard)
                                                          guard->begin(KeepAwakeDuration::OneHour);
                                                  }};
    }
    m_environment.post(notice);
}

void KeepAwakeController::postRefusedLowBattery(int thresholdPercent)
{
    if (!m_environment.post)
        return;
    NotchNotification notice = keepAwakeBanner(
        tr("Keep Awake did not start"),
        tr("The battery is below %1%. Plug in, or change this in Settings › Extras").arg(thresholdPercent),
        6);
    if (m_environment.openExtrasSettings)
        notice.onTap = NotchNotification::Perform{m_environment.openExtrasSettings};
    m_environment.post(notice);
}

void KeepAwakeController::postRefusedByTheSystem()
{
    if (!m_environment.post)
        return;
    QString subtitle;
    // The reason comes from the assertion's last refusal; without an assertion the general text to
    // try again is used.
    switch (m_environment.assertion ? m_environment.assertion->lastRefusal()
                                    : KeepAwakeAssertion::Refusal::unanswered) {
    case KeepAwakeAssertion::Refusal::noService:
        // Asking again changes nothing: the session has nothing that holds off sleep.
        subtitle = tr("No logind or session manager runs here to hold off sleep. Log in to a full desktop "
                      "session");
        break;
    case KeepAwakeAssertion::Refusal::denied:
        subtitle = tr("The system refused to hold off sleep for your account. Ask your administrator");
        break;
    case KeepAwakeAssertion::Refusal::unanswered:
        subtitle = tr("Your computer did not allow it right now. Try again in a moment");
        break;
    }
    m_environment.post(keepAwakeBanner(tr("Keep Awake did not start"), subtitle, 5));
}

void KeepAwakeController::postTurnedOn(KeepAwakeDuration duration)
{
    if (!m_environment.post || !m_environment.settings)
        return;
    NotchNotification notice = keepAwakeBanner(
        tr("Keeping your computer awake"),
        duration == KeepAwakeDuration::Indefinitely
            ? tr("Until you turn it off")
            : keepAwakeDurationTitle(duration, m_environment.settings->keepAwakeUntilMinute()),
        3);
    // The two banners that answer the shortcut are silenced; the ended and refused ones keep the
    // notification's default sound.
    notice.sound = NotchNotification::Sound::None;
    m_environment.post(notice);
}

void KeepAwakeController::postTurnedOff()
{
    if (!m_environment.post)
        return;
    NotchNotification notice =
        keepAwakeBanner(tr("Keep Awake is off"), tr("Your computer can sleep again"), 3);
    notice.sound = NotchNotification::Sound::None;
    m_environment.post(notice);
}

} // namespace lumrik
