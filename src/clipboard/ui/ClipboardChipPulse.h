#pragma once

#include "platform/Scheduler.h"

#include <QDateTime>

#include <functional>

namespace lumrik {

class Clock;

// The slow pulse of a suggestion chip while its action runs: the label's opacity breathes between two
// levels. It ticks on the notch's frame scheduler only while it runs (busy, shown, motion allowed); with
// reduced motion the label holds still at the middle level.
class ClipboardChipPulse {
public:
    static constexpr double kPeriodSeconds = 1.2;
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kRestingOpacity = 0.6, kSwing = 0.25;

    ClipboardChipPulse(Clock& clock, std::function<void()> changed);
    ClipboardChipPulse(const ClipboardChipPulse&) = delete;
    ClipboardChipPulse& operator=(const ClipboardChipPulse&) = delete;

    // None: the pulse holds still.
    void setScheduler(Scheduler* scheduler);
    void setReduceMotion(bool reduceMotion);
    // A chip's action runs on a card that shows; the pulse starts from its resting level.
    void setActive(bool active);
    bool isRunning() const { return m_tick.isPending(); }
    // The busy label's opacity now.
    double opacity() const;
    static double opacityAt(double seconds);

private:
    void update();
    void schedule();

    Clock& m_clock;
    std::function<void()> m_changed;
    Scheduler* m_scheduler = nullptr;
    bool m_reduceMotion = false;
    bool m_active = false;
    QDateTime m_start;
    ScheduledTask m_tick;
};

} // namespace lumrik
