/*
 * Publishes nudges to observers and computes their motion. trigger() records a nudge; value() maps
 * the seconds since then to an amount, which transform() turns into a scaling of the panel.
 */
#include "notch/NotchNudge.h"

#include "common/Spring.h"

namespace lumrik {

void NotchNudge::trigger(Kind kind)
{
    // The kind is set first, so whoever reacts to the new serial reads the matching kind.
    m_kind.set(kind);
    m_serial.set(m_serial.peek() + 1);
}

namespace NotchNudgeMotion {

namespace {

// A smooth cubic step between two keyframe values.
double cubicStep(double from, double to, double fraction)
{
    // Halfway gives exactly half the step: at 0.05 s the value is 0.275.
    const double f = std::clamp(fraction, 0.0, 1.0);
    return from + (to - from) * f * f * (3 - 2 * f);
}

} // namespace

double value(double t)
{
    if (t <= 0)
        return 0;
    if (t < 0.1)
        return cubicStep(0, 0.55, t / 0.1);
    if (t < 0.2)
        return cubicStep(0.55, 1.0, (t - 0.1) / 0.1);
    if (t >= kDuration)
        return 0;
    static const Spring spring{0.3, 0.32};
    return 1.0 - spring.progress(t - 0.2);
}

QTransform transform(NotchNudge::Kind kind, double v, const NotchNudgeStyle& style, const QRectF& rect)
{
    QPointF anchor;
    double sx = 1;
    double sy = 1;
    switch (kind) {
    case NotchNudge::Kind::Leading:
        anchor = QPointF(rect.right(), rect.center().y());
        sx = 1 + v * style.stretch;
        break;
    case NotchNudge::Kind::Trailing:
        anchor = QPointF(rect.left(), rect.center().y());
        sx = 1 + v * style.stretch;
        break;
    case NotchNudge::Kind::Press:
        anchor = QPointF(rect.left() + rect.width() * style.pressAnchor.x(),
                         rect.top() + rect.height() * style.pressAnchor.y());
        sx = sy = 1 - v * style.press;
        break;
    }
    // The last call acts on points first: the anchor moves to the origin, the scale applies, and
    // the anchor moves back, so it stays fixed. A 200 wide panel at v = 1 and stretch 0.014 grows
    // by 2.8 on one side.
    QTransform result;
    result.translate(anchor.x(), anchor.y());
    result.scale(sx, sy);
    result.translate(-anchor.x(), -anchor.y());
    return result;
}

} // namespace NotchNudgeMotion
} // namespace lumrik
