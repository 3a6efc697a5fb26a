#pragma once

#include "notch/ClosedPillSides.h"
#include "platform/Observation.h"

#include <QList>
#include <QString>

#include <optional>

namespace lumrik {

// One running or paused countdown timer.
struct ClockTimerSnapshot {
    QString id;
    double duration = 0;
    double remainingTime = 0;
    std::optional<QString> title;
    bool isPaused = false;
    bool operator==(const ClockTimerSnapshot&) const = default;
};

// The countdown timers the closed notch shows, shared and observed (GUI thread). What feeds it comes with
// the timer source; until then it holds no timer.
class ClockTimerMonitor {
public:
    ClockTimerMonitor() = default;
    ClockTimerMonitor(const ClockTimerMonitor&) = delete;
    ClockTimerMonitor& operator=(const ClockTimerMonitor&) = delete;
    static ClockTimerMonitor& shared();

    bool hasActiveTimer() const { return m_hasActiveTimer.get(); }
    // The timers in display order.
    const QList<ClockTimerSnapshot>& timers() const { return m_timers.get(); }
    // Stores the timers; a timer is active while the list is not empty.
    void setTimers(QList<ClockTimerSnapshot> timers);

private:
    ObservationRegistrar m_registrar;
    Observed<bool> m_hasActiveTimer{m_registrar, false};
    Observed<QList<ClockTimerSnapshot>> m_timers{m_registrar};
};

// The countdown of the closed timer wings: "m:ss" below an hour, "h:mm:ss" from an hour on, of the
// seconds rounded up (never below 0).
QString clockCountdownText(double seconds);
// The widths of the closed timer wings for a notch height: the control (its diameter, the wing icon size
// kept within 16…20, plus 8) and the countdown's pattern (digits as "0") plus its inset, so the width
// changes only when the countdown gains or loses a digit group.
ClosedPillSides clockTimerCountdownWidth(bool isIsland, double seconds, double notchHeight);

} // namespace lumrik
