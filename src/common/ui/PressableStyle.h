#pragma once

#include "common/FrameTween.h"

#include <QRectF>

#include <functional>

class QPainter;

namespace lumrik {

class Clock;
class Scheduler;

// How a painted button answers a press: its face shrinks to pressedScale about its centre
// while pressed and grows back to full size once let go. Each change springs (response 0.2 s, damping
// 0.85) from wherever the face is, one frame at a time on the clock and scheduler and only while it
// moves; under reduced motion the face jumps. changed runs whenever the scale changes. GUI thread only.
class PressableStyle {
public:
    static constexpr double kResponse = 0.2;
    static constexpr double kDampingFraction = 0.85;

    PressableStyle(double pressedScale, Clock& clock, Scheduler& scheduler, std::function<void()> changed);

    void setReduceMotion(bool reduceMotion) { m_reduceMotion = reduceMotion; }
    // Another spring than the default one.
    void setSpring(double response, double dampingFraction)
    {
        m_response = response;
        m_dampingFraction = dampingFraction;
    }
    void setPressed(bool pressed);
    bool isPressed() const { return m_pressed; }
    double pressedScale() const { return m_pressedScale; }
    // The face's scale now.
    double scale() const { return m_scale; }
    // How far the face is on its way to pressed: 0 at full size, 1 at pressedScale (a spring may pass
    // either end a little). A look that follows the press (a dimming) moves with it.
    double pressedFraction() const
    {
        return m_pressedScale == 1 ? (m_pressed ? 1.0 : 0.0) : (1 - m_scale) / (1 - m_pressedScale);
    }
    bool isMoving() const { return m_tween.isRunning(); }
    // Jumps to where the face is heading.
    void finish() { m_tween.finish(); }
    // Scales the painter about the centre of bounds by the face's scale now.
    void apply(QPainter& painter, const QRectF& bounds) const;

private:
    void setScale(double scale);

    double m_pressedScale;
    FrameTween m_tween;
    std::function<void()> m_changed;
    double m_scale = 1;
    double m_response = kResponse;
    double m_dampingFraction = kDampingFraction;
    bool m_pressed = false;
    bool m_reduceMotion = false;
};

} // namespace lumrik
