#pragma once

#include "platform/Observation.h"

#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <cstdint>

namespace lumrik {

// The trigger of a short physical response of a whole panel to a control: a sideways stretch when the
// user skips to the previous (leading) or next (trailing) track, a squeeze on play or pause (press).
// Observed on the GUI thread: every trigger increments serial, which starts the motion once.
class NotchNudge {
public:
    enum class Kind { Leading, Trailing, Press };

    NotchNudge() = default;
    NotchNudge(const NotchNudge&) = delete;
    NotchNudge& operator=(const NotchNudge&) = delete;

    Kind kind() const { return m_kind.get(); }
    std::int64_t serial() const { return m_serial.get(); }
    ObservationRegistrar& registrar() { return m_registrar; }

    // Stores the kind when it differs, then always increments serial.
    void trigger(Kind kind);

private:
    ObservationRegistrar m_registrar;
    Observed<Kind> m_kind{m_registrar, Kind::Press};
    Observed<std::int64_t> m_serial{m_registrar, 0};
};

// How a panel wears a nudge: peak stretch and squeeze amounts and the squeeze's anchor (unit point).
struct NotchNudgeStyle {
    double stretch = 0.014;
    double press = 0.014;
    QPointF pressAnchor{0.5, 0}; // top centre

    static NotchNudgeStyle notchPanel() { return {0.014, 0.014, {0.5, 0}}; }
    static NotchNudgeStyle musicCard() { return {0.02, 0.02, {0.5, 0.5}}; }
};

namespace NotchNudgeMotion {

// The whole motion lasts 1.3 s.
inline constexpr double kDuration = 1.3;
// The animated value v at t seconds after a trigger: up to 0.55 in 0.1 s, to 1 at 0.2 s, then a spring
// (response 0.3, damping 0.32) back to 0 that overshoots below 0 for a moment; 0 again at the end.
double value(double t);
// The panel's transform for value v in rect: leading stretches from the trailing edge, trailing from the
// leading edge, press scales by 1 − v·press about the anchor.
QTransform transform(NotchNudge::Kind kind, double v, const NotchNudgeStyle& style, const QRectF& rect);

} // namespace NotchNudgeMotion
} // namespace lumrik
