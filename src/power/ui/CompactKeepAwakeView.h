#pragma once

#include "common/FrameTween.h"
#include "notch/ClosedNotchLayout.h"
#include "notch/NotchPageMotion.h"
#include "platform/Observation.h"
#include "platform/Scheduler.h"
#include "power/KeepAwakeSession.h"

#include <QWidget>

#include <optional>

namespace lumrik {

class Clock;
class ClosedLevelRing;
class KeepAwakeController;

// A keep-awake session in the closed wings: a coffee cup in the leading wing and, in the trailing one, the
// time left: a ring that empties in the narrow fits, the narrow minutes text ("1h 5m") in the wide ones, an
// infinity sign for an open-ended session. It redraws only on the session's minute grid (one single-shot
// task at a time, aligned to the end, only while shown); when the minutes change, the digits that changed
// roll down (0.25 s on the notch's frames, none under reduced motion).
class CompactKeepAwakeView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double kRollSeconds = 0.25;

    CompactKeepAwakeView(KeepAwakeController& controller, Clock& clock, Scheduler& scheduler,
                         QWidget* parent = nullptr);
    ~CompactKeepAwakeView() override;

    // How the view comes and goes while the closed notch stays: in from 94 % and transparent, out to 96 %,
    // both about its centre on the closed notch's activity spring; at once under reduced motion.
    static PageTransition transition(bool reduceMotion);

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);
    void setReduceMotion(bool reduceMotion);

    const std::optional<KeepAwakeSession>& session() const { return m_session; }
    // The trailing wing's text now ("45m"; empty for an open-ended session).
    QString countdownText() const;
    // The spoken value: "On until you turn it off" or "1 hour, 30 minutes left".
    QString accessibilityValueText() const;
    // The share of the session still to run (1 for an open-ended one).
    double remainingFraction() const;
    ClosedLevelRing* ring() const { return m_ring; }
    bool isOnMinuteGrid() const { return m_tick.isPending(); }
    // The text the wing shows and, while the digits roll, the one they roll from (progress 0 … 1).
    const QString& shownText() const { return m_shownText; }
    bool isRolling() const { return m_roll.isRunning(); }
    double rollProgress() const { return m_rollProgress; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    // animated: a new count of minutes rolls in (a tick or a change of the session, not a showing).
    void refresh(bool animated);
    void scheduleTick();
    void showText(const QString& text, bool animated);

    KeepAwakeController& m_controller;
    Clock& m_clock;
    Scheduler& m_scheduler;
    std::optional<KeepAwakeSession> m_session;
    ClosedNotchLayout m_layout;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    ClosedLevelRing* m_ring = nullptr;
    ScheduledTask m_tick;
    FrameTween m_roll;
    QString m_shownText;
    QString m_previousText;
    double m_rollProgress = 1;
    bool m_reduceMotion = false;
    QString m_loggedText;
    Observer m_observer;
};

} // namespace lumrik
