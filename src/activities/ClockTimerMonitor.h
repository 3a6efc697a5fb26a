#pragma once

#include "activities/ClockTimerDatabase.h"
#include "notch/ClosedPillSides.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumrik {

class Clock;
class ClockTimerStoreWatch;
class SettingsManager;
class UserDefaults;

// The countdown timers the closed notch shows, read from the Clock timers' store (ClockTimerDatabase) on a
// worker thread: read again soon after the store's files change, otherwise every 5 s while a timer runs
// and every 30 s while none does (2 s and 0.5 s without a file watch), backing off from 2 s to 300 s while
// the store cannot be read. Between reads the countdown moves with one timer to the next shown second, so
// a running countdown costs one wake-up a second. Paused timers are not listed. Runs only while
// clockTimerHUDEnabled is on. Shared and observed (GUI thread).
class ClockTimerMonitor {
public:
    // Runs a read away from the GUI thread and hands its outcome back on the GUI thread.
    using ReadRunner = std::function<void(std::function<ClockTimerDatabase::Outcome()> read,
                                          std::function<void(ClockTimerDatabase::Outcome)> done)>;
    struct Environment {
        QString folder;
        SettingsManager* settings = nullptr; // followed when given
        Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<bool()> isSuspended; // empty: never; followed while enabled
        ReadRunner runRead;                // empty: read at once (the program's reads on a worker thread)
        bool watchFiles = true;
    };

    static constexpr double kStoreChangeDelay = 0.2;
    static constexpr double kMaxBackoff = 300;

    // A monitor that reads nothing (views and tests set its timers).
    ClockTimerMonitor();
    explicit ClockTimerMonitor(Environment environment);
    ~ClockTimerMonitor();
    ClockTimerMonitor(const ClockTimerMonitor&) = delete;
    ClockTimerMonitor& operator=(const ClockTimerMonitor&) = delete;
    static ClockTimerMonitor& shared();
    // The store folder of the program: the "clockTimerStoreFolder" setting of defaults, else clock-timers in
    // the program's data folder.
    static QString storeFolder(const UserDefaults& defaults);
    // Starts the desktop's Clock application (the desktop entry named by the "clockAppDesktopEntry"
    // setting of defaults, org.gnome.clocks by default): its Exec line as a program and arguments, never a
    // shell.
    static bool openClock(const UserDefaults& defaults);

    bool hasActiveTimer() const { return m_hasActiveTimer.get(); }
    bool isRunning() const { return m_isRunning.get(); }
    // The timers in display order (the soonest first); changes at most once per shown second.
    const QList<ClockTimerSnapshot>& timers() const { return m_timers.get(); }
    ClockTimerAccess accessState() const { return m_accessState.get(); }
    void setAccessState(ClockTimerAccess access) { m_accessState.set(access); }
    // The share of the first timer that has run, 0…1.
    double progress() const;
    // Publishes timers as read (they are normalised, sorted, and paused ones dropped).
    void setTimers(QList<ClockTimerSnapshot> timers);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_isEnabled; }
    // After failed reads: probes a denied store again and reads at once.
    void retry();
    void readNow();
    void storeDidChange(bool storeReplaced);

    bool isWatching() const { return m_isWatching; }
    int consecutiveFailures() const { return m_consecutiveFailures; }
    bool hasTickTimer() const { return m_tickTimer.isPending(); }
    bool hasReadTimer() const { return m_readTimer.isPending(); }
    // The delay of the planned read, for tests (none when none is planned).
    std::optional<double> plannedReadDelay() const;
    const QString& lastReadKind() const { return m_lastReadKind; }

    // The order of the published timers: less remaining time first, the read's order otherwise.
    static QList<ClockTimerSnapshot> sortedTimers(QList<ClockTimerSnapshot> timers);

private:
    void handleReadResult(const ClockTimerDatabase::Outcome& outcome);
    void applyTimers(const QList<ClockTimerSnapshot>& timers);
    void clearTimers();
    void scheduleNextRead();
    void scheduleRead(double delay);
    void scheduleTick();
    void tick();
    void systemActivityChanged();
    bool suspended() const { return m_environment.isSuspended && m_environment.isSuspended(); }
    double now() const;

    Environment m_environment;
    ObservationRegistrar m_registrar;
    Observed<bool> m_hasActiveTimer{m_registrar, false};
    Observed<bool> m_isRunning{m_registrar, false};
    Observed<QList<ClockTimerSnapshot>> m_timers{m_registrar};
    Observed<ClockTimerAccess> m_accessState{m_registrar, ClockTimerAccess::unknown};

    std::shared_ptr<ClockTimerDatabase> m_database;
    std::unique_ptr<ClockTimerStoreWatch> m_watch;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    int m_consecutiveFailures = 0;
    bool m_isWatching = false;
    bool m_isReading = false;
    bool m_readPending = false;
    double m_lastReadStartedAt = -1e9;
    ScheduledTask m_readTimer;
    double m_readDue = 0;
    ScheduledTask m_tickTimer;
    double m_lastTick = 0;
    QList<ClockTimerSnapshot> m_preciseTimers;
    bool m_wasSuspended = false;
    Observer m_activity;
    bool m_isEnabled = false;
    QString m_lastReadKind;
    Observer m_settingsObserver;
};

// The countdown of the closed timer wings: "m:ss" below an hour, "h:mm:ss" from an hour on, of the
// seconds rounded up (never below 0).
QString clockCountdownText(double seconds);
// The widths of the closed timer wings for a notch height: the control (its diameter, the wing icon size
// kept within 16…20, plus 8) and the countdown's pattern (digits as "0") plus its inset, so the width
// changes only when the countdown gains or loses a digit group.
ClosedPillSides clockTimerCountdownWidth(bool isIsland, double seconds, double notchHeight);

} // namespace lumrik
