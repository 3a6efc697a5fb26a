#pragma once

#include "common/NotchAnimation.h"

#include <optional>

namespace lumrik {

// One timed curve of the notch's page motion: one of the notch's animations (a spring or an
// ease-in-out), or an ease-out over a duration, optionally started after a delay. progress(t) takes the
// seconds since the motion began (delay included): 0 until the delay has passed, then towards 1 (a
// spring may overshoot).
struct PageMotionCurve {
    std::optional<NotchAnimation> animation; // none: the ease-out
    double easeOutDuration = 0;
    double delay = 0;

    static PageMotionCurve of(const NotchAnimation& animation, double delay = 0);
    static PageMotionCurve spring(double response, double dampingFraction, double delay = 0);
    static PageMotionCurve easeInOut(double duration);
    static PageMotionCurve easeOut(double duration);

    double progress(double t) const;
    // When the curve has come within 0.001 of 1 and stays there (delay included).
    double settleTime() const;
    bool operator==(const PageMotionCurve&) const = default;
};

// The look of a page while it comes or goes: opacity, a uniform scale anchored at the centre of its
// top edge, and a blur radius in points.
struct PageSwapEffect {
    double opacity = 1;
    double scale = 1;
    double blur = 0;
    bool operator==(const PageSwapEffect&) const = default;

    // The effect a fraction p of the way from this one to the other (p may overshoot 1).
    PageSwapEffect interpolated(const PageSwapEffect& to, double p) const;
};

// How a view enters or leaves: from one effect to another along a curve. Without a curve the change
// takes the animation of whatever caused it (the notch's opening).
struct PageTransitionLeg {
    enum class Anchor { TopCentre, Centre };
    PageSwapEffect from;
    PageSwapEffect to;
    std::optional<PageMotionCurve> curve;
    Anchor anchor = Anchor::TopCentre; // the fixed point of the scale
    bool operator==(const PageTransitionLeg&) const = default;
    // Whether the view looks any different along the way (a leg that does not is no motion at all).
    bool moves() const { return from != to; }
};

struct PageTransition {
    PageTransitionLeg insertion;
    PageTransitionLeg removal;
    bool operator==(const PageTransition&) const = default;
};

// The shared curves of the notch's pages.
namespace PageMotion {
PageMotionCurve pageSwapSpring();      // spring 0.4 / 0.9: the default of a page swap
PageMotionCurve pageSwapFade();        // ease-in-out 0.2 s: page swaps under reduced motion
PageMotionCurve pageInsertionSpring(); // spring 0.36 / 1.0 after 0.04 s: the incoming page
PageMotionCurve pageRemovalEase();     // ease-out 0.18 s: the outgoing page
PageMotionCurve reducedMotionSpring(); // spring 0.3 / 1.0: opening and closing under reduced motion
PageMotionCurve contentSpring();       // spring 0.35 / 1.0: the open content on the notch style
PageMotionCurve closedModeSpring();    // spring 0.4 / 1.0: a change of the closed mode
} // namespace PageMotion

// The transition of an open page when another replaces it: a cross-fade under reduced motion;
// otherwise the new page comes in from 2 % larger and the old one leaves 3 % smaller, both blurred
// by 4 points while invisible.
PageTransition pageSwapTransition(bool reduceMotion);
// The transition of the whole open content as the notch opens or closes.
PageTransition expandedContentTransition(bool isIsland, bool reduceMotion);
// The closed content as the notch closes (inserted) or opens (removed): opacity alone under reduced
// motion, else a scale from 0.95 about the centre with opacity. Carries no curve of its own.
PageTransition closedContentTransition(bool reduceMotion);

} // namespace lumrik
