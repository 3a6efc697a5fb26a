#pragma once

#include "notch/ClosedNotchLayout.h"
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
// task at a time, aligned to the end, only while shown).
class CompactKeepAwakeView final : public QWidget {
    Q_OBJECT
public:
    CompactKeepAwakeView(KeepAwakeController& controller, Clock& clock, Scheduler& scheduler,
                         QWidget* parent = nullptr);
    ~CompactKeepAwakeView() override;

    void setFit(ClosedWingFit fit);
    void setLayout(const ClosedNotchLayout& layout);

    const std::optional<KeepAwakeSession>& session() const { return m_session; }
    // The trailing wing's text now ("45m"; empty for an open-ended session).
    QString countdownText() const;
    // The spoken value: "On until you turn it off" or "1 hour, 30 minutes left".
    QString accessibilityValueText() const;
    // The share of the session still to run (1 for an open-ended one).
    double remainingFraction() const;
    ClosedLevelRing* ring() const { return m_ring; }
    bool isOnMinuteGrid() const { return m_tick.isPending(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void place();
    void refresh();
    void scheduleTick();

    KeepAwakeController& m_controller;
    Clock& m_clock;
    Scheduler& m_scheduler;
    std::optional<KeepAwakeSession> m_session;
    ClosedNotchLayout m_layout;
    ClosedWingFit m_fit = ClosedWingFit::Full;
    ClosedLevelRing* m_ring = nullptr;
    ScheduledTask m_tick;
    QString m_loggedText;
    Observer m_observer;
};

} // namespace lumrik
