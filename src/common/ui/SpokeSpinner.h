#pragma once

#include "common/FrameTween.h"

#include <functional>

class QColor;
class QPainter;
class QRectF;

namespace lumrik {

class Clock;

// The small spinner of twelve spokes that says work is under way: one turn a second in twelve steps, the
// spoke at the step the strongest and those behind it fading. It turns on the frame scheduler only while it
// is asked to, so a spinner nobody sees costs nothing. GUI thread only.
class SpokeSpinner {
public:
    static constexpr int kSteps = 12;

    // stepped runs when the step moves on (the owner repaints); goesOn, when given, is asked at the end of
    // each turn whether another follows.
    SpokeSpinner(Clock& clock, Scheduler& scheduler, std::function<void()> stepped,
                 std::function<bool()> goesOn = {});

    // Starts turning from where it is, or stops at its step.
    void setTurning(bool turning);
    bool isTurning() const { return m_tween.isRunning(); }
    // The spoke at the front, 0 … 11 clockwise from the top.
    int step() const { return m_step; }

    // Paints the spokes centred in rect at step, the front one in color (its alpha included).
    static void paint(QPainter& painter, const QRectF& rect, int step, const QColor& color);

private:
    void turn();

    FrameTween m_tween;
    std::function<void()> m_stepped;
    std::function<bool()> m_goesOn;
    int m_step = 0;
};

} // namespace lumrik
