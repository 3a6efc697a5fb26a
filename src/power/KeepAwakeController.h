#pragma once

#include "common/ShortcutSpec.h"
#include "platform/Observation.h"
#include "platform/PowerSource.h"
#include "platform/Scheduler.h"
#include "platform/SystemClockChanges.h"
#include "power/KeepAwakeSession.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class KeepAwakeAssertion;
class NotchNotification;
class SessionEvents;
class SettingsManager;

// Why a keep-awake session ends.
enum class KeepAwakeStopReason { TurnedOff, Expired, LowBattery, Unplugged, AppTerminating };

// Keeps the computer awake for a chosen time: holds the locks of the KeepAwakeAssertion while a session
// runs, ends it on time (counted through sleep, checked again on wake and when the clock is set), below a
// battery level or when the charger is unplugged, answers the keep-awake shortcut and tells the user through
// notch banners. One shared instance, observed on the GUI thread. While no session runs nothing is
// followed and no timer runs.
class KeepAwakeController : public QObject {
    Q_OBJECT
public:
    struct Environment {
        SettingsManager* settings = nullptr;
        KeepAwakeAssertion* assertion = nullptr;
        PowerSource* power = nullptr; // none: no power rules
        Clock* clock = nullptr;
        // Counts through suspend.
        Scheduler* scheduler = nullptr;
        std::function<void(const NotchNotification&)> post;
        // Says when the computer woke (wokeUp); may be none.
        SessionEvents* sessionEvents = nullptr;
        // Made while a session runs, to hear the clock being set.
        std::function<std::unique_ptr<SystemClockChanges>()> clockChanges;
        // Registers the keep-awake hot key (none: unregister); false when the desktop refused it.
        std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut;
        // Whether a shortcut recorder is recording now.
        std::function<bool()> isRecordingShortcut;
        // Opens the settings window at the Extras page; none: the low-battery banner only goes away on a tap.
        std::function<void()> openExtrasSettings;
    };

    // The key of every keep-awake banner.
    static QString bannerKey() { return QStringLiteral("keep-awake"); }
    // The longest wait for an end, in seconds; a later end is checked again then.
    static constexpr double kLongestWait = 604800;

    // A controller that follows nothing (views and tests set its session).
    KeepAwakeController() = default;
    explicit KeepAwakeController(Environment environment);
    ~KeepAwakeController() override;
    KeepAwakeController(const KeepAwakeController&) = delete;
    KeepAwakeController& operator=(const KeepAwakeController&) = delete;
    static KeepAwakeController& shared();
    // The hot key and the recorders belong to the shell: it hands them over before start().
    void setShortcutHooks(std::function<bool(const std::optional<ShortcutSpec>&)> registerShortcut,
                          std::function<bool()> isRecordingShortcut);

    // Follows the settings and the shortcut; once.
    void start();
    bool isStarted() const { return m_started; }

    // Starts or restarts a session of duration (none: the saved one). done tells whether it started;
    // a refused start posts its own banner.
    void begin(std::optional<KeepAwakeDuration> duration = std::nullopt, std::function<void(bool)> done = {});
    // Ends the running session; nothing when none runs. thresholdPercent goes with LowBattery.
    void stop(KeepAwakeStopReason reason, int thresholdPercent = 0);

    bool isActive() const { return m_session.get().has_value(); }
    const std::optional<KeepAwakeSession>& session() const { return m_session.get(); }
    bool shortcutRegistrationFailed() const { return m_shortcutRegistrationFailed.get(); }
    // Replaces the session without taking locks (views and tests).
    void setSession(std::optional<KeepAwakeSession> session) { m_session.set(std::move(session)); }

    // Whether a begin is waiting for the locks' answer; whether the end is scheduled; whether the power
    // source is followed (for tests).
    bool isBeginning() const { return m_pendingBegin != 0; }
    bool hasExpiryTask() const { return m_expiryTask.isPending(); }
    bool isWatchingPower() const { return m_watchingPower; }

    // Applies the settings (at start and after every assignment of the keep-awake settings it uses).
    void applySettings();
    // The keep-awake shortcut was pressed.
    void handleShortcut();
    // Looks whether the session is over (on the end's task, on wake and when the clock is set).
    void checkExpiry();

private:
    void scheduleExpiry();
    void updatePowerWatch();
    void evaluatePower();
    std::optional<PowerSourceState> currentPower() const;
    void followSessionEvents(bool follow);
    void postEnded(KeepAwakeStopReason reason, int thresholdPercent);
    void postRefusedLowBattery(int thresholdPercent);
    void postRefusedByTheSystem();
    void postTurnedOn(KeepAwakeDuration duration);
    void postTurnedOff();
    QDateTime now() const;

    Environment m_environment;
    bool m_followsNothing = true;
    ObservationRegistrar m_registrar;
    Observed<std::optional<KeepAwakeSession>> m_session{m_registrar};
    Observed<bool> m_shortcutRegistrationFailed{m_registrar, false};
    bool m_started = false;
    // Counts begins, so an answer for a begin that was superseded (or stopped) is dropped.
    quint64 m_beginCount = 0;
    quint64 m_pendingBegin = 0;
    ScheduledTask m_expiryTask;
    bool m_watchingPower = false;
    std::optional<PowerSourceState> m_lastPower;
    QMetaObject::Connection m_powerConnection;
    QMetaObject::Connection m_wakeConnection;
    std::unique_ptr<SystemClockChanges> m_clockChanges;
    Observer m_settingsFollower;
};

} // namespace lumrik
