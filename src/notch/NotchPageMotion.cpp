/*
 * Builds the timing curves and the from/to effects used when notch pages and content come and go.
 * A PageMotionCurve runs a NotchAnimation if it holds one and an ease-out otherwise. The
 * transition functions pair such curves with start and end effects, one leg for insertion and one
 * for removal. A curve's progress() supplies the fraction that interpolated() takes to blend the
 * two effects.
 */
#include "notch/NotchPageMotion.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>

namespace lumrik {

PageMotionCurve PageMotionCurve::of(const NotchAnimation& animation, double delay)
{
    PageMotionCurve curve;
    curve.animation = animation;
    curve.delay = delay;
    return curve;
}

PageMotionCurve PageMotionCurve::spring(double response, double dampingFraction, double delay)
{
    return of(NotchAnimation::spring(response, dampingFraction), delay);
}

PageMotionCurve PageMotionCurve::easeInOut(double duration)
{
    return of(NotchAnimation::easeInOut(duration));
}

PageMotionCurve PageMotionCurve::easeOut(double duration)
{
    PageMotionCurve curve;
    curve.easeOutDuration = duration;
    return curve;
}

double PageMotionCurve::progress(double t) const
{
    // With a delay of 0.04, t = 0.05 asks the animation for its progress at 0.01, so the delay
    // shifts the curve without shortening it.
    const double local = t - delay;
    if (local <= 0)
        return 0;
    if (animation)
        return animation->progress(local);
    // A duration of zero or less jumps straight to the end, which also keeps the division below
    // from ever seeing a zero divisor.
    if (easeOutDuration <= 0 || local >= easeOutDuration)
        return 1;
    // The standard ease-out: the cubic Bézier with control points (0, 0) and (0.58, 1).
    static const QEasingCurve easeOut = [] {
        QEasingCurve curve(QEasingCurve::BezierSpline);
        // The spline starts at (0, 0) implicitly, so the segment names two control points and its
        // end, which has to be (1, 1) for an easing curve.
        curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return curve;
    }();
    return easeOut.valueForProgress(local / easeOutDuration);
}

double PageMotionCurve::settleTime() const
{
    return delay + (animation ? animation->settleTime() : std::max(easeOutDuration, 0.0));
}

PageSwapEffect PageSwapEffect::interpolated(const PageSwapEffect& to, double p) const
{
    // Nothing is clamped here: at p = 1.1, blur going from 4 to 0 gives -0.4 and opacity going
    // from 0 to 1 gives 1.1.
    return {opacity + (to.opacity - opacity) * p, scale + (to.scale - scale) * p,
            blur + (to.blur - blur) * p};
}

namespace PageMotion {
PageMotionCurve pageSwapSpring()
{
    return PageMotionCurve::spring(0.4, 0.9);
}
PageMotionCurve pageSwapFade()
{
    return PageMotionCurve::easeInOut(0.2);
}
PageMotionCurve pageInsertionSpring()
{
    return PageMotionCurve::spring(0.36, 1.0, 0.04);
}
PageMotionCurve pageRemovalEase()
{
    return PageMotionCurve::easeOut(0.18);
}
PageMotionCurve reducedMotionSpring()
{
    return PageMotionCurve::spring(0.3, 1.0);
}
PageMotionCurve contentSpring()
{
    return PageMotionCurve::spring(0.35, 1.0);
}
PageMotionCurve closedModeSpring()
{
    return PageMotionCurve::spring(0.4, 1.0);
}
} // namespace PageMotion

PageTransition pageSwapTransition(bool reduceMotion)
{
    if (reduceMotion) {
        const PageMotionCurve fade = PageMotion::pageSwapFade();
        return {{{0, 1, 0}, {1, 1, 0}, fade}, {{1, 1, 0}, {0, 1, 0}, fade}};
    }
    return {{{0, 1.02, 4}, {1, 1, 0}, PageMotion::pageInsertionSpring()},
            {{1, 1, 0}, {0, 0.97, 4}, PageMotion::pageRemovalEase()}};
}

PageTransition expandedContentTransition(bool isIsland, bool reduceMotion)
{
    // Stays empty for the island, whose legs then take the animation of whatever caused the
    // change.
    std::optional<PageMotionCurve> curve;
    if (!isIsland)
        curve = PageMotion::contentSpring();
    if (reduceMotion)
        return {{{0, 1, 0}, {1, 1, 0}, curve}, {{1, 1, 0}, {0, 1, 0}, curve}};
    const double blur = isIsland ? 6 : 0;
    return {{{0, 0.8, blur}, {1, 1, 0}, curve}, {{1, 1, 0}, {0, 0.8, blur}, curve}};
}

PageTransition closedContentTransition(bool reduceMotion)
{
    using Anchor = PageTransitionLeg::Anchor;
    // A scale of 1 at both ends leaves opacity as the only thing that changes.
    const double scale = reduceMotion ? 1 : 0.95;
    return {{{0, scale, 0}, {1, 1, 0}, std::nullopt, Anchor::Centre},
            {{1, 1, 0}, {0, scale, 0}, std::nullopt, Anchor::Centre}};
}

} // namespace lumrik
